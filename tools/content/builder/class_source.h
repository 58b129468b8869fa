// The text sources of the classes and their trainers. A class file is one key and its value a
// line ("name First Steps", "song iron_morning", ...); '#' starts a comment line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/workouts/workout_playlist.h"

namespace builder {

struct Trainer {
  std::string name;
  std::string voice;  // the speech voice of their introductions: "slt", "kal", "awb" or "rms"
};

struct ClassSource {
  std::string name;
  std::string trainer;
  Zentri::WorkoutDefinition::WorkoutStyle style =
      Zentri::WorkoutDefinition::WorkoutStyle::Undefined;
  std::string package;  // "KordoMainPackage", "DLCPack_1", ...
  std::string leaderboard;
  bool squats = true;
  int peakTier = 2;
  bool dense = false;
  std::string intro;               // what the trainer says before the first song
  std::vector<std::string> songs;  // song file stems, in playing order; one may repeat
  std::string source;              // the file it came from, for messages
};

/// Raises `std::runtime_error` naming the file and line for an unknown key, a missing name,
/// trainer, package, leaderboard, introduction or song, and a value that does not read.
ClassSource ParseClassSource(const std::string& text, const std::string& source);

/// "trainer VOICE Full Name" lines.
std::vector<Trainer> ParseTrainers(const std::string& text, const std::string& source);

/// Every "*.class" file of `folder`, sorted by file name, and the trainers of "trainers.txt";
/// raises when a class names a trainer that is not listed or two classes share a name or a
/// leaderboard id.
struct ClassLibrary {
  std::vector<Trainer> trainers;
  std::vector<ClassSource> classes;
  const Trainer& TrainerOf(const ClassSource& source) const;
};
ClassLibrary ReadClassLibrary(const std::filesystem::path& folder);

std::string ReadText(const std::filesystem::path& path);

}  // namespace builder
