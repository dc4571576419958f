/*
 * Carries written texts and ready-made files from the source folder into the output, one entry for
 * each file. Screenplays are compiled on the way and terms lose their final line breaks.
 */
#include "content/steps/plain_files.h"

#include "content/disk.h"
#include "content/steps/screenplay.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace content {
namespace {

// Only the stem survives, so intro.story and intro.txt in one folder would both claim the entry
// intro.txt.
std::string TextEntry(const fs::path& file) { return file.stem().string() + ".txt"; }

std::string StoryScriptOf(const Build& build, const fs::path& file) {
  if (!IsScreenplay(file)) return ReadText(file);
  return CompileScreenplay(ReadText(file), file, ReadCsv(build.source / "campaign/cast.csv"));
}

}  // namespace

void AddScripts(Build& build) {
  for (const fs::path& file : ListFiles(build.source / "waves")) {
    build.output.AddAsset("stage", TextEntry(file), ReadText(file));
  }
  for (const fs::path& file : ListFiles(build.source / "stories")) {
    build.output.AddAsset("story", TextEntry(file), StoryScriptOf(build, file));
  }
}

void AddTerms(Build& build) {
  for (const fs::path& file : ListFiles(build.source / "terms")) {
    // The version is compared letter for letter: an editor's last line break must not ask for consent again.
    std::string text = ReadText(file);
    // In a text of nothing but line breaks the search returns npos, and npos + 1 wraps to 0, so
    // everything is erased.
    text.erase(text.find_last_not_of("\r\n") + 1);
    build.output.AddAsset("tos", TextEntry(file), std::move(text));
  }
}

void AddPackagedFiles(Build& build) {
  const fs::path folder = build.source / "packaged";
  for (const fs::path& file : ListFiles(folder)) {
    // The path below packaged/ is kept, subfolders included.
    build.output.AddPackaged(file.lexically_relative(folder), files::Read(file));
  }
}

}  // namespace content
