#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "data/mapping/sqlite_connection.h"
#include "data/user_data.h"

// One change of the save, which lands whole or not at all, whatever write fails and wherever the game is
// killed. The save lies in three stores: the rows of the user database, the preferences and the wallet's
// file. The commit of the user database's transaction is the one moment at which a change lands:
// - the preferences are written through the user database's connection, which commits both files at once;
// - the wallet's new state is written whole beside its file, and a row naming it commits with the rest; only
//   then does it take the file's place. A start puts in place a prepared wallet whose row committed, and
//   deletes one whose row did not.
// Until `Commit`, the wallet in use stays as stored, and the change is made to `wallet()`; unless `Commit`
// returns, the rows and preferences are rolled back and read again.
//
// Changes nest: an inner one is part of the outer, and one that fails takes back only its own writes.
// Never hold one across a frame.
class SaveTransaction final {
 public:
  SaveTransaction();
  ~SaveTransaction();
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  // The wallet as this change leaves it.
  UserData& wallet() { return *_wallet; }
  void Commit();

  // Whether an earlier change whose commit had failed turned out, when this one began, to have landed after
  // all: whoever keeps copies of player rows must then read them again.
  bool settledEarlierChange() const { return _settledEarlier; }

  // What is told outside the game cannot be taken back, so inside a change it waits until the change has
  // landed, and is dropped when it does not. Outside any change it is done at once.
  static void AfterCommit(std::function<void()> action);

  // Heard in each change that changes the wallet, just before its commit, with the wallet as stored and as
  // the change leaves it: what a listener stores lands with the change, and an error of its stops it.
  static Event<const UserData&, const UserData&>& onWalletChanging();

  // At the opening of the user database, before the wallet is read: the start's half of the rule above.
  static void CompletePrepared(SQLiteConnection& save);

 private:
  bool Landed(int generation);
  void CommitOutermost();

  SaveTransaction* _outer;
  std::optional<Transaction> _rows;
  std::optional<int> _prepared;
  // Only the outermost change has a copy of its own; an inner one keeps how the copy was, to restore it.
  std::unique_ptr<UserData> _own;
  UserData* _wallet;
  bool _committed = false;
  bool _settledEarlier = false;
};
