#pragma once

class UIManager;

// The page "DeckEdit".
void BuildDeckEditPage(UIManager& stack);
