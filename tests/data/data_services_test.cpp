/*
 * Drives DataServices2 through whole starts of the game on real files and checks which databases
 * are installed, kept or refused. The fixture packages a seed for the save and publishes a master
 * bundle, each holding one row whose number tells it from its successors. A test then changes a
 * file, the cache, the bundle or the recorded version, calls Start again, and reads the numbers
 * back through MasterDB() and UserDB(). A number that stays shows that the installed file was
 * kept, and a number that changes shows that it was replaced.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/wait.h>

#include <csignal>

#include "data/assets/asset_bundle_loader.h"
#include "data/master_db_client.h"
#include "data/rows/item_rows.h"
#include "data/rows/stage_rows.h"
#include "data/rows/tables.h"
#include "data/unreadable_file.h"
#include "data/user_db_client.h"
#include "platform/files.h"
#include "support/data_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DataServicesTest : public PlatformTest {
 protected:
  DataServicesTest() {
    PackageSeed(1);
    _hash = PublishMaster(1);
  }

  // Each file is told from its successors by the number of its one row.
  void PackageSeed(int stage_id) {
    std::vector<const TableSchema*> tables = UserTables();
    // The seed lacks one table on purpose. The first test inserts into that table, which can only
    // succeed if the start has added it to the installed save.
    std::erase(tables, &TblEventQuestAllClearHistory::schema());
    PackageFile(UserDBClient::user_database,
                Make(tables, "INSERT INTO t_stage (stage_id) VALUES (?)", stage_id));
  }
  Hash128 PublishMaster(int item_id) {
    return PublishMasterBytes(Make(MasterTables(), "INSERT INTO m_item (id) VALUES (?)", item_id));
  }
  // Takes raw bytes so that a test can also publish contents that are no database.
  Hash128 PublishMasterBytes(const std::string& bytes) {
    return PublishBundle("client_data", {{"client_data.bytes", bytes}});
  }

  // Without the manifest the bundle system is still initialised, but Initialize gets a null
  // pointer. The ASSERT_TRUE leaves only this function, so the calling test runs on after a
  // failure here.
  void Start(bool with_manifest = true) {
    Restart();
    const ManifestLoad manifest = AssetBundleLoader::Initialize();
    Frames(3);
    ASSERT_TRUE(manifest.result());
    Finish(DataServices2::instance()->Initialize(with_manifest ? manifest.result() : nullptr));
  }
  // The message must contain the file's name, and no user database may be on offer after the
  // failed start.
  void ExpectStartToFailNaming(const std::string& file) {
    EXPECT_THAT([this] { Start(); }, ThrowsMessage<UnreadableFile>(HasSubstr(file)));
    EXPECT_EQ(DataServices2::instance()->user_db(), nullptr);
  }

  static int MasterNumber() { return MasterDB().Table<MstItem>().First().id; }
  static int SeedNumber() { return UserDB().Table<TblStage>().First().stage_id; }
  static std::filesystem::path masterFile() { return MasterDBClient(nullptr).GetFilePath(); }
  static std::filesystem::path saveFile() { return UserDBClient().GetFilePath(); }
  // Shows whether a start has installed the file again.
  static void MarkInstalledMaster() {
    // This needs a writable connection of its own, since an insert through MasterDB() is expected
    // to throw. No published master has the number 99, so reading 99 later means that the file was
    // not installed again.
    SQLiteConnection(masterFile(), SQLiteConnection::Access::ReadWriteCreate)
        .Execute("UPDATE m_item SET id = 99");
  }

  // The version of the master published by the constructor. Later calls of PublishMaster leave it
  // alone, so comparing GetVersion() with it shows whether the recorded version moved.
  Hash128 _hash;

 private:
  std::string Make(const std::vector<const TableSchema*>& tables, const std::string& insert, int number) {
    const std::filesystem::path file = folder.path() / "scratch";
    // Every call uses the same path, so the remains of the last one must go before the tables are
    // created.
    SQLiteConnection::DeleteFiles(file);
    CreateDatabase(file, tables);
    // The connection is a temporary that ends with this statement, so the bytes are read only
    // after it is gone.
    SQLiteConnection(file, SQLiteConnection::Access::ReadWriteCreate).Execute(insert, {number});
    return files::Read(file);
  }
};

TEST_F(DataServicesTest, TheFirstStartInstallsBothFilesAndTheSecondNeither) {
  Start();
  EXPECT_EQ(MasterNumber(), 1);
  EXPECT_EQ(SeedNumber(), 1);
  EXPECT_EQ(MasterDBClient::GetVersion(), _hash.ToString());
  EXPECT_EQ(UserDB().Insert(TblEventQuestAllClearHistory{3}), 1) << "the table that the seed lacks";
  EXPECT_ANY_THROW(MasterDB().Insert(MstItem{2}));

  MarkInstalledMaster();
  // A second seed is now on offer, yet the save must still show 1: an existing save is not
  // replaced by a newer seed.
  PackageSeed(2);
  Start();
  EXPECT_EQ(MasterNumber(), 99);
  EXPECT_EQ(SeedNumber(), 1);

  // With both files gone the next start installs afresh. The master falls back from 99 to 1, and
  // the save now comes from the second seed.
  DataServices2::instance()->Delete();
  EXPECT_FALSE(exists(saveFile()) || exists(masterFile()));
  Start();
  EXPECT_EQ(MasterNumber(), 1);
  EXPECT_EQ(SeedNumber(), 2);
}

TEST_F(DataServicesTest, TheMasterIsInstalledAgainWhenItsBundleHasLeftTheCacheOrChanged) {
  Start();
  MarkInstalledMaster();
  // The recorded version still matches here. The missing cache alone makes the start install the
  // master again, which turns 99 back into 1.
  std::filesystem::remove_all(Platform::cacheFolder());
  Start();
  EXPECT_EQ(MasterNumber(), 1);

  Restart();
  std::filesystem::remove(masterFile());
  Start();
  EXPECT_EQ(MasterNumber(), 1) << "a file that is gone, though its version is current";

  const Hash128 newer = PublishMaster(2);
  Start();
  EXPECT_EQ(MasterNumber(), 2);
  EXPECT_EQ(MasterDBClient::GetVersion(), newer.ToString());
}

TEST_F(DataServicesTest, WithoutAManifestAnyInstalledMasterWillDo) {
  Start(false);
  EXPECT_EQ(MasterNumber(), 1);
  EXPECT_EQ(MasterDBClient::GetVersion(), "");
  // Master 2 is published, but a start without a manifest keeps the installed master 1.
  PublishMaster(2);
  Start(false);
  EXPECT_EQ(MasterNumber(), 1);

  // The version is set by hand to that of master 1 and the file is then removed. The start
  // installs master 2 and leaves the recorded version as it was, so the two differ afterwards.
  MasterDBClient::SetVersion(_hash.ToString());
  Restart();
  std::filesystem::remove(masterFile());
  Start(false);
  EXPECT_EQ(MasterNumber(), 2);
  EXPECT_EQ(MasterDBClient::GetVersion(), _hash.ToString())
      << "an install without a manifest names no version";
}

TEST_F(DataServicesTest, ABrokenReleaseDoesNotReplaceTheInstalledMaster) {
  Start();
  const std::string installed = files::Read(masterFile());
  // SQLite opens an empty file as a database without tables, so the first case is not caught by
  // opening alone. The last case has an intact header but lacks its second half.
  for (const std::string& broken :
       {std::string(), std::string("not a database"), installed.substr(0, installed.size() / 2)}) {
    PublishMasterBytes(broken);
    ExpectStartToFailNaming("client_data");
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
    EXPECT_TRUE(files::Read(masterFile()) == installed);
    EXPECT_EQ(MasterDBClient::GetVersion(), _hash.ToString());
  }
}

TEST_F(DataServicesTest, ADamagedMasterIsInstalledAgainInTheSameStartWhileItsBundleCanBeHad) {
  for (const bool with_manifest : {true, false}) {
    Start();
    files::WriteWhole(masterFile(), "damaged");
    Start(with_manifest);
    EXPECT_EQ(MasterNumber(), 1) << with_manifest;
  }
  // With the cache and the published bundle both gone there is nothing to install from, so the
  // same damage now ends the start with an error that names the bundle.
  files::WriteWhole(masterFile(), "damaged");
  std::filesystem::remove_all(Platform::cacheFolder());
  std::filesystem::remove(bundleFolder() / MasterDBClient::assetBundleName);
  ExpectStartToFailNaming(MasterDBClient::assetBundleName);
}

TEST_F(DataServicesTest, AnUnreadableSeedLeavesNoSave) {
  PackageFile(UserDBClient::user_database, "damaged");
  ExpectStartToFailNaming(UserDBClient::user_database);
  // First the seed is damaged, then it is missing. Both must fail by name, and the check after
  // them shows that neither attempt left a save behind.
  std::filesystem::remove(options.contentFolder / "packaged" / UserDBClient::user_database);
  ExpectStartToFailNaming(UserDBClient::user_database);
  EXPECT_FALSE(exists(saveFile()));
}

TEST_F(DataServicesTest, ADamagedSaveIsNeitherOverwrittenNorTakenForANewPlayer) {
  Start();
  Restart();
  const std::string sound = files::Read(saveFile());
  for (const std::string& damaged :
       {std::string(), std::string("not a database"), sound.substr(0, sound.size() / 2)}) {
    files::WriteWhole(saveFile(), damaged);
    ExpectStartToFailNaming(UserDBClient::fileName);
    EXPECT_TRUE(files::Read(saveFile()) == damaged);
  }
}

TEST_F(DataServicesTest, AKillKeepsWhatWasCommittedAndNothingElse) {
  Start();
  // The files as they are at this moment are what a kill would leave behind.
  UserDB().Insert(TblEventQuestAllClearHistory{1});
  // Stays open while the folder is copied, so row 2 is written but not committed at the moment of
  // the copy.
  Transaction unfinished(UserDB());
  UserDB().Insert(TblEventQuestAllClearHistory{2});
  const std::filesystem::path copy = folder.path() / "killed";
  // Without the recursive option this copies the files directly in the folder, so a journal beside
  // the save goes along with it.
  std::filesystem::copy(Platform::filesFolder(), copy);

  // Opened for writing because SQLite may have to roll back from a copied journal, which changes
  // the file.
  SQLiteConnection survivor(copy / UserDBClient::fileName, SQLiteConnection::Access::ReadWriteCreate);
  EXPECT_TRUE(survivor.Find<TblEventQuestAllClearHistory>(1));
  EXPECT_FALSE(survivor.Find<TblEventQuestAllClearHistory>(2));
}

// Earlier versions kept the save in a write-ahead log, where a game of theirs that was killed left its last
// commits.
TEST_F(DataServicesTest, ASaveLeftInTheLogOfAnEarlierVersionIsKept) {
  Start();
  const std::filesystem::path file = saveFile();
  RestartRun();
  const pid_t earlier = fork();
  if (earlier == 0) {
    SQLite::Database save(file.string(), SQLite::OPEN_READWRITE);
    save.exec("PRAGMA journal_mode = WAL; INSERT INTO t_stage (stage_id) VALUES (7)");
    // The child has to die with its connection open. Closing the last connection in the normal way
    // would move the log into the database and delete it, leaving nothing to recover.
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(earlier, &status, 0);
  // Checks the setup: without a log left behind, the rest would pass without proving anything.
  ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));

  Open();
  Start();
  EXPECT_TRUE(UserDB().Find<TblStage>(7));
  // The start has also moved the save out of write-ahead logging, and row 7 had to come across
  // from the log.
  EXPECT_EQ(UserDB().native().execAndGet("PRAGMA journal_mode").getString(), "truncate");
}

}  // namespace
