// A short, complete song source and a scratch folder, shared by the renderer's tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace songs::testing {

/// Two sections of one bar each at the given tempo: every kind of line the format has.
inline std::string ShortSong(const std::string& bpm = "120", const std::string& leadIn = "0.25") {
  return "id 0123456789abcdef0123456789abcdef\n"
         "title Test Pattern\n"
         "artist Nobody\n"
         "genre electronic\n"
         "bpm " +
         bpm +
         "\n"
         "key D dorian\n"
         "lead-in " +
         leadIn +
         "\n"
         "tail 1\n"
         "swing 0.1\n"
         "voice drums program=0\n"
         "voice bass program=38 octave=2\n"
         "voice lead program=81 octave=5 level=0.5\n"
         "progression home 1 4:2 5:2  # a comment\n"
         "drums beat\n"
         "  kick  x...x...x...x...\n"
         "  hat   ..o. ..o. ..o. ..o.\n"
         "bass line 1.5.8-..\n"
         "comp hit x---\n"
         "melody tune 1:4 3:4 r:4 5:4\n"
         "section intro bars=1 energy=0.2 chords=home comp=hit\n"
         "section drop kind=chorus bars=1 energy=0.9 chords=home drums=beat bass=line lead=tune\n"
         "form intro drop\n";
}

class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test processes running at the same time out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("kordo-songs-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
  }
  // Runs after a failed assertion too, so scratch files do not pile up.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path Write(const std::string& name, const std::string& text) {
    // Binary mode keeps the line ends as given, and the temporary stream is closed before the path
    // is returned.
    std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path dir_;
};

}  // namespace songs::testing
