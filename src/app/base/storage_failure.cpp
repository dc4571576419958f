#include "app/base/storage_failure.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include "platform/files.h"

bool IsStorageFailure(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const files::WriteFailure&) {
    return true;
  } catch (const SQLite::Exception& failure) {
    switch (failure.getErrorCode() & 0xff) {
      case SQLITE_FULL:
      case SQLITE_IOERR:
      case SQLITE_READONLY:
      case SQLITE_CANTOPEN:
      case SQLITE_PERM:
        return true;
      default:
        return false;
    }
  } catch (...) {
    return false;
  }
}
