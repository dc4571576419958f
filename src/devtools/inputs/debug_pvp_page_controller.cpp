/*
 * Turns the rows of the opponent page into an enemy deck and starts a battle with it. StartPvP
 * reads the rows from top to bottom, has ToUnitData draw a unit for each, and passes the finished
 * deck to Challenge.
 */
#include "devtools/inputs/debug_pvp_page_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "app/base/game_data_manager.h"
#include "app/base/scene_loader.h"
#include "engine/core/random.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/quests/pvp_quest.h"
#include "ui/ui_manager.h"

namespace {

void Refuse(int row, const std::string& reason) {
  UIManager::instance()->ShowDialog(fmt::format("{}行目: {}", row, reason), {}, "OK");
}

}  // namespace

int DebugPvPPageController::ConvertSortType(UnitType unit_type) {
  using enum UnitType;
  // The order is the mapping, since the result is the position plus one: Archer gives 1, Fighter 3
  // and Shield 6.
  constexpr std::array CLASSES{Archer, Healer, Fighter, Mage, Knight, Shield};
  const auto found = std::ranges::find(CLASSES, unit_type);
  return found != CLASSES.end() ? static_cast<int>(found - CLASSES.begin()) + 1 : 0;
}

std::optional<EnemyDeckData::UnitData> DebugPvPPageController::ToUnitData(
    const DebugPvPUnitListItem::Data& data) {
  std::vector<MstUnit> units = PlayerCardDataModel::GetAllMstUnit();
  std::erase_if(units, [&](const MstUnit& unit) {
    return (data.rarity != 0 && unit.rarity != data.rarity) ||
           (data.type != UnitType::None && unit.sort_type != ConvertSortType(data.type));
  });
  if (units.empty()) return std::nullopt;
  const MstUnit& drawn = units[Random::Range(0, static_cast<int>(units.size()))];
  return EnemyDeckData::UnitData{drawn.unit_id, data.level, data.num};
}

void DebugPvPPageController::Challenge(EnemyDeckData deck) {
  GameDataManager& run = *GameDataManager::instance();
  // The run's data is set before the scene load is requested, so the battle scene finds it
  // complete.
  run.enemyDeckData = std::make_shared<const EnemyDeckData>(std::move(deck));
  run.battleType = GameDataManager::BattleType::AsyncPvP;
  run.quest = std::make_shared<PvPQuest>();
  SceneLoader::instance()->LoadScene("Card", true);
}

void DebugPvPPageController::OnClickAddListItem() {
  SceneObject& row = Instantiate(prefab, unitConditionParent);
  // The new row starts out last, behind the add button. With two rows and the button there are now
  // 4 children, so index 2 puts it after the rows and moves the button to 3.
  row.SetSiblingIndex(std::max(unitConditionParent->childCount() - 2, 0));
}

void DebugPvPPageController::StartPvP() {
  EnemyDeckData deck{.life = OPPONENT_LIFE};
  // Counted from 1, so a dialog names the row by its place on the page.
  int row = 0;
  for (const auto& condition : unitConditionParent->GetAllInChildren<DebugPvPUnitListItem>()) {
    ++row;
    const auto data = condition->GetData();
    if (!data) return Refuse(row, "レベルと枚数には整数を入れてください。");
    const auto entry = ToUnitData(*data);
    if (!entry) continue;
    // Checked after the draw, because whether a level has data depends on the unit drawn.
    if (!PlayerCardDataModel::LoadMstUnitLevelParameter(entry->level, entry->id)) {
      const std::string& name = PlayerCardDataModel::GetCachedMstUnit(entry->id).prefab;
      return Refuse(row, fmt::format("{}にLv{}のデータがありません。", name, entry->level));
    }
    deck.deckData.push_back(*entry);
  }
  Challenge(std::move(deck));
}
