#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// What the device says about itself and about the installed app, and the few things the app may ask of it.
class Device final {
 public:
  static constexpr std::string_view PRODUCT_NAME = "ヴェルトラ戦記";
  static constexpr std::string_view APP_VERSION = "1.0.0";
  static constexpr std::string_view APP_IDENTIFIER = "games.veltra.senki";

  static std::string model();
  static std::string operatingSystem();

  // Always connected while the content comes from this machine.
  static Reachability reachability();
  // Answers this from now on; none asks the machine again.
  static void SimulateReachability(std::optional<Reachability> reachability);

  // Hands a web, mail or store link to the desktop. Any other kind of link is an error.
  static void OpenUrl(const std::string& link);
  // The links opened in this run, oldest first.
  static const std::vector<std::string>& openedUrls();

  static void LockToLandscape();
  static void KeepScreenAwake(bool awake);
};
