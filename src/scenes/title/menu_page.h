#pragma once

#include "scenes/theme/theme.h"
#include "ui/base_title_page_controller.h"

// A page on the backdrop, with its title in the header and a back button. Returns its controller.
template <std::derived_from<BaseTitlePageController> Controller>
Controller& BuildMenuPage(UIManager& stack, std::string name, std::string title) {
  SceneObject& page = theme::Page(stack, std::move(name));
  auto& controller = page.Add<Controller>();
  controller.isShowTitle = true;
  controller.titleText = std::move(title);
  theme::Backdrop(page);
  theme::BackButton(page, Bind(controller, &Controller::OnClickBack));
  return controller;
}
