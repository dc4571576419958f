#pragma once

class UIManager;

// The page "Gasha" with its overlays "GashaRate", "GashaConfirm" and "GashaResult", and the overlays
// "GetCard" and "Sharing".
void BuildGachaScreens(UIManager& stack);
