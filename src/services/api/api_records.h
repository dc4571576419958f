#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The bodies of the game API's requests and responses. A member that a response lacks keeps its default; a
// body that is no JSON object is an error.

struct UserCreateRequest {
  std::string password;
  std::string user_name;

  std::string ToJson() const;
};

struct UserCreateResponse {
  int status_code = 0;
  std::uint32_t id = 0;
  std::string uuid;
  std::string name;

  static UserCreateResponse FromJson(std::string_view json);
};

struct UserLoginRequest {
  std::string id;
  std::string password;

  std::string ToJson() const;
};

struct UserLoginResponse {
  int status_code = 0;
  std::string token;

  static UserLoginResponse FromJson(std::string_view json);
};
