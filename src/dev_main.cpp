/*
 * Starts the desktop game with the developer tools registered as well.
 */
#include "desktop.h"
#include "devtools/dev_tools.h"

int main(int argc, char** argv) { return PlayOnDesktop(argc, argv, {.registerMore = AddDevTools}); }
