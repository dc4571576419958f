#pragma once

#include "game.h"

// The whole of a desktop program: reads the command line into `options`, plays the game in a window until it
// is closed, and gives the exit status. Whatever stops the start is one line on standard error, and then,
// where a window can open, a screen that says why in Japanese.
int PlayOnDesktop(int argc, char** argv, Game::Options options = {});
