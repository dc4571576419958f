/*
 * Checks each playable unit against its compiled templates, and then the items and the cards a new
 * player starts with. CheckUnit reads the unit's own template and that of its twin, and passes the
 * first to CheckSkills and CheckLevels, which compare it with the texts and the level table. The
 * highest level found there bounds the caps in CheckLimitBreaks.
 */
#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "app/base/localize_id_converter.h"
#include "content/checks/checks.h"
#include "content/checks/compiled_unit.h"
#include "progression/cards/player_card_data_model.h"

namespace content {
namespace {

using Names = AssetBundleNameHelper;
using Keys = LocalizeIdConverter;
using Rows = CheckedContent::Rows;

// Turns numbers into whole hundredths, so that they can be compared exactly and kept in a set.
// Rounding is needed because 0.29 * 100 comes out slightly below 29 in a double, and cutting it
// off would give 28.
long Hundredths(double number) { return std::lround(number * 100); }

// Every amount of the skills is in the text, and the text has no number that is not theirs.
void CheckSkillText(const SourceRow& text, const std::vector<CompiledUnit::Skill>& skills) {
  // Takes no sign, which fits the amounts in Skill: "-30" is read as 30, and "1.5" as one number.
  static const std::regex NUMBER(R"(\d+(\.\d+)?)");
  const std::string& words = text.Text("ja");
  std::set<long> written;
  for (std::sregex_iterator number(words.begin(), words.end(), NUMBER), end; number != end; ++number) {
    written.insert(Hundredths(std::stod(number->str())));
  }
  std::set<long> unexplained = written;
  for (const auto& [amount, seconds] : skills) {
    // The amount must be written, while the seconds may be left out. For a skill of 30 over 5
    // seconds, a text with 30 and 5 leaves nothing unexplained; a further 7 would remain and fail
    // below.
    Demand(written.contains(Hundredths(amount)), text.place, "does not tell the skill's {:g}", amount);
    unexplained.erase(Hundredths(amount));
    unexplained.erase(Hundredths(seconds));
  }
  for (long number : unexplained) Demand(false, text.place, "the skill has no {:g}", number / 100.0);
}

void CheckSkills(const CheckedContent& content, const SourceRow& unit, const CompiledUnit& figure) {
  if (figure.skills.empty()) return;
  const int id = unit.Integer("unit_id");
  content.NeedPicture(Names::ToSkillIconEffect(id), unit.place);
  content.NeedPicture(Names::ToSkillEffectImage(id), unit.place);
  content.NeedText(Keys::ToSkillName(id), unit.place);
  CheckSkillText(content.NeedText(Keys::ToSkillDetail(id), unit.place), figure.skills);
}

// Gives the highest level.
int CheckLevels(const CheckedContent& content, const SourceRow& unit, const CompiledUnit& figure) {
  std::set<long long> levels;
  for (const SourceRow& row : content.Where("m_unit_level_parameter", "unit_id", unit.Integer("unit_id"))) {
    levels.insert(row.Integer("level"));
    Demand(row.Integer("life") > 0, row.place, "has no life");
    Demand(figure.heals == (row.Real("attack") < 0), row.place,
           "healers, and only they, have a negative attack");
  }
  // The levels are distinct whole numbers, so if the lowest is 1 and the highest equals their
  // count, none is missing: 1, 2, 4 ends at 4 but has only 3. The test for emptiness must come
  // first, as begin() and rbegin() are read after it. It also makes the size below the highest
  // level.
  Demand(!levels.empty() && *levels.begin() == 1 && *levels.rbegin() == std::ssize(levels), unit.place,
         "its levels must run from 1 without a gap");
  return levels.size();
}

void CheckLimitBreaks(const CheckedContent& content, const SourceRow& unit, int highest_level) {
  const long long group = unit.Integer("limit_break_group_id");
  content.NeedRow("m_limit_break_level_group", "group_id", group, unit.place);
  for (const SourceRow& member : content.Where("m_limit_break_level_group", "group_id", group)) {
    const SourceRow& step =
        content.NeedRow("m_limit_break_level", "level_id", member.Integer("level_id"), member.place);
    Demand(step.Integer("level") <= highest_level, step.place, "the cap {} lies above the last level",
           step.Integer("level"));
    // A step with item_id 0 needs no item; for another, some drop must give it.
    if (step.Integer("item_id") != 0)
      content.NeedRow("m_drop_item", "item_id", step.Integer("item_id"), step.place);
  }
}

void CheckUnit(const CheckedContent& content, const SourceRow& unit) {
  const Place& place = unit.place;
  const int id = unit.Integer("unit_id");
  const CompiledUnit figure(content.NeedAsset(Names::ToUnitPrefab(unit.Text("prefab")), ".json", place));
  const CompiledUnit twin(content.NeedAsset(Names::ToEnemyPrefab(unit.Text("prefab") + "E"), ".json", place));
  Demand(twin.forward < 0, place, "its twin must walk to the left");
  content.NeedPicture(Names::ToUnitCard(id), place);
  content.NeedText(Keys::ToUnitName(id), place);
  content.NeedText(Keys::ToUnitDetail(id), place);
  // There is one picture for a whole cost, not for each digit: a cost of 12 needs
  // ui/digits/12.png.
  Demand(content.packaged.contains(fmt::format("ui/digits/{}.png", unit.Integer("cost"))), place,
         "the digit font cannot show the cost {}", unit.Integer("cost"));
  // At least one pool must list the unit, or no gacha could give it.
  content.NeedRow("m_get_card_data", "unit_id", id, place);
  CheckSkills(content, unit, figure);
  CheckLimitBreaks(content, unit, CheckLevels(content, unit, figure));
}

void CheckSeed(const CheckedContent& content) {
  for (const SourceRow& owned : content.Table("t_user_unit")) {
    content.NeedRow("m_unit", "unit_id", owned.Integer("unit_id"), owned.place);
  }
  for (const TblUserDeck& card : PlayerCardDataModel::GetInitialDeck(1)) {
    const SourceRow& owned =
        content.NeedRow("t_user_unit", "unit_id", card.unit_id, content.File("tables/t_user_unit.csv"));
    // The seed must hold at least as many copies of a card as the starter deck uses: a deck with 3
    // needs a num of 3 or more.
    Demand(owned.Integer("num") >= card.num, owned.place, "the starter deck holds {} copies", card.num);
  }
}

}  // namespace

void CheckUnits(const CheckedContent& content) {
  for (const SourceRow& unit : content.Table("m_unit")) CheckUnit(content, unit);
  for (const SourceRow& item : content.Table("m_item")) {
    content.NeedPicture(Names::ToItemImage(item.Integer("id")), item.place);
  }
  CheckSeed(content);
}

}  // namespace content
