#pragma once

#include <memory>
#include <string>
#include <string_view>

class AssetBundle;

// The terms of service as the content has them now, and the version that the player last accepted. Versions
// are compared as exact texts, so any change asks again.
class TOSService final {
 public:
  static constexpr std::string_view PREF_KEY = "VELTRA2_TOS_VERSION";

  std::string newVersion;
  std::string tosText;

  // `prefix` goes before the preference key.
  TOSService(std::string new_version, std::string tos_text, std::string prefix = {});
  // From the bundle "tos", which is held until `Dispose`. One that lacks either text is an error.
  explicit TOSService(std::shared_ptr<AssetBundle> bundle, std::string prefix = {});

  std::string GetVersion() const;
  void SetVersion(std::string_view version) const;
  bool CheckUpdateTOS(std::string_view version) const { return version != GetVersion(); }
  bool CheckUpdateTOS() const { return CheckUpdateTOS(newVersion); }
  void AcceptTOS() const { SetVersion(newVersion); }
  const std::string& GetTOSText() const { return tosText; }
  // Forgets that anything was accepted.
  void Delete() const;
  void Dispose() { _tos.reset(); }

 private:
  std::string _key;
  std::shared_ptr<AssetBundle> _tos;
};
