/*
 * Runs the day-of-week chains on top of DailyQuests, with the day as the first part of each
 * quest's key; the current day itself comes from ApplicationTime.
 */
#include "progression/quests/daily_quest_model.h"

#include "app/base/application_time.h"
#include "progression/quests/quest_family.h"

void DailyQuestModel::Initialize() {
  constexpr int DAYS_IN_WEEK = 7;
  // Quest 1 at difficulty 0 is the start of each day's chain.
  for (int day = 0; day < DAYS_IN_WEEK; ++day) DailyQuests::Open({day, 1, 0});
}

void DailyQuestModel::ClearQuest(const MstDailyQuest& quest) { DailyQuests::OpenNextInChain(quest); }

int DailyQuestModel::GetCurrentDay() {
  return DateTimeExtention::DayOfWeek(ApplicationTime::instance()->GetDateTime());
}

QuestList DailyQuestModel::GetOpenQuest(int day, int difficulty) {
  return DailyQuests::List(day, difficulty);
}

int DailyQuestModel::GetMaxBaseGold() { return DailyQuests::MaxBaseGold(DailyQuests::Cleared()); }

std::shared_ptr<MstDailyQuest> DailyQuestModel::GetCachedQuest(const TblDailyQuest& row) {
  return DailyQuests::GetQuest(row.key());
}
