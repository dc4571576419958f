#pragma once

class GoldGetUIController;
class UIManager;

// "GoldGet", which is returned, "DiamondGet", "ItemGet" and "EquipmentGet".
GoldGetUIController& BuildRewardPages(UIManager& stack);
// "GoldVideoAd", "DiamondVideoAd" and "EquipmentVideoAd".
void BuildVideoOffers(UIManager& stack);
