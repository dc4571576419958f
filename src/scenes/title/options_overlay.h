#pragma once

class UIManager;

// The overlay "Options".
void BuildOptionsOverlay(UIManager& stack);
