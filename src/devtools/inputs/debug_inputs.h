#pragma once

#include <cstdint>

#include "app/base/number_text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"

// A row that overwrites a part of the player's progress. It has an input field and a button below it; the
// button hands the field's number to `OnClick`, and does nothing when the text is not a `Value`.
template <class Value>
class DebugInputValueController : public Component {
 public:
  void Created() final {
    const Ref<InputField> field = object().template GetInChildren<InputField>();
    Event<>& click = object().template GetInChildren<Button>()->onClick;
    click.Clear();
    click.Subscribe(*this, [this, field] {
      if (const auto val = ParseNumber<Value>(field->text())) OnClick(*val);
    });
  }

 protected:
  virtual void OnClick(Value val) = 0;
};

using DebugInputIntValueController = DebugInputValueController<std::int32_t>;
using DebugInputLongValueController = DebugInputValueController<std::int64_t>;

class GoldInputController final : public DebugInputLongValueController {
  void OnClick(std::int64_t val) override;
};

// Sets the red diamonds as well.
class DiamondInputController final : public DebugInputLongValueController {
  void OnClick(std::int64_t val) override;
};

// Any count but 0 also unlocks equipment.
class ResetNumInputController final : public DebugInputIntValueController {
  void OnClick(int val) override;
};

// The copies owned of every piece.
class EquipmentInputController final : public DebugInputIntValueController {
  void OnClick(int val) override;
};

// The level of every owned unit, whatever its cap.
class LevelInputController final : public DebugInputIntValueController {
  void OnClick(int val) override;
};

// How many hours the player has been away.
class LeaveGoldTimeInputController final : public DebugInputIntValueController {
  void OnClick(int val) override;
};
