#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/event.h"

// A value that can be followed: a subscriber gets it at once, and again on each change.
template <class T>
class Observable final {
 public:
  Observable() = default;
  explicit Observable(T value) : _value(std::move(value)) {}

  const T& value() const { return _value; }
  void set_value(T value) {
    if (value == _value) return;
    Publish(std::move(value));
  }
  // Tells the subscribers even when the value is the same.
  void Publish(T value) {
    _value = std::move(value);
    _changed(_value);
  }

  void Subscribe(const Tracked& owner, std::function<void(const T&)> listener) {
    _changed.Subscribe(owner, listener);
    listener(_value);
  }
  void Unsubscribe(const Tracked& owner) { _changed.Unsubscribe(owner); }

 private:
  T _value{};
  Event<const T&> _changed;
};

// A list that reports what enters and leaves it, and then its new length. Nothing is delivered on
// subscription, except through `FollowCount`.
template <class T>
class ObservableList final {
 public:
  Event<const T&> onAdd;
  Event<const T&> onRemove;
  Event<int> onCountChanged;

  const std::vector<T>& items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  int size() const { return static_cast<int>(_items.size()); }
  bool empty() const { return _items.empty(); }
  bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

  void Add(T item) {
    _items.push_back(item);
    onAdd(item);
    onCountChanged(size());
  }

  // Removes the first equal item; false, and no report, when there is none.
  bool Remove(const T& item) {
    const auto found = std::ranges::find(_items, item);
    if (found == _items.end()) return false;
    const T removed = std::move(*found);
    _items.erase(found);
    onRemove(removed);
    onCountChanged(size());
    return true;
  }

  // Delivers the length now and on each change.
  void FollowCount(const Tracked& owner, std::function<void(int)> listener) {
    onCountChanged.Subscribe(owner, listener);
    listener(size());
  }

 private:
  std::vector<T> _items;
};
