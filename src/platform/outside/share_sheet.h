#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

enum class SocialNetwork { Twitter, Facebook };

enum class ShareResult { Cancelled, Posted, Failed };

// The stand-in for the device's share sheet, "System/Share". Nothing is sent anywhere: a post is a text file
// and a screenshot in `folder()`.
class ShareSheet final {
 public:
  // How sharing behaves in this run.
  struct Conditions {
    std::set<SocialNetwork> available = {SocialNetwork::Twitter, SocialNetwork::Facebook};
  };

  static Conditions& conditions();
  static bool IsAvailable(SocialNetwork network) { return conditions().available.contains(network); }

  // Takes a picture of the screen as it is now and offers to post it with the text.
  static void ComposeWithScreenshot(SocialNetwork network, std::string text,
                                    std::function<void(ShareResult)> completion = {});

  static std::filesystem::path folder();
};
