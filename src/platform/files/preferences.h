// Small named values that outlive a run of the game ("Quality" and the like), kept in one JSON
// file in a folder given at start. A value read with the wrong type, or never stored, gives the
// caller's default.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/result.h"

namespace platform {

class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  struct Options {
    /// Write the file at once on every change; otherwise only on Save.
    bool saveOnChange = true;
  };

  /// Reads `folder`/preferences.json when there is one. A file that cannot be read as
  /// preferences is moved aside (".broken"), logged, and the preferences start empty.
  explicit Preferences(std::filesystem::path folder);
  Preferences(std::filesystem::path folder, Options options);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool Has(std::string_view name) const;
  int GetInt(std::string_view name, int fallback = 0) const;
  /// A stored int reads as a float too.
  float GetFloat(std::string_view name, float fallback = 0) const;
  std::string GetString(std::string_view name, std::string_view fallback = {}) const;

  /// A failed write is logged and kept pending for the next change or Save.
  void SetInt(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetString(std::string_view name, std::string_view value);
  void Remove(std::string_view name);

  /// Writes the file atomically when something changed since the last write.
  Status Save();

 private:
  struct Values;
  void Changed();

  std::filesystem::path path_;
  Options options_;
  std::unique_ptr<Values> values_;
  bool dirty_ = false;
};

}  // namespace platform
