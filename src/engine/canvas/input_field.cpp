/*
 * Edits one line of text while the field is selected. OnText and OnEditKey decode the text into
 * characters, change it at the caret and hand the result to Change, which stores it, shows it and
 * raises the event. The text is kept as UTF-8 but the caret counts characters, and it must never
 * pass the end of the text.
 */
#include "engine/canvas/input_field.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/render/utf8.h"

namespace {

constexpr float CARET_WIDTH = 2;
constexpr float BLINK_SECONDS = 0.5f;

}  // namespace

void InputField::set_text(std::string text) {
  const std::size_t end = utf8::Decode(text).size();
  Change(std::move(text), end);
}

void InputField::OnSelect() {
  Input::set_wantsText(true);
  if (label && !_caretMark) {
    _caretMark = label->object().AddChild("Caret");
    // The mark must not stop touches meant for the field beneath it.
    _caretMark->Add<Image>(label->color).touchTarget = false;
  }
  // Moves the caret to the end and places the mark. The text is the same, so no change is
  // reported.
  set_text(_text);
  if (_caretMark) StartRoutine(Blink());
}

void InputField::OnDeselect() {
  Input::set_wantsText(false);
  StopAllRoutines();
  if (_caretMark) _caretMark->SetActive(false);
  // A field that loses the selection because it was switched off does not report an end of
  // editing.
  if (isActiveAndEnabled()) onEndEdit(_text);
}

// Dropping the selection leaves OnDeselect as the one place that ends an edit.
void InputField::OnSubmit() { CanvasInput::current().Select({}); }

void InputField::OnText(std::string_view typed) {
  std::u32string characters = utf8::Decode(_text);
  for (const char32_t character : utf8::Decode(typed)) {
    // Each character is judged against the text so far, so with a limit of 5 and three present,
    // four typed at once add only two.
    if (Accepts(character, characters)) characters.insert(_caret++, 1, character);
  }
  Change(utf8::Encode(characters), _caret);
}

void InputField::OnEditKey(EditKey key) {
  std::u32string characters = utf8::Decode(_text);
  std::size_t caret = _caret;
  if (key == EditKey::Backspace && caret > 0) characters.erase(--caret, 1);
  // At the end of the text this erases nothing.
  if (key == EditKey::Delete) characters.erase(caret, 1);
  if (key == EditKey::Left && caret > 0) --caret;
  if (key == EditKey::Right && caret < characters.size()) ++caret;
  if (key == EditKey::Home) caret = 0;
  if (key == EditKey::End) caret = characters.size();
  Change(utf8::Encode(characters), caret);
}

bool InputField::Accepts(char32_t character, const std::u32string& present) const {
  if (character < U' ' || (characterLimit > 0 && std::ssize(present) >= characterLimit)) return false;
  if (contentType == ContentType::Standard) return true;
  // Nothing may go in front of a minus sign: with the caret at the start of "-5" a 3 is refused.
  if (_caret == 0 && present.starts_with(U'-')) return false;
  return (character >= U'0' && character <= U'9') || (character == U'-' && _caret == 0);
}

void InputField::Change(std::string text, std::size_t caret) {
  const bool changed = text != _text;
  _text = std::move(text);
  // Text and caret are both up to date before listeners are told. A key that only moves the caret
  // also comes here, and raises nothing.
  _caret = caret;
  ShowText();
  if (changed) onValueChanged(_text);
}

void InputField::ShowText() {
  if (placeholder) placeholder->SetActive(_text.empty());
  if (!label) return;
  label->text = _text;
  label->markup = label->wrap = false;
  if (_caretMark) PlaceCaret();
}

void InputField::PlaceCaret() {
  const TextStyle style = label->style();
  const float whole = TextLayout::Measure(_text, style).x;
  const float before = TextLayout::Measure(utf8::Encode(utf8::Decode(_text).substr(0, _caret)), style).x;
  // For centred text 100 wide with 40 before the caret, x is 40 - 100 * 0.5 = -10 from the middle.
  _caretMark->transform().Place(style.alignment, {before - whole * style.alignment.x, 0.0f},
                                {CARET_WIDTH, style.size});
}

Routine InputField::Blink() {
  // Never ends by itself; OnDeselect stops it.
  for (bool lit = true;; lit = !lit) {
    _caretMark->SetActive(lit);
    co_await RealSeconds(BLINK_SECONDS);
  }
}
