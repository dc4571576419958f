/*
 * Runs a command without a shell, finding it through PATH, and returns what it printed on either
 * stream. Output goes to a file, so the child cannot stall on a full pipe while the parent waits.
 */
#include "content/sound/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "content/disk.h"
#include "platform/files.h"

namespace content {

std::string RunProgram(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const ScratchFolder scratch;
  const std::filesystem::path log = scratch / "log";
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  // Must come after stdout is opened, as these actions run in order.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);

  int status = 0;
  // A status of 0 means a normal exit with code 0; a signal or another code counts as failure.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string printed = files::Read(log);
  if (!succeeded) throw std::runtime_error(command[0] + " failed: " + printed);
  return printed;
}

}  // namespace content
