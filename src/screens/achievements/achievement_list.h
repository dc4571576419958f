#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app/base/localize_component.h"
#include "data/rows/achievement_rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "ui/lists/array_adapter.h"

using OnReceiveAchievement = std::function<void(const TblAchievement&)>;

// The pictures of the rewards, in the order of `RewardType`.
struct AchievementListIconData {
  std::vector<Sprite> icons;

  const Sprite& GetIcon(int type) const { return icons.at(type); }
  const Sprite& GetIcon(RewardType type) const { return GetIcon(static_cast<int>(type)); }
};

// One goal: what it asks, how far the player is, what it pays, and the button that takes the reward.
class AchievementListItemView final : public Component {
 public:
  AchievementListIconData iconData;
  Ref<LocalizeComponent> title;
  Ref<Button> receive;
  Ref<Text> receiveValueText, progressText;
  Ref<Image> icon;
  Ref<Slider> progressBar;

  void UpdateView(const TblAchievement& data, const OnReceiveAchievement& callback);
};

class AchievementListAdapter final : public ArrayAdapter<TblAchievement> {
 public:
  void SetOnClickListener(OnReceiveAchievement callback) { onClick = std::move(callback); }
  SceneObject& GetView(int position, Ref<SceneObject> view) override;

 private:
  OnReceiveAchievement onClick;
};
