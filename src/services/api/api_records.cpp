#include "services/api/api_records.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UserCreateRequest, password, user_name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UserLoginRequest, id, password)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserCreateResponse, status_code, id, uuid, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserLoginResponse, status_code, token)

namespace {

// The parser's own message quotes the text, which may hold a token, and an error may end up in a log.
nlohmann::json ParseObject(std::string_view text) {
  auto body = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!body.is_object()) throw std::runtime_error("the response is no JSON object");
  return body;
}

}  // namespace

std::string UserCreateRequest::ToJson() const { return nlohmann::json(*this).dump(); }

std::string UserLoginRequest::ToJson() const { return nlohmann::json(*this).dump(); }

UserCreateResponse UserCreateResponse::FromJson(std::string_view json) { return ParseObject(json); }

UserLoginResponse UserLoginResponse::FromJson(std::string_view json) { return ParseObject(json); }
