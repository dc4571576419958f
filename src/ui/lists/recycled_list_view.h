#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/canvas/scroll_view.h"
#include "ui/lists/list_adapter.h"

// Shows an adapter's rows in the scroll view on its object. The content is as long as the whole list, but
// only the rows near the viewport exist: a fixed set of slots that are bound to other rows as the content
// moves.
class RecycledListView : public Component {
 public:
  // Only the two ends of the scroll axis count.
  Insets padding;
  // Between two rows.
  float space = 0;

  ScrollView& scroll() const { return *object().Get<ScrollView>(); }

  // Binds the adapter, which from then on rebuilds the view with each change.
  void SetAdapter(std::shared_ptr<IListAdapter> adapter);
  // Keeps the scroll position. Does nothing while the scroll view or the adapter is missing something.
  void RebuildView();
  // Binds every slot anew, for records that were changed in place.
  void ForceUpdateViews() { UpdateViews(true); }

 protected:
  static constexpr int X = 0, Y = 1;

  explicit RecycledListView(int axis) : _axis(axis) {}

  // From the content's start to the start of a row, as of the last rebuild.
  float RowStart(int index) const;

 private:
  struct ListData {
    int index;  // The row on show, or -1.
    Ref<SceneObject> view;
  };
  using Slots = std::list<ListData>;

  // The anchor and pivot of the content and of every row.
  virtual Vec2 AlignmentPoint() const = 0;

  bool IsComplete() const;
  float MeasureRows();
  void CreateView(SceneObject& content);
  void UpdateViews(bool updateSameView);
  Slots::iterator FindListItem(int index, bool fromLast);
  int GetFirstVisibleIndex(float distance) const;
  void Align(Transform& transform) const;
  void SetViewPosition(SceneObject& view, int index) const;

  int _axis;
  std::shared_ptr<IListAdapter> _adapter;
  std::unique_ptr<Slots> childViews = std::make_unique<Slots>();
  // From the content's start to each row's.
  std::vector<float> _rowStarts;
  float _lastDistance = 0;
};

enum class VerticalChildAlignment { Left, Center, Right };

class VerticalRecycledListView final : public RecycledListView {
 public:
  VerticalChildAlignment childAlignment = VerticalChildAlignment::Left;

  VerticalRecycledListView() : RecycledListView(Y) {}

  // How far below the content's top edge the row begins.
  float GetYPosition(int index) const { return RowStart(index); }

 private:
  Vec2 AlignmentPoint() const override { return {static_cast<float>(childAlignment) / 2, 1}; }
};

enum class HorizontalChildAlighment { Upper, Middle, Lower };

class HorizontalRecycledListView final : public RecycledListView {
 public:
  HorizontalChildAlighment childAlignment = HorizontalChildAlighment::Upper;

  HorizontalRecycledListView() : RecycledListView(X) {}

  // How far right of the content's left edge the row begins.
  float GetPosition(int index) const { return RowStart(index); }

 private:
  Vec2 AlignmentPoint() const override { return {0, 1 - static_cast<float>(childAlignment) / 2}; }
};
