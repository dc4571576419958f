#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

// A major.minor.revision number, compared field by field.
struct VersionInfo {
  int majorVersion = 0;
  int minorVersion = 0;
  int revisionVersion = 0;

  bool IsNewerThan(const VersionInfo& other) const { return *this > other; }
  bool IsSameVersion(const VersionInfo& other) const { return *this == other; }
  auto operator<=>(const VersionInfo&) const = default;
};

struct ApplicatioVersion {
  // Not the app's version, which comes from the platform.
  static constexpr std::string_view version = "0.0.1";
};

class VersionUtility final {
 public:
  static std::string GetVersionString();
  // The app's own version.
  static std::optional<VersionInfo> GetVersion();
  // None unless the text begins with three numbers between dots. Empty and further parts are ignored.
  static std::optional<VersionInfo> GetVersion(std::string_view version);
};
