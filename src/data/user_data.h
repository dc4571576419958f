#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

// The player's wallet: gold, diamonds, red diamonds and items, kept in one enciphered file. It changes only
// as part of a change of the save (`SaveTransaction`), which lands whole with its rows and preferences or not
// at all; the wallet in use changes only once its file holds the change.
class UserData final {
 public:
  // No balance goes above this. There is no lower bound.
  static constexpr std::int64_t MAX_VALUE = 99'999'999'999'999'999;
  static constexpr const char* FILE_NAME = "3e709711-306d-4c54-bd2d-ebb3294af565";

  // The old balance and the new one. Raised by every set, even of the same value, while the old one still
  // stands; and when a change of the save lands, once everything has changed. A listener that fails then is
  // reported, and the wallet stays as stored.
  using OnChangeValue = Event<std::int64_t, std::int64_t>;

  struct Balances {
    std::int64_t gold = 0;
    std::int64_t diamond = 3000;
    std::int64_t redDiamond = 0;
  };

  struct ItemData {
    int i = 0;  // The item's id.
    int n = 0;  // How many are owned.
  };

  // The wallet of the run, loaded on first use.
  static UserData& CreateInstance();
  // With no file, a new player's. A file that cannot be read is an `UnreadableFile`.
  static UserData LoadSaveData();
  static std::filesystem::path GetFilePath();

  std::int64_t gold() const { return _balances.gold; }
  std::int64_t diamond() const { return _balances.diamond; }
  std::int64_t redDiamond() const { return _balances.redDiamond; }
  void set_gold(std::int64_t value);
  void set_diamond(std::int64_t value);
  void set_redDiamond(std::int64_t value);

  // These take any amount, negative for a payment, without overflowing.
  void AddGold(std::int64_t amount);
  void AddDiamond(std::int64_t amount);
  void AddRedDiamond(std::int64_t amount);
  void AddItemNum(int item_id, int amount);

  int GetItemNum(int item_id) const;
  void SetItemNum(int item_id, int num);

  // What the file holds for this wallet.
  std::string FileText() const;

  // A change of the save that changes only the wallet, as `change` leaves a copy of it.
  void SaveWith(const std::function<void(UserData&)>& change);
  void SaveWith(const Balances& balances);

  OnChangeValue onGoldChange;
  OnChangeValue onDiamondChange;
  OnChangeValue onRedDiamondChange;

  // The store purchases whose bonus is in the balances. Saved with them, so that none is paid twice.
  std::vector<std::string> paidReceipts;
  // The count of the progress reset that these balances have paid for, until the reset is stored; 0 for none.
  // Saved with them, so that a reset that was cut short between the two is finished at the next start.
  int pendingReset = 0;

  // Part of the file's format, and of no rule.
  int user_level = 0;
  int user_exp = 0;
  std::string userId;

 private:
  friend class SaveTransaction;

  static UserData FromJson(std::string_view text);
  // The file's JSON text, before it is enciphered.
  std::string Serialized() const;
  // The two steps between the wallet and its file's JSON object: what is written, and what the wallet takes
  // from what was read. A member that is missing keeps its default.
  nlohmann::ordered_json OnBeforeSerialize() const;
  void OnAfterDeserialize(const nlohmann::ordered_json& json);
  // What the file holds, without the listeners.
  UserData Copy() const;
  // Becomes what `changed` holds, and then tells the listeners of the balances.
  void Take(UserData&& changed);
  // The run's wallet, if it has been read, reads its file again.
  static void ReadAgainIfLoaded();

  Balances _balances;
  std::vector<ItemData> _items;  // In the order in which they were first owned.
};
