/*
 * Turns the chapters, quests and difficulties sheets into quest rows, script assets and drop
 * tables. AddQuests builds a Chapter from a row of the chapters sheet, then runs AddChain once per
 * difficulty, which works out the level of a quest and derives its enemy script, gold and drop
 * table from it. One DropTables object serves all the chains, so table ids run on from chapter to
 * chapter. Stories come last, because AttachStories edits rows that the chains have already
 * stored.
 */
#include "content/campaign/quests.h"

#include <cmath>

#include "app/base/number_text.h"
#include "app/base/sound_ids.h"
#include "content/campaign/heroes.h"
#include "content/campaign/waves.h"

namespace content {
namespace {

constexpr double TARGET_TIME_STEP = 5;

// Quests that drop the same things share a table, which is written when the first of them asks for it.
class DropTables final {
 public:
  // Keeps references, so the build and the design must outlive it.
  DropTables(Build& build, const Design& design) : _build(build), _design(design) {}

  // 0 for a chapter that drops nothing.
  int IdFor(const SourceRow& chapter, double level) {
    if (chapter.Text("drops").empty()) return 0;
    const SourceRow* odds = &_design.Sheet("drops").at(0);
    // The last band in sheet order that starts at or below the level wins, so the bands must be
    // listed in rising order. With bands from 1, 20 and 40, level 25 gets the second. A level
    // below them all keeps the first row.
    for (const SourceRow& band : _design.Sheet("drops")) {
      if (band.Real("from_level") <= level) odds = &band;
    }
    const Key key = {odds->place.line, chapter.Text("drops"), chapter.Text("drop_count")};
    // Ids count up from 1, which leaves 0 free to mean no drops. For a key that is already there,
    // emplace changes nothing and hands back the old id.
    const auto [entry, is_new] = _ids.emplace(key, _ids.size() + 1);
    if (is_new) Write(entry->second, chapter, *odds);
    return entry->second;
  }

 private:
  using Key = std::tuple<int, std::string, std::string>;

  void Write(int id, const SourceRow& chapter, const SourceRow& odds) {
    const std::string& wanted = chapter.Text("drops");
    for (int kind = 0; kind < std::ssize(ITEM_KINDS); ++kind) {
      const double weight = odds.Real(std::string(ITEM_KINDS[kind]));
      // The weight is tested in the loop condition, so a kind with no weight at these odds gets no
      // rows.
      for (int unit_class = 0; weight > 0 && unit_class < CLASS_COUNT; ++unit_class) {
        // "All" gives a row to every class, any other word just to the class it names. A crystal
        // (kind 1) for class 2 is item 1 * 6 + 2 + 1 = 9.
        if (wanted != "All" && Choose(wanted, CLASSES, chapter.place) != unit_class) continue;
        AddRow(_build, "m_drop_item", chapter,
               {{"id", id},
                {"item_id", ItemId(kind, unit_class)},
                {"percentage", weight},
                {"num", chapter.Text("drop_count")}});
      }
    }
  }

  Build& _build;
  const Design& _design;
  std::map<Key, int> _ids;
};

double LevelOf(const Chapter& chapter, size_t index, const SourceRow& difficulty) {
  // The 1.0 forces a floating-point division, and the max keeps a chapter of one quest from
  // dividing by zero; that quest gets the first level.
  const double progress = index / std::max(chapter.quests.size() - 1.0, 1.0);
  const double normal = std::lerp(chapter.row.Real("first_level"), chapter.row.Real("last_level"), progress);
  // In a chapter of five quests from level 1 to 9, the third has progress 2 / 4 and the normal
  // level 5. An offset of 10 and a factor of 1.5 make that 17.5.
  return difficulty.Real("level_offset") + difficulty.Real("level_factor") * normal;
}

double TargetTime(const Design& design, const SourceRow& quest) {
  // ReadWaves sorts by time and throws when nothing arrives, so back() exists and is the last
  // arrival. Pace and crowd stay at 1 here, so a quest has the same target on every difficulty.
  const double time = ReadWaves(design, quest).back().time + design.Knob("target_margin");
  // Rounds up to a whole step: 72 becomes 75, while 75 stays.
  return std::ceil(time / TARGET_TIME_STEP) * TARGET_TIME_STEP;
}

double Gold(const Design& design, const Chapter& chapter, double level, bool is_boss) {
  const double factor = chapter.row.Real("gold") * (is_boss ? design.Knob("boss_gold_factor") : 1);
  return TwoDigits(design.Knob("first_quest_gold") * design.Wealth(level) * factor);
}

void AddChain(Build& build, const Design& design, const Chapter& chapter, int rank, DropTables& drops) {
  // The rank is both the position in the sheet and the stored difficulty, so reordering that sheet
  // renumbers the difficulties.
  const SourceRow& difficulty = design.Sheet("difficulties")[rank];
  for (size_t index = 0; index < chapter.quests.size(); ++index) {
    const SourceRow& quest = chapter.quests[index];
    // The boss is the last quest in sheet order, whatever its quest column says.
    const bool is_boss = index + 1 == chapter.quests.size();
    const double level = LevelOf(chapter, index, difficulty);
    const std::string& music = chapter.row.Text(is_boss ? "boss_music" : "music");
    const std::string script =
        fmt::format("{}_{}_{}", quest.Text("chapter"), quest.Text("quest"), difficulty.Text("name"));

    // The asset is the script name plus .txt, and the row below stores the bare name, so both must
    // come from the same string.
    build.output.AddAsset("stage", script + ".txt", WriteScript(design, quest, difficulty, level));
    AddRow(build, chapter.family->table, quest,
           {{chapter.family->chapter_column, chapter.id},
            {"quest_id", quest.Text("quest")},
            {"difficulty", rank},
            {"script", script},
            {"image", chapter.row.Text("panel")},
            {"is_boss", is_boss},
            {"target_time", TargetTime(design, quest)},
            {"base_gold", Gold(design, chapter, level, is_boss)},
            {"background_image", chapter.row.Text("background")},
            {"bgm", Choose(music, BGM_NAMES, chapter.row.place)},
            {"drop_item_id", drops.IdFor(chapter.row, level)},
            {"red_diamond_num", difficulty.Text("red_diamonds")}});
  }
}

void AddStage(Build& build, const Design& design, const Chapter& stage) {
  AddRow(build, "m_stage", stage.row, {{"stage_id", stage.id}, {"image", stage.row.Text("panel")}});
  AddRow(build, "t_stage", stage.row, {{"stage_id", stage.id}, {"is_show", stage.id == 0}});
  int rank = 0;
  for (const SourceRow& difficulty : design.Sheet("difficulties")) {
    // Counts the rows in sheet order, as AddQuests does, so that a reward has the same difficulty
    // number as its quests.
    AddRow(build, "m_stage_reward", difficulty,
           {{"stage_id", stage.id},
            {"difficulty", rank++},
            {"one_star_reward_equipment_data_id", difficulty.Text("one_star_pool")},
            {"full_star_reward_equipment_data_id", difficulty.Text("full_star_pool")}});
  }
}

void AttachStories(Build& build, const Design& design, const SourceRow& stories) {
  const Chapter chapter(design, stories.Text("chapter"), stories.place);
  for (SourceRow& quest : build.tables[chapter.family->table]) {
    // Stories are put on the row of difficulty 0 alone; the harder versions of the quest are
    // passed over.
    if (quest.Integer(chapter.family->chapter_column) != chapter.id || quest.Integer("difficulty") != 0 ||
        quest.Integer("quest_id") != stories.Integer("quest")) {
      continue;
    }
    for (const char* column : {"start_story", "win_story", "lose_story"}) {
      quest.cells[column] = stories.Text(column);
    }
    return;
  }
  throw ContentError(stories.place, "there is no such quest");
}

}  // namespace

Chapter::Chapter(const Design& design, const std::string& name, const Place& user)
    : row(design.Find("chapters", "chapter", name, user)) {
  const std::vector<std::string> words = Split(name, '_');
  for (const QuestFamily* candidate : {&STAGES, &WEEKDAYS, &EVENTS}) {
    if (words.size() == 2 && words[0] == candidate->name) family = candidate;
  }
  const std::optional<int> number = family ? ParseNumber<int>(words[1]) : std::nullopt;
  // The family stays null for an unknown word or a wrong number of parts, which leaves the number
  // empty too, so this one test covers every malformed name.
  if (!number) throw ContentError(row.place, "a chapter is named stage_N, day_N or event_N");
  id = *number;
  // Keeps the order of the sheet, on which the levels and the choice of the boss depend.
  for (const SourceRow& quest : design.Sheet("quests")) {
    if (quest.Text("chapter") == name) quests.push_back(quest);
  }
}

void AddQuests(Build& build, const Design& design) {
  // The chains are built from the chapters sheet, so a quest of an unlisted chapter would be
  // dropped silently without this look-up.
  for (const SourceRow& quest : design.Sheet("quests")) {
    design.Find("chapters", "chapter", quest.Text("chapter"), quest.place);
  }
  DropTables drops(build, design);
  for (const SourceRow& row : design.Sheet("chapters")) {
    const Chapter chapter(design, row.Text("chapter"), row.place);
    if (chapter.family == &STAGES) AddStage(build, design, chapter);
    for (int rank = 0; rank < std::ssize(design.Sheet("difficulties")); ++rank) {
      AddChain(build, design, chapter, rank, drops);
    }
  }
  // Has to follow the loop above, as it searches the finished quest rows.
  for (const SourceRow& stories : design.Sheet("stories")) AttachStories(build, design, stories);
}

}  // namespace content
