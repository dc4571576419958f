#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace url {

// Percent-encodes every byte but letters, digits, "-", ".", "_", "~" and those in `keep`.
std::string Escape(std::string_view text, std::string_view keep = {});
// The "file://" address of an absolute path.
std::string FromPath(const std::filesystem::path& path);
// The address, ending in "/".
std::string AsFolder(std::string address);
// Whether the address is a file or a server on this machine.
bool IsLocal(const std::string& address);

}  // namespace url
