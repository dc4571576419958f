#pragma once

#include "content/checks/checked_content.h"

// What the game's code takes for granted about its data. Each check throws a ContentError at the first
// mistake.
namespace content {

// The stages, weekdays and events, their chains of quests, and all that a quest names.
void CheckQuests(const CheckedContent& content);
void CheckEnemyScripts(const CheckedContent& content);
void CheckStories(const CheckedContent& content);

// The units' rows, pictures and texts, and a new player's cards.
void CheckUnits(const CheckedContent& content);
// What the battle assumes of every figure, and that the game can read all templates.
void CheckFighters(const CheckedContent& content);
void CheckTemplates(const CheckedContent& content);

void CheckEquipment(const CheckedContent& content);
void CheckGachas(const CheckedContent& content);
void CheckUpgrades(const CheckedContent& content);
void CheckGoals(const CheckedContent& content);

// The font has every character that a player is shown.
void CheckCharacters(const CheckedContent& content);

}  // namespace content
