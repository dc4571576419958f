/*
 * Opens a named page for each tab through the manager, except that the options come up as an
 * overlay and the gasha page needs a connection.
 */
#include "ui/footer_tab_menu_controller.h"

#include "services/network_connection.h"
#include "ui/deck_select_arguments.h"
#include "ui/ui_manager.h"

void FooterTabMenuController::OnClickStageQuestSelect() {
  UIManager::instance()->ShowPage("NewStageQuestSelect");
}

void FooterTabMenuController::OnClickAdditionalQuest() { UIManager::instance()->ShowPage("EventSelect"); }

void FooterTabMenuController::OnClickDeckEdit() {
  // Default arguments carry no quest and leave the button that starts a battle off, so the page
  // shows nothing but the decks.
  UIManager::instance()->ShowPage("DeckSelect", DeckSelectArguments{});
}

void FooterTabMenuController::OnClickLevelUp() { UIManager::instance()->ShowPage("LevelUpUnitSelect"); }

void FooterTabMenuController::OnClickGasha() {
  // Asked at each tap. Without a connection no page is opened, and a dialog asks the player to
  // check the network settings.
  if (NetworkConnection::instance()->IsConnected()) {
    UIManager::instance()->ShowPage("Gasha");
  } else {
    UIManager::instance()->ShowDialog(
        "ネットワークにつながっておりません。\nネットワークの接続設定をご確認ください。", {}, "はい");
  }
}

void FooterTabMenuController::OnClickAchievement() { UIManager::instance()->ShowPage("Achievements"); }

void FooterTabMenuController::OnClickOptionButton() { UIManager::instance()->ShowOverlay("Options"); }
