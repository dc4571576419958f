#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "data/mapping/sqlite_connection.h"
#include "data/user_data.h"

// One change of the save, which lands whole or not at all, whatever write fails, whoever else holds the files
// and wherever the game or the machine stops. The save lies in three stores: the rows of the user database,
// the preferences and the wallet's file. The commit of the user database's transaction is the one moment at
// which a change lands:
// - the preferences are written through the user database's connection, which commits both files at once;
// - every change has a number, which its commit stores in `t_prepared_file`. A change that changes the wallet
//   writes the wallet's new state whole beside its file, under that number, before the commit; only once the
//   commit has landed does it take the file's place. A start puts in place the prepared wallet whose number
//   the rows hold, and deletes every other one.
// Until `Commit`, the wallet in use stays as stored, and the change is made to `wallet()`. Unless `Commit`
// returns, the rows are rolled back, and the preferences and the models' copies of player rows are read
// again from what is stored.
//
// A change that stores nothing commits nothing. One change at a time: beginning one inside another is a
// logic error. Never hold one across a frame.
class SaveTransaction final {
 public:
  // Before it begins, it settles what an earlier change left in doubt (`ReadStoresAgainIfStale`).
  SaveTransaction();
  ~SaveTransaction();
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  // The wallet as this change leaves it.
  UserData& wallet() { return *_wallet; }
  // Lands the change, or throws with everything as stored before it.
  void Commit();

  // What is told outside the game cannot be taken back, so inside a change it waits until the change has
  // landed, and is dropped when it does not. Outside any change it is done at once.
  static void AfterCommit(std::function<void()> action);

  // Heard in each change that changes the wallet, just before its commit, with the wallet as stored and as
  // the change leaves it: what a listener stores lands with the change, and an error of its stops it.
  static Event<const UserData&, const UserData&>& onWalletChanging();

  // At the opening of the user database, before the wallet is read: the start's half of the rule above.
  static void CompletePrepared(SQLiteConnection& save);

  // After a change that did not land, what the game holds may not be what is stored: a commit that failed
  // may have landed after all, and the stores may not have been readable just then. This settles the first
  // by asking the rows, and reads the wallet again when it had landed; then it reads the preferences and the
  // models' rows again. It throws, and leaves it for the next time, when the stores still cannot be read.
  // Whoever shows the save after a failure calls it first; every change does.
  static void ReadStoresAgainIfStale();

  // The number of a change whose commit failed in a way that may have landed it, until the stores have been
  // read again; and whether a change of this run, by its number, landed, once that is settled (throws while
  // it cannot be). For what must not be stored twice, such as a won battle that the player may try to store
  // again after its commit failed.
  static std::optional<int> changeInDoubt();
  static bool HasLanded(int number);

  // The file that holds the wallet in use: its own place, or the prepared file of the last change that
  // landed while that one could not yet be moved there.
  static std::filesystem::path WalletFile();

 private:
  // Defined with the models, which keep copies of player rows that a change may have written before it was
  // rolled back.
  static void ReadCachedRowsAgain();
  // The rows say whether a change whose commit was in doubt landed.
  static void Settle(int number);

  // Numbers the change, prepares its wallet, whose file's text this is, when it changed or has not yet taken
  // its file's place, and commits the rows; throws unless the change landed.
  void CommitRows(const std::string& walletText, bool changed);
  // What follows a landed change: its wallet takes the file's place and the wallet in use.
  void TakeLanded();

  std::optional<Transaction> _rows;
  // Of the connection, when the change began.
  int _rowsChangedBefore = 0;
  std::optional<UserData> _wallet;
  int _number = 0;
  bool _prepared = false;
  bool _landed = false;
};
