/*
 * Reads the gachas from the master database and checks their dates, event and quest against the
 * clock and the save.
 */
#include "data/rows/gasha_rows.h"

#include "data/data_services2.h"
#include "data/rows/quest_rows.h"
#include "data/rows/stage_rows.h"
#include "engine/core/saturate.h"
#include "platform/device_clock.h"

std::vector<MstGasha> MstGasha::GetAllGasha() { return MasterDB().Table<MstGasha>().ToList(); }

bool MstGasha::IsOpen() const {
  if (is_pickup) return false;
  const std::int64_t now = DeviceClock::unixSeconds();
  if ((start_at != 0 && now < start_at) || (end_at != 0 && end_at < now)) return false;

  if (event_id != 0) return UserDB().Find<TblEventQuestAllClearHistory>(event_id).has_value();
  if (stage_id == 0 && quest_id == 0) return true;
  // The lowest difficulty that has a row decides; with no row at all the gacha stays closed.
  const auto easiest = UserDB()
                           .Table<TblQuest>()
                           .Where(&TblQuest::stage_id, stage_id)
                           .Where(&TblQuest::quest_id, quest_id)
                           .OrderBy(&TblQuest::difficulty)
                           .FirstOrDefault();
  return easiest && easiest->clear_status != 0;
}

// Multiplied in 64 bits, because the product of two ints could overflow before it is clamped.
int MstGasha::CostOf(int count) const { return ClampToInt32(std::int64_t{cost} * count); }
