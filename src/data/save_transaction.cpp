#include "data/save_transaction.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "data/crypt.h"
#include "data/data_services2.h"
#include "data/rows/prepared_file_rows.h"
#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "platform/files.h"
#include "platform/preference_store.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view PREPARED_MARK = ".next-";

struct Ledger {
  // The generation of the wallet that the last committed change wrote.
  int committed = 0;
  // The highest generation written in this run, landed or not: none is written twice.
  int written = 0;
  // A change whose commit failed in a way that may have landed it, until the next change finds out.
  std::optional<int> unsettled;
  // Whether the preferences could not be read again after a change that failed.
  bool preferencesStale = false;
  SaveTransaction* outermost = nullptr;
  // Of the outermost change.
  std::vector<std::function<void()>> afterCommit;
};

const RunLocal<Ledger> ledger;

fs::path PreparedWallet(int generation) {
  return fmt::format("{}{}{}", UserData::GetFilePath().string(), PREPARED_MARK, generation);
}

// The generation that the committed rows name.
int CommittedGeneration(SQLiteConnection& save) {
  const auto row = save.Find<TblPreparedFile>(std::string(UserData::FILE_NAME));
  return row ? row->generation : 0;
}

void DeletePreparedWallets(std::optional<int> but) {
  const std::string prefix = fmt::format("{}{}", UserData::FILE_NAME, PREPARED_MARK);
  std::error_code ignored;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(UserData::GetFilePath().parent_path(), ignored)) {
    if (!entry.path().filename().string().starts_with(prefix)) continue;
    if (but && entry.path() == PreparedWallet(*but)) continue;
    fs::remove(entry.path(), ignored);
  }
}

// The prepared wallet of a change that has landed takes the place of the current one. When that fails, the
// next start does it, so the player has lost nothing and is told nothing.
void PutInPlace(int generation) {
  try {
    if (fs::exists(PreparedWallet(generation)))
      files::Move(PreparedWallet(generation), UserData::GetFilePath());
  } catch (const std::exception& error) {
    Faults::Report("putting the wallet in place, which the next start does", error.what());
  }
}

}  // namespace

Event<const UserData&, const UserData&>& SaveTransaction::onWalletChanging() {
  static const RunLocal<Event<const UserData&, const UserData&>> event;
  return *event;
}

void SaveTransaction::AfterCommit(std::function<void()> action) {
  if (ledger->outermost == nullptr) return action();
  ledger->afterCommit.push_back(std::move(action));
}

void SaveTransaction::CompletePrepared(SQLiteConnection& save) {
  const int generation = CommittedGeneration(save);
  const bool landed = fs::exists(PreparedWallet(generation));
  if (landed) files::Move(PreparedWallet(generation), UserData::GetFilePath());
  DeletePreparedWallets(std::nullopt);
  *ledger = {.committed = generation, .written = generation};
  if (landed) UserData::ReadAgainIfLoaded();
}

SaveTransaction::SaveTransaction() : _outer(ledger->outermost), _rows(std::in_place, UserDB()) {
  if (_outer != nullptr) {
    _own = std::make_unique<UserData>(_outer->wallet().Copy());
    _wallet = &_outer->wallet();
    return;
  }
  if (_rows->nested()) throw std::logic_error("a change of the save began inside a bare transaction");
  if (const std::optional<int> unsettled = ledger->unsettled) {
    _settledEarlier = Landed(*unsettled);
    if (_settledEarlier) UserData::ReadAgainIfLoaded();
    ledger->preferencesStale = true;
  }
  if (ledger->preferencesStale) {
    PreferenceStore::ReadAgain();
    ledger->preferencesStale = false;
  }
  _own = std::make_unique<UserData>(UserData::CreateInstance().Copy());
  _wallet = _own.get();
  ledger->outermost = this;
}

SaveTransaction::~SaveTransaction() {
  if (_outer != nullptr) {
    if (!_committed) _wallet->Take(std::move(*_own));
    return;
  }
  ledger->outermost = nullptr;
  const std::vector<std::function<void()>> waiting = std::exchange(ledger->afterCommit, {});
  if (_committed) {
    for (const auto& action : waiting) Faults::Guard("telling of a change of the save", action);
    return;
  }
  _rows.reset();
  ledger->preferencesStale =
      !Faults::Guard("reading the preferences again", [] { PreferenceStore::ReadAgain(); });
  if (_prepared && !ledger->unsettled) {
    Faults::Guard("deleting a wallet that never landed", [] { DeletePreparedWallets(ledger->committed); });
  }
}

void SaveTransaction::Commit() {
  if (_outer != nullptr) {
    _rows->Commit();
    _committed = true;
    return;
  }
  CommitOutermost();
  _committed = true;
}

void SaveTransaction::CommitOutermost() {
  UserData& stored = UserData::CreateInstance();
  const std::string text = _own->Serialized();
  if (text != stored.Serialized()) {
    onWalletChanging()(stored, *_own);
    _prepared = ++ledger->written;
    files::WriteWhole(PreparedWallet(*_prepared), Crypt::Encrypt(text));
    UserDB().InsertOrReplace(TblPreparedFile{UserData::FILE_NAME, *_prepared});
  }
  try {
    _rows->Commit();
  } catch (...) {
    // The commit's own failure may have come after the point at which it landed.
    const std::exception_ptr failure = std::current_exception();
    bool landed = false;
    try {
      landed = _prepared && Landed(*_prepared);
    } catch (...) {
      // The question stays open for the next change; the player hears of the commit's failure.
    }
    if (!landed) std::rethrow_exception(failure);
  }
  const std::optional<int> generation = _prepared;
  if (!generation) return;
  ledger->committed = *generation;
  PutInPlace(*generation);
  stored.Take(std::move(*_own));
}

// Asks the rows, which SQLite reads again from the files after a failed commit. When even that fails, the
// question stays open for the next change, which cannot begin until it is answered.
bool SaveTransaction::Landed(int generation) {
  int committed = 0;
  try {
    committed = CommittedGeneration(UserDB());
  } catch (...) {
    ledger->unsettled = generation;
    throw;
  }
  ledger->unsettled.reset();
  if (committed != generation) {
    Faults::Guard("deleting a wallet that never landed", [&] { DeletePreparedWallets(ledger->committed); });
    return false;
  }
  ledger->committed = generation;
  PutInPlace(generation);
  return true;
}
