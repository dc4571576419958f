/*
 * Answers questions about the machine from a firmware file, uname and the network interfaces, and
 * passes a few requests on to SDL. The simulated reachability and the list of opened links are
 * kept per run. Reachability is settled in order: a simulated answer, then local content, then the
 * interfaces.
 */
#include "platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/core/run.h"
#include "platform/net/url.h"
#include "platform/platform.h"

namespace {

struct State {
  std::optional<Reachability> simulatedReachability;
  std::vector<std::string> openedUrls;
};

const RunLocal<State> state;

constexpr std::array<std::string_view, 4> LINK_SCHEMES = {"https://", "http://", "mailto:", "market://"};

utsname System() {
  utsname system{};
  uname(&system);
  return system;
}

bool LeadsOutside(const ifaddrs& interface) {
  // The system can list an interface without an address.
  if (interface.ifa_addr == nullptr) return false;
  const int family = interface.ifa_addr->sa_family;
  // Masking both flags and comparing with one of them asks for running set and loopback clear in a
  // single test.
  return (family == AF_INET || family == AF_INET6) &&
         (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

Reachability AskInterfaces() {
  ifaddrs* first = nullptr;
  // A failed query counts as no connection.
  if (getifaddrs(&first) != 0) return Reachability::NotReachable;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

  Reachability best = Reachability::NotReachable;
  for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
    if (!LeadsOutside(*interface)) continue;
    // Linux names the interfaces of mobile modems "ww...".
    if (!std::string_view(interface->ifa_name).starts_with("ww")) return Reachability::ViaLocalAreaNetwork;
    // The search goes on after a modem, because a later interface of another kind takes
    // precedence: "wwan0" and then "eth0" gives the local network.
    best = Reachability::ViaCarrierDataNetwork;
  }
  return best;
}

}  // namespace

std::string Device::model() {
  std::string product;
  std::ifstream firmware("/sys/class/dmi/id/product_name");
  // A file that is missing or cannot be read leaves the string empty, which leads to a name such
  // as "PC (x86_64)".
  std::getline(firmware, product);
  return product.empty() ? fmt::format("PC ({})", System().machine) : product;
}

std::string Device::operatingSystem() {
  const utsname system = System();
  return fmt::format("{} {}", system.sysname, system.release);
}

Reachability Device::reachability() {
  if (state->simulatedReachability) return *state->simulatedReachability;
  return url::IsLocal(Platform::settings().bundle_base_url) ? Reachability::ViaLocalAreaNetwork
                                                            : AskInterfaces();
}

void Device::SimulateReachability(std::optional<Reachability> reachability) {
  state->simulatedReachability = reachability;
}

void Device::OpenUrl(const std::string& link) {
  if (std::ranges::none_of(LINK_SCHEMES, [&](std::string_view scheme) { return link.starts_with(scheme); })) {
    throw std::invalid_argument("not a link that may be opened: " + link);
  }
  // Recorded before the option is looked at, so the list also holds links that were not handed to
  // the desktop.
  state->openedUrls.push_back(link);
  // SDL passes the link to the desktop's opener as one argument, with no shell between. A desktop that has no
  // program for it is the player's business: the game goes on.
  if (Platform::options().opensLinks) SDL_OpenURL(link.c_str());
}

const std::vector<std::string>& Device::openedUrls() { return state->openedUrls; }

void Device::LockToLandscape() {
  // Does nothing unless SDL's video subsystem is running.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

void Device::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
