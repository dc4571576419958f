/*
 * Turns the command line into game options, starts one driver with them and hands it standard
 * input and output for the commands. The parser writes into the locals and two option fields by
 * reference, so their values count only once the parse is over. A fatal error goes to standard
 * error, apart from the replies.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "devtools/dev_tools.h"
#include "drive/commands.h"
#include "drive/driver.h"

int main(int argc, char** argv) {
  Game::Options options;
  std::string data_folder, settings_file;
  bool dev = false, window = false;

  CLI::App command_line("Plays Veltra from standard input: one command a line, one line of JSON for each");
  command_line.add_option("--data-dir", data_folder, "Where the player's data lives ($XDG_DATA_HOME/veltra)")
      ->type_name("DIR");
  command_line.add_option("--settings", settings_file, "An operator's settings, as JSON")->type_name("FILE");
  command_line.add_option("--seed", options.seed, "Fixes the random numbers (0)")->type_name("N");
  command_line.add_option("--now", options.platform.fixedTime, "Sets the device's clock")
      ->type_name("UNIX_SECONDS");
  command_line.add_flag("--dev", dev, "Adds the developer tools and their scene");
  command_line.add_flag("--window", window, "Shows every frame in a window");
  command_line.footer(
      "Commands:\n"
      "  frames N | wait PATH | wait-text TEXT | wait-scene NAME\n"
      "  tap PATH | tap-text TEXT | hold SECONDS PATH | drag X1 Y1 X2 Y2 | wheel N | type TEXT\n"
      "  back | pause | resume | scene | texts | buttons | faults | tree PATH | shot FILE\n"
      "A PATH is object names joined by \"/\"; name[0] is the first active sibling of that name.");
  // The macro itself returns from main on a bad argument or on --help, so no game starts then.
  CLI11_PARSE(command_line, argc, argv);

  try {
    if (dev) options.registerMore = AddDevTools;
    options.platform.dataFolder = data_folder;
    // Without --settings the field keeps its default. A throw here ends in the catch below, as one
    // from the driver does, with a failing exit code.
    if (!settings_file.empty()) options.platform.settings = Settings::Load(settings_file);
    Driver driver(std::move(options), window ? Driver::Display::Window : Driver::Display::None);
    return PlayCommands(driver, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "veltra-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
