#pragma once

#include <string>
#include <string_view>

// Keeps stored texts from being edited at a glance. The key ships with the game, so this is no secret from
// anyone who looks for it.
class Crypt final {
 public:
  // AES-128-CBC under the settings' wallet key, padded with zero bytes, as base64.
  static std::string Encrypt(std::string_view text);
  // The padding stays on. Anything but base64 of whole blocks is an error; a wrong key merely gives nonsense.
  static std::string Decrypt(std::string_view cryptText);

  // Combines each character with one of the key, which repeats. Doing it twice gives the input back.
  static std::u16string XORIt(std::u16string_view key, std::u16string input);
};
