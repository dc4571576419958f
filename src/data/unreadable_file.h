#pragma once

#include <exception>
#include <string_view>

#include "app/base/loading_interfaces.h"

// Stored data that the game cannot start without, and cannot read. The file is left exactly as it was found.
// Raised while another error is being handled, it keeps that error as its cause, so that a full disk can
// still be told from a damaged file.
class UnreadableFile final : public LoadingFailure, public std::nested_exception {
 public:
  // `description` tells the player, in Japanese, what the file is for; `cause` is for whoever helps them.
  UnreadableFile(std::string_view description, std::string_view file, std::string_view cause);
};
