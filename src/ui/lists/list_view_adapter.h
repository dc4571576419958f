#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/template.h"
#include "ui/lists/record_list.h"

// Whether a change replaces all views, or reuses them in place and keeps the spare ones switched off.
enum class UpdateType { Delete, Diff };

// On an item view that is reused.
template <class T>
class IDiffView {
 public:
  virtual ~IDiffView() = default;
  // True when the view already shows the record.
  virtual bool EqualView(const T& item) const = 0;
};

// Shows one record in each child of `content`, by position: a child that has a record is switched on and
// handed to `fill`, one beyond the records is switched off, and `create` makes a view for each record
// beyond the children.
template <class T, class Fill, class Create>
void MirrorByPosition(SceneObject& content, const std::vector<T>& records, Fill fill, Create create) {
  const int reusable = content.childCount();
  const int count = static_cast<int>(records.size());
  for (int i = 0; i < reusable; ++i) {
    SceneObject& view = content.child(i);
    view.SetActive(i < count);
    if (i < count) fill(view, records[i]);
  }
  for (int i = reusable; i < count; ++i) create(records[i]).SetParent(content);
}

// Mirrors a list of records into the children of a container, one view to a record however long the list
// is. `ListViewAdapter<T>` knows its views only as objects; `ListViewAdapter<T, View>`, below, knows them by
// their component `View`.
template <class T, class View = void>
class ListViewAdapter;

template <class T>
class ListViewAdapter<T, void> : public Component {
 public:
  Ref<SceneObject> content;
  Template itemTemplate;
  UpdateType type = UpdateType::Delete;

  const std::vector<T>& items() const { return list; }
  bool Contains(const T& item) const { return std::ranges::find(list, item) != list.end(); }

  void Add(T item) { AddRange({std::move(item)}); }
  void AddRange(const std::vector<T>& items) {
    list.insert(list.end(), items.begin(), items.end());
    UpdateView();
  }
  void ReplaceList(std::vector<T> items) {
    list = std::move(items);
    UpdateView();
  }
  void Clear() { ReplaceList({}); }

  // Takes away that one view and refreshes nothing else.
  void RemoveAt(int index) {
    if (index < 0 || index >= std::ssize(list)) throw std::out_of_range("the list has no such record");
    list.erase(list.begin() + index);
    RemoveChild(index);
  }
  void Remove(const T& item) { RemoveAt(static_cast<int>(std::ranges::find(list, item) - list.begin())); }

 protected:
  virtual SceneObject& OnCreateView(const Template& source, const T& item) = 0;
  virtual void OnUpdateView(SceneObject& view, const T& item) = 0;
  virtual void RemoveChild(int index) { Discard(content->child(index)); }

  void UpdateView() { type == UpdateType::Diff ? DiffUpdate() : DeleteUpdate(); }

  std::vector<T> list;

 private:
  // Out of the container at once: until the end of the frame it would still count as a child.
  static void Discard(SceneObject& view) {
    view.SetActive(false);
    view.SetParent(nullptr);
    view.Destroy();
  }

  void DeleteUpdate() {
    for (const Ref<SceneObject>& view : content->ChildList()) Discard(*view);
    DiffUpdate();
  }

  void DiffUpdate() {
    MirrorByPosition(
        *content, list,
        [this](SceneObject& view, const T& item) {
          const Ref<IDiffView<T>> diff = view.Get<IDiffView<T>>();
          if (!diff || !diff->EqualView(item)) OnUpdateView(view, item);
        },
        [this](const T& item) -> SceneObject& { return OnCreateView(itemTemplate, item); });
  }
};

// The same mirror with the whole list interface, for views known by their component `View`. Every change
// shows every record again in the view at its position, and switches off the views beyond the list.
template <class T, class View>
class ListViewAdapter : public Component, public RecordList<T> {
 public:
  Ref<SceneObject> content;
  Template itemTemplate;

  // After records were changed in place.
  void RebuildAllView() { UpdateAllView(); }
  void ClaerWithView() { this->Clear(); }

 protected:
  virtual View& OnCreateView(const Template& source, const T& item) = 0;
  virtual View& OnUpdateView(View& view, const T& item) = 0;
  // Never called here, since the mirror only switches spare views off; for a subclass that takes views away.
  virtual void OnDeleteView(View& view, const T& item) = 0;

  void UpdateAllView() {
    MirrorByPosition(
        *content, this->records(),
        [this](SceneObject& view, const T& item) { OnUpdateView(*view.Get<View>(), item); },
        [this](const T& item) -> SceneObject& { return OnCreateView(itemTemplate, item).object(); });
  }

 private:
  void OnListChanged() final { UpdateAllView(); }
};
