/*
 * Turns the command line into a build: it runs the steps, writes their output, and draws contact
 * sheets if a third argument asks for them. Wrong usage ends in 2 and an exception in 1.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "content/build.h"
#include "content/sheets/sheets.h"

namespace fs = std::filesystem;

namespace {

constexpr char USAGE[] = R"(usage: veltra-content SOURCES OUTPUT [SHEETS]

Builds the bundles and packaged files in OUTPUT from the content folder SOURCES.
With SHEETS, also draws contact sheets of the figures, cards and backgrounds into that folder.
Rendered pictures and sounds are kept in $VELTRA_CONTENT_CACHE, by default OUTPUT-cache.
)";

fs::path CacheFolder(const fs::path& output) {
  const char* chosen = std::getenv("VELTRA_CONTENT_CACHE");
  if (chosen && *chosen) return chosen;
  // The folder must exist by now, as canonical throws otherwise. It also drops a trailing slash,
  // so out/ gives a sibling such as /work/out-cache.
  return fs::canonical(output).concat("-cache");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    fmt::print(stderr, "{}", USAGE);
    return 2;
  }
  try {
    const fs::path output = argv[2];
    fs::create_directories(output);
    content::Build build(fs::canonical(argv[1]), CacheFolder(output));
    content::RunSteps(build);
    build.output.Write(output);
    if (argc == 4) content::WriteSheets(build, argv[3]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
