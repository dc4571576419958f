#pragma once

#include <memory>
#include <string>

#include "ui/lists/array_adapter.h"
#include "ui/lists/recycled_list_view.h"

// Tries the recycled list with 20,000 rows, and one more every three seconds.
class VerticalScrollViewController final : public Component {
 public:
  static constexpr int ROW_HEIGHT = 56;

  Ref<VerticalRecycledListView> view;
  // With a text.
  Template prefab;

  void OnValueChanged(Vec2 /*position*/) {}

  void Created() override;

 private:
  Routine Grow();

  std::shared_ptr<ArrayAdapter<std::string>> adapter;
};
