#pragma once

#include <string>
#include <string_view>

namespace content {

// The first 128 bits of the SHA-256 of the bytes, as 32 hexadecimal digits.
std::string Digest(std::string_view bytes);

}  // namespace content
