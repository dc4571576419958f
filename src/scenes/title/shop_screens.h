#pragma once

class UIManager;

// The pages "Shop" and "EquipmentShop".
void BuildShopScreens(UIManager& stack);
