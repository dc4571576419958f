# Holds the sources given on the command line to the floors of docs/architecture.md: a header includes only its
# own floor and those below, the two lowest floors know nothing of the game, and only they touch the device's
# libraries. With -v list=1 it also prints the calls that go up from a .cpp.

BEGIN {
  count = split("engine platform app/base data ui services progression battle screens app/loading scenes devtools", floors)
}

function floor_of(path,  i) {
  for (i = 1; i <= count; i++) if (index(path, floors[i] "/") == 1) return i
  return 0
}

function fail(why) {
  print FILENAME ":" FNR ": " why
  failed = 1
}

FNR == 1 { own = floor_of(substr(FILENAME, length("src/") + 1)) }

own > 2 && /^#include <(SDL|box2d|curl)/ { fail("only engine/ and platform/ include " $2) }

own && /^#include "/ && floor_of(substr($2, 2)) > own {
  if (FILENAME ~ /\.h$/ || own <= 2) fail($2 " is on a higher floor")
  else if (list) print FILENAME " -> " $2
}

END { exit failed }
