// A world with the game's data folders in a temporary folder, the audio tool runners pointing
// at the real programs, and small real sound files made by the converter for each test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "core/data_folders_fixture.h"
#include "music/tools/ffmpeg_queue.h"
#include "music/tools/ffprobe_queue.h"
#include "music/tools/madmom_process.h"
#include "music/tools/vamp_process.h"
#include "platform/files/file_system.h"
#include "platform/process/process.h"
#include "support/world_fixture.h"

namespace kordo::testing {

class AudioTools : public WorldTest {
 protected:
  AudioTools() {
    *Zentri::MadmomProcess::BinaryPath = std::string(KORDO_BIN_DIR) + "/kordo-beats";
    *Zentri::VampProcess::defaultToolPath = std::string(KORDO_BIN_DIR) + "/kordo-vamp";
  }

  /// Frames until `done` holds; fails after some seconds of real time.
  void StepUntil(const std::function<bool()>& done, double seconds = 30) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), until) << "the tool did not finish in time";
      Step();
    }
  }

  /// Made by the converter from its own signal generator: `expression` of t in seconds.
  std::filesystem::path MakeSound(const std::string& name, double seconds,
                                  const std::string& expression = "0.5*sin(2*PI*440*t)") {
    const auto path = folders.temp / name;
    auto made = platform::Process::Start(
        {.arguments = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                       "aevalsrc=" + expression + ":s=44100:d=" + std::to_string(seconds),
                       "file:" + path.string()}});
    EXPECT_TRUE(made) << made.ErrorMessage();
    if (made) {
      made->Wait();
      EXPECT_EQ(made->ExitCode(), 0) << "could not make " << path;
    }
    return path;
  }

  /// A metronome at 120 beats a minute with an accent on each first beat of four.
  std::filesystem::path MakeClicks(const std::string& name, double seconds) {
    return MakeSound(name, seconds,
                     "(0.3+0.6*lt(mod(t\\,2)\\,0.5))*sin(2*PI*1200*t)*exp(-40*mod(t\\,0.5))");
  }

  /// A program that runs `script` in the shell, for tools that misbehave.
  std::string Script(const std::string& name, const std::string& script) {
    const auto path = folders.temp / name;
    DataFolders::Write(path, "#!/bin/sh\n" + script + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path.string();
  }

  DataFolders folders;
  engine::GameObject& tools = world.CreateObject("AudioTools");
};

}  // namespace kordo::testing
