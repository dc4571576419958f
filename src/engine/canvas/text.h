#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/text_layout.h"

// For a component that rewrites the mesh of the text on its object: six vertices a character, blanks
// included. It is handed a fresh mesh each time the text is set anew.
class IMeshModifier {
 public:
  virtual void ModifyMesh(std::vector<Vertex>& mesh) = 0;

 protected:
  ~IMeshModifier() = default;
};

// A UTF-8 text set into its object's rectangle. Writing a field costs nothing: the text is set only when it
// is drawn or measured, and only if something differs from the last time. It takes no touches unless told to.
class Text final : public Graphic {
 public:
  std::string text;
  // These mean what their namesakes in `TextStyle` do.
  float fontSize = 24;
  bool bold = true;
  Vec2 alignment = anchor::CENTER;
  float lineSpacing = TextStyle{}.lineSpacing;
  bool wrap = true;
  bool markup = true;
  float minSize = 0;
  float outlineWidth = 0;
  Color outlineColor = colors::BLACK;

  explicit Text(std::string content = {}, float size = 24, Color ink = colors::WHITE);

  // What the player reads: the text without its markup.
  std::string PlainText() const;
  TextStyle style() const;
  // The text as it is set now, after the mesh modifiers.
  const TextLayout& layout();
  // Has the text set anew, for a mesh modifier whose own settings have changed.
  void SetMeshDirty() { _setFrom.reset(); }

  // The width of its longest line if none were broken, and the height that it takes at its present width.
  Vec2 PreferredSize() override;
  void FillMesh(std::vector<Vertex>& /*mesh*/) const override {}

 private:
  // What a cached result was worked out from.
  struct Inputs {
    std::string text;
    TextStyle style;
    Rect box;
  };

  void Draw(DrawList& list, const Affine& to_screen, Color tint) override;
  // Brings `inputs` up to date; true when they were not.
  bool Renew(std::optional<Inputs>& inputs, const Rect& box) const;

  std::optional<Inputs> _setFrom, _measuredFrom;
  int _modifierCount = 0;
  TextLayout _layout;
  Vec2 _preferredSize{0.0f};
};
