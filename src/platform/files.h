#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files, as bytes in a string. A failure is an exception that names the file. Safe on any thread.
namespace files {

// A file that could not be written, say on a full disk or in a folder that is read-only.
class WriteFailure final : public std::system_error {
 public:
  using std::system_error::system_error;
};

std::string Read(const std::filesystem::path& path);
// None when there is no such file; any other failure is still an error.
std::optional<std::string> ReadIfExists(const std::filesystem::path& path);

// Makes the folders it needs, and fails with a `WriteFailure`. Whenever the program or the machine stops, the
// file holds either all of its old bytes or all of the new ones.
void WriteWhole(const std::filesystem::path& path, std::string_view bytes);

// Makes the folder and those it lies in, and fails with a `WriteFailure`.
void MakeFolders(const std::filesystem::path& folder);

// Moves whatever stands where a folder should be, a plain file say, out of the way to the same name with
// ".damaged" after it, or deletes it when that cannot be done. True when something stood there. Only for a
// folder whose content can be had again.
bool SetAsideUnlessFolder(const std::filesystem::path& folder);

// Puts a file in the place of another in one step, which lasts through a power cut.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);

// Moves a damaged file aside, to its name with ".damaged" added, where it takes no part in the game but can
// still be looked at. Where it went, or none when it could not be moved, as in a folder that cannot be
// written.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

// The steps by which a write reaches the disk.
enum class Step { Write, Sync, Rename };
// Asked before every step of `WriteWhole` and `Move` on this thread, until it is set to none: an error number
// other than 0 fails the step with it, as the system would. For tests that fail a chosen step of the game's,
// or stop the program there.
using StepCheck = std::function<int(Step step, const std::filesystem::path& path)>;
void CheckSteps(StepCheck check);

// Deletes, anywhere below the folder, the new bytes of the writes that a stopped program never finished. Only
// for a folder that nothing else is writing to.
void DeleteUnfinished(const std::filesystem::path& folder);

}  // namespace files
