#pragma once

#include "content/campaign/design.h"

namespace content {

// Where the quests of the stages, the weekdays or the events are stored.
struct QuestFamily {
  const char* name;
  const char* table;
  const char* chapter_column;
};
inline constexpr QuestFamily STAGES = {"stage", "m_quest", "stage_id"};
inline constexpr QuestFamily WEEKDAYS = {"day", "m_daily_quest", "day"};
inline constexpr QuestFamily EVENTS = {"event", "m_event_quest", "event_id"};

// A chain of quests, by a name like stage_3, day_0 or event_1. Any other name is a mistake at `user`.
struct Chapter {
  Chapter(const Design& design, const std::string& name, const Place& user);

  const SourceRow& row;
  const QuestFamily* family = nullptr;
  int id = 0;
  std::vector<SourceRow> quests;
};

// Every chapter's quests on every difficulty, with their enemy scripts and drop tables, and for the stages
// their rows in both databases.
void AddQuests(Build& build, const Design& design);

}  // namespace content
