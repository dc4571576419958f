/*
 * Hashes the bytes with SHA-256 and prints the first 16 bytes of the sum, two digits each.
 */
#include "content/digest.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace content {

std::string Digest(std::string_view bytes) {
  unsigned char sum[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sum);
  return fmt::format("{:02x}", fmt::join(sum, sum + 16, ""));
}

}  // namespace content
