/*
 * Checks that the campaign's quests can be played with the content at hand: their rows, pictures,
 * stories, music, texts and enemy scripts. CheckQuests goes through stages, weekdays and events
 * and passes each to CheckChapter, which takes one chain per difficulty from ChainOf and hands its
 * quests to CheckQuest. CheckEnemyScripts is a second way in, which reads the scripts of all three
 * quest families through one ScriptChecker that remembers what it has seen. A rule that does not
 * hold is reported with the place of the row or file concerned.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/base/game_config.h"
#include "app/base/localize_id_converter.h"
#include "app/base/sound_ids.h"
#include "app/base/split_text.h"
#include "battle/enemy/enemy_script_parser.h"
#include "content/campaign/quests.h"
#include "content/checks/checks.h"
#include "content/checks/compiled_unit.h"
#include "data/rows/quest_rows.h"

namespace content {
namespace {

using Names = AssetBundleNameHelper;
using Keys = LocalizeIdConverter;
using Rows = CheckedContent::Rows;

// The quest models' keys leave room for no more.
constexpr int MOST_QUESTS = 10;
constexpr int DIFFICULTIES = 3;
constexpr int DAYS_A_WEEK = 7;
constexpr int WEEKLY_BONUSES = 4;
// Beside battle_bg, the game asks for these by number.
constexpr int FIRST_BACKGROUND = 6, LAST_BACKGROUND = 18;

using TitleKey = std::string (*)(int chapter, int quest);

void CheckQuest(const CheckedContent& content, const SourceRow& quest) {
  const Place& place = quest.place;
  content.NeedPicture(Names::ToQuestPanel(quest.Text("image")), place);
  content.NeedPicture(Names::ToBattleBackground(quest.Text("background_image")), place);
  for (const char* story : {"start_story", "win_story", "lose_story"}) {
    if (!quest.Text(story).empty()) content.NeedAsset({"story", quest.Text(story)}, ".txt", place);
  }
  const long long music = quest.Integer("bgm"), drops = quest.Integer("drop_item_id");
  Demand(music >= 0 && music < std::ssize(BGM_NAMES), place, "there is no music {}", music);
  // 0 stands for no drop, so it needs no row in m_drop_item.
  if (drops != 0) content.NeedRow("m_drop_item", "id", drops, place);
  Demand(quest.Integer("difficulty") >= 0 && quest.Integer("difficulty") < DIFFICULTIES, place,
         "there are {} difficulties", DIFFICULTIES);
}

// Gives the quests of one chapter and difficulty in the order of quest_id. The chain may be empty,
// so a caller must know that it has a quest before taking its last one.
Rows ChainOf(const CheckedContent& content, const QuestFamily& family, int chapter, int difficulty) {
  Rows chain = content.Where(family.table, family.chapter_column, chapter);
  std::erase_if(chain, [&](const SourceRow& quest) { return quest.Integer("difficulty") != difficulty; });
  std::ranges::sort(chain, {}, [](const SourceRow& quest) { return quest.Integer("quest_id"); });
  return chain;
}

void CheckChapter(const CheckedContent& content, const QuestFamily& family, int chapter, TitleKey title,
                  const Place& user) {
  for (int difficulty = 0; difficulty < DIFFICULTIES; ++difficulty) {
    const Rows chain = ChainOf(content, family, chapter, difficulty);
    // Only Normal, difficulty 0, is required; a harder chain may be empty, and the loop below then
    // does nothing.
    Demand(difficulty > 0 || !chain.empty(), user, "{} {} has no quest on Normal", family.name, chapter);
    for (int id = 1; id <= std::ssize(chain); ++id) {
      const SourceRow& quest = chain[id - 1];
      // As the chain is sorted, comparing ids with positions finds gaps and repeats alike: with
      // the ids 1, 3 the second position wants 2, and with 1, 2, 2 the third wants 3.
      Demand(quest.Integer("quest_id") == id, quest.place, "quest {} must come first", id);
      Demand(id <= MOST_QUESTS, quest.place, "a chain has at most {} quests", MOST_QUESTS);
      // is_boss must be exactly 1 on the last quest and 0 on those before it; in a chain of 5,
      // only quest 5 makes the right side true.
      Demand(quest.Integer("is_boss") == (id == std::ssize(chain)), quest.place,
             "the last quest of a chain is its only boss");
      content.NeedText(title(chapter, id), quest.place);
      CheckQuest(content, quest);
    }
  }
}

void CheckStarRewards(const CheckedContent& content, const SourceRow& stage) {
  const Rows rewards = content.Where("m_stage_reward", "stage_id", stage.Integer("stage_id"));
  for (int difficulty = 0; difficulty < DIFFICULTIES; ++difficulty) {
    // Exactly one row is wanted, so a missing row and a repeated one both fail.
    Demand(std::ranges::count(rewards, difficulty, [](auto& row) { return row.Integer("difficulty"); }) == 1,
           stage.place, "has no star rewards on difficulty {}", difficulty);
  }
}

void CheckStages(const CheckedContent& content) {
  const Place chapters = content.File("campaign/chapters.csv");
  const int last_stage = GameConfig::LAST_QUEST.stage_id;
  for (int id = 0; id <= last_stage; ++id) {
    const SourceRow& stage = content.NeedRow("m_stage", "stage_id", id, chapters);
    const SourceRow& seed = content.NeedRow("t_stage", "stage_id", id, stage.place);
    Demand(id > 0 || seed.Integer("is_show"), seed.place, "a new player must see the first stage");
    content.NeedText(Keys::ToStageTextId(id), stage.place);
    CheckChapter(content, STAGES, id, Keys::ToQuestTextId, stage.place);
    CheckStarRewards(content, stage);
  }
  // The loop above asks only for stages from 0 to last_stage, so quests of a stage outside that
  // range are found here, by going through the table itself.
  for (const SourceRow& quest : content.Table(STAGES.table)) {
    const long long stage = quest.Integer("stage_id");
    Demand(stage >= 0 && stage <= last_stage, quest.place, "the stages end at {}", last_stage);
  }
  for (const MstQuest* boss : {&GameConfig::RESET_POINT_QUEST, &GameConfig::LAST_QUEST}) {
    // CheckChapter has shown that a chain's ids run from 1 and that its boss comes last, so a
    // length equal to quest_id proves that the configured quest is the boss: quest 5 needs a chain
    // of exactly 5. It has also demanded a Normal quest for the stages up to last_stage, which
    // back() relies on.
    const Rows chain = ChainOf(content, STAGES, boss->stage_id, 0);
    Demand(std::ssize(chain) == boss->quest_id, chain.back().place, "the boss of stage {} must be quest {}",
           boss->stage_id, boss->quest_id);
  }
}

void CheckPins(const CheckedContent& content) {
  const Place file = content.File("packaged/stage_pins.json");
  ReadingAt(file, [&] {
    const auto pins = nlohmann::json::parse(content.NeedPackaged("stage_pins.json", file));
    Demand(pins.size() == content.Table("m_stage").size(), file, "needs one pin for each stage");
    for (const auto& pin : pins)
      Demand(pin.at("x").is_number() && pin.at("y").is_number(), file, "a pin is x and y");
  });
}

void CheckSideQuests(const CheckedContent& content) {
  for (int day = 0; day < DAYS_A_WEEK; ++day) {
    CheckChapter(content, WEEKDAYS, day, Keys::ToDailyQuestTextId, content.File("campaign/chapters.csv"));
  }
  // Weekdays run from 0 to 6. The calls above look at no others, so a quest with another day is
  // searched for in the table.
  for (const SourceRow& quest : content.Table(WEEKDAYS.table)) {
    Demand(quest.Integer("day") >= 0 && quest.Integer("day") < DAYS_A_WEEK, quest.place, "is on no weekday");
  }
  for (const SourceRow& event : content.Table("m_event")) {
    const int id = event.Integer("event_id");
    content.NeedText(Keys::ToEventTextId(id), event.place);
    content.NeedPicture(Names::ToEventPanel(event.Text("image")), event.place);
    Demand(event.Integer("is_open") || event.Integer("diamond_num") > 0, event.place, "can never be opened");
    CheckChapter(content, EVENTS, id, Keys::ToEventQuestTextId, event.place);
  }
  for (const SourceRow& quest : content.Table(EVENTS.table)) {
    content.NeedRow("m_event", "event_id", quest.Integer("event_id"), quest.place);
  }
}

void CheckFixedPictures(const CheckedContent& content) {
  content.NeedPicture(Names::ToBattleBackground("battle_bg"), content.File("art/bg"));
  for (int number = FIRST_BACKGROUND; number <= LAST_BACKGROUND; ++number) {
    // The number is padded to two digits: 6 gives battle_bg06 and 18 gives battle_bg18.
    content.NeedPicture(Names::ToBattleBackground(fmt::format("battle_bg{:02}", number)),
                        content.File("art/bg"));
  }
  for (int week = 1; week <= WEEKLY_BONUSES; ++week) {
    content.NeedPicture(Names::ToDateBonusBanner(week), content.File("art/date_bonus_banner"));
  }
}

EnemyScriptData ReadScript(const CheckedContent& content, const SourceRow& quest) {
  const std::string& text =
      content.NeedAsset(Names::ToQuestScript(quest.Text("script")), ".txt", quest.place);
  try {
    EnemyScriptData script = EnemyScriptParser::Parse(text);
    // The battle takes the first number at the start of a line for the base's life. When the line meant for
    // it cannot be read, that number is the time of the first enemy, who is then lost.
    const int line = script.baseCampLifeLine;
    // Lines count from 1, hence the index line - 1, and a line of 0 or less skips the test. A
    // comma shows that the line holds more than the life. The error is caught just below and so
    // gets the same wording as the parser's own.
    if (line > 0 && SplitText(text, '\n')[line - 1].find(',') != std::string_view::npos) {
      throw EnemyScriptError(line, "the enemy base's life must stand alone on its line");
    }
    return script;
  } catch (const EnemyScriptError& error) {
    throw ContentError(quest.place, fmt::format("line {} of the script {}: {}", error.line,
                                                quest.Text("script"), error.what()));
  }
}

// Follows all scripts, so that each template is read once and a repeated script is noticed.
class ScriptChecker final {
 public:
  explicit ScriptChecker(const CheckedContent& content) : _content(content) {}

  void Check(const SourceRow& quest) {
    const EnemyScriptData script = ReadScript(_content, quest);
    Demand(script.baseCampLife > 0, quest.place, "the enemy base has no life");
    std::string rhythm;
    for (const EnemySpawnData& enemy : script.enemyData) {
      Demand(enemy.maxLife > 0, quest.place, "{} has no life", enemy.name);
      // A healer with an attack of 0 fails here just as a fighter with a negative attack does.
      Demand(Heals(enemy.name, quest.place) == (enemy.attack < 0), quest.place,
             "{}: healers, and only they, have a negative attack", enemy.name);
      // Only time and name go in, so scripts that differ merely in life or attack still count as
      // the same waves.
      rhythm += fmt::format("{} {} ", enemy.time, enemy.name);
    }
    // emplace keeps an entry that is already there, so on a repeat first->second names the script
    // that had these waves earlier. Two quests that share one script fail here too.
    const auto [first, is_new] = _rhythms.emplace(rhythm, quest.Text("script"));
    Demand(is_new, quest.place, "has the same waves as {}", first->second);
  }

 private:
  bool Heals(const std::string& name, const Place& user) {
    if (!_heals.contains(name)) {
      _heals[name] = CompiledUnit(_content.NeedAsset(Names::ToEnemyPrefab(name), ".json", user)).heals;
    }
    return _heals[name];
  }

  // Held by reference, so the content must outlive the checker.
  const CheckedContent& _content;
  std::map<std::string, bool> _heals;
  std::map<std::string, std::string> _rhythms;
};

}  // namespace

void CheckQuests(const CheckedContent& content) {
  CheckStages(content);
  CheckPins(content);
  CheckSideQuests(content);
  CheckFixedPictures(content);
  for (const SourceRow& drop : content.Table("m_drop_item")) {
    content.NeedRow("m_item", "id", drop.Integer("item_id"), drop.place);
    Demand(drop.Integer("num") > 0, drop.place, "drops nothing");
  }

  const Place file = content.File("packaged/game_config.json");
  const GameConfig::RateMyAppQuest review = content.Config().rateMyAppQuest;
  // CheckStages has shown that a chain's ids run from 1 without a gap, so its length tells whether
  // quest_id exists. A stage without quests gives a length of 0, which no id from 1 up can
  // satisfy.
  Demand(review.quest_id >= 1 && review.quest_id <= std::ssize(ChainOf(content, STAGES, review.stage_id, 0)),
         file, "rateMyAppQuest names no quest");
}

void CheckEnemyScripts(const CheckedContent& content) {
  // One checker serves all three families, so waves repeated between, say, a stage and an event
  // are noticed as well.
  ScriptChecker checker(content);
  for (const QuestFamily& family : {STAGES, WEEKDAYS, EVENTS}) {
    for (const SourceRow& quest : content.Table(family.table)) checker.Check(quest);
  }
}

}  // namespace content
