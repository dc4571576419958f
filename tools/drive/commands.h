#pragma once

#include <iosfwd>

class Driver;

// Plays the commands of `in`, one a line, answers each with one flushed line of JSON on `out`, and then
// closes the game. True when no command failed and the game had no fault.
bool PlayCommands(Driver& driver, std::istream& in, std::ostream& out);
