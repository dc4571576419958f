#pragma once

#include <unistd.h>

#include <utility>

// Owns an open file or socket of the operating system. A negative number, as a failed call returns it, is
// none.
class FileDescriptor final {
 public:
  explicit FileDescriptor(int number = -1) : _number(number) {}
  FileDescriptor(FileDescriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  FileDescriptor& operator=(FileDescriptor other) noexcept {
    std::swap(_number, other._number);
    return *this;
  }
  ~FileDescriptor() {
    if (_number >= 0) close(_number);
  }

  int get() const { return _number; }
  explicit operator bool() const { return _number >= 0; }

 private:
  int _number;
};
