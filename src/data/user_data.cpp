/*
 * Moves the wallet between memory and its enciphered JSON file. Loading decrypts the text, parses
 * it and fills a fresh wallet; the way back builds the JSON and enciphers it, but writing the file
 * is left to the save transaction. Setters act on the wallet in memory alone, while SaveWith runs
 * a change on the transaction's wallet and commits it. Take then puts a whole new state into an
 * existing wallet.
 */
#include "data/user_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "data/crypt.h"
#include "data/data_services2.h"
#include "data/save_transaction.h"
#include "data/unreadable_file.h"
#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/core/saturate.h"
#include "platform/files.h"

namespace {

using Json = nlohmann::ordered_json;

// For a file that lacks "_diamond". With no file at all the wallet starts with the 3000 of
// Balances instead.
constexpr std::int64_t DIAMONDS_WHEN_NOT_IN_FILE = 250;

const RunLocal<std::optional<UserData>> shared;

std::int64_t Capped(std::int64_t value) { return std::min(value, UserData::MAX_VALUE); }

// Listeners get the capped value, the one that is stored: a set to MAX_VALUE + 1 tells them
// MAX_VALUE. If a listener sets the same balance itself, the assignment after the call overwrites
// that.
void Set(std::int64_t& balance, std::int64_t value, const UserData::OnChangeValue& changed) {
  changed(balance, Capped(value));
  balance = Capped(value);
}

// Refuses what the library would quietly round or wrap.
template <class T>
T WholeNumber(const Json& object, const char* name, T fallback) {
  const auto member = object.find(name);
  // Only a missing member gets the fallback; an explicit null is found, and refused below.
  if (member == object.end()) return fallback;
  // The parser keeps non-negative integers as unsigned and negative ones as signed, so each is
  // checked in its own type. For an int, 3000000000 fails the first check, -5 passes the second,
  // and 1.0 is a float and is refused.
  const bool fits = member->is_number_unsigned()
                        ? std::in_range<T>(member->get<std::uint64_t>())
                        : member->is_number_integer() && std::in_range<T>(member->get<std::int64_t>());
  if (!fits) throw std::runtime_error(fmt::format("\"{}\" is no whole number that fits", name));
  return member->get<T>();
}

}  // namespace

UserData& UserData::CreateInstance() {
  // If loading throws, nothing is stored, and the next call tries again.
  if (!*shared) shared->emplace(LoadSaveData());
  return **shared;
}

UserData UserData::LoadSaveData() {
  try {
    const std::optional<std::string> stored = files::ReadIfExists(SaveTransaction::WalletFile());
    if (!stored) return {};
    const std::string padded = Crypt::Decrypt(*stored);
    // Zero bytes after the text are cut off, as the parser would reject them: "{}" and two zeros
    // has its last other byte at 1, so 2 characters stay. If all are zeros, npos + 1 wraps to 0
    // and the empty text fails to parse.
    return FromJson(std::string_view(padded).substr(0, padded.find_last_not_of('\0') + 1));
  } catch (const std::exception& error) {
    throw UnreadableFile("所持金データ", SaveTransaction::WalletFile().string(), error.what());
  }
}

void UserData::ReadAgainIfLoaded() {
  // Changes the object in place, so that references from CreateInstance and the listeners stay
  // good. A failed load throws before Take and leaves the wallet as it was.
  if (*shared) (*shared)->Take(LoadSaveData());
}

std::filesystem::path UserData::GetFilePath() {
  return DataServices2::GetInnerPersistentDataPath() / FILE_NAME;
}

void UserData::set_gold(std::int64_t value) { Set(_balances.gold, value, onGoldChange); }
void UserData::set_diamond(std::int64_t value) { Set(_balances.diamond, value, onDiamondChange); }
void UserData::set_redDiamond(std::int64_t value) { Set(_balances.redDiamond, value, onRedDiamondChange); }

// Nothing stops at zero: 100 gold and an amount of -300 leave -200, so whether the player can pay
// must be checked before.
void UserData::AddGold(std::int64_t amount) { set_gold(SaturatingAdd(gold(), amount)); }
void UserData::AddDiamond(std::int64_t amount) { set_diamond(SaturatingAdd(diamond(), amount)); }
void UserData::AddRedDiamond(std::int64_t amount) { set_redDiamond(SaturatingAdd(redDiamond(), amount)); }

void UserData::AddItemNum(int item_id, int amount) {
  // Added in 64 bits: 2000000000 and 2000000000 more end at 2147483647 instead of overflowing.
  SetItemNum(item_id, ClampToInt32(std::int64_t{GetItemNum(item_id)} + amount));
}

int UserData::GetItemNum(int item_id) const {
  const auto item = std::ranges::find(_items, item_id, &ItemData::i);
  return item != _items.end() ? item->n : 0;
}

// Keeps one entry for each id, which loading insists on. A count of 0 keeps its entry and its
// place in the order.
void UserData::SetItemNum(int item_id, int num) {
  const auto item = std::ranges::find(_items, item_id, &ItemData::i);
  if (item != _items.end()) {
    item->n = num;
  } else {
    _items.push_back({item_id, num});
  }
}

void UserData::SaveWith(const std::function<void(UserData&)>& change) {
  if (this != &CreateInstance()) throw std::logic_error("only the wallet of the run is saved");
  SaveTransaction trade;
  // The change must act on its argument, not on the run's wallet. If it throws, Commit is not
  // reached.
  change(trade.wallet());
  trade.Commit();
}

// Sets all three, so begin from the current balances: with only gold filled in, diamonds would
// become the default 3000 and red diamonds 0.
void UserData::SaveWith(const Balances& balances) {
  SaveWith([&](UserData& changed) {
    changed.set_gold(balances.gold);
    changed.set_diamond(balances.diamond);
    changed.set_redDiamond(balances.redDiamond);
  });
}

// A new stored field must be added here, in Take and in both JSON steps, or it is lost on the way.
UserData UserData::Copy() const {
  UserData copy;
  copy.paidReceipts = paidReceipts;
  copy.pendingReset = pendingReset;
  copy.user_level = user_level;
  copy.user_exp = user_exp;
  copy.userId = userId;
  copy._balances = _balances;
  copy._items = _items;
  return copy;
}

// The listeners hear of the balances last, when all has changed, so that what they do cannot come between
// the wallet and its file.
void UserData::Take(UserData&& changed) {
  const Balances before = _balances;
  paidReceipts = std::move(changed.paidReceipts);
  pendingReset = changed.pendingReset;
  user_level = changed.user_level;
  user_exp = changed.user_exp;
  userId = std::move(changed.userId);
  _items = std::move(changed._items);
  // Assigned directly, since the setters would tell listeners halfway through. The cap is needed
  // because reading the JSON does not apply it.
  _balances = {Capped(changed.gold()), Capped(changed.diamond()), Capped(changed.redDiamond())};
  const auto tell = [](const OnChangeValue& event, std::int64_t old, std::int64_t now) {
    // Guarded one by one, so that a failing listener of one balance does not keep the others from
    // being told.
    Faults::Guard("telling of a change of the wallet", [&] { event(old, now); });
  };
  tell(onRedDiamondChange, before.redDiamond, _balances.redDiamond);
  tell(onDiamondChange, before.diamond, _balances.diamond);
  tell(onGoldChange, before.gold, _balances.gold);
}

UserData UserData::FromJson(std::string_view text) {
  const Json json = Json::parse(text);
  if (!json.is_object()) throw std::runtime_error("it holds no JSON object");
  UserData wallet;
  wallet.OnAfterDeserialize(json);
  return wallet;
}

// Expects a fresh wallet: items are appended to what is there, and the check for duplicates counts
// those too.
void UserData::OnAfterDeserialize(const Json& json) {
  user_level = WholeNumber(json, "user_level", 0);
  user_exp = WholeNumber(json, "user_exp", 0);
  userId = json.value("userId", "");
  paidReceipts = json.value("_receipts", std::vector<std::string>());
  pendingReset = json.value("_pending_reset", 0);
  // The type is spelled out where the fallback is a plain 0, as T would otherwise be int and
  // refuse balances above 2147483647.
  _balances = {.gold = WholeNumber<std::int64_t>(json, "_gold", 0),
               .diamond = WholeNumber(json, "_diamond", DIAMONDS_WHEN_NOT_IN_FILE),
               .redDiamond = WholeNumber<std::int64_t>(json, "_red_diamond", 0)};
  for (const Json& entry : json.value("_items", Json::array_t())) {
    if (!entry.is_object()) throw std::runtime_error("an item is no JSON object");
    const ItemData item{WholeNumber(entry, "i", 0), WholeNumber(entry, "n", 0)};
    if (std::ranges::count(_items, item.i, &ItemData::i) > 0) {
      throw std::runtime_error(fmt::format("it lists item {} twice", item.i));
    }
    _items.push_back(item);
  }
}

std::string UserData::Serialized() const { return OnBeforeSerialize().dump(); }

std::string UserData::FileText() const { return Crypt::Encrypt(Serialized()); }

Json UserData::OnBeforeSerialize() const {
  // An explicit array, so that a wallet without items writes [] and not null, which loading would
  // refuse.
  Json items = Json::array();
  for (const ItemData& item : _items) items.push_back({{"i", item.i}, {"n", item.n}});
  Json json = {{"user_level", user_level},
               {"user_exp", user_exp},
               {"userId", userId},
               {"_items", std::move(items)},
               {"_gold", _balances.gold},
               {"_diamond", _balances.diamond},
               {"_red_diamond", _balances.redDiamond}};
  if (!paidReceipts.empty()) json["_receipts"] = paidReceipts;
  if (pendingReset != 0) json["_pending_reset"] = pendingReset;
  return json;
}
