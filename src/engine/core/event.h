#pragma once

#include <functional>
#include <list>
#include <memory>
#include <utility>

#include "engine/core/lifetime.h"

// A list of listeners, called in the order in which they subscribed. A listener has an owner and leaves with
// it. During a call listeners may subscribe (they are heard from the next call on), unsubscribe, or destroy
// their owner or the event itself. A listener's error reaches whoever raised the event. Raising allocates
// nothing.
template <class... Args>
class Event final {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  void Subscribe(const Tracked& owner, Listener listener) { Add({std::move(listener), owner.life(), true}); }

  template <std::derived_from<Tracked> Owner, class Class, class... Parameters>
  void Subscribe(Owner& owner, void (Class::*method)(Parameters...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  // For a listener that needs nothing that could go before the event does.
  void Subscribe(Listener listener) { Add({std::move(listener), {}, false}); }

  // Ends every subscription of this owner.
  void Unsubscribe(const Tracked& owner) {
    CancelWhere([&](const Entry& entry) { return entry.owner == owner.life(); });
  }

  void Clear() {
    CancelWhere([](const Entry&) { return true; });
  }

  void operator()(Args... args) const {
    if (!_state) return;
    const Raising raising(_state);
    auto entry = raising.state->entries.begin();
    for (auto left = raising.state->entries.size(); left > 0; --left, ++entry) {
      if (entry->listening()) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    Listener listener;
    LifeToken owner;
    bool owned;
    bool cancelled = false;

    bool listening() const { return !cancelled && (!owned || owner.alive()); }
  };

  struct State {
    std::list<Entry> entries;
    int raising = 0;

    void Prune() {
      if (raising == 0) entries.remove_if([](const Entry& entry) { return !entry.listening(); });
    }
  };

  // Keeps the entries alive and in place while they are being called.
  struct Raising {
    explicit Raising(std::shared_ptr<State> raised) : state(std::move(raised)) { ++state->raising; }
    ~Raising() {
      --state->raising;
      state->Prune();
    }
    std::shared_ptr<State> state;
  };

  void Add(Entry entry) {
    if (!entry.listener) return;
    if (!_state) _state = std::make_shared<State>();
    _state->Prune();
    _state->entries.push_back(std::move(entry));
  }

  template <class Predicate>
  void CancelWhere(Predicate matches) {
    if (!_state) return;
    for (Entry& entry : _state->entries) entry.cancelled |= matches(entry);
    _state->Prune();
  }

  std::shared_ptr<State> _state;
};
