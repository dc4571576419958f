#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "data/data_services2.h"
#include "data/rows/quest_rows.h"
#include "engine/core/run.h"

// What the three quest families have in common, written once over their row types. `GROUP` is the player
// row's first key column. Master rows and best times are each read once and then shared for the run.
//
// An update of the master data may drop a quest that the player has a row for. Such a row is kept, in case
// the quest comes back, but no list or sum includes it.
template <class Mst, class Tbl, class BestTime, int Tbl::*GROUP>
class QuestFamily final {
 public:
  // None when the master data has no such quest.
  static std::shared_ptr<Mst> FindQuest(QuestKey key) {
    static const RunLocal<Quests> cachedQuest;
    const auto found = cachedQuest->by_key.find(key);
    return found != cachedQuest->by_key.end() ? found->second : nullptr;
  }

  static std::shared_ptr<Mst> GetQuest(QuestKey key) {
    if (auto quest = FindQuest(key)) return quest;
    throw std::out_of_range(fmt::format("{} has no quest {}-{} of difficulty {}", Mst::schema().name,
                                        key.group, key.quest_id, key.difficulty));
  }

  static Query<Tbl> All() { return UserDB().Table<Tbl>(); }
  static Query<Tbl> Cleared() { return All().Where(&Tbl::clear_status, Is::NotEqual, ClearStatus::NotClear); }
  static Query<Tbl> InGroup(int group, int difficulty) {
    return All().Where(GROUP, group).Where(&Tbl::difficulty, difficulty);
  }

  // The player rows of a query whose quests still exist.
  static std::vector<Tbl> Rows(const Query<Tbl>& query) {
    std::vector<Tbl> rows = query.ToList();
    std::erase_if(rows, [](const Tbl& row) { return !FindQuest(row.key()); });
    return rows;
  }

  static std::optional<Tbl> FindRow(QuestKey key) {
    return InGroup(key.group, key.difficulty).Where(&Tbl::quest_id, key.quest_id).FirstOrDefault();
  }

  static QuestList List(int group, int difficulty) {
    QuestList list;
    for (const Tbl& row : Rows(InGroup(group, difficulty).OrderBy(&Tbl::quest_id))) {
      list.push_back(std::make_shared<Tbl>(row));
    }
    return list;
  }

  // 0 when the query finds nothing.
  static int MaxBaseGold(const Query<Tbl>& query) {
    std::optional<int> most;
    for (const Tbl& row : Rows(query)) most = std::max(most, std::optional(GetQuest(row.key())->base_gold));
    return most.value_or(0);
  }

  // A quest that is open already keeps its progress.
  static void Open(QuestKey key) {
    if (!FindRow(key)) UserDB().Insert(Tbl(key));
  }

  // It is the missing master rows that end a chain of quests.
  static void OpenIfItExists(QuestKey key) {
    if (FindQuest(key)) Open(key);
  }

  // For a family whose groups are single chains, in which a boss leads on to the next difficulty.
  static void OpenNextInChain(const Mst& won) {
    const auto [group, quest_id, difficulty] = won.key();
    OpenIfItExists(won.is_boss ? QuestKey{group, 1, difficulty + 1}
                               : QuestKey{group, quest_id + 1, difficulty});
  }

  // A quest that has none yet gets a new one in memory, which `Save` stores with the quest. Looking must not
  // write: the quest lists look, and a full disk would keep the player from the map.
  static BestTime& BestTimeOf(QuestKey key) { return Times().by_key.try_emplace(key, key).first->second; }

  // Each best time handed out so far becomes, in its place, what is stored: after a change that was rolled
  // back.
  static void ReadBestTimesAgain() {
    const BestTimes stored;
    for (auto& [key, time] : Times().by_key) {
      const auto found = stored.by_key.find(key);
      time = found != stored.by_key.end() ? found->second : BestTime(key);
    }
  }

  static void Save(const Tbl& row) {
    auto transaction = UserDB().BeginTransaction();
    UserDB().InsertOrReplace(row);
    UserDB().InsertOrReplace(BestTimeOf(row.key()));
    transaction.Commit();
  }

 private:
  struct Quests {
    Quests() {
      for (const Mst& row : MasterDB().Table<Mst>().ToList())
        by_key.emplace(row.key(), std::make_shared<Mst>(row));
    }
    std::map<QuestKey, std::shared_ptr<Mst>> by_key;
  };

  struct BestTimes {
    BestTimes() {
      for (const BestTime& row : UserDB().Table<BestTime>().ToList()) by_key.emplace(row.key(), row);
    }
    std::map<QuestKey, BestTime> by_key;
  };

  static BestTimes& Times() {
    static const RunLocal<BestTimes> times;
    return *times;
  }
};

using MainQuests = QuestFamily<MstQuest, TblQuest, TblQuestBestTime, &TblQuest::stage_id>;
using EventQuests =
    QuestFamily<MstEventQuest, TblEventQuest, TblEventQuestBestTime, &TblEventQuest::event_id>;
using DailyQuests = QuestFamily<MstDailyQuest, TblDailyQuest, TblDailyQuestBestTime, &TblDailyQuest::day>;
