/*
 * Turns the equipment, gachas and goals sheets into the rows of what a player can win, through
 * three entry points that do not depend on each other. Equipment pools and card pools work alike:
 * the sheet gives odds per rarity, and these are divided among the prizes of that rarity. A gacha
 * and its card pool are tied together by using the gacha's id for both. A goal chain is a list of
 * targets that becomes one row per target.
 */
#include "content/campaign/rewards.h"

#include <algorithm>
#include <cmath>

#include "content/campaign/heroes.h"
#include "content/campaign/quests.h"
#include "data/rows/achievement_type_names.h"
#include "data/skill_types.h"

namespace content {
namespace {

// The words of the sheets, each at the value that the game's enum gives it.
constexpr std::string_view EFFECTS[] = {"Attack",  "MagicAttack",   "Speed",
                                        "Defense", "MagicDefense",  "AttackInterval",
                                        "AddCoin", "IncomeSpeedUp", "CostDown"};
constexpr std::string_view CALCULATIONS[] = {"Mul", "Add"};
constexpr std::string_view REWARDS[] = {"Gold", "Diamond", "RedDiamond"};
// "Store" is deliberately absent here, since AddGacha handles it before it looks up a currency.
constexpr std::string_view CURRENCIES[] = {"Diamond", "RedDiamond"};

// The distance between the first ids of neighbouring chains. A chain can have up to 100 targets
// before its ids run into those of the next.
constexpr int GOALS_A_CHAIN = 100;

// The sheets have a column per rarity, so a prize of rarity 3 reads star3.
double OddsOfRarity(const SourceRow& odds, const SourceRow& prize) {
  return odds.Real("star" + prize.Text("rarity"));
}

// A prize taken from the same list counts itself, so the result is at least 1 and can be divided
// by.
double CountOfRarity(const std::vector<SourceRow>& prizes, const SourceRow& prize) {
  return std::ranges::count(prizes, prize.Text("rarity"),
                            [](const SourceRow& p) { return p.Text("rarity"); });
}

void AddPiece(Build& build, const SourceRow& piece) {
  const int effect = Choose(piece.Text("effect"), EFFECTS, piece.place);
  // Relies on the coin effects standing last in EFFECTS, from AddCoin on. A new effect must keep
  // to that split as well as to the enum's values.
  const bool on_coins = effect >= static_cast<int>(CoinSkillType::AddCoin);
  // For a coin effect the target and calculation cells are not even read, and both columns become
  // 0. Otherwise the target is a flag: Knight, at position 3 of UNIT_TYPES, is stored as 1 << 3 =
  // 8.
  AddRow(build, "m_equipment", piece,
         {{"id", piece.Text("id")},
          {"rarity", piece.Text("rarity")},
          {"skill_type", on_coins},
          {"effect_type", effect},
          {"effect_target_type", on_coins ? 0 : 1 << Choose(piece.Text("target"), UNIT_TYPES, piece.place)},
          {"calcuration_type", on_coins ? 0 : Choose(piece.Text("calculation"), CALCULATIONS, piece.place)},
          {"value", piece.Text("value")},
          {"image", piece.Text("image")}});
}

std::vector<SourceRow> HeroesIn(const Build& build, const Design& design, const SourceRow& gacha) {
  std::vector<SourceRow> heroes = design.Sheet("heroes");
  const std::vector<std::string> wanted = Split(gacha.Text("types"), ' ');
  if (wanted.empty()) return heroes;
  // Called for its check of the word alone. A misspelt type would otherwise just match no hero and
  // shrink the pool unnoticed.
  for (const std::string& type : wanted) Choose(type, UNIT_TYPES, gacha.place);
  // One shared type is enough to stay in. A hero without types drops out of any pool that asks for
  // some.
  std::erase_if(heroes, [&](const SourceRow& hero) {
    const std::vector<std::string> types = TypesOf(build, hero);
    return std::ranges::find_first_of(types, wanted) == types.end();
  });
  return heroes;
}

// The part of its rarity's odds that falls to one unit.
double ShareOf(const Design& design, const SourceRow& gacha, const std::vector<SourceRow>& heroes,
               const SourceRow& hero) {
  const double peers = CountOfRarity(heroes, hero);
  // A lone unit takes the whole of its rarity, featured or not; this also keeps the last line from
  // dividing by zero.
  if (gacha.Text("featured").empty() || peers == 1) return 1 / peers;
  const SourceRow& featured = design.Find("heroes", "prefab", gacha.Text("featured"), gacha.place);
  if (featured.Text("rarity") != hero.Text("rarity")) return 1 / peers;
  const double share = design.Knob("featured_share");
  // With five peers and a featured share of 0.5, the featured unit gets 0.5 and each of the other
  // four 0.5 / 4 = 0.125.
  return featured.Text("prefab") == hero.Text("prefab") ? share : (1 - share) / (peers - 1);
}

void AddCardPool(Build& build, const Design& design, const SourceRow& gacha) {
  const SourceRow& odds = design.Find("gacha_odds", "name", gacha.Text("odds"), gacha.place);
  const std::vector<SourceRow> heroes = HeroesIn(build, design, gacha);
  for (const SourceRow& hero : heroes) {
    // If the rarity has odds of 10, shares of 0.5 and 0.125 become weights of 5 and 1.25. A rarity
    // with odds of 0 leaves no rows.
    const double weight = OddsOfRarity(odds, hero) * ShareOf(design, gacha, heroes, hero);
    if (weight == 0) continue;
    AddRow(build, "m_get_card_data", gacha,
           {{"id", gacha.Text("id")}, {"unit_id", hero.Text("unit_id")}, {"percentage", weight}});
  }
}

void SetOpening(SourceRow& row, const Design& design, const SourceRow& gacha) {
  const Chapter chapter(design, gacha.Text("opened_by"), gacha.place);
  if (chapter.family == &WEEKDAYS) throw ContentError(gacha.place, "only a stage or an event opens a gacha");
  // The family supplies the column, so a stage fills stage_id and an event fills event_id.
  row.cells[chapter.family->chapter_column] = std::to_string(chapter.id);
  // The count of quests stands in for the id of the last one, which takes the quests of a stage to
  // be numbered from 1 without gaps.
  if (chapter.family == &STAGES) row.cells["quest_id"] = std::to_string(chapter.quests.size());
}

void AddGacha(Build& build, const Design& design, const SourceRow& gacha) {
  // A store gacha has no currency: its cost_type is 0, and it gets two store ids made from the
  // image name, ending in _1 and _10. For the others both ids are empty.
  const bool in_store = gacha.Text("currency") == "Store";
  SourceRow& row =
      AddRow(build, "m_gasha", gacha,
             {{"id", gacha.Text("id")},
              {"image_path", gacha.Text("image")},
              {"is_free", !in_store},
              {"is_premium", gacha.Text("premium")},
              {"is_pickup", !gacha.Text("featured").empty()},
              {"get_card_id", gacha.Text("id")},
              {"cost", gacha.Text("cost")},
              {"cost_type", in_store ? 0 : Choose(gacha.Text("currency"), CURRENCIES, gacha.place)},
              {"android_store_id", in_store ? gacha.Text("image") + "_1" : ""},
              {"android_store_id_10", in_store ? gacha.Text("image") + "_10" : ""}});
  // Fills in the row just added, so it must come before another row joins the table.
  if (!gacha.Text("opened_by").empty()) SetOpening(row, design, gacha);
}

void AddGoalChain(Build& build, const SourceRow& chain) {
  const bool is_daily = chain.Integer("daily");
  int step = 0;
  for (const std::string& target : Split(chain.Text("targets"), ' ')) {
    // Chain 3 gets the ids 301, 302 and so on. They follow the position in the list, so inserting
    // a target shifts the ids of the later ones.
    const double id = chain.Real("id") * GOALS_A_CHAIN + step + 1;
    // In a chain of achievements the parent is the step before, and the first has 0; daily
    // missions stand alone. An amount of 50 with a growth of 1.5 gives 50, 75 and 112.5 for the
    // first three steps, before TwoDigits.
    AddRow(build, "m_achievement", chain,
           {{"id", id},
            {"parent_id", is_daily || step == 0 ? 0 : id - 1},
            {"is_daily", is_daily},
            {"type", Choose(chain.Text("counter"), ACHIEVEMENT_TYPE_NAMES, chain.place)},
            {"value", target},
            {"reward_type", Choose(chain.Text("reward"), REWARDS, chain.place)},
            {"reward_value", TwoDigits(chain.Real("amount") * std::pow(chain.Real("growth"), step))},
            {"android_id", is_daily ? "" : fmt::format("goal_{:.0f}", id)}});
    ++step;
  }
}

}  // namespace

void AddEquipment(Build& build, const Design& design) {
  const std::vector<SourceRow>& pieces = design.Sheet("equipment");
  for (const SourceRow& piece : pieces) {
    AddPiece(build, piece);
    const SourceRow& rarity = design.Find("rarities", "rarity", piece.Text("rarity"), piece.place);
    for (const SourceRow& pool : design.Sheet("equipment_pools")) {
      if (OddsOfRarity(pool, piece) == 0) continue;
      // Pieces of one rarity share its odds equally: odds of 30 over six pieces give 5 each. The
      // count covers the whole equipment sheet, so a new piece lowers the weight of its peers in
      // every pool that has them.
      AddRow(build, "m_equipment_reward_data", pool,
             {{"id", pool.Text("id")},
              {"equipment_id", piece.Text("id")},
              {"percentage", OddsOfRarity(pool, piece) / CountOfRarity(pieces, piece)},
              {"num", 1},
              {"reset_num", rarity.Text("equipment_rank")}});
    }
  }
}

void AddGachas(Build& build, const Design& design) {
  for (const SourceRow& gacha : design.Sheet("gachas")) {
    AddGacha(build, design, gacha);
    AddCardPool(build, design, gacha);
  }
}

void AddGoals(Build& build, const Design& design) {
  for (const SourceRow& chain : design.Sheet("goals")) AddGoalChain(build, chain);
}

}  // namespace content
