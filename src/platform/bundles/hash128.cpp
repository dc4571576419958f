/*
 * Computes the hash and converts it to and from hexadecimal text; Parse reads back what ToString
 * writes.
 */
#include "platform/bundles/hash128.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <charconv>

Hash128 Hash128::Of(std::string_view data) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
  Hash128 hash;
  std::copy_n(digest, hash.bytes.size(), hash.bytes.begin());
  return hash;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
  Hash128 hash;
  if (text.size() != 2 * hash.bytes.size()) return std::nullopt;
  const char* digits = text.data();
  for (std::uint8_t& byte : hash.bytes) {
    // Both characters must be used: "7g" stops after one digit and fails, and a sign or space is
    // refused as well. The length check above keeps the reads inside the text.
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
    digits += 2;
  }
  return hash;
}

std::string Hash128::ToString() const { return fmt::format("{:02x}", fmt::join(bytes, "")); }
