/*
 * Runs a drop-down list that exists only while it is open. OnSubmit instantiates a "List" child
 * which BuildList fills, and a click on a row goes through Choose to Close and set_value. Choices
 * and changes made by code both end in set_value, which keeps the index in range, updates the
 * caption and raises the event. `_list` doubles as the open flag, so Close empties it.
 */
#include "engine/canvas/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/linear_layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/size_to_content.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"

namespace {

constexpr int LIST_ORDER = 30000;

}  // namespace

void Dropdown::set_options(std::vector<std::string> options) {
  Close();
  // The old rows are closed by now, since each is bound to an index into the old options.
  // set_value then redraws the caption even if the index stays the same.
  _options = std::move(options);
  set_value(_value);
}

void Dropdown::set_value(int index) {
  // With three options 7 becomes 2 and -1 becomes 0. With none the upper bound is -1, and the
  // outer max still gives 0.
  index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (caption) caption->text = _options.empty() ? "" : _options[index];
  // The new index is stored before the event goes out, so a listener that reads value() sees it.
  if (std::exchange(_value, index) != index) onValueChanged(index);
}

void Dropdown::OnSubmit() {
  if (CanBePressed() && !_list && !_options.empty()) Open();
}

void Dropdown::Disabled() {
  Selectable::Disabled();
  Close();
}

void Dropdown::Open() { _list = Instantiate({"List", Bind(*this, &Dropdown::BuildList)}, object()); }

void Dropdown::Close() {
  if (!_list) return;
  _list->SetActive(false);
  std::exchange(_list, {})->Destroy();
}

void Dropdown::Choose(int index) {
  // Closing comes first, so listeners to the change find no list open.
  Close();
  set_value(index);
}

void Dropdown::BuildList(SceneObject& list) {
  list.transform().Stretch();
  list.Add<Canvas>(LIST_ORDER);
  // The screen's rectangle in the list's own space, so that it can be compared with the control's.
  const Rect screen = Canvas::ToScreen(list).Inverse().Bounds(SCREEN_RECT);
  const Rect own = list.transform().rect();

  SceneObject& outside = list.AddChild("Outside");
  outside.transform().Place(anchor::CENTER, screen.center(), screen.size());
  // The image is there to catch touches, which stop at a graphic however transparent it is.
  outside.Add<Image>(colors::CLEAR);
  outside.Add<Button>().onClick.Subscribe(*this, &Dropdown::Close);

  // The rows open towards the side of the screen that has more room, and scroll if even that is too little.
  const float below = own.min.y - screen.min.y, above = screen.max.y - own.max.y;
  // With a control 30 high, five options, 100 below and 400 above, the height is min(150, 400) =
  // 150 and the rows are raised by 150. With 400 below they start at -30, the control's lower
  // edge.
  const float height = std::min(own.height() * static_cast<float>(_options.size()), std::max(below, above));
  SceneObject& rows = list.AddChild("Rows");
  rows.transform().Place(anchor::TOP, {0.0f, below >= above ? -own.height() : height}, {own.width(), height});

  SceneObject& content = *ScrollView::AddTo(rows, ScrollView::Direction::Vertical).content;
  content.Add<ColumnLayout>();
  content.Add<SizeToContent>();
  for (int index = 0; index < std::ssize(_options); ++index) BuildOption(content.AddChild("Option"), index);
}

void Dropdown::BuildOption(SceneObject& row, int index) {
  row.transform().set_size(transform().size());
  row.Add<Image>(index == _value ? chosenColor : listColor);
  row.Add<Button>().onClick.Subscribe(Bind(*this, &Dropdown::Choose, index));
  Text& label = row.Add<Text>(_options[index]);
  label.color = caption ? caption->color : colors::BLACK;
  if (caption) label.fontSize = caption->fontSize;
}
