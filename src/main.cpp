/*
 * Hands the command line to the desktop host and returns its result as the exit status.
 */
#include "desktop.h"

int main(int argc, char** argv) { return PlayOnDesktop(argc, argv); }
