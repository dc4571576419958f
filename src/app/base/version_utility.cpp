/*
 * Turns dotted version text into three comparable numbers, taking the app's own text from the
 * platform when none is given.
 */
#include "app/base/version_utility.h"

#include <ranges>
#include <vector>

#include "app/base/number_text.h"
#include "platform/device.h"

std::string VersionUtility::GetVersionString() { return std::string(Device::APP_VERSION); }

std::optional<VersionInfo> VersionUtility::GetVersion() { return GetVersion(Device::APP_VERSION); }

std::optional<VersionInfo> VersionUtility::GetVersion(std::string_view version) {
  std::vector<int> numbers;
  for (const auto part : std::views::split(version, '.')) {
    if (part.empty()) continue;
    const std::optional<int> number = ParseNumber<int>(std::string_view(part.begin(), part.end()));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    // The third number ends the parsing: "1..2.3.beta" gives 1, 2, 3 and "beta" is not looked at,
    // while "1.2" runs out of parts and gives none.
    if (numbers.size() == 3) return VersionInfo{numbers[0], numbers[1], numbers[2]};
  }
  return std::nullopt;
}
