#include "ui/base_title_page_controller.h"

#include "app/base/sound_manager.h"
#include "ui/footer_tab_menu_controller.h"
#include "ui/header_controller.h"
#include "ui/ui_manager.h"

void BaseTitlePageController::OnClickBack() {
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Cancel);
  UIManager::instance()->Back();
}

void BaseTitlePageController::UpdateHeader() {
  const UIManager& manager = *UIManager::instance();
  HeaderController& header = *manager.header;
  // Switched on first even for a page that hides it, so that it is created and follows the wallet from now.
  header.object().SetActive(true);
  header.object().SetActive(isShowHeader);
  manager.footer->object().SetActive(true);
  manager.footer->object().SetActive(isShowFooter);

  isShowTitle ? header.ShowTitle(titleText) : header.HideTitle();
  isShowTokushoButton ? header.ShowTokushoButton() : header.HideTokushoButton();
  header.gold->SetVisible(isShowGold);
  header.diamond->SetVisible(isShowDiamond);
  header.redDiamond->SetVisible(isShowRedDiamond);
}
