#pragma once

#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/run.h"

// Recycles plain objects: the one released last is handed out first. Whoever takes an item owns it until they
// release it, so nothing can be released twice.
template <std::default_initializable T>
class ObjectPool final {
 public:
  using Action = std::function<void(T&)>;

  explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  // How many items this pool has constructed.
  int countAll() const { return _countAll; }
  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll() - countInactive(); }

  std::unique_ptr<T> Get() {
    if (m_Stack.empty()) {
      m_Stack.push_back(std::make_unique<T>());
      ++_countAll;
    }
    std::unique_ptr<T> item = std::move(m_Stack.back());
    m_Stack.pop_back();
    if (m_ActionOnGet) m_ActionOnGet(*item);
    return item;
  }

  void Release(std::unique_ptr<T> item) {
    if (m_ActionOnRelease) m_ActionOnRelease(*item);
    m_Stack.push_back(std::move(item));
  }

 private:
  std::vector<std::unique_ptr<T>> m_Stack;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
  int _countAll = 0;
};

// The run's one pool of empty containers of a type.
template <class Container>
class ContainerPool final {
 public:
  static std::unique_ptr<Container> Get() { return pool().Get(); }
  static void Release(std::unique_ptr<Container> list) {
    list->clear();
    pool().Release(std::move(list));
  }

 private:
  static ObjectPool<Container>& pool() {
    static const RunLocal<ObjectPool<Container>> s_ListPool;
    return *s_ListPool;
  }
};

template <class T>
using ListPool = ContainerPool<std::vector<T>>;
template <class T>
using LinkedListPool = ContainerPool<std::list<T>>;
