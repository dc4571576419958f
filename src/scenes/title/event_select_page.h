#pragma once

class UIManager;

// The page "EventSelect".
void BuildEventSelectPage(UIManager& stack);
