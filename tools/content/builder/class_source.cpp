/*
 * Reads the text sources of classes and trainers into plain structures and stops at the first
 * mistake with an exception that names the source. One line reader splits the text into keys and
 * values for both parsers and hands them a `fail` callback that knows the line number. The library
 * reader loads the trainers first, then parses the class files and checks each against the
 * trainers and the classes before it.
 */
#include "class_source.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace builder {
namespace {

using Zentri::WorkoutDefinition::WorkoutStyle;

struct Line {
  std::string key;
  std::string value;
};

// Carriage returns count as blanks, so files with Windows line endings read the same.
std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// Calls `handle(key, value, fail)` for every line that is neither blank nor a comment.
template <typename Handle>
void ForEachLine(const std::string& text, const std::string& source, Handle handle) {
  std::istringstream in(text);
  std::string raw;
  // Blank and comment lines are counted too, so the number in a message matches the text editor's.
  // A '#' later in a line belongs to the value.
  for (int number = 1; std::getline(in, raw); ++number) {
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    size_t gap = line.find_first_of(" \t");
    // "name First Steps" gives the key "name" and the value "First Steps". With no gap the key is
    // the whole line and the value is empty, which each handler must deal with.
    std::string key = line.substr(0, gap);
    std::string value = gap == std::string::npos ? "" : Trim(line.substr(gap));
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(source + ":" + std::to_string(number) + ": " + why);
    };
    handle(key, value, fail);
  }
}

WorkoutStyle ParseStyle(const std::string& value, const auto& fail) {
  static const std::pair<const char*, WorkoutStyle> kStyles[] = {
      {"speed", WorkoutStyle::Speed},         {"power", WorkoutStyle::Power},
      {"endurance", WorkoutStyle::Endurance}, {"super-endurance", WorkoutStyle::SuperEndurance},
      {"beginner", WorkoutStyle::Beginner},
  };
  for (const auto& [name, style] : kStyles) {
    if (value == name) return style;
  }
  // `fail` throws, so the return below only satisfies the function's type. A `fail` that returned
  // would let an undefined style through.
  fail("unknown style \"" + value + "\"");
  return WorkoutStyle::Undefined;
}

bool ParseYesNo(const std::string& value, const auto& fail) {
  if (value == "yes") return true;
  if (value != "no") fail("expected yes or no, not \"" + value + "\"");
  return false;
}

}  // namespace

// A repeated key replaces the earlier value, except that `intro` lines are joined with a space and
// `song` lines add up in playing order. Keys left out keep the defaults of `ClassSource`.
ClassSource ParseClassSource(const std::string& text, const std::string& source) {
  ClassSource result;
  result.source = source;
  ForEachLine(text, source, [&](const std::string& key, const std::string& value, auto fail) {
    if (value.empty()) fail("\"" + key + "\" needs a value");
    if (key == "name")
      result.name = value;
    else if (key == "trainer")
      result.trainer = value;
    else if (key == "style")
      result.style = ParseStyle(value, fail);
    else if (key == "package")
      result.package = value;
    else if (key == "leaderboard")
      result.leaderboard = value;
    else if (key == "squats")
      result.squats = ParseYesNo(value, fail);
    else if (key == "dense")
      result.dense = ParseYesNo(value, fail);
    else if (key == "intro")
      result.intro += (result.intro.empty() ? "" : " ") + value;
    else if (key == "song")
      result.songs.push_back(value);
    else if (key == "peak") {
      // The length is tested first, so "12" is refused and `value[0]` exists. The digit then
      // becomes a number: '2' - '0' is 2.
      if (value.size() != 1 || value[0] < '1' || value[0] > '3') fail("peak is 1, 2 or 3");
      result.peakTier = value[0] - '0';
    } else {
      fail("unknown key \"" + key + "\"");
    }
  });
  // A missing key has no line to point at, so these messages name only the source.
  auto require = [&](const std::string& value, const char* what) {
    if (value.empty()) throw std::runtime_error(source + ": the class has no " + what);
  };
  require(result.name, "name");
  require(result.trainer, "trainer");
  require(result.package, "package");
  require(result.leaderboard, "leaderboard");
  require(result.intro, "intro");
  if (result.songs.empty()) throw std::runtime_error(source + ": the class has no song");
  return result;
}

std::vector<Trainer> ParseTrainers(const std::string& text, const std::string& source) {
  std::vector<Trainer> trainers;
  ForEachLine(text, source, [&](const std::string& key, const std::string& value, auto fail) {
    if (key != "trainer") fail("expected \"trainer VOICE Name\"");
    // The voice is the first word and the name is all the rest, so names may contain spaces.
    size_t gap = value.find(' ');
    if (gap == std::string::npos) fail("a trainer needs a voice and a name");
    trainers.push_back({Trim(value.substr(gap)), value.substr(0, gap)});
  });
  return trainers;
}

// The name must match exactly, capitals included. The reference points into `trainers` and is
// valid only until that vector changes or goes away.
const Trainer& ClassLibrary::TrainerOf(const ClassSource& source) const {
  for (const Trainer& trainer : trainers) {
    if (trainer.name == source.trainer) return trainer;
  }
  throw std::runtime_error(source.source + ": no trainer \"" + source.trainer + "\"");
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  std::stringstream text;
  // An empty file sets the fail bit on `text`, but `str()` still returns an empty string, so it is
  // not an error here.
  text << in.rdbuf();
  return text.str();
}

ClassLibrary ReadClassLibrary(const std::filesystem::path& folder) {
  ClassLibrary library;
  library.trainers = ParseTrainers(ReadText(folder / "trainers.txt"), "trainers.txt");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".class") files.push_back(entry.path());
  }
  // A directory is listed in no guaranteed order. Sorting makes the class order, and which of two
  // duplicates is reported, the same on each run.
  std::sort(files.begin(), files.end());
  std::set<std::string> names;
  std::set<std::string> boards;
  for (const auto& file : files) {
    ClassSource source = ParseClassSource(ReadText(file), file.filename().string());
    // Called only for its exception: a class with an unlisted trainer stops the whole read. The
    // trainers must therefore be loaded before this loop.
    library.TrainerOf(source);
    // `insert` reports false in `second` when the value was already there.
    if (!names.insert(source.name).second || !boards.insert(source.leaderboard).second) {
      throw std::runtime_error(source.source + ": another class has this name or leaderboard");
    }
    library.classes.push_back(std::move(source));
  }
  return library;
}

}  // namespace builder
