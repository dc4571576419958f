/*
 * Enciphers text to base64 and back, and combines UTF-16 text with a repeating key. Both
 * directions of the cipher run through RunCipher, which reads the key and the IV from the settings
 * at each call and takes whole blocks only; Encrypt supplies the padding, while Decrypt first
 * checks the base64. XORIt stands apart and uses none of this.
 */
#include "data/crypt.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "app/base/number_text.h"
#include "platform/platform.h"

namespace {

constexpr std::size_t BLOCK = 16;

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the NUL that EVP_EncodeBlock adds: 16
  // bytes need 24 + 1, and the resize drops the last.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  text = TrimSpace(text);
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
  // The library decodes each "=" as a zero byte, wherever it stands. Encoding again shows up any such
  // leniency.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // QQ== decodes to 3 bytes, of which 2 are padding, leaving 1. A failed decode returns -1 and is
  // caught by the next check.
  if (length >= padding) bytes.resize(length - padding);
  if (length < padding || ToBase64(bytes) != text) throw std::invalid_argument("the text is not base64");
  return bytes;
}

std::string RunCipher(std::string_view input, Direction direction) {
  const std::string key = FromBase64(Platform::settings().wallet_key);
  const std::string iv = FromBase64(Platform::settings().wallet_iv);
  if (key.size() != BLOCK || iv.size() != BLOCK) {
    throw std::invalid_argument("the settings wallet_key and wallet_iv must hold 16 bytes each");
  }
  if (input.size() % BLOCK != 0) throw std::invalid_argument("the enciphered text is cut short");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  std::string output(input.size() + BLOCK, '\0');
  int length = 0;
  // Whole blocks with padding off leave nothing held back, so the output is complete without a
  // final call.
  const bool done =
      cipher &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv),
                        static_cast<int>(direction)) &&
      EVP_CIPHER_CTX_set_padding(cipher.get(), 0) &&
      EVP_CipherUpdate(cipher.get(), Buffer(output), &length, Bytes(input), static_cast<int>(input.size()));
  if (!done) throw std::runtime_error("the cipher failed");
  output.resize(length);
  return output;
}

}  // namespace

std::string Crypt::Encrypt(std::string_view text) {
  std::string padded(text);
  // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16.
  padded.resize((text.size() + BLOCK - 1) / BLOCK * BLOCK, '\0');
  return ToBase64(RunCipher(padded, Direction::Encrypt));
}

std::string Crypt::Decrypt(std::string_view cryptText) {
  return RunCipher(FromBase64(cryptText), Direction::Decrypt);
}

std::u16string Crypt::XORIt(std::u16string_view key, std::u16string input) {
  // An empty key would make the remainder below divide by zero.
  if (key.empty()) throw std::invalid_argument("the key is empty");
  for (std::size_t i = 0; i < input.size(); ++i) input[i] ^= key[i % key.size()];
  return input;
}
