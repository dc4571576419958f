#pragma once

#include <vector>

#include "data/mapping/table_schema.h"

// Every table of the two databases. The lists and the schemas in them link without the rest of the game, so
// the content build creates its files from the very descriptions that the game reads them with.

const std::vector<const TableSchema*>& MasterTables();
const std::vector<const TableSchema*>& UserTables();
