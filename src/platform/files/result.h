// The outcome of an operation that can fail for reasons outside the program (a missing file, a
// full disk, a program that will not start): a value, or a sentence that says what went wrong.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

namespace platform {

/// What went wrong, as a sentence fit for the log, naming the path or program involved.
struct Error {
  std::string message;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  /// Only when Ok().
  T& Value() & { return std::get<0>(state_); }
  const T& Value() const& { return std::get<0>(state_); }
  T&& Value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }
  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }

  T ValueOr(T fallback) const& { return Ok() ? Value() : std::move(fallback); }

  /// Empty when Ok().
  const std::string& ErrorMessage() const {
    static const std::string kNone;
    return Ok() ? kNone : std::get<1>(state_).message;
  }

 private:
  std::variant<T, Error> state_;
};

/// Success carries nothing; failure carries the sentence.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error.message)), failed_(true) {}

  bool Ok() const { return !failed_; }
  explicit operator bool() const { return Ok(); }
  const std::string& ErrorMessage() const { return error_; }

 private:
  std::string error_;
  bool failed_ = false;
};

using Status = Result<void>;

/// "<what>: <the system's reason>", e.g. "Could not open /data/a.json: No such file or directory".
inline Error SystemError(std::string_view what, int errorNumber) {
  std::string message(what);
  message += ": ";
  message += std::generic_category().message(errorNumber);
  return Error{std::move(message)};
}

}  // namespace platform
