#pragma once

#include <optional>

#include "app/base/sound_ids.h"
#include "engine/canvas/image.h"
#include "services/tos_service.h"
#include "ui/base_title_page_controller.h"

// The first page of the menus, switched on from the scene's start. It decides what the player sees on
// arrival: itself until a quest has been started in this run, and from then on the page that the quest was
// chosen on. Its start button asks for consent to the terms whenever they have changed.
class TitlePageController final : public BaseTitlePageController {
 public:
  BGMData bgm = BGMData::UI;
  Ref<Image> background;
  // Takes the background's place once the campaign has been won.
  Sprite newImage;

  void Show(const std::any& data) override;
  void Hide() override {}
  void OnBack() override;

  void OnClickGameStart() { StartRoutine(DOGameStart()); }
  // Shows the Normal leaderboard, with the loading cover up until it is closed.
  Routine LoadRanking();
  // The shop and the sharing prompt have screens of their own, which leaves these nothing to do: the first
  // ends a frame later, the second at once.
  Routine LoadShop();
  void ShowSharingViewIfNeeded() {}

  void Created() override;
  void Started() override;

 private:
  void OpenFirstPage();
  Routine LoadTerms();
  Routine DOGameStart();
  void AcceptTerms();

  RoutineHandle _termsLoad;
  // None while the terms load, and for good when the content lacks them.
  std::optional<TOSService> tos;
};
