#pragma once

class UIManager;

// The pages "EquipmentEdit" and "EquipmentSelect".
void BuildEquipmentScreens(UIManager& stack);
