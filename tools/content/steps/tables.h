#pragma once

#include "content/build.h"

namespace content {

// Reads each m_ and t_ file of tables/ into the table of that name in `build.tables`. Other files there
// belong to the steps that compute something from them.
void ReadTables(Build& build);

// Makes the master database and a new player's database from `build.tables`. A cell that is empty or left out
// takes its column's default, which later steps then find in it.
void AddDatabases(Build& build);

}  // namespace content
