#pragma once

#include <string>
#include <vector>

#include "engine/canvas/selectable.h"
#include "engine/core/event.h"

class Text;

// A choice among texts. A click opens their list in front of everything else, as the child "List" with one
// "Option" to a row; a click on a row or anywhere else closes it.
class Dropdown final : public Selectable {
 public:
  // Shows the chosen option, and lends the list its size and colour of text.
  Ref<Text> caption;
  Color listColor = colors::WHITE;
  Color chosenColor{0.8f, 0.87f, 1, 1};
  // Raised by every change of `value`, also one made from code.
  Event<int> onValueChanged;

  const std::vector<std::string>& options() const { return _options; }
  void set_options(std::vector<std::string> options);
  // The index of the chosen option, kept within the options.
  int value() const { return _value; }
  void set_value(int index);

  void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
  void OnSubmit() override;
  void Started() override { set_value(_value); }
  void Disabled() override;

 private:
  void Open();
  void Close();
  void Choose(int index);
  void BuildList(SceneObject& list);
  void BuildOption(SceneObject& row, int index);

  std::vector<std::string> _options;
  int _value = 0;
  Ref<SceneObject> _list;
};
