/*
 * Remembers when the player left and turns the time away into gold. `SaveDateTime` stores the
 * moment, `LoadDateTime` reads it back for the checks and the amount, and `Claim` pays and clears
 * it. A second stored time marks how far absences are settled, so that a new one cannot begin
 * before it. Moments are Unix seconds, and 0 in a member means that none is held.
 */
#include "progression/rewards/leave_gold.h"

#include "app/base/number_text.h"
#include "data/crypt.h"
#include "engine/core/run.h"
#include "engine/core/saturate.h"
#include "platform/preference_store.h"
#include "progression/achievement_manager.h"
#include "progression/rewards/gold_calculator.h"
#include "progression/wallet_trade.h"

namespace {

constexpr const char* LEAVE_TIME_KEY = "LEAVE_GOLD_TIME";
// Unix seconds; absent in saves from before it was kept, which settles nothing.
constexpr const char* SETTLED_TIME_KEY = "LEAVE_GOLD_SETTLED_TIME";
constexpr std::u16string_view SCRAMBLE = u"WanderingBanner";
constexpr std::int64_t END_OF_YEAR_9999 = 253'402'300'799;
constexpr double MINUTES_IN_DAY = 24.0 * 60.0;

// Its own inverse. Digits and the scramble text are ASCII, so one byte is one character both ways.
std::string Scrambled(const std::string& text) {
  const std::u16string scrambled = Crypt::XORIt(SCRAMBLE, std::u16string(text.begin(), text.end()));
  return {scrambled.begin(), scrambled.end()};
}

// Fractional and signed: 90 seconds give 1.5, and a clock that was set back gives a negative
// number.
double MinutesBetween(DateTime before, DateTime now) {
  return std::chrono::duration<double, std::chrono::minutes::period>(now - before).count();
}

}  // namespace

LeaveGold& LeaveGold::instance() {
  static const RunLocal<LeaveGold> leaveGold;
  return *leaveGold;
}

LeaveGold& LeaveGold::SetConfig(const GameConfig::LeaveGoldConfig& leaveGoldConfig) {
  config = leaveGoldConfig;
  return *this;
}

void LeaveGold::SaveDateTime(std::int64_t now) {
  // An absence that ended too short is closed first; otherwise its old moment would still be there
  // and the next line would keep it.
  if (endedTooShortAt != 0) ClearSaveDateTime(endedTooShortAt);
  // The earliest departure counts, so a repeated save changes nothing.
  if (HasSavedDateTime()) return;
  // With time settled up to 1000 and a clock now at 900, 1000 is stored, and no stretch is paid
  // twice.
  StoreDateTime(std::max(now, PreferenceStore::GetLong(SETTLED_TIME_KEY, 0)));
}

void LeaveGold::StoreDateTime(std::int64_t moment) {
  cacheSaveTime = moment;
  endedTooShortAt = 0;
  PreferenceStore::SetString(LEAVE_TIME_KEY, Scrambled(std::to_string(moment)));
}

// Gives none for an absence marked too short, for a missing key and for text that is no number in
// range. The text is parsed only while the cache is 0.
std::optional<DateTime> LeaveGold::LoadDateTime() {
  if (endedTooShortAt != 0) return std::nullopt;
  const std::string stored = PreferenceStore::GetString(LEAVE_TIME_KEY, "");
  if (stored.empty()) return std::nullopt;
  if (cacheSaveTime == 0) {
    const auto parsed = ParseNumber<std::int64_t>(Scrambled(stored));
    if (!parsed || *parsed < 0 || *parsed > END_OF_YEAR_9999) return std::nullopt;
    cacheSaveTime = *parsed;
  }
  return DateTimeExtention::ToDateTime(cacheSaveTime);
}

// True when the stored departure lies in the future, as after the clock was set back.
bool LeaveGold::LeftAfter(std::int64_t now) {
  const auto left = LoadDateTime();
  return left && *left > DateTimeExtention::ToDateTime(now);
}

void LeaveGold::ClearSaveDateTime(std::int64_t now) {
  cacheSaveTime = 0;
  endedTooShortAt = 0;
  PreferenceStore::DeleteKey(LEAVE_TIME_KEY);
  // The settled time only moves forward, even if the clock does not.
  if (now > PreferenceStore::GetLong(SETTLED_TIME_KEY, 0)) PreferenceStore::SetLong(SETTLED_TIME_KEY, now);
}

// Marks the end in memory only. The stored moment stays until the next `SaveDateTime` or `Claim`
// removes it, but `LoadDateTime` hides it meanwhile.
void LeaveGold::EndTooShort(std::int64_t now) {
  if (HasSavedDateTime()) endedTooShortAt = now;
}

void LeaveGold::Claim(std::int64_t gold, std::int64_t now, bool watchedVideo) {
  // Clearing the moment and paying the gold belong to one trade, so that the same absence does not
  // pay again.
  TradeWithWallet(
      [&] {
        ClearSaveDateTime(now);
        if (watchedVideo)
          AchievementManager::instance().AddValueAndCheckAchieved(AchievementType::ShowVideoAdInADay, 1);
      },
      [gold](UserData& wallet) { wallet.AddGold(gold); });
}

bool LeaveGold::EnableGetLeaveGold(std::int64_t now) {
  const auto left = LoadDateTime();
  // An absence of exactly the minimum length is enough.
  return left &&
         MinutesBetween(*left, DateTimeExtention::ToDateTime(now)) >= config.enableGetLeaveGoldMinutes;
}

std::int64_t LeaveGold::GetGold(DateTime now, std::int64_t maxGold, float upgradableRate) {
  const auto left = LoadDateTime();
  if (!left) return 0;
  return GetGold(*left, now, maxGold, config.maxDays, config.rateGoldADay,
                 GoldCalculator::ToPercentage(upgradableRate));
}

std::int64_t LeaveGold::GetGold(DateTime before, DateTime now, std::int64_t baseGold, float maxDays,
                                float rateGoldADay, std::int64_t upgradableParam) {
  // Time beyond `maxDays` earns nothing more. With a limit of 2 days, base 100 and both rates
  // plain, a full day is worth 2000, so 36 hours pay 3000 and a whole week pays 4000.
  const double minutes = std::min(MinutesBetween(before, now), maxDays * MINUTES_IN_DAY);
  const std::int64_t full_day = GoldCalculator::CalculateVideoAdGoldNew(
      baseGold, GoldCalculator::ToPercentage(rateGoldADay), upgradableParam);
  return TruncateToInt64(minutes / MINUTES_IN_DAY * static_cast<double>(full_day));
}
