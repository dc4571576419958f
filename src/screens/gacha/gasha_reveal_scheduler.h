#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "data/rows/unit_rows.h"
#include "screens/gacha/gasha_animation.h"

// The reveals of the gacha page, one purchase after another. Cards are credited the moment they are paid
// for, and the store may deliver at any time, so a purchase waits here until the page is on show with nothing
// above it. Its cards then load behind the loading cover and come out one by one on the reveal widget, with
// the back key off. Several end in "GashaResult", whose closing runs the purchase's own end; with none, a
// five-star card brings up the review prompt instead.
class GashaRevealScheduler final {
 public:
  // The reveals run as routines of `page`, and end with it.
  explicit GashaRevealScheduler(Component& page) : _page(page) {}

  void Add(const std::vector<TblUserUnit>& rows, std::function<void()> onFinish);
  // Late in the frame, when a switch to another page that was asked for in this frame has put up its cover.
  void StartNext(GashaAnimation& anim);

 private:
  // The cards of one purchase.
  struct Haul {
    std::vector<MstUnit> units;
    std::function<void()> onFinish;
  };
  // How the player has left a unit's reveal.
  enum class Dismissal { None, Tap, Skip };

  Routine RevealUndisturbed(Haul haul, Ref<GashaAnimation> anim);
  Routine Reveal(Haul haul, Ref<GashaAnimation> anim);
  Routine RevealUnit(MstUnit unit, bool skippable, Ref<GashaAnimation> anim);

  Component& _page;
  std::deque<Haul> _unrevealed;
  RoutineHandle _reveal;
  Dismissal _dismissal = Dismissal::None;
};
