#include "app/base/storage_failure.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <cerrno>
#include <system_error>

#include "engine/core/faults.h"
#include "platform/files.h"

bool IsStorageFailure(const std::exception_ptr& error) {
  if (!error) return false;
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
      // Another program, such as a backup tool, holds a file of the save for longer than the game waits.
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        return true;
      default:
        return false;
    }
  } catch (const std::system_error& failure) {
    // Only the causes that no reading has: a read may fail for want of a permission, and the file is then
    // unreadable, not the disk full.
    const std::error_condition cause = failure.code().default_error_condition();
    for (const int full : {ENOSPC, EDQUOT, EFBIG, EROFS}) {
      if (cause == std::error_condition(full, std::generic_category())) return true;
    }
    return false;
  } catch (const std::nested_exception& outcome) {
    return IsStorageFailure(outcome.nested_ptr());
  } catch (...) {
    return false;
  }
}

void StoreIfPossible(std::string_view what, const std::function<void()>& store) {
  try {
    store();
  } catch (...) {
    if (!IsStorageFailure(std::current_exception())) throw;
    Faults::ReportQuietly(what, std::current_exception());
  }
}
