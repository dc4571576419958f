#pragma once

#include <ranges>
#include <stdexcept>
#include <utility>

class CollectionUtility final {
 public:
  // Pairs each element of `a` with the one of `b` at the same place, lazily and by reference. Extra elements
  // of `b` are ignored; reaching a place that `b` lacks is an error.
  template <std::ranges::random_access_range A, std::ranges::random_access_range B>
  static auto Zip(A& a, B& b) {
    using Pair = std::pair<std::ranges::range_reference_t<A>, std::ranges::range_reference_t<B>>;
    return std::views::iota(std::ptrdiff_t{0}, std::ranges::ssize(a)) |
           std::views::transform([&a, &b](std::ptrdiff_t i) {
             if (i >= std::ranges::ssize(b)) throw std::out_of_range("Zip: the second sequence is too short");
             return Pair(std::ranges::begin(a)[i], std::ranges::begin(b)[i]);
           });
  }
};
