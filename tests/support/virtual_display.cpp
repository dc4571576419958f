#include "support/virtual_display.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

VirtualDisplay::VirtualDisplay() {
  // The server picks a free display, and writes its number to the pipe once it is ready.
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const std::string write_end = std::to_string(ends[1]);
  _server = fork();
  if (_server == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", write_end.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
           "tcp", "-noreset", nullptr);
    _exit(1);
  }
  close(ends[1]);
  std::string display = ":";
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") throw std::runtime_error("Xvfb did not start");

  if (const char* former = std::getenv("DISPLAY")) _formerDisplay = former;
  setenv("DISPLAY", display.c_str(), 1);
  // Or D-Bus tries to launch a session bus for the new display, and leaks when it cannot.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

VirtualDisplay::~VirtualDisplay() {
  _formerDisplay ? setenv("DISPLAY", _formerDisplay->c_str(), 1) : unsetenv("DISPLAY");
  kill(_server, SIGTERM);
  waitpid(_server, nullptr, 0);
}
