#pragma once

#include <string>
#include <vector>

namespace content {

// Runs a program from the PATH, without a shell, and returns all that it printed. Throws when it cannot be
// started or reports failure.
std::string RunProgram(std::vector<std::string> command);

}  // namespace content
