#pragma once

#include <array>
#include <string_view>

// The names of `AchievementType`, by value. A player's counters are stored under them, so none may change.
inline constexpr std::array<std::string_view, 15> ACHIEVEMENT_TYPE_NAMES = {
    "StageClearNum",       "UnitNum",           "UnitCardNum",       "UnitMaxLevel",    "GoldNum",
    "DiamondNum",          "FullStarNum",       "LimitBreakNum",     "DiamondGashaNum", "PayingGashaNum",
    "QuestClearNumInADay", "UnitLevelupInADay", "ShowVideoAdInADay", "LoginInADay",     "TotalLoginDay"};
