#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// One life of the game, from start to quit. It owns everything that would otherwise be a mutable global,
// so a test can end a run and begin the next inside one process. One run exists at a time, and only the
// main thread touches it.
class Run final {
 public:
  Run();
  // Destroys the scenes while all other state still stands, then that state, the newest first.
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  static Run& current() {
    if (_current == nullptr) ThrowNoRun();
    return *_current;
  }

 private:
  template <class T>
  friend class RunLocal;

  struct Owned {
    std::size_t slot;
    std::shared_ptr<void> value;
  };

  [[noreturn]] static void ThrowNoRun();
  static std::size_t NewSlot();
  void* Find(std::size_t slot) const { return slot < _slots.size() ? _slots[slot] : nullptr; }
  void Adopt(std::size_t slot, std::shared_ptr<void> value);

  static inline Run* _current = nullptr;
  std::vector<void*> _slots;
  std::vector<Owned> _owned;
};

// A variable with static storage whose value belongs to the current run: default-constructed on first use
// and destroyed with the run. A value whose destructor needs another must use that one in its constructor,
// which makes the other the older of the two.
template <class T>
class RunLocal final {
 public:
  RunLocal() : _slot(Run::NewSlot()) {}
  RunLocal(const RunLocal&) = delete;
  RunLocal& operator=(const RunLocal&) = delete;

  T& operator*() const {
    Run& run = Run::current();
    if (run.Find(_slot) == nullptr) run.Adopt(_slot, std::make_shared<T>());
    return *static_cast<T*>(run.Find(_slot));
  }
  T* operator->() const { return &**this; }

 private:
  std::size_t _slot;
};
