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

namespace {

namespace fs = std::filesystem;

class SaveTransactionTest : public DataTest {
 protected:
  static fs::path save() { return DataServices2::GetInnerPersistentDataPath() / UserDBClient::fileName; }
  fs::path preferences() const { return options.dataFolder / "preferences.sqlite"; }

  // A change of all three stores.
  static void Change() {
    SaveTransaction change;
    TblStage stage;
    stage.stage_id = 4;
    UserDB().Insert(stage);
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
    UserDB().Execute("DELETE FROM t_stage");
    PreferenceStore::DeleteKey("seen");
    wallet().SaveWith([](UserData& none) { none.set_gold(0); });
  }
}

// The wallet of a change that landed stays the one in use while it cannot take its file's place: in memory,
// for the next change and for the next start.
TEST_F(SaveTransactionTest, AWalletThatCannotBeMovedIntoPlaceIsTheOneInUse) {
  files::CheckSteps([](files::Step step, const fs::path& path) {
    return step == files::Step::Rename && path == UserData::GetFilePath() ? EACCES : 0;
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
