/*
 * Runs the player's side of the battle from deck to field. `Started` fills and shuffles the pile
 * and deals the hand; `CreateCardButton` draws a card together with its switched-off unit. A click
 * leads to `Play`, which pays, deploys the unit, sends the card flying off and draws the next one
 * into the same slot. Card faces and effects are pooled, so whatever a play changes on a face has
 * to be undone before its next use.
 */
#include "battle/card_manager.h"

#include <fmt/format.h>

#include "app/base/game_utils.h"
#include "app/base/sound_manager.h"
#include "battle/battlefield.h"
#include "battle/card_view.h"
#include "battle/coin_data.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/unit_parameter_skill_controller.h"
#include "battle/skills/unit_skill_combo_effect_controller.h"
#include "battle/spawn_unit_manager.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_cost_controller.h"
#include "data/assets/unit_data_cache_store.h"
#include "engine/animation/tween.h"
#include "engine/canvas/image.h"
#include "progression/cards/multiple_deck_manager.h"
#include "progression/cards/player_card_data_model.h"

namespace {

// Leaves a block of sorting orders to each unit: the first starts at 0, the second at 10, the
// third at 20, so their parts do not interleave.
constexpr int ORDERS_PER_UNIT = 10;
constexpr float EFFECT_SECONDS = 1;
constexpr float SPIN_SECONDS = 0.2f, FLIGHT_SECONDS = 0.5f;

// The unit stays off until `Deploy`. Its prefab has to be in the cache already, and its level
// parameters must exist, since `value()` throws on an empty optional.
SceneObject& BuildUnit(const MstUnit& mst) {
  SceneObject& unit = InstantiateOff(UnitDataCacheStore::prefabCache().at(mst.prefab));
  unit.Get<UnitBaseController>()->unit_id = mst.unit_id;
  unit.Get<UnitCostController>()->cost = mst.cost;
  return GameUtils::SetUnitParameter(unit,
                                     PlayerCardDataModel::LoadMstUnitLevelParameter(mst.unit_id).value());
}

void PutOnPile(SceneObject& card) {
  // Comes first, or a tween left from the card's last flight would overwrite the values set below.
  tween::KillAll(card);
  card.transform().set_rotation(0);
  card.transform().set_scale(1);
  card.transform().set_anchoredPosition(CardManager::InitialButtonPosition);
  card.SetAsLastSibling();
}

}  // namespace

std::vector<TblUserDeck> CardManager::CurrentDeck() {
  auto rows = PlayerCardDataModel::GetDeck(MultipleDeckManager::instance()->GetDeckId());
  return rows.empty() ? PlayerCardDataModel::GetInitialDeck(0) : rows;
}

void CardManager::Started() {
  effectPool = EffectPool(effect);
  cardPool = CardPool(buttonTemplate, rootCanvas);
  cardPool.onRent = PutOnPile;
  coinData = Battlefield::instance()->coin;
  if (ReadFile) {
    // Empties what the scene has put in, so the two piles do not mix.
    deck = {};
    for (const TblUserDeck& row : CurrentDeck()) {
      for (int copy = 0; copy < row.num; ++copy) deck.Push(row.unit_id);
    }
  }
  deck.Shuffle();
  // A pile smaller than the hand leaves the remaining slots empty.
  for (int slot = 0; slot < showButtonNum && !deck.isEmpty(); ++slot) {
    CreateCardButton(slot).transform().set_anchoredPosition(CalculateButtonPosition(slot));
  }
}

// The pile must not be empty, as the top card is popped without a check.
CardButton& CardManager::CreateCardButton(int index) {
  const MstUnit& mst = PlayerCardDataModel::GetCachedMstUnit(deck.Pop());
  SceneObject& unit = BuildUnit(mst);

  SceneObject& face = cardPool.Rent();
  face.name = fmt::format("{} {}", mst.cost, unit.name);
  face.Get<CardView>()->SetData(mst.cost, mst.rarity);
  const auto art = UnitDataCacheStore::cardCache().find(mst.unit_id);
  Image& image = *face.Get<Image>();
  // Set to none when there is no art, or a reused face would keep the picture of its previous
  // card.
  image.overrideSprite = art != UnitDataCacheStore::cardCache().end() ? art->second : nullptr;
  // Switched off when the face was last played.
  image.touchTarget = true;

  CardButton& card = *face.Get<CardButton>();
  card.index = index;
  card.data = unit;
  card.set_cost(mst.cost);
  card.onClick.Subscribe(*this, [this, &card] { Play(card); });
  // `at` throws for a slot outside the hand, so `showButtonNum` must not exceed `SLOTS`.
  hands.at(index) = card;

  if (deck.isEmpty() && deckCount) deckCount->Destroy();
  return card;
}

void CardManager::Play(CardButton& card) {
  const UnitCostController& price = *card.data->Get<UnitCostController>();
  const float coins = coinData->coin.value();
  const int downCost = coinData->downCost.value();
  if (!price.EnableCreateUnit(coins, downCost)) return;

  SoundManager::instance()->PlaySEByRandomChannel(SEData::Syoukan);
  // `CulcurateCost` gives the coins that remain, not the price.
  coinData->coin.set_value(price.CulcurateCost(coins, downCost));
  Deploy(*card.data);
  OnMoveDeleteCardPosition(card);
  // The slot is cleared before the draw, so it stays empty when the pile has run out. The old face
  // is still in flight and not yet back in the pool, so the new card gets another one.
  hands[card.index] = nullptr;
  if (!deck.isEmpty()) StartRoutine(SlideIn(CreateCardButton(card.index)));
}

void CardManager::Deploy(SceneObject& unit) {
  // Placed before it is switched on, so it is never active at the spot where it was built.
  unit.transform().set_position(startPosition);
  unit.SetActive(true);
  unit.Add<UnitSkillComboEffectController>();
  GameUtils::SetUnitOrderInLayer(unit, instanceUnitCount++ * ORDERS_PER_UNIT);
  for (const auto& skill : SkillManager::instance()->GetSkills(*unit.Get<UnitBaseController>())) {
    skill->StartEffect(unit);
  }
  StartRoutine(ShowDeployment());
  SpawnUnitManager::instance()->playerUnits.Add(unit);
}

void CardManager::OnMoveDeleteCardPosition(CardButton& card) {
  // It is spent: a hasty second tap must neither pay again nor be kept from the card underneath.
  card.onClick.Clear();
  SceneObject& face = card.object();
  face.Get<Image>()->touchTarget = false;
  face.SetAsLastSibling();

  // Meant for the turn, which names no ease; the flight sets its own with `Using`.
  tween::SetDefaultEase(Ease::InQuad);
  // Two full turns take 0.4 seconds and so finish within the flight of 0.5, after which the face
  // goes back to the pool.
  tween::Rotate(face, 360, SPIN_SECONDS).Loops(2, LoopType::Incremental);
  tween::Move(face, SCREEN_SIZE, FLIGHT_SECONDS).Using(OutCardEaseType).OnComplete([this, &face] {
    OnCompleteDeleteCardAnimation(face);
  });
}

void CardManager::OnCompleteDeleteCardAnimation(SceneObject& card) { cardPool.Return(card); }

Routine CardManager::ShowDeployment() {
  const Ref<SceneObject> shown = effectPool.Rent();
  shown->transform().set_position(startPosition);
  co_await Seconds(EFFECT_SECONDS);
  // The effect may have been destroyed during the wait, in which case there is nothing to return.
  if (shown) effectPool.Return(*shown);
}

Routine CardManager::SlideIn(Ref<CardButton> card) {
  co_await NextFrame();
  if (hands[card->index] != card) co_return;  // Played straight off the pile.
  // Slot 2, for example, lies at x = 405 + 260 = 665, so its card slides left from the pile at
  // 1055.
  tween::Move(card->object(), CalculateButtonPosition(card->index), InCardAnimationTime)
      .Using(InCardEaseType);
}
