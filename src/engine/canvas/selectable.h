#pragma once

#include <cstdint>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer.h"

class Image;
enum class EditKey;

// The base of every control: it knows whether it can be pressed, follows the pointer, and shows its state on
// a graphic. The look is worked out only when the control is drawn, and never touches the graphic's own
// fields. A subclass that overrides a pointer handler or `Disabled` calls this class's too.
class Selectable : public Component, public IPointerHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  enum class Transition { None, ColorTint, SpriteSwap };

  struct Tints {
    Color normal;
    Color highlighted{0.94f, 0.94f, 0.94f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.6f, 0.6f, 0.6f, 1};
    // In real time.
    float fadeDuration = 0.1f;
  };

  // A state whose picture is none shows the image's own.
  struct Sprites {
    Sprite highlighted, pressed, disabled;
  };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  // On this object or below it. When none, the first graphic of this object.
  Ref<Graphic> targetGraphic;
  Tints tints;
  Sprites sprites;

  // Interactable itself and in every group above it.
  bool IsInteractable() const;
  bool CanBePressed() const { return isActiveAndEnabled() && IsInteractable(); }
  State state() const;
  // The target graphic as an image; none when it is something else.
  Ref<Image> image() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  // A press selects a control, and the keyboard then goes to it. The enter key submits.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnSubmit() {}
  virtual void OnText(std::string_view /*text*/) {}
  virtual void OnEditKey(EditKey /*key*/) {}

  void Disabled() override;

  // The canvas's call before it draws the control.
  void DressTarget();

 protected:
  // Looks pressed for the length of one fade, as the answer to a submit.
  void FlashPressed();

 private:
  Ref<Graphic> target() const { return targetGraphic ? targetGraphic : object().Get<Graphic>(); }
  Color FadedTint(State shown);

  bool _down = false;
  bool _hovered = false;
  double _flashEnd = 0;

  Color _fadeFrom, _fadeTo;
  double _fadeStart = 0;
  std::int64_t _dressedFrame = -2;
};
