/*
 * Matches each Button or Label call to a pooled control by the order of the calls within the
 * frame. Show takes the next slot, adding one if the pool is used up, and reports a click that the
 * slot's button recorded since its last use. LateFrame hides the slots that went unused and starts
 * the count again.
 */
#include "engine/canvas/immediate_gui.h"

#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/run.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int ORDER = 32000;
constexpr Color BUTTON_COLOR{0.2f, 0.22f, 0.28f, 0.9f};

const RunLocal<Ref<ImmediateGui>> instance;

}  // namespace

bool ImmediateGui::Button(Area area, std::string_view label) { return current().Show(area, label, true); }

void ImmediateGui::Label(Area area, std::string_view text) { current().Show(area, text, false); }

void ImmediateGui::LateFrame() {
  // The loop starts at the number of slots used in this frame and resets that count for the next.
  for (std::size_t i = std::exchange(_used, 0); i < _slots.size(); ++i) {
    _slots[i].text->object().SetActive(false);
    _slots[i].clicked = false;
  }
}

ImmediateGui& ImmediateGui::current() {
  if (!*instance) {
    SceneObject& object = Scenes::survivors().Add("ImmediateGui");
    object.Add<Canvas>(ORDER);
    *instance = object.Add<ImmediateGui>();
  }
  return **instance;
}

bool ImmediateGui::Show(Area area, std::string_view text, bool pressable) {
  if (_used == _slots.size()) AddSlot();
  Slot& slot = _slots[_used++];
  SceneObject& control = slot.text->object();
  // Areas count downwards from the top, anchored positions upwards.
  const Vec2 position(area.x, -area.y);
  // The click was meant for whatever stood in this slot in the last frame.
  const bool clicked =
      std::exchange(slot.clicked, false) && control.transform().anchoredPosition() == position;

  control.transform().Place(anchor::TOP_LEFT, position, {area.width, area.height});
  // One slot may serve a button in one frame and a label in the next, so both parts are set on
  // every call.
  control.Get<Image>()->set_enabled(pressable);
  control.Get<::Button>()->set_enabled(pressable);
  control.SetActive(true);
  slot.text->text = text;
  slot.text->alignment = pressable ? anchor::CENTER : anchor::TOP_LEFT;
  return clicked;
}

void ImmediateGui::AddSlot() {
  SceneObject& control = object().AddChild("Control");
  control.Add<Image>(BUTTON_COLOR);
  // The handler keeps an index and not a reference, since the vector may move its slots as it
  // grows. The size is read before the push below, so it is the new slot's index.
  control.Add<::Button>().onClick.Subscribe(*this,
                                            [this, index = _slots.size()] { _slots[index].clicked = true; });
  Text& text = control.Add<Text>();
  text.fontSize = 16;
  text.minSize = 10;
  text.outlineWidth = 1;
  _slots.push_back({text});
}
