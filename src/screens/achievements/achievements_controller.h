#pragma once

#include <memory>

#include "screens/achievements/achievement_list.h"
#include "ui/base_title_page_controller.h"
#include "ui/lists/recycled_list_view.h"
#include "ui/widgets/tab_view_controller.h"

// The page "Achievements": the daily missions on one tab and the lasting goals on the other, with those whose
// reward is waiting at the top.
class AchievementsController final : public BaseTitlePageController {
 public:
  static constexpr int DAILY_TAB = 0;

  Ref<TabViewController> tab;
  Template prefab;
  int prefabHeight = 0;
  Ref<VerticalRecycledListView> listView;
  // Shown in place of a list without rows.
  Ref<SceneObject> emptyNotice;

  void Show(const std::any& data) override;
  void Hide() override {}

  void OnSelectedTab(int index);

 private:
  void OnReceive(const TblAchievement& row);
  void RebuildTab() { OnSelectedTab(tab->selected); }

  std::shared_ptr<AchievementListAdapter> adapter = std::make_shared<AchievementListAdapter>();
};
