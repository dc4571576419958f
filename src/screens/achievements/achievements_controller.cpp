/*
 * Shows the goals of the selected tab and takes their rewards. `Show` sets the adapter up before
 * the list receives it, and selects the daily tab last. `OnSelectedTab` loads, sorts and refills
 * the rows, and taking a reward comes back to it through `RebuildTab`, so the list is loaded
 * afresh.
 */
#include "screens/achievements/achievements_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/base/sound_manager.h"
#include "progression/achievement_manager.h"
#include "ui/ui_manager.h"

void AchievementsController::Show(const std::any& data) {
  adapter->rowTemplate = prefab;
  adapter->height = prefabHeight;
  adapter->SetOnClickListener(Bind(*this, &AchievementsController::OnReceive));
  listView->SetAdapter(adapter);
  BaseTitlePageController::Show(data);
  tab->SetSelected(DAILY_TAB);
}

void AchievementsController::OnSelectedTab(int index) {
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
  const AchievementManager& manager = AchievementManager::instance();
  auto rows = index == DAILY_TAB ? manager.LoadDailyAchievements() : manager.LoadAchivements();
  // `false` sorts before `true`, so reached goals lead. Ids 1 (open), 2 (reached) and 3 (reached)
  // come out as 2, 3, 1.
  std::ranges::sort(rows, {}, [](const TblAchievement& row) { return std::pair(!row.has_achieved, row.id); });

  adapter->Clear();
  // A position of 1 is the top of the list.
  listView->scroll().set_verticalNormalizedPosition(1);
  adapter->AddRange(rows);
  emptyNotice->SetActive(rows.empty());
}

void AchievementsController::OnReceive(const TblAchievement& row) {
  // The row outlives its reward when the dialog is closed with the back key.
  if (!AchievementManager::instance().Receieve(row)) {
    RebuildTab();
    return;
  }
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
  const MstAchievement& goal = row.mst();
  const char* unit = static_cast<RewardType>(goal.reward_type) == RewardType::Gold ? "Gold" : "ダイヤ";
  UIManager::instance()->ShowDialog(fmt::format("{}{}を受け取りました.", goal.reward_value, unit),
                                    Bind(*this, &AchievementsController::RebuildTab), "OK");
}
