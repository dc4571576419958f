#pragma once

#include <string>

#include "engine/canvas/text.h"

// Makes the plain text on its object read from top to bottom. The object is turned a quarter clockwise, and
// this turns each glyph back upright about its own centre.
class VerticalText final : public Component, public IMeshModifier {
 public:
  // These follow the line, as a long vowel mark or a bracket does.
  std::u32string nonrotatableCharacters;
  // These move a quarter of the font size across the line, as small kana and stops do.
  std::u32string moveHalfPositionCharacters;

  bool IsNonrotatableCharactor(char32_t character) const;
  bool IsMoveHalfPositionCharactor(char32_t character) const;

  void Created() override;
  void ModifyMesh(std::vector<Vertex>& mesh) override { ModifyVertices(mesh); }

 private:
  // Six vertices to a glyph, paired with the characters by position alone.
  void ModifyVertices(std::vector<Vertex>& list) const;

  // The text on the same object, whose characters and size the turning reads.
  Ref<Text> textComponent;
};
