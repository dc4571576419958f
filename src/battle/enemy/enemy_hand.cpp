/*
 * Turns a deck list into a shuffled pile of cards, each with a unit of its own already built, and
 * deals hands from it. Playing a card later only has to switch its unit on.
 */
#include "battle/enemy/enemy_hand.h"

#include "app/base/game_utils.h"
#include "battle/units/unit_base_controller.h"
#include "data/assets/unit_data_cache_store.h"
#include "progression/cards/player_card_data_model.h"

std::string EnemyHand::TemplateName(int unit_id) {
  return PlayerCardDataModel::GetCachedMstUnit(unit_id).prefab + "E";
}

StackList<EnemyHand> EnemyHand::BuildPile(const EnemyDeckData& deck, Vec2 position) {
  StackList<EnemyHand> pile;
  for (const EnemyDeckData::UnitData& entry : deck.deckData) {
    const Template& twin = UnitDataCacheStore::enemyPrefabCache().at(TemplateName(entry.id));
    const MstUnitLevelParameter numbers =
        PlayerCardDataModel::LoadMstUnitLevelParameter(entry.level, entry.id).value();
    // The template and the level's numbers are fetched once for an entry and shared by its copies.
    // A count of 3 pushes three cards with three separate units.
    for (int copy = 0; copy < entry.num; ++copy) {
      SceneObject& unit = GameUtils::SetUnitParameter(InstantiateOff(twin), numbers);
      unit.transform().set_position(position);
      pile.Push({unit, unit.Get<UnitBaseController>(), PlayerCardDataModel::GetCachedMstUnit(entry.id)});
    }
  }
  // Copies are pushed next to each other, so the shuffle has to follow the last entry.
  pile.Shuffle();
  return pile;
}

// Dealt cards leave the caller's pile: 20 cards become a hand of 5 and a pile of 15, while a pile
// of 3 gives a hand of 3.
std::vector<EnemyHand> EnemyHand::Deal(StackList<EnemyHand>& pile) {
  std::vector<EnemyHand> hand;
  while (hand.size() < HAND_SIZE && !pile.isEmpty()) hand.push_back(pile.Pop());
  return hand;
}

std::string SharedEnemyHands::ToString() const {
  // No hand at all reads "null", whereas a hand without cards reads as an empty text.
  if (!value) return "null";
  std::string text;
  for (const EnemyHand& card : *value) text += (text.empty() ? "" : ", ") + card.mst.prefab;
  return text;
}
