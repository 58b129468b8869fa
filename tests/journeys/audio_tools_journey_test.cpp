// The outside audio tools as the game has them: the runners in its main scene, with the programs
// its settings name (the stand-ins beside it), on a song of the player's own; and a tool still
// running when the game closes ends with it.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/registry/global.h"
#include "journeys/journey_fixture.h"
#include "music/beats/beat_structure_madmom.h"
#include "music/tools/ffmpeg_queue.h"
#include "music/tools/madmom_process.h"
#include "music/tools/vamp_process.h"
#include "platform/files/file_system.h"
#include "platform/process/process.h"

namespace kordo::testing {
namespace {

// Looked up by object name because the type alone cannot tell the two VampProcess runners apart,
// one for energies and one for segments. It gives null when no object has that name, so callers
// assert the pointer first.
template <class T>
T* Runner(engine::World& world, const std::string& name) {
  auto* object = world.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

class AudioToolsJourney : public Journey {
 protected:
  /// Four bars a metronome at 120 would play, accented on each first beat, as an MP3.
  std::filesystem::path MakeSong(const std::string& name) {
    const auto path = home / name;
    // The beat repeats every 0.5 s, and its amplitude is 0.9 in the first half second of every two
    // and 0.3 otherwise. Sixteen seconds are thus 32 beats, or eight bars of four. The commas are
    // escaped because ffmpeg's filter syntax would otherwise split the expression at them.
    auto made = platform::Process::Start(
        {.arguments = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                       "aevalsrc=(0.3+0.6*lt(mod(t\\,2)\\,0.5))*sin(2*PI*1200*t)*"
                       "exp(-40*mod(t\\,0.5)):s=44100:d=16",
                       "file:" + path.string()}});
    // EXPECT, not ASSERT: gtest's fatal assertions need a function that returns void.
    EXPECT_TRUE(made) << made.ErrorMessage();
    if (made) made->Wait();
    return path;
  }
};

TEST_F(AudioToolsJourney, APlayersSongIsConvertedAndAnalysedByTheToolsOfTheSettings) {
  ASSERT_TRUE(player->UntilState("GameStateMenu"));
  auto* converter = Zentri::Global::Get<Zentri::FFmpegQueue>();
  auto* tracker = Runner<Zentri::MadmomProcess>(World(), "MadmomProcess");
  auto* energies = Runner<Zentri::VampProcess>(World(), "VampProcessEnergies");
  auto* segments = Runner<Zentri::VampProcess>(World(), "VampProcessSegments");
  ASSERT_TRUE(converter && tracker && energies && segments);

  const auto song = MakeSong("Señor \"Blue\" - 120 bpm.mp3");
  const auto wav = (home / "data" / "TrackData" / "senor.wav").string();
  std::unique_ptr<Zentri::BeatStructureMadmom> structure;
  std::string error;
  // The analysis starts inside the conversion's callback because it reads the WAV the conversion
  // writes. The callback captures locals by reference, so the test has to stay in scope until it
  // has run. A failed ASSERT in it leaves only the lambda; the structure stays null and the wait
  // below then runs out.
  converter->Queue(
      std::make_shared<Zentri::FFmpegJobConvert>(song.string(), wav, [&](Zentri::FFmpegJob& job) {
        ASSERT_TRUE(job._succeeded) << job._message;
        structure = std::make_unique<Zentri::BeatStructureMadmom>(
            Zentri::SongToAnalyse{
                .filePath = wav, .sourceFileName = song.filename().string(), .lengthSeconds = 16},
            *tracker, *segments, *energies, [&error](const std::string& e) { error = e; });
        structure->Build();
      }));
  // Either outcome ends the wait, and the error is checked before the structure is dereferenced.
  ASSERT_TRUE(Until([&] { return !error.empty() || (structure && structure->IsBuilt()); }, 20));
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_NEAR(structure->AverageBpm, 120, 1);
  EXPECT_EQ(structure->_barList._bars.size(), 8u);
}

TEST_F(AudioToolsJourney, AToolStillRunningWhenTheGameClosesEndsWithIt) {
  ASSERT_TRUE(player->UntilState("GameStateMenu"));
  auto* host = Runner<Zentri::VampProcess>(World(), "VampProcessEnergies");
  ASSERT_TRUE(host);
  const auto pidFile = home / "pid";
  const auto script = home / "slow-host";
  // The shell writes its own process id and then becomes the sleep through exec, so the id in the
  // file is that of the running tool.
  ASSERT_TRUE(platform::WriteFileAtomic(
      script, "#!/bin/sh\necho $$ > '" + pidFile.string() + "'\nexec sleep 60\n"));
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  host->vampToolPath = script.string();
  host->Apply(Zentri::kEnergyPlugin, MakeSong("song.mp3"), {}, nullptr, nullptr);
  // A real clock, since the child process does not run on the game's virtual time. The newline
  // comes after the digits, so seeing it means the whole number can be read.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (platform::ReadFile(pidFile).ValueOr("").find('\n') == std::string::npos) {
    ASSERT_LT(std::chrono::steady_clock::now(), until);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const int pid = std::stoi(platform::ReadFile(pidFile).ValueOr("0"));
  // Signal 0 delivers nothing and only tests whether the process exists. A killed child that
  // nobody has waited for still exists, so the check after closing also requires it to be reaped.
  ASSERT_EQ(::kill(pid, 0), 0);
  // Closed as its window closes, without another frame.
  player.reset();
  EXPECT_NE(::kill(pid, 0), 0);
}

}  // namespace
}  // namespace kordo::testing
