/*
 * Changes an event's subscriptions while the event is being called, and pins when observable
 * values and lists notify. Listeners append to locals, so each expectation shows both which
 * deliveries happened and in what order. The owners passed to Subscribe tie a subscription to an
 * object's lifetime.
 */
#include <gmock/gmock.h>

#include "engine/core/observable.h"

namespace {

using testing::ElementsAre;

struct Owner final : Tracked {};

TEST(EventTest, ListenersMayComeAndGoDuringACall) {
  Event<> event;
  std::string heard;
  Owner first, second;
  auto third = std::make_unique<Owner>();
  event.Subscribe(first, [&] {
    event.Unsubscribe(first);
    event.Unsubscribe(second);
    third.reset();
    event.Subscribe([&] { heard += "new "; });
    heard += "first ";
  });
  event.Subscribe(second, [&] { heard += "second "; });
  event.Subscribe(*third, [&] { heard += "third "; });
  event.Subscribe([&] { heard += "last "; });
  // The first call skips "second", just unsubscribed, and "third", whose owner is gone. The
  // listener added midway waits for the second call, where it runs after "last".
  event();
  event();
  EXPECT_EQ(heard, "first last last new ");
}

TEST(EventTest, AListenerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<int>>();
  int heard = 0;
  event->Subscribe([&](int) { event.reset(); });
  event->Subscribe([&](int value) { heard = value; });
  (*event)(7);
  EXPECT_EQ(heard, 7);
}

TEST(EventTest, AValueDeliversAtOnceAndAListOnlyItsChanges) {
  Owner owner;
  std::vector<int> values, counts;
  Observable<int> coins(3);
  coins.Subscribe(owner, [&](int value) { values.push_back(value); });
  // Subscribing already delivered 3, so setting 3 again and the second 4 add nothing.
  for (const int value : {3, 4, 4}) coins.set_value(value);
  EXPECT_THAT(values, ElementsAre(3, 4));

  ObservableList<int> list;
  list.Add(1);
  list.onCountChanged.Subscribe(owner, [&](int count) { counts.push_back(count); });
  list.Add(2);
  EXPECT_FALSE(list.Remove(9));
  EXPECT_TRUE(list.Remove(1));
  EXPECT_THAT(counts, ElementsAre(2, 1));
}

}  // namespace
