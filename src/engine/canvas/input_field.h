#pragma once

#include <string>

#include "engine/canvas/selectable.h"
#include "engine/core/event.h"

class Text;

// One line of text that the player edits while the field is selected.
class InputField final : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber };

  // Shows the text. The field switches its markup and wrapping off.
  Ref<Text> label;
  // Switched on only while the text is empty; may be none.
  Ref<SceneObject> placeholder;
  // These two limit what the player types, and not what code sets. A limit of 0 is none.
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  // Raised by every change, also one made from code.
  Event<const std::string&> onValueChanged;
  // The player has pressed enter or gone elsewhere.
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return _text; }
  void set_text(std::string text);

  void OnSelect() override;
  void OnDeselect() override;
  void OnSubmit() override;
  void OnText(std::string_view typed) override;
  void OnEditKey(EditKey key) override;
  void Enabled() override { ShowText(); }
  void Started() override { ShowText(); }

 private:
  bool Accepts(char32_t character, const std::u32string& present) const;
  void Change(std::string text, std::size_t caret);
  void ShowText();
  void PlaceCaret();
  Routine Blink();

  std::string _text;
  std::size_t _caret = 0;  // In characters.
  Ref<SceneObject> _caretMark;
};
