/*
 * Builds the input field and the drop-down, each on a sunken well that also carries the component.
 * The visible parts are made as children and then handed to that component.
 */
#include "scenes/theme/fields.h"

#include <utility>

#include "engine/canvas/clip_rect.h"
#include "scenes/theme/controls.h"
#include "scenes/theme/surfaces.h"

namespace theme {

InputField& TextField(SceneObject& parent, std::string name, std::string hint, const Spot& spot) {
  SceneObject& well = Well(parent, std::move(name), spot);
  SceneObject& line = Node(well, "Line", Fill({GRID, 0, GRID, 0}));
  // Cuts off a long entry at the ends of the line, so it does not run out over the well.
  line.Add<ClipRect>();
  const Spot inside = Fill({GRID, 0, GRID, 0});

  auto& field = well.Add<InputField>();
  field.placeholder = Label(line, "Hint", std::move(hint), inside, CAPTION.Left()).object();
  field.label = Label(line, "Text", "", inside, BODY.Left());
  field.label->minSize = 0;  // The caret is placed for the full size.
  return field;
}

Dropdown& Choice(SceneObject& parent, std::string name, const Spot& spot) {
  SceneObject& well = Well(parent, std::move(name), spot);
  Icon(well, "Arrow", "icons/arrow_down", At(anchor::RIGHT, {-GRID, 0}, {28, 28}));

  auto& choice = well.Add<Dropdown>();
  // The right inset must cover the arrow, which takes GRID + 28 from that edge.
  choice.caption = Label(well, "Text", "", Fill({2 * GRID, 0, 5 * GRID, 0}), BODY.Left());
  choice.listColor = palette::NIGHT;
  choice.chosenColor = Color::Hex(0x2f5fb0);
  return choice;
}

}  // namespace theme
