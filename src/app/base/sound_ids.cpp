/*
 * Turns a sound's name into its id by its position in the name list, which follows the order of
 * the enum: "MOGISEN" is 0 and "SYUUGEKI" is 1.
 */
#include "app/base/sound_ids.h"

#include <algorithm>
#include <span>

namespace {

template <class Id>
std::optional<Id> Parse(std::span<const std::string_view> names, std::string_view name) {
  // None is -1 and stands in no list, so the search below would report it as unknown.
  if (name == "None") return Id::None;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Id>(found - names.begin());
}

}  // namespace

std::optional<BGMData> ParseBGMData(std::string_view name) { return Parse<BGMData>(BGM_NAMES, name); }

std::optional<SEData> ParseSEData(std::string_view name) { return Parse<SEData>(SE_NAMES, name); }
