/*
 * Queues the cards of each purchase and reveals them one haul at a time. Add appends a haul;
 * StartNext takes the oldest once no reveal runs and nothing covers the page, and starts a routine
 * that loads the assets, plays the units in turn and ends with the result overlay or the haul's
 * own end. The animation's callbacks and the waiting routine talk through _dismissal, which works
 * because a single reveal runs at a time.
 */
#include "screens/gacha/gasha_reveal_scheduler.h"

#include <algorithm>
#include <utility>

#include "data/assets/unit_data_cache_store.h"
#include "engine/core/faults.h"
#include "engine/routines/streams.h"
#include "screens/gacha/gasha_result_overlay_component.h"
#include "services/rate_my_app.h"
#include "ui/ui_manager.h"

namespace {

constexpr int RARITY_WORTH_A_REVIEW = 5;

bool CallsForReview(const std::vector<MstUnit>& units) {
  // The list must hold at least one unit, as the maximum of an empty range is undefined. The
  // review service is asked after the rarity test has passed.
  return std::ranges::max(units, {}, &MstUnit::rarity).rarity >= RARITY_WORTH_A_REVIEW &&
         RateMyApp::instance()->IsShowRateMyAppOnGacha();
}

void AskForReview() {
  UIManager::instance()->HideOverlay();
  RateMyApp::instance()->ShowRateMyApp(RateMyApp::RateType::Gacha);
}

Routine LoadBehindCover(std::vector<MstUnit> units) {
  UIManager::instance()->ShowLoading();
  auto load = UnitDataCacheStore::CacheUnitData(units, UnitDataType::Card | UnitDataType::Prefab);
  co_await load;
  UIManager::instance()->HideLoading();
}

}  // namespace

void GashaRevealScheduler::Add(const std::vector<TblUserUnit>& rows, std::function<void()> onFinish) {
  Haul haul{.onFinish = std::move(onFinish)};
  for (const TblUserUnit& row : rows) haul.units.push_back(row.GetMstUnit());
  _unrevealed.push_back(std::move(haul));
}

void GashaRevealScheduler::StartNext(GashaAnimation& anim) {
  if (_unrevealed.empty() || _reveal.running()) return;
  const UIManager& stack = *UIManager::instance();
  // The haul stays at the front of the queue, so a later call tries it again.
  if (stack.overlay() || stack.LoadCanvas->activeSelf()) return;
  Haul haul = std::move(_unrevealed.front());
  _unrevealed.pop_front();
  _reveal = _page.StartRoutine(RevealUndisturbed(std::move(haul), anim));
}

// Touches need no switch: first the loading cover and then the reveal lie over the whole screen.
Routine GashaRevealScheduler::RevealUndisturbed(Haul haul, Ref<GashaAnimation> anim) {
  const Ref<UIManager> stack = UIManager::instance();
  stack->enableBackKey = false;
  try {
    auto reveal = Reveal(std::move(haul), anim);
    co_await reveal;
  } catch (...) {
    // Catching here lets the lines below run after a failure too, so the back key comes back. The
    // haul has already left the queue and is not revealed again, but its cards were credited
    // before.
    Faults::Report("revealing a draw", std::current_exception());
    anim->object().SetActive(false);
    stack->ShowErrorDialog();
  }
  stack->enableBackKey = true;
  UnitDataCacheStore::ClearCache(UnitDataType::Prefab);
}

Routine GashaRevealScheduler::Reveal(Haul haul, Ref<GashaAnimation> anim) {
  auto load = LoadBehindCover(haul.units);
  co_await load;
  const bool several = haul.units.size() > 1;
  for (const MstUnit& unit : haul.units) {
    auto reveal = RevealUnit(unit, several, anim);
    co_await reveal;
    // A skip leaves out the remaining units, yet the result overlay below still gets the whole
    // haul.
    if (_dismissal == Dismissal::Skip) break;
  }

  // The prompt fills in only for a missing end, so a purchase that brings its own keeps it.
  if (!haul.onFinish && CallsForReview(haul.units)) haul.onFinish = AskForReview;
  if (several) {
    // With several cards the overlay takes over the end and runs it on closing; a single card has
    // no overlay, so its end runs right here.
    UIManager::instance()->ShowOverlay("GashaResult",
                                       GashaResultOverlayComponent::Arguments{haul.units, haul.onFinish});
  } else if (haul.onFinish) {
    haul.onFinish();
  }
}

Routine GashaRevealScheduler::RevealUnit(MstUnit unit, bool skippable, Ref<GashaAnimation> anim) {
  const auto dismiss = [this](Dismissal how) -> std::function<void()> {
    return [this, how] { _dismissal = how; };
  };
  // The reset comes before the animation starts. Otherwise the tap that ended the previous unit
  // would still be set and the wait below would pass at once.
  _dismissal = Dismissal::None;
  anim->StartAnimation({unit, UnitDataCacheStore::prefabCache().at(unit.prefab)}, dismiss(Dismissal::Tap),
                       skippable ? dismiss(Dismissal::Skip) : nullptr);
  co_await Until([this] { return _dismissal != Dismissal::None; });
}
