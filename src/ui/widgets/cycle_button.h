#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"

// The base of a button whose clicks step round the `COUNT` members of an enum. Its child "SortName" names the
// present one, from the first change on.
template <class Key, int COUNT>
class CycleButton : public Component {
 public:
  int order = 0;

  Key GetSortType() const { return static_cast<Key>(order); }
  void SetSortType(Key sort) {
    order = static_cast<int>(sort);
    object().Find("SortName")->template Get<Text>()->text = LabelOf(sort);
    Announce(sort);
  }
  void OnClick() { SetSortType(static_cast<Key>((order + 1) % COUNT)); }

  void Created() override {
    object().template Get<Button>()->onClick.Subscribe(*this, &CycleButton::OnClick);
  }

 private:
  virtual std::string LabelOf(Key key) const = 0;
  virtual void Announce(Key key) = 0;
};
