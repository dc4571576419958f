#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What an operator can change without building the game: one JSON object whose keys are named like these
// fields. The defaults need nothing outside this machine.
struct Settings {
  // The bundle server, ending in "/". Empty means the content folder; an open platform has filled that in.
  std::string bundle_base_url;
  // A JSON object of keys and values. With none, the game keeps its defaults.
  std::string remote_config_url;
  // Each "host" or "host:port". With none, a responder on the loopback address tells the device's time.
  std::vector<std::string> sntp_servers;
  // One more trusted root certificate, in PEM. A relative path starts at the settings file.
  std::string ca_file;
  // A transfer that moves nothing for this long has failed.
  int stall_seconds = 20;

  // Base64 of 16 bytes each. Wallets written under other values cannot be read.
  std::string wallet_key = "Zm9nYmVsbHNxdWlyZWw3cg==";
  std::string wallet_iv = "cHJpc21sYW50ZXJuMDQ4eA==";

  std::string support_mail = "support@veltra.example";
  int ios_store_id = 0;
  std::string api_base_url = "http://127.0.0.1:8080";
  std::string web_view_url = "http://127.0.0.1:8080/";

  std::string advert_game_id = "veltra";
  std::string advert_rewarded_placement = "rewardedVideo";

  // A key that is left out keeps its default. An unknown key or a wrong type is an error that names it.
  static Settings Load(const std::filesystem::path& file);
};
