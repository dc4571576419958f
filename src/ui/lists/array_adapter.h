#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/template.h"
#include "ui/lists/list_adapter.h"

// A list of records in rows of one length. A screen derives from it and fills each row in its own `GetView`.
// Every call that could change the list announces a change, whether or not it made one.
template <class T>
class ArrayAdapter : public IListAdapter {
 public:
  Template rowTemplate;
  int height = 0;

  ArrayAdapter() = default;
  explicit ArrayAdapter(int row_length) : height(row_length) {}
  ArrayAdapter(Template row, int row_length) : rowTemplate(std::move(row)), height(row_length) {}

  const std::vector<T>& objects() const { return _objects; }
  auto begin() const { return _objects.begin(); }
  auto end() const { return _objects.end(); }
  // A record changed in place shows after the view's `ForceUpdateViews`.
  T& operator[](int index) { return _objects.at(index); }
  const T& operator[](int index) const { return _objects.at(index); }

  // -1 for a record that is not there.
  int IndexOf(const T& item) const {
    const auto found = std::ranges::find(_objects, item);
    return found != _objects.end() ? static_cast<int>(found - _objects.begin()) : -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  void Add(T item) { Insert(Count(), std::move(item)); }

  void AddRange(const std::vector<T>& items) {
    _objects.insert(_objects.end(), items.begin(), items.end());
    onDataChanged();
  }

  void Insert(int index, T item) {
    _objects.insert(Position(index, Count()), std::move(item));
    onDataChanged();
  }

  void Set(int index, T item) {
    _objects.at(index) = std::move(item);
    onDataChanged();
  }

  void RemoveAt(int index) {
    _objects.erase(Position(index, Count() - 1));
    onDataChanged();
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) _objects.erase(_objects.begin() + index);
    onDataChanged();
    return index >= 0;
  }

  void Clear() {
    _objects.clear();
    onDataChanged();
  }

  int Count() const final { return static_cast<int>(_objects.size()); }
  float GetViewHeightOrWidth(int /*pos*/) const override { return static_cast<float>(height); }
  std::any GetItem(int index) const final { return _objects.at(index); }

  // Makes the view if need be and names it, but fills nothing in.
  SceneObject& GetView(int pos, Ref<SceneObject> view) override {
    if (!view) view = Instantiate(rowTemplate);
    view->name = "View_" + std::to_string(pos);
    return *view;
  }

 private:
  auto Position(int index, int last) {
    if (index < 0 || index > last) throw std::out_of_range("the list has no row " + std::to_string(index));
    return _objects.begin() + index;
  }

  std::vector<T> _objects;
};
