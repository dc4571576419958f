#pragma once

#include <functional>
#include <optional>

#include "engine/scene/template_pool.h"
#include "screens/cards/unit_card_view.h"

using UnitLevelUpCardPool = TemplatePool;

// The cards of the level-up grid, which are reused in place. They are built ahead, a few in each frame, and
// wait as children of this object until the grid needs them.
class LevelUpUnitListAdapter final : public ListViewAdapter<TblUserUnit> {
 public:
  LevelUpUnitListAdapter() { type = UpdateType::Diff; }

  std::function<void(const TblUserUnit&)> onClick;

  // Must have run before the list is filled. Only the first call builds anything.
  Routine Preload(int count);

 private:
  SceneObject& OnCreateView(const Template& source, const TblUserUnit& item) override;
  void OnUpdateView(SceneObject& view, const TblUserUnit& item) override {
    view.Get<UnitCardView>()->UpdateView(item, onClick);
  }
  void RemoveChild(int index) override;

  std::optional<UnitLevelUpCardPool> pool;
};
