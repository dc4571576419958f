#pragma once

#include <memory>
#include <string>

#include "app/base/game_config.h"
#include "app/base/singleton_component.h"

class IMstQuest;
class ITblQuest;
class Picture;
struct EnemyDeckData;
struct EnemyScriptData;
struct StageQuestData;

// Where the story player goes when its story is over.
enum class MoveType { Battle, Title };

enum class EnemySystemType { Script, AI };

// The boot object. It lives for the whole run, carries the tuning record, and is how one scene tells the next
// what to do. None of this is ever saved. Its object has the tag "GameDataManager".
class GameDataManager final : public SingletonComponent<GameDataManager> {
 public:
  enum class BattleStatus { None, Win, Lose };
  enum class BattleType { QuestAndDailyQuest, AsyncPvP };

  // The quest chosen for the next battle, and the player's row of it. None until the first choice.
  std::shared_ptr<IMstQuest> quest;
  std::shared_ptr<ITblQuest> t_quest;
  GameConfig config;
  // The highest base gold among the cleared quests.
  int maxBaseGold = 0;
  BattleStatus previousBattleStatus = BattleStatus::None;
  // Asks the stage map or the event page to reopen the panel of the last quest.
  bool showQuestSelectPage = false;

  std::string storyFile;
  MoveType moveType = MoveType::Battle;

  // What the battle's loading has prepared.
  std::shared_ptr<const EnemyScriptData> scriptData;
  std::shared_ptr<const EnemyDeckData> enemyDeckData;
  std::shared_ptr<const Picture> background;
  EnemySystemType enemySystemType = EnemySystemType::Script;
  BattleType battleType = BattleType::QuestAndDailyQuest;
  int haveCardsNum = 0;

  // Whether the chosen quest is this main-stage quest.
  bool IsSameQuest(const StageQuestData& data) const;

  // Sets the game going: to the title, by way of its loading.
  void Started() override;
};
