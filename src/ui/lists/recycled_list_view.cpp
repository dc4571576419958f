/*
 * Lays out an adapter's rows along one axis and binds a fixed set of slots to those near the
 * scroll offset. A rebuild measures the rows into `_rowStarts`, sizes the content, makes the slots
 * and subscribes to scrolling; the measuring comes first because making and placing slots read
 * `_rowStarts`. After that, a scroll event reorders `childViews` to begin at the first visible row
 * and binds only the slots whose row has changed.
 */
#include "ui/lists/recycled_list_view.h"

#include <algorithm>
#include <utility>

#include "app/base/object_pool.h"

namespace {

// Slots are made for this many rows beyond the viewport.
constexpr float SPARE_ROWS = 3;

}  // namespace

void RecycledListView::SetAdapter(std::shared_ptr<IListAdapter> adapter) {
  // Otherwise an old adapter that lives on elsewhere would still rebuild this view.
  if (_adapter) _adapter->onDataChanged.Unsubscribe(*this);
  _adapter = std::move(adapter);
  if (_adapter) _adapter->onDataChanged.Subscribe(*this, &RecycledListView::RebuildView);
  RebuildView();
}

void RecycledListView::RebuildView() {
  if (!IsComplete()) return;
  SceneObject& content = *scroll().content;
  Vec2 size = content.transform().sizeDelta();
  size[_axis] = MeasureRows();
  content.transform().set_sizeDelta(size);
  Align(content.transform());
  CreateView(content);

  // Each complete rebuild passes here, so without this the handlers would pile up.
  scroll().onValueChanged.Unsubscribe(*this);
  scroll().onValueChanged.Subscribe(*this, [this](Vec2) { UpdateViews(false); });
  UpdateViews(true);
}

bool RecycledListView::IsComplete() const {
  const ScrollView& view = scroll();
  return (_axis == Y ? view.vertical : view.horizontal) && view.viewport && view.content && _adapter;
}

float RecycledListView::RowStart(int index) const {
  if (index <= 0) return _axis == Y ? padding.top : padding.left;
  return _rowStarts.at(index);
}

// Returns the length of the whole list.
float RecycledListView::MeasureRows() {
  // Three rows of 100 with `space` 10 and 20 of padding at each end start at 20, 130 and 240, and
  // the length is 350 - 10 + 20 = 360.
  const int count = _adapter->Count();
  float position = RowStart(0);
  _rowStarts.clear();
  for (int i = 0; i < count; ++i) {
    _rowStarts.push_back(position);
    position += _adapter->GetViewHeightOrWidth(i) + space;
  }
  if (count > 1) position -= space;  // A lone row keeps a gap after it.
  return position + (_axis == Y ? padding.bottom : padding.right);
}

void RecycledListView::CreateView(SceneObject& content) {
  // A copy, because the loop below reorders the children while it still picks from them by
  // position.
  const std::vector<Ref<SceneObject>> spare = content.ChildList();
  for (const auto& child : spare) child->SetActive(false);
  childViews->clear();

  const float reach = transform().size()[_axis] + SPARE_ROWS * _adapter->GetViewHeightOrWidth(0);
  for (int i = 0; i < _adapter->Count() && RowStart(i) <= reach; ++i) {
    const Ref<SceneObject> offered = i < std::ssize(spare) ? spare[i] : nullptr;
    if (offered) offered->SetActive(true);
    SceneObject& view = _adapter->GetView(i, offered);
    view.SetParent(content);
    view.SetAsLastSibling();
    SetViewPosition(view, i);
    childViews->push_back({i, view});
  }
}

void RecycledListView::UpdateViews(bool updateSameView) {
  if (childViews->empty()) return;
  const float distance = scroll().offset()[_axis];
  // The slots that are free to take new rows lie at the end that the view is moving away from.
  const bool fromLast = std::exchange(_lastDistance, distance) >= distance;
  const int first = GetFirstVisibleIndex(distance);

  // When the first row goes from 3 to 5, slots 3 to 12 come out as 5 to 12, then 3 and 4 for rows
  // 13 and 14.
  std::unique_ptr<Slots> order = LinkedListPool<ListData>::Get();
  for (int i = first; !childViews->empty(); ++i)
    order->splice(order->end(), *childViews, FindListItem(i, fromLast));
  LinkedListPool<ListData>::Release(std::exchange(childViews, std::move(order)));

  int index = first;
  for (ListData& slot : *childViews) {
    slot.view->SetAsLastSibling();
    slot.view->SetActive(index < _adapter->Count());
    if (slot.view->activeSelf() && (updateSameView || slot.index != index)) {
      _adapter->GetView(index, slot.view);
      SetViewPosition(*slot.view, index);
      slot.index = index;
    }
    ++index;
  }
}

RecycledListView::Slots::iterator RecycledListView::FindListItem(int index, bool fromLast) {
  auto slot = std::ranges::find(*childViews, index, &ListData::index);
  if (slot != childViews->end()) return slot;
  slot = fromLast ? std::prev(childViews->end()) : childViews->begin();
  // -1 equals no row, so the slot is bound afresh when it next gets one.
  slot->index = -1;
  return slot;
}

int RecycledListView::GetFirstVisibleIndex(float distance) const {
  const float start = RowStart(0);
  const float pitch = _adapter->GetViewHeightOrWidth(0) + space;
  // A gap counts to the row after it: with `start` 20, rows of 100 and `space` 10, distance 119
  // gives 109 / 110, so row 0, and 120 gives row 1.
  return distance <= start || pitch <= 0 ? 0 : static_cast<int>((space + (distance - start)) / pitch);
}

void RecycledListView::Align(Transform& transform) const {
  transform.SetAnchors(AlignmentPoint(), AlignmentPoint());
  transform.set_pivot(AlignmentPoint());
}

void RecycledListView::SetViewPosition(SceneObject& view, int index) const {
  Align(view.transform());
  view.transform().set_anchoredPosition(_axis == Y ? Vec2(0, -RowStart(index)) : Vec2(RowStart(index), 0));
}
