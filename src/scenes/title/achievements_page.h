#pragma once

class UIManager;

// The page "Achievements", and the mark on its tab of the footer.
void BuildAchievementsPage(UIManager& stack);
