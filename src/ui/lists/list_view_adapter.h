#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/template.h"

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

// Mirrors a list of records into the children of a container, one view to a record however long the list is.
template <class T>
class ListViewAdapter : public Component {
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
    const int reusable = content->childCount();
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < reusable; ++i) {
      SceneObject& view = content->child(i);
      view.SetActive(i < count);
      if (i >= count) continue;
      const Ref<IDiffView<T>> diff = view.Get<IDiffView<T>>();
      if (!diff || !diff->EqualView(list[i])) OnUpdateView(view, list[i]);
    }
    for (int i = reusable; i < count; ++i) OnCreateView(itemTemplate, list[i]).SetParent(content);
  }
};

// The same for views that are known by a component of type `View`. They are always reused.
template <class T, class View>
class TypedListViewAdapter : public ListViewAdapter<T> {
 public:
  TypedListViewAdapter() { this->type = UpdateType::Diff; }

  void RebuildAllView() { this->UpdateView(); }
  void ClaerWithView() { this->Clear(); }

 protected:
  virtual View& CreateView(const Template& source, const T& item) = 0;
  virtual void FillView(View& view, const T& item) = 0;

 private:
  SceneObject& OnCreateView(const Template& source, const T& item) final {
    return CreateView(source, item).object();
  }
  void OnUpdateView(SceneObject& view, const T& item) final { FillView(*view.Get<View>(), item); }
};
