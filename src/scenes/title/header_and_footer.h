#pragma once

class UIManager;

// The two bars of the menus, below the stack's "FrontObject". They start switched off: each page says whether
// it wants them.
void BuildHeader(UIManager& stack);
void BuildFooter(UIManager& stack);
