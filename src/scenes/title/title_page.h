#pragma once

class UIManager;

// The page "Title", and the overlays for long texts: "TOS" and "License".
void BuildTitlePage(UIManager& stack);
