/*
 * Sets and measures text only when needed: Renew compares the present text, style and box with a
 * stored copy and reports a difference. Drawing and measuring keep separate copies, so one does
 * not spoil the other's cache.
 */
#include "engine/canvas/text.h"

#include <utility>

#include "engine/canvas/running.h"

Text::Text(std::string content, float size, Color ink) : text(std::move(content)), fontSize(size) {
  color = ink;
  touchTarget = false;
}

std::string Text::PlainText() const { return markup ? TextLayout::PlainText(text) : text; }

TextStyle Text::style() const {
  // The opacity is applied when drawing, so that a fade does not set the text again in every frame.
  return {.size = fontSize,
          .color = color.WithAlpha(1),
          .bold = bold,
          .alignment = alignment,
          .lineSpacing = lineSpacing,
          .wrap = wrap,
          .markup = markup,
          .minSize = minSize,
          .outlineWidth = outlineWidth,
          .outlineColor = outlineColor};
}

const TextLayout& Text::layout() {
  int modifiers = 0;
  ForEachRunning<IMeshModifier>(object(), [&](IMeshModifier&) { ++modifiers; });
  // Switching a modifier on or off leaves the text, style and box equal, so a changed count has to
  // force a new mesh.
  if (std::exchange(_modifierCount, modifiers) != modifiers) SetMeshDirty();

  if (Renew(_setFrom, transform().rect())) {
    _layout.Set(text, _setFrom->style, _setFrom->box);
    ForEachRunning<IMeshModifier>(object(),
                                  [&](IMeshModifier& modifier) { modifier.ModifyMesh(_layout.mesh()); });
  }
  return _layout;
}

Vec2 Text::PreferredSize() {
  const float width = transform().size().x;
  // Only the width goes into the key, so a box whose height is fitted to the text is not measured
  // again for that.
  if (Renew(_measuredFrom, {Vec2(0.0f), Vec2(width, 0.0f)})) {
    _preferredSize = TextLayout::Measure(text, _measuredFrom->style);
    // The width stays that of the unbroken text: 500 units of text in a box of 300 report a width
    // of 500, but the height when wrapped at 300.
    if (wrap && _preferredSize.x > width)
      _preferredSize.y = TextLayout::Measure(text, _measuredFrom->style, width).y;
    // Rounded up, so that a box made to this width never breaks the line over a rounding error.
    _preferredSize = glm::ceil(_preferredSize);
  }
  return _preferredSize;
}

void Text::Draw(DrawList& list, const Affine& to_screen, Color tint) {
  // style() leaves the opacity out, so it is brought in here.
  if (!text.empty()) layout().Draw(list, to_screen, tint.WithAlpha(tint.a * color.a));
}

bool Text::Renew(std::optional<Inputs>& inputs, const Rect& box) const {
  const TextStyle present = style();
  if (inputs && inputs->box == box && inputs->style == present && inputs->text == text) return false;
  if (!inputs) inputs.emplace();
  inputs->text = text;
  inputs->style = present;
  inputs->box = box;
  return true;
}
