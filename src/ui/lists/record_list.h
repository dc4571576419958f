#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The list operations of a list of records, for a holder that shows them. Every call that could change the
// list tells the holder through `OnListChanged`, whether or not it changed anything; a call with an index
// out of range changes nothing and tells nothing.
template <class T>
class RecordList {
 public:
  virtual ~RecordList() = default;

  int Count() const { return static_cast<int>(_records.size()); }
  // Every record list takes changes.
  bool IsReadOnly() const { return false; }
  auto begin() const { return _records.begin(); }
  auto end() const { return _records.end(); }
  // A record changed in place shows once the holder is told to show it again.
  T& operator[](int index) { return _records.at(index); }
  const T& operator[](int index) const { return _records.at(index); }

  // -1 for a record that is not there.
  int IndexOf(const T& item) const {
    const auto found = std::ranges::find(_records, item);
    return found != _records.end() ? static_cast<int>(found - _records.begin()) : -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  // Into `array` from `arrayIndex` on. Throws, having copied nothing, when they do not all fit.
  void CopyTo(std::span<T> array, int arrayIndex) const {
    if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count()) {
      throw std::out_of_range(std::to_string(Count()) + " records do not fit from " +
                              std::to_string(arrayIndex));
    }
    std::ranges::copy(_records, array.begin() + arrayIndex);
  }

  void Add(T item) { Insert(Count(), std::move(item)); }

  // Tells the holder once.
  void AddRange(const std::vector<T>& items) {
    _records.insert(_records.end(), items.begin(), items.end());
    OnListChanged();
  }

  void Insert(int index, T item) {
    _records.insert(Position(index, Count()), std::move(item));
    OnListChanged();
  }

  void Set(int index, T item) {
    _records.at(index) = std::move(item);
    OnListChanged();
  }

  void RemoveAt(int index) {
    _records.erase(Position(index, Count() - 1));
    OnListChanged();
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) _records.erase(_records.begin() + index);
    OnListChanged();
    return index >= 0;
  }

  void Clear() {
    _records.clear();
    OnListChanged();
  }

 protected:
  const std::vector<T>& records() const { return _records; }

  virtual void OnListChanged() = 0;

 private:
  auto Position(int index, int last) {
    if (index < 0 || index > last) throw std::out_of_range("the list has no row " + std::to_string(index));
    return _records.begin() + index;
  }

  std::vector<T> _records;
};
