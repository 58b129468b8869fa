// The page database's own failures: a file that is no archive, a page of the wrong kind, a file
// in the way, a write lock held too long, or a damaged structure. Failures of the file system
// itself reach the caller as `std::runtime_error` with the platform's sentence.
#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Tabrix::IO {

class TovrelException : public std::runtime_error {
 public:
  explicit TovrelException(const std::string& message) : std::runtime_error(message) {}
  /// `format` holds "{0}" where `argument` goes.
  template <class T>
  TovrelException(fmt::format_string<const T&> format, const T& argument)
      : std::runtime_error(fmt::format(format, argument)) {}
};

}  // namespace Tabrix::IO
