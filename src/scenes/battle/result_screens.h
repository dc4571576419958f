#pragma once

class UIManager;

// Everything that follows a battle: "Result", the four reward pages and the three video offers.
void BuildResultScreens(UIManager& stack);
