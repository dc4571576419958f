#include "screens/unit_growth/level_up_unit_list_adapter.h"

namespace {

constexpr int CARDS_PER_FRAME = 10;

}  // namespace

Routine LevelUpUnitListAdapter::Preload(int count) {
  if (pool) co_return;
  pool.emplace(itemTemplate, object());
  co_await pool->Preload(count, CARDS_PER_FRAME);
}

SceneObject& LevelUpUnitListAdapter::OnCreateView(const Template& /*source*/, const TblUserUnit& item) {
  SceneObject& view = pool.value().Rent();
  OnUpdateView(view, item);
  return view;
}

void LevelUpUnitListAdapter::RemoveChild(int index) {
  SceneObject& view = content->child(index);
  pool.value().Return(view);
  view.SetParent(object());
}
