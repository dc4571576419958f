#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct TableSchema;

enum class CostType : int { Diamond, RedDiamond };

// A gacha: its card pool, its price, and when it is on offer.
struct MstGasha {
  static const TableSchema& schema();
  static std::vector<MstGasha> GetAllGasha();

  // Whether it is on offer now, by the device's clock and the player's progress. A pick-up never is: those
  // are chosen by the day.
  bool IsOpen() const;
  // The price of so many draws in the game's currency.
  int CostOf(int count) const;
  bool takesRedDiamonds() const { return static_cast<CostType>(cost_type) != CostType::Diamond; }

  const std::string& gasha_store_id() const { return android_store_id; }
  const std::string& gasha_store_id_10() const { return android_store_id_10; }
  auto date_time_from_start_at() const { return std::chrono::sys_seconds(std::chrono::seconds(start_at)); }
  auto date_time_from_end_at() const { return std::chrono::sys_seconds(std::chrono::seconds(end_at)); }

  int id = 0;
  std::string image_path;
  bool is_free = false;  // Paid in the game's currency, not in the store.
  bool is_premium = false;
  int get_card_id = 0;  // The card pool.
  int cost = 0;         // Of one draw.
  int cost_type = 0;    // A `CostType`.
  std::string android_store_id;
  std::string android_store_id_10;
  std::string ios_store_id;
  std::string ios_store_id_10;
  int stage_id = 0;  // With `quest_id`, the main quest to win first; both 0 for none.
  int quest_id = 0;
  std::int64_t start_at = 0;  // The first and the last second of the offer; 0 for no limit.
  std::int64_t end_at = 0;
  bool is_pickup = false;
  int event_id = 0;  // The event whose boss must fall first; 0 for none. Overrules the quest.
  int event_quest_id = 0;
};

// One entry of a card pool.
struct MstGetCardData {
  static const TableSchema& schema();

  int id = 0;  // The pool.
  int unit_id = 0;
  float percentage = 0;  // A weight: those of one pool need not add up to 100.
  int num = 0;
};

// A store purchase whose cards have been credited.
struct TblStoreReceipt {
  static const TableSchema& schema();

  std::string receipt;
};
