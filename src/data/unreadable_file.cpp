/*
 * Builds the Japanese message: what could not be read, the file, then the cause.
 */
#include "data/unreadable_file.h"

#include <fmt/format.h>

UnreadableFile::UnreadableFile(std::string_view description, std::string_view file, std::string_view cause)
    : LoadingFailure(fmt::format("{}を読み込めませんでした。\n{}\n({})", description, file, cause)) {}
