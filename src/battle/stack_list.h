/*
 * Keeps the pile in a vector whose last element is the top card, so that pushing and popping leave
 * the order of the others alone.
 */
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

// A pile of cards, of which only the top one can be taken.
template <class T>
class StackList final {
 public:
  int size() const { return static_cast<int>(_items.size()); }
  bool isEmpty() const { return _items.empty(); }
  StackList Copy() const { return *this; }

  void Push(T item) { _items.push_back(std::move(item)); }

  T Pop() {
    if (isEmpty()) throw std::out_of_range("the pile is empty");
    return Take(size() - 1);
  }

  void Shuffle() {
    // Empties this pile into `rest` and draws the cards back at random, one by one, so none is
    // lost or doubled.
    StackList rest = std::exchange(*this, {});
    while (!rest.isEmpty()) Push(rest.Take(Random::Range(0, rest.size())));
  }

 private:
  T Take(int index) {
    T item = std::move(_items[index]);
    _items.erase(_items.begin() + index);
    return item;
  }

  std::vector<T> _items;
};
