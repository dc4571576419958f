#pragma once

#include <cstdint>
#include <memory>

#include "app/base/sound_ids.h"
#include "screens/quest_list/quest_select_view_controller.h"
#include "screens/stage_map/stage_map_view.h"
#include "ui/base_title_page_controller.h"

// The hub between battles: the map of the stages, and the ways to the day's quests, the two shops, the gold
// earned while away and the progress reset. Each showing builds it anew from what is stored.
class Veltra2StageQuestSelectController final : public BaseTitlePageController {
 public:
  Ref<StageMapView> map;
  Ref<QuestSelectViewController> questSelect;
  // It is the reset button's parent that comes and goes with the progress.
  Ref<Button> resetButton, leaveGoldButton;
  // Names the week's bonus.
  Ref<AssetBundleSpriteLoader> banner;
  // Hidden until the first stage has been won.
  Ref<SceneObject> shop, equipmentShop, dayOfWeekEvent;
  BGMData bgm = BGMData::UI;

  void Show(const std::any& data) override;
  void Hide() override {}
  void OnBack() override;

  void OnClickPin(const TblStage& stage, QuestDifficulty showDifficulty);
  void OnSelectQuest(std::shared_ptr<ITblQuest> quest);
  void OnClickEventBanner();
  void OnClickRewardResetButton();
  void OnClickLeaveGold();
  void OnClickShop();
  void OnClickEquipmentShop();

 private:
  void OfferLeaveGold();
  void ReopenLastStage();
  void ResetProgress();
  void CreditLeaveGold(std::int64_t gold, bool watchedVideo);
};
