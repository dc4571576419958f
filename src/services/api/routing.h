#pragma once

#include <string_view>

// The paths of the game API.
struct Routing {
  static constexpr std::string_view INDEX = "/";
  static constexpr std::string_view NOT_RESTRICTED_124 = "/not_restricted/124/";
  static constexpr std::string_view NOT_RESTRICTED = "/not_restricted/";
  static constexpr std::string_view USER_LOGIN = "/user/login/";
  static constexpr std::string_view USER_CREATE = "/user/create/";
};
