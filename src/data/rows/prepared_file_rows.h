#pragma once

#include <string>

struct TableSchema;

// A file of the save that a change wrote anew beside the current one, to take its place once the change has
// committed. The row commits with the change, so a start puts in place the prepared file that it names, and
// deletes any other as left over from a change that never landed.
struct TblPreparedFile {
  static const TableSchema& schema();

  std::string file_name;  // The current file's name in the save's folder.
  int generation = 0;     // Of the last prepared file whose change committed; each change counts one on.
};
