/*
 * Assembles the title scene: a camera that clears to the night colour, one screen stack, and then
 * the bars, the dialog, the pages and the overlays, built into that stack one after another. The
 * builders are handed nothing but the stack, so whatever one of them needs from another has to be
 * found through it.
 */
#include "scenes/title/title_scene.h"

#include "engine/render/camera.h"
#include "scenes/theme/theme.h"
#include "scenes/title/achievements_page.h"
#include "scenes/title/deck_edit_page.h"
#include "scenes/title/deck_select_page.h"
#include "scenes/title/equipment_screens.h"
#include "scenes/title/event_select_page.h"
#include "scenes/title/gacha_screens.h"
#include "scenes/title/header_and_footer.h"
#include "scenes/title/options_overlay.h"
#include "scenes/title/shop_screens.h"
#include "scenes/title/stage_map_screens.h"
#include "scenes/title/title_page.h"
#include "scenes/title/unit_detail.h"
#include "scenes/title/unit_growth_screens.h"

void BuildTitleScene(Scene& scene) {
  scene.Add("Main Camera").Add<Camera>().backgroundColor = palette::NIGHT;
  // Must precede the builders below, as each takes the stack and the bars look up "FrontObject" in
  // it at once.
  UIManager& stack = theme::ScreenStack(scene, "Canvas", 0);
  BuildHeader(stack);
  BuildFooter(stack);
  theme::ThreeButtonDialog(stack);

  // The title page and the way to a quest.
  BuildTitlePage(stack);
  BuildStageMapScreens(stack);
  BuildDeckSelectPage(stack);

  // Decks, units and equipment.
  BuildCardDetail(stack);
  BuildUnitGrowthScreens(stack);
  BuildDeckEditPage(stack);
  BuildEquipmentScreens(stack);

  // Gachas.
  BuildGachaScreens(stack);

  // Shops, events, achievements and options.
  BuildShopScreens(stack);
  BuildEventSelectPage(stack);
  BuildAchievementsPage(stack);
  BuildOptionsOverlay(stack);
}
