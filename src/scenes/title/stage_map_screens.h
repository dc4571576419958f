#pragma once

class UIManager;

// The page "NewStageQuestSelect" with the overlays that it opens: "RewardResetConfirm", "ResultLeaveGold" and
// "Ranking".
void BuildStageMapScreens(UIManager& stack);
