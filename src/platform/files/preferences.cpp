/*
 * Keeps named values in a JSON object in memory and mirrors it to one file. The constructor loads
 * the file, the getters read memory alone, and the setters and Remove go through Changed, which
 * marks the object dirty and, if the options say so, calls Save. The dirty flag links these steps:
 * Save does nothing without it and clears it after a successful write, and the destructor uses it
 * to write what is still pending.
 */
#include "platform/files/preferences.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace platform {

// The file is small and read once; anything bigger is not ours.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// Defined here so that the header needs no JSON library; the constructors and destructor must stay
// in this file, where the type is complete.
struct Preferences::Values {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
};

Preferences::Preferences(std::filesystem::path folder) : Preferences(std::move(folder), {}) {}

Preferences::Preferences(std::filesystem::path folder, Options options)
    : path_(std::move(folder) / kFileName), options_(options), values_(std::make_unique<Values>()) {
  // A missing file is the normal first run, so nothing is logged.
  if (!Exists(path_)) return;
  auto text = ReadFile(path_, kMaxFileBytes);
  std::string problem = text ? "" : text.ErrorMessage();
  if (text) {
    // With exceptions turned off, bad syntax gives a discarded value that is not an object, so it
    // takes the same path as valid JSON of the wrong shape, such as [1, 2].
    auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (parsed.is_object()) {
      values_->json = std::move(parsed);
      return;
    }
    problem = "it is not a JSON object";
  }
  // Kept for whoever wants to look at it, rather than overwritten by the next change.
  auto aside = path_;
  // += appends to the name itself, giving "preferences.json.broken", where / would start a new
  // path part. A ".broken" file from an earlier run is replaced by the move.
  aside += ".broken";
  auto moved = Rename(path_, aside);
  Log::Warning("The preferences in {} could not be read ({}); starting without them{}",
               path_.string(), problem, moved ? ", the file is kept as " + aside.string() : "");
}

Preferences::~Preferences() {
  // Reached with changes when saveOnChange is off or an earlier write failed. A destructor can
  // return no Status, so a failure is logged.
  if (dirty_) {
    if (auto saved = Save(); !saved) Log::Error("{}", saved.ErrorMessage());
  }
}

bool Preferences::Has(std::string_view name) const {
  return values_->json.contains(name);
}

int Preferences::GetInt(std::string_view name, int fallback) const {
  auto it = values_->json.find(name);
  if (it == values_->json.end() || !it->is_number_integer()) return fallback;
  // Read as 64 bits first, so a stored 3000000000 gives the fallback rather than a wrapped int. A
  // stored 3.0 is not an integer and gives the fallback too.
  auto value = it->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return fallback;
  }
  return static_cast<int>(value);
}

float Preferences::GetFloat(std::string_view name, float fallback) const {
  auto it = values_->json.find(name);
  if (it == values_->json.end() || !it->is_number()) return fallback;
  return it->get<float>();
}

std::string Preferences::GetString(std::string_view name, std::string_view fallback) const {
  auto it = values_->json.find(name);
  if (it == values_->json.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

void Preferences::SetInt(std::string_view name, int value) {
  values_->json[std::string(name)] = value;
  Changed();
}

void Preferences::SetFloat(std::string_view name, float value) {
  // Stored in the float's shortest form (0.05, not 0.05000000074505806), which reads back equal.
  char text[32];
  // to_chars writes no terminating NUL, so the text is copied into a string before strtod reads
  // it.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  values_->json[std::string(name)] = std::strtod(std::string(text, end).c_str(), nullptr);
  Changed();
}

void Preferences::SetString(std::string_view name, std::string_view value) {
  values_->json[std::string(name)] = std::string(value);
  Changed();
}

void Preferences::Remove(std::string_view name) {
  // Removing a name that was not stored causes no write.
  if (values_->json.erase(std::string(name)) > 0) Changed();
}

void Preferences::Changed() {
  // Must come before Save, which returns at once while the flag is clear.
  dirty_ = true;
  if (!options_.saveOnChange) return;
  if (auto saved = Save(); !saved) Log::Error("{}", saved.ErrorMessage());
}

Status Preferences::Save() {
  if (!dirty_) return {};
  // The replace handler swaps bytes that are not UTF-8 for U+FFFD; the default one would throw
  // from here.
  auto text = values_->json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  auto written = WriteFileAtomic(path_, text + "\n");
  if (!written) return Error{"Could not save the preferences: " + written.ErrorMessage()};
  // Cleared after the write has succeeded, so a failed one is tried again at the next change, Save
  // or destruction.
  dirty_ = false;
  return {};
}

}  // namespace platform
