#pragma once

#include <vector>

#include "engine/canvas/button.h"

// Makes tabs of the buttons at and below its object. The selected tab is the one that cannot be pressed, and
// the first is selected at creation.
class TabViewController final : public Component {
 public:
  // The index of the tab that was selected.
  using TabSelectedEvent = Event<int>;

  // One to a tab, shown only with it. There may be fewer than tabs, and any may be none.
  std::vector<Ref<SceneObject>> contents;
  TabSelectedEvent onSelected;
  int selected = 0;

  void SetSelected(int idx);

  void Created() override;

 private:
  void Select(int index);

  std::vector<Ref<Button>> buttons;
};
