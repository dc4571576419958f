#pragma once

#include <optional>
#include <string_view>

// How a movement spends its time. In a clip, `Smooth` draws one curve through all the keys of a track instead
// of coming to rest at each.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
  Smooth,
};

// The way covered at the share `t` of the time: exactly 0 at 0 and 1 at 1, and for some curves beyond
// between.
float Eased(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);
