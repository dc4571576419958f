#pragma once

class UIManager;

// The pages "LevelUpUnitSelect" and "ItemList", and the overlays that level a unit up and break its limit.
void BuildUnitGrowthScreens(UIManager& stack);
