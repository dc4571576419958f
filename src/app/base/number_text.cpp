/*
 * Formats numbers to patterns and fills the placeholders of texts. FormatText cuts a text into
 * literals and placeholders and passes each argument to Render, which picks the path by type.
 * Doubles are rounded in FormatNumber, integers go straight in as digits, and both end in
 * ApplyPattern, which works on text alone.
 */
#include "app/base/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

std::size_t Count(std::string_view text, char c) {
  return static_cast<std::size_t>(std::ranges::count(text, c));
}

std::string_view WholePart(std::string_view text) { return text.substr(0, text.find('.')); }

std::string_view FractionPart(std::string_view text) {
  // Without a point the start is clipped to the end of the text, which gives an empty part instead
  // of a throw.
  return text.substr(std::min(WholePart(text).size() + 1, text.size()));
}

// `digits` is the number's magnitude, already rounded to the pattern's decimals.
std::string ApplyPattern(bool negative, std::string_view digits, std::string_view pattern) {
  // A lone zero is dropped so that the pattern decides: the padding brings it back for "0", while
  // "#.##" writes 0.5 as .5.
  std::string whole(WholePart(digits) == "0" ? "" : WholePart(digits));
  whole = fmt::format("{:0>{}}", whole, Count(WholePart(pattern), '0'));
  if (Count(pattern, ',') > 0) {
    // Going from right to left keeps the places still to come valid: 1234567 gets a comma at 4,
    // then at 1, giving 1,234,567. Padding zeros are already in, so they are grouped too.
    for (auto place = std::ssize(whole) - 3; place > 0; place -= 3) whole.insert(place, 1, ',');
  }

  std::string fraction(FractionPart(digits));
  const std::size_t fixed_decimals = Count(FractionPart(pattern), '0');
  while (fraction.ends_with('0')) fraction.pop_back();
  // Trailing zeros are gone by now, and this restores those the pattern demands: "50" was cut to
  // "5" and becomes "50" again for "0.00", but stays "5" for "0.##".
  if (fraction.size() < fixed_decimals) fraction.resize(fixed_decimals, '0');

  // Checked on the rounded digits, so -0.001 with "0.0" gives 0.0 without a minus.
  const bool is_zero = digits.find_first_of("123456789") == std::string_view::npos;
  return fmt::format("{}{}{}{}", negative && !is_zero ? "-" : "", whole, fraction.empty() ? "" : ".",
                     fraction);
}

std::string Render(const FormatArgument& argument, std::string_view pattern) {
  if (const auto* text = std::get_if<std::string>(&argument)) return *text;
  if (const auto* real = std::get_if<double>(&argument)) {
    return pattern.empty() ? fmt::format("{:.7g}", *real) : FormatNumber(*real, pattern);
  }
  // Not through a double, which would lose the last digits of a full wallet.
  const std::string digits = std::to_string(std::get<std::int64_t>(argument));
  if (pattern.empty()) return digits;
  const bool negative = digits.starts_with('-');
  // The sign is cut from the text, since negating the smallest 64-bit value would overflow.
  return ApplyPattern(negative, std::string_view(digits).substr(negative ? 1 : 0), pattern);
}

}  // namespace

std::string_view TrimSpace(std::string_view text) {
  constexpr std::string_view SPACE = " \t\r\n\v\f";
  text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
  // For text that is all white space, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(SPACE) + 1);
}

std::string FormatNumber(double value, std::string_view pattern) {
  // Scaled before rounding, so the decimals count in percent: 0.1234 with "0.#%" gives 12.3%.
  if (pattern.ends_with('%')) return FormatNumber(value * 100, pattern.substr(0, pattern.size() - 1)) + '%';
  const std::size_t decimals = FractionPart(pattern).size();
  // Halves round away from zero, as people expect; printing alone would round them to even.
  const double scale = std::pow(10.0, static_cast<double>(decimals));
  // For example, 0.125 with "0.00" goes through 12.5 and 13 to 0.13.
  const double rounded = std::round(std::abs(value) * scale) / scale;
  return ApplyPattern(value < 0, fmt::format("{:.{}f}", rounded, decimals), pattern);
}

std::string FormatText(std::string_view text, std::span<const FormatArgument> arguments) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // One brace is written and both are passed, by this step and the loop's, so "{{0}}" comes out
    // as {0}.
    if (text.substr(i).starts_with("{{") || text.substr(i).starts_with("}}")) {
      result += text[i++];
    } else if (text[i] != '{') {
      result += text[i];
    } else {
      const std::size_t close = text.find('}', i);
      // With no closing brace the length is clipped to the rest of the text, and the check below
      // rejects it.
      const std::string_view inside = text.substr(i + 1, close - i - 1);
      // Without a colon this is the end, leaving an empty pattern; "{1:00}" splits into index 1
      // and pattern "00".
      const std::size_t colon = std::min(inside.find(':'), inside.size());
      const auto index = ParseNumber<std::size_t>(inside.substr(0, colon));
      if (close == std::string_view::npos || !index || *index >= arguments.size()) {
        throw std::invalid_argument(fmt::format("bad placeholder in \"{}\"", text));
      }
      result += Render(arguments[*index], inside.substr(std::min(colon + 1, inside.size())));
      i = close;
    }
  }
  return result;
}
