#pragma once

class ResultUIComponent;
class UIManager;

// Everything that follows a battle: "Result", the four reward pages and the three video offers. Returns the
// page "Result".
ResultUIComponent& BuildResultScreens(UIManager& stack);
