#include <SQLiteCpp/Database.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sstream>
#include <thread>

#include "data/user_data.h"
#include "platform/files.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/quests/quest_family.h"
#include "progression/reset_reward.h"
#include "support/play_size.h"
#include "support/player.h"

namespace fs = std::filesystem;

namespace {

constexpr int RECRUIT = 7;

// What the writing play had confirmed when it was killed: each is kept by the next start, or exceeded. A
// progress reset starts the counts of progress over.
struct Ledger {
  int resets = 0;
  std::int64_t red_diamonds = 0;
  std::int64_t gold = 0;
  int level = 0;
  int wins = 0;
  int deck_copies = 0;

  void Read(const std::string& line) {
    std::istringstream fields(line);
    std::string what;
    fields >> what;
    if (what == "gold") fields >> gold;
    if (what == "level") fields >> level;
    if (what == "wins") fields >> wins;
    if (what == "deck") fields >> deck_copies;
    if (what == "reset") {
      fields >> resets >> red_diamonds;
      gold = level = wins = 0;
    }
  }
};

// The game is killed at random moments of play that writes: its first start, wins, level-ups, deck saves and
// payments, progress resets. The next start must reach the map with sound databases and all that had been
// confirmed. VELTRA_KILLS sets how many kills (500 before a release).
class KillTest : public PlayerTest {
 protected:
  void SetUp() override {}  // Each round starts the game itself.

  // The play that is killed, in a child process. It tells the pipe of each write as soon as it returned.
  [[noreturn]] void WriteUntilKilled(int pipe) {
    const auto tell = [&](const std::string& line) {
      const std::string text = line + "\n";
      if (write(pipe, text.data(), text.size()) < 0) _exit(2);
    };
    Start();
    ReachMap();
    std::vector<TblUserDeck> deck = PlayerCardDataModel::GetInitialDeck(2);
    for (int round = 1;; ++round) {
      UserData& wallet = UserData::CreateInstance();
      SetBalances(wallet.gold() + 100, wallet.diamond(), wallet.redDiamond());
      tell(fmt::format("gold {}", wallet.gold()));
      const int level = PlayerCardDataModel::GetCachedTblUserUnit(RECRUIT)->unit_level + 1;
      if (level <= PlayerCardDataModel::GetMaxLevel(RECRUIT) && PlayerCardDataModel::LevelUp(level, RECRUIT))
        tell(fmt::format("level {}", level));
      const int wins = static_cast<int>(MainQuests::Cleared().ToList().size());
      if (const auto next = NextQuest()) {
        SettleWin(*next);
        tell(fmt::format("wins {}", wins + 1));
      }
      deck.front().num = 1 + round % 5;
      PlayerCardDataModel::UpdateDeckData(deck);
      tell(fmt::format("deck {}", deck.front().num));
      if (round % 7 == 0) {
        ResetReward::ResetProgressAndAddReward();
        tell(fmt::format("reset {} {}", ResetReward::GetResetNum(), UserData::CreateInstance().redDiamond()));
      }
    }
  }

  // The first main quest that has not been won, if any.
  static std::optional<QuestKey> NextQuest() {
    for (QuestKey key = FIRST_QUEST; const auto quest = MainQuests::FindQuest(key);) {
      if (MainQuests::FindRow(key).value_or(TblQuest{}).clear_status == 0) return key;
      key = quest->is_boss ? QuestKey{key.group + 1, 1, 0} : QuestKey{key.group, key.quest_id + 1, 0};
    }
    return std::nullopt;
  }

  // Plays in a child until a random moment, kills it and gives what it had confirmed.
  Ledger KillAtRandom(std::chrono::milliseconds latest) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(ends[0]);
      try {
        WriteUntilKilled(ends[1]);
      } catch (...) {
        _exit(3);
      }
    }
    close(ends[1]);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<std::int64_t>(0, latest.count())(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    Ledger confirmed;
    std::string said;
    char buffer[4096];
    while (const ssize_t count = read(ends[0], buffer, sizeof buffer)) {
      if (count < 0) break;
      said.append(buffer, count);
    }
    close(ends[0]);
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) confirmed.Read(line);
    return confirmed;
  }

  void ExpectSoundDatabases() const {
    std::vector<fs::path> databases{options.platform.dataFolder / "preferences.sqlite"};
    for (const fs::directory_entry& entry : fs::directory_iterator(options.platform.dataFolder / "files")) {
      if (files::Read(entry.path()).starts_with("SQLite format 3")) databases.push_back(entry.path());
    }
    EXPECT_GE(databases.size(), 3u) << "the preferences, the master and the user database";
    for (const fs::path& file : databases) {
      SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
      EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok") << file;
    }
  }

  void ExpectKept(const Ledger& confirmed) const {
    EXPECT_GE(ResetReward::GetResetNum(), confirmed.resets);
    EXPECT_GE(UserData::CreateInstance().redDiamond(), confirmed.red_diamonds);
    // A reset that was under way may have started the progress over.
    if (ResetReward::GetResetNum() > confirmed.resets) return;
    EXPECT_GE(UserData::CreateInstance().gold(), confirmed.gold);
    EXPECT_GE(PlayerCardDataModel::GetCachedTblUserUnit(RECRUIT)->unit_level, confirmed.level);
    EXPECT_GE(static_cast<int>(MainQuests::Cleared().ToList().size()), confirmed.wins);
    if (confirmed.deck_copies == 0) return;
    const std::vector<TblUserDeck> deck = PlayerCardDataModel::GetDeck(2);
    const int first = PlayerCardDataModel::GetInitialDeck(2).front().unit_id;
    const auto row = std::ranges::find(deck, first, &TblUserDeck::unit_id);
    ASSERT_NE(row, deck.end());
    // The deck is saved after the others, so the next one may be there already.
    EXPECT_THAT(row->num, testing::AnyOf(confirmed.deck_copies, 1 + confirmed.deck_copies % 5));
  }

  std::mt19937 random{static_cast<unsigned>(PlaySize("VELTRA_KILL_SEED", 1))};
};

TEST_F(KillTest, TheNextStartFindsWhatWasConfirmed) {
  const int kills = PlaySize("VELTRA_KILLS", 12);
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    // Every fourth play starts on a new installation, to be killed during its first start.
    if (kill % 4 == 0) fs::remove_all(options.platform.dataFolder);
    const Ledger confirmed = KillAtRandom(std::chrono::milliseconds(kill % 4 == 0 ? 1500 : 2500));
    Start();
    ReachMap();
    ExpectSoundDatabases();
    ExpectKept(confirmed);
    Quit();
    if (HasFailure()) break;
  }
}

}  // namespace
