#include "data/save_transaction.h"

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>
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

// Where the wallet of the last change that landed lies.
enum class Wallet {
  // In its file's place, for good.
  InPlace,
  // Still beside it, under its prepared name.
  Prepared,
  // In its file's place, but the folder's sync failed: a power cut may yet bring back the prepared name.
  MovedUnsynced,
};

struct Ledger {
  // The number of the last change that landed.
  int landed = 0;
  Wallet wallet = Wallet::InPlace;
  // The highest number given to a change, landed or not, or found on a prepared file: none is given twice.
  int numbered = 0;
  // A change whose commit failed after SQLite had ended its transaction, so that it may have landed, until
  // the rows have been asked.
  std::optional<int> unsettled;
  // Whether what the game holds may differ from what is stored.
  bool stale = false;
  // The changes of this run that landed.
  std::set<int> landedInRun;
  bool open = false;
  std::vector<std::function<void()>> afterCommit;
};

const RunLocal<Ledger> ledger;

fs::path PreparedWallet(int number) {
  return fmt::format("{}{}{}", UserData::GetFilePath().string(), PREPARED_MARK, number);
}

// The number of the change that the committed rows name.
int LandedNumber(SQLiteConnection& save) {
  const auto row = save.Find<TblPreparedFile>(std::string(UserData::FILE_NAME));
  return row ? row->generation : 0;
}

// The numbers of the prepared wallets that lie beside the wallet's file.
std::vector<int> PreparedNumbers() {
  const std::string prefix = fmt::format("{}{}", UserData::FILE_NAME, PREPARED_MARK);
  std::vector<int> numbers;
  std::error_code unreadable;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(UserData::GetFilePath().parent_path(), unreadable)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    if (error == std::errc() && end == name.data() + name.size()) numbers.push_back(number);
  }
  return numbers;
}

// Every prepared wallet but the one in use. What cannot be deleted now is deleted by a later start; its
// number is never given again meanwhile.
void DeleteUnusedWallets() {
  for (const int number : PreparedNumbers()) {
    if (number == ledger->landed && ledger->wallet == Wallet::Prepared) continue;
    files::Delete(PreparedWallet(number));
  }
}

void MarkLanded(int number) {
  ledger->landed = number;
  ledger->landedInRun.insert(number);
}

// The prepared wallet of a change that has landed takes the place of the current one. When it cannot, it
// stays the wallet in use, and a later change or start moves it: the player has lost nothing and is told
// nothing.
void PutInPlace(int number) {
  try {
    files::Move(PreparedWallet(number), UserData::GetFilePath());
  } catch (const std::exception& error) {
    Faults::Report("putting the wallet in place, which a later change or start does", error.what());
    // A rename that was done before the folder's sync failed is in place, though perhaps not for good.
    std::error_code unknown;
    ledger->wallet =
        fs::exists(PreparedWallet(number), unknown) || unknown ? Wallet::Prepared : Wallet::MovedUnsynced;
    return;
  }
  ledger->wallet = Wallet::InPlace;
}

}  // namespace

Event<const UserData&, const UserData&>& SaveTransaction::onWalletChanging() {
  static const RunLocal<Event<const UserData&, const UserData&>> event;
  return *event;
}

void SaveTransaction::AfterCommit(std::function<void()> action) {
  if (!ledger->open) return action();
  ledger->afterCommit.push_back(std::move(action));
}

void SaveTransaction::CompletePrepared(SQLiteConnection& save) {
  const int number = LandedNumber(save);
  const std::vector<int> prepared = PreparedNumbers();
  *ledger = {.landed = number,
             .numbered = std::max(number, prepared.empty() ? 0 : std::ranges::max(prepared))};
  if (std::ranges::count(prepared, number) > 0) PutInPlace(number);
  DeleteUnusedWallets();
  UserData::ReadAgainIfLoaded();
}

std::optional<int> SaveTransaction::changeInDoubt() { return ledger->unsettled; }

bool SaveTransaction::HasLanded(int number) {
  ReadStoresAgainIfStale();
  return ledger->landedInRun.contains(number);
}

fs::path SaveTransaction::WalletFile() {
  return ledger->wallet == Wallet::Prepared ? PreparedWallet(ledger->landed) : UserData::GetFilePath();
}

// The rows say whether a change whose commit was in doubt landed.
void SaveTransaction::Settle(int number) {
  const bool landed = LandedNumber(UserDB()) == number;
  ledger->unsettled.reset();
  if (landed) {
    MarkLanded(number);
    if (fs::exists(PreparedWallet(number))) PutInPlace(number);
    UserData::ReadAgainIfLoaded();
  }
  DeleteUnusedWallets();
}

void SaveTransaction::ReadStoresAgainIfStale() {
  if (!ledger->stale) return;
  if (ledger->open) throw std::logic_error("the stores cannot be read again during a change");
  if (const std::optional<int> unsettled = ledger->unsettled) Settle(*unsettled);
  // The wallet in use changes only with a change that landed; the others may have been written in memory
  // before their change was rolled back.
  PreferenceStore::ReadAgain();
  ReadCachedRowsAgain();
  ledger->stale = false;
}

SaveTransaction::SaveTransaction() {
  if (ledger->open) throw std::logic_error("a change of the save began inside another");
  ReadStoresAgainIfStale();
  _rows.emplace(UserDB());
  if (_rows->nested()) throw std::logic_error("a change of the save began inside a bare transaction");
  _rowsChangedBefore = UserDB().native().getTotalChanges();
  _wallet.emplace(UserData::CreateInstance().Copy());
  ledger->open = true;
}

SaveTransaction::~SaveTransaction() {
  ledger->open = false;
  const std::vector<std::function<void()>> waiting = std::exchange(ledger->afterCommit, {});
  if (_landed) {
    for (const auto& action : waiting) Faults::Guard("telling of a change of the save", action);
    return;
  }
  _rows.reset();
  ledger->stale = true;
  if (!ledger->unsettled) Faults::Guard("deleting a wallet that never landed", DeleteUnusedWallets);
  // When the stores cannot be read now, the next change or showing of the save reads them first.
  Faults::Guard("reading the save again", ReadStoresAgainIfStale);
}

void SaveTransaction::Commit() {
  UserData& stored = UserData::CreateInstance();
  const std::string text = _wallet->Serialized();
  const bool changed = text != stored.Serialized();
  // A change that stored nothing has nothing to commit, which a full disk would refuse all the same.
  const bool wrote = UserDB().native().getTotalChanges() != _rowsChangedBefore;
  if (!wrote && !changed && ledger->wallet == Wallet::InPlace) {
    _rows.reset();
    _landed = true;
    return;
  }
  if (changed) onWalletChanging()(stored, *_wallet);
  CommitRows(text, changed);
  TakeLanded();
}

void SaveTransaction::CommitRows(const std::string& walletText, bool changed) {
  _number = ++ledger->numbered;
  // A wallet that has not yet taken the file's place for good is written again under this change's number,
  // which is the one that the rows will name.
  if (changed || ledger->wallet != Wallet::InPlace) {
    _prepared = true;
    files::WriteWhole(PreparedWallet(_number), Crypt::Encrypt(walletText));
  }
  UserDB().InsertOrReplace(TblPreparedFile{UserData::FILE_NAME, _number});

  try {
    _rows->Commit();
  } catch (...) {
    // A commit that was still open when it failed, as under another program's lock, has been rolled back.
    // One that SQLite ended itself may have failed after the point at which it landed: the folder's sync
    // after the journal was done with, say. Only the rows can tell; when even they cannot be read, the
    // question waits for the next reading of the stores, and the player hears of the failure.
    if (!_rows->mayHaveLanded()) throw;
    const std::exception_ptr failure = std::current_exception();
    ledger->unsettled = _number;
    bool landed = false;
    try {
      landed = LandedNumber(UserDB()) == _number;
    } catch (...) {
      std::rethrow_exception(failure);
    }
    ledger->unsettled.reset();
    if (!landed) std::rethrow_exception(failure);
  }
}

void SaveTransaction::TakeLanded() {
  MarkLanded(_number);
  if (_prepared) {
    PutInPlace(_number);
    DeleteUnusedWallets();
  }
  UserData::CreateInstance().Take(std::move(*_wallet));
  _landed = true;
}
