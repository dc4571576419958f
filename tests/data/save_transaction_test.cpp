#include "data/save_transaction.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <fstream>

#include "app/base/storage_failure.h"
#include "data/rows/stage_rows.h"
#include "data/user_db_client.h"
#include "engine/core/faults.h"
#include "platform/files.h"
#include "platform/preference_store.h"
#include "support/data_test.h"
#include "support/faulty_storage.h"

namespace {

namespace fs = std::filesystem;

// Ahead of the fixture's databases, so that every connection can be failed.
struct FaultyDisk {
  FaultyStorage::Installed installed;
};

class SaveTransactionTest : protected FaultyDisk, public DataTest {
 protected:
  static fs::path save() { return DataServices2::GetInnerPersistentDataPath() / UserDBClient::fileName; }
  fs::path preferences() const { return options.dataFolder / "preferences.sqlite"; }

  // A change of all three stores.
  static void Change() {
    SaveTransaction change;
    TblStage stage;
    stage.stage_id = 4;
    UserDB().InsertOrReplace(stage);
    PreferenceStore::SetInt("seen", 1);
    change.wallet().AddGold(5);
    change.Commit();
  }
  static std::vector<fs::path> PreparedWallets() {
    std::vector<fs::path> found;
    const std::string prefix = fmt::format("{}.", UserData::FILE_NAME);
    for (const auto& entry : fs::directory_iterator(UserData::GetFilePath().parent_path())) {
      if (entry.path().filename().string().starts_with(prefix)) {
        found.push_back(entry.path());
      }
    }
    return found;
  }
  static void Undo() {
    UserDB().Execute("DELETE FROM t_stage");
    PreferenceStore::DeleteKey("seen");
    wallet().SaveWith([](UserData& none) { none.set_gold(0); });
  }
  // What the game holds, which must be what a start finds.
  static std::tuple<std::int64_t, bool, int> Held() {
    return {wallet().gold(), UserDB().Find<TblStage>(4).has_value(), PreferenceStore::GetInt("seen")};
  }
};

// A backup tool or a database browser that reads a file of the save keeps its commit from landing. The change
// is then refused whole, told, and leaves nothing open: the next one, once the reader is done, lands.
TEST_F(SaveTransactionTest, AChangeThatAnotherProgramKeepsFromLandingIsRefusedWhole) {
  for (const fs::path& held : {save(), preferences()}) {
    SCOPED_TRACE(held.filename().string());
    Restart();
    {
      SQLite::Database reader(held.string(), SQLite::OPEN_READONLY);
      reader.exec("BEGIN");
      reader.execAndGet("SELECT count(*) FROM sqlite_schema");
      std::exception_ptr refused;
      try {
        Change();
      } catch (...) {
        refused = std::current_exception();
      }
      EXPECT_TRUE(IsStorageFailure(refused)) << "the player hears that nothing was stored";
      EXPECT_FALSE(UserDB().InTransaction());
      EXPECT_EQ(Held(), std::tuple(0, false, 0));
    }
    Faults::Take();
    Restart();
    EXPECT_EQ(Held(), std::tuple(0, false, 0));

    Change();
    EXPECT_EQ(Held(), std::tuple(5, true, 1));
    Restart();
    EXPECT_EQ(Held(), std::tuple(5, true, 1));
    Undo();
  }
}

// The wallet of a change that landed stays the one in use while it cannot take its file's place: in memory,
// for the next change and for the next start.
TEST_F(SaveTransactionTest, AWalletThatCannotBeMovedIntoPlaceIsTheOneInUse) {
  files::CheckSteps([](const files::StepTaken& taken) {
    return taken.step == files::Step::Rename && !taken.done && taken.to == UserData::GetFilePath() ? EACCES
                                                                                                   : 0;
  });
  Change();
  EXPECT_EQ(Held(), std::tuple(5, true, 1));
  EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("putting the wallet in place")));
  wallet().SaveWith([](UserData& more) { more.AddGold(2); });
  EXPECT_EQ(wallet().gold(), 7);
  Faults::Take();
  files::CheckSteps({});
  Restart();
  EXPECT_EQ(Held(), std::tuple(7, true, 1));
  EXPECT_THAT(PreparedWallets(), testing::IsEmpty());
}

// A commit that failed after it landed, when not even the rows could be read to tell, leaves its change in
// doubt. The next reading of the stores settles it, and keeps the wallet that landed as the one in use also
// while it cannot yet take its file's place; whoever must not store a change twice asks whether it landed.
TEST_F(SaveTransactionTest, AChangeInDoubtIsSettledByTheNextReadingOfTheStores) {
  int doubted = 0;
  for (int step = 1;; ++step) {
    Undo();
    bool struck = false;
    std::optional<int> doubt;
    {
      const FaultyStorage gone(FaultyStorage::Fault::GoneAfter, step);
      try {
        Change();
      } catch (...) {
        // Told to the player; what counts is what is settled later.
      }
      struck = FaultyStorage::struck();
      doubt = SaveTransaction::changeInDoubt();
    }
    Faults::Take();
    if (!struck) break;
    if (!doubt) continue;
    ++doubted;
    files::CheckSteps([](const files::StepTaken& taken) {
      return taken.step == files::Step::Rename && taken.to == UserData::GetFilePath() ? EACCES : 0;
    });
    const bool landed = SaveTransaction::HasLanded(*doubt);
    wallet().SaveWith([](UserData& more) { more.AddGold(2); });
    const auto shown = Held();
    EXPECT_EQ(shown, landed ? std::tuple(7, true, 1) : std::tuple(2, false, 0)) << step;
    files::CheckSteps({});
    Faults::Take();
    Restart();
    EXPECT_EQ(Held(), shown) << "at step " << step << ", what the game showed and what a start finds";
  }
  EXPECT_GT(doubted, 0);
}

TEST_F(SaveTransactionTest, AChangeBegunInsideAnotherIsALogicError) {
  SaveTransaction outer;
  EXPECT_THROW(SaveTransaction(), std::logic_error);
  outer.wallet().AddGold(3);
  outer.Commit();
  EXPECT_EQ(wallet().gold(), 3);
}

// What ties a commit across both databases together is left behind when the game stops between its first
// writes; once both files have been read at a start, one that no journal names is of no use.
TEST_F(SaveTransactionTest, AStartDeletesTheTiesOfCommitsThatNoJournalNames) {
  const fs::path dead = save().string() + "-mj0A1B2C3D";
  std::ofstream(dead) << fs::absolute(save()).string() << "-journal";
  Restart();
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(save()));
}

}  // namespace
