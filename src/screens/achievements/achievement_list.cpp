/*
 * Fills one row per goal with its title, reward and progress, and a button that works once the
 * goal is reached. The adapter takes the row from its base class and redraws all of it.
 */
#include "screens/achievements/achievement_list.h"

#include <fmt/format.h>

#include "app/base/localize_id_converter.h"
#include "progression/achievement_manager.h"

void AchievementListItemView::UpdateView(const TblAchievement& data, const OnReceiveAchievement& callback) {
  const MstAchievement& goal = data.mst();
  title->SetAndUpdateText(LocalizeIdConverter::ToAchievementTextId(data.type), {std::int64_t{goal.value}});
  receiveValueText->text = fmt::format("x{}", goal.reward_value);
  icon->sprite = iconData.GetIcon(goal.reward_type);
  icon->SetNativeSize();

  const AchievementManager& manager = AchievementManager::instance();
  const std::int64_t count = manager.GetValue(static_cast<AchievementType>(data.type), 0);
  progressText->text = fmt::format("{}/{}", count, goal.value);
  progressBar->set_value(manager.NormalizedProgressValue(data));

  receive->interactable = data.has_achieved;
  // A reused row still holds the handler for its earlier goal. Left in place, one press would
  // claim both.
  receive->onClick.Unsubscribe(*this);
  // The handler keeps its own copy of the row data, since `data` is only a reference.
  if (callback) receive->onClick.Subscribe(*this, [callback, data] { callback(data); });
}

SceneObject& AchievementListAdapter::GetView(int position, Ref<SceneObject> view) {
  SceneObject& row = ArrayAdapter::GetView(position, std::move(view));
  row.Get<AchievementListItemView>()->UpdateView((*this)[position], onClick);
  return row;
}
