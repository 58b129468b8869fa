/*
 * Checks how a home folder's settings file is created, read and refused, how single named options
 * are laid over settings, and how a tool's name becomes the program to run. The file cases share a
 * fixture whose temporary home starts without a settings file, so the first load has to write one.
 * The option cases start from settings built in memory.
 */
#include "app/settings.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/data_folders_fixture.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace kordo {
namespace {

using testing::DataFolders;

class SettingsFile : public ::testing::Test {
 protected:
  testing::TempFolder home;
  std::filesystem::path File() const { return home.Path() / kSettingsFile; }
  std::string error;
};

TEST_F(SettingsFile, AHomeWithoutOneGetsTheEmptyDefaultsReadableByItsOwnerOnly) {
  const auto settings = LoadSettings(home.Path(), error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->analyticsEndpoint, "");
  EXPECT_EQ(settings->analyticsApiKey, "");
  const auto text = DataFolders::Read(File());
  EXPECT_NE(text.find("\"analyticsApiKey\": \"\""), std::string::npos) << text;
  // The mask drops the file type bits and leaves the permissions: 0600 is read and write for the
  // owner and nothing for group or others.
  struct stat info{};
  ASSERT_EQ(::stat(File().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);
}

TEST_F(SettingsFile, StoredValuesAreReadAndBadFilesAreRefusedUntouched) {
  testing::LogCapture log;
  // An unknown key is reported in the log but does not stop the load, and the known key beside it
  // still counts.
  DataFolders::Write(File(), R"({"newsEndpoint": "http://news.test/api", "colour": "red"})");
  auto settings = LoadSettings(home.Path(), error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->newsEndpoint, "http://news.test/api");
  EXPECT_TRUE(log.Contains("'colour' is not a setting"));

  const struct {
    const char* text;
    const char* reason;
  } bad[] = {
      {"{\"newsEndpoint\": ", "is not a JSON object"},
      {"[\"newsEndpoint\"]", "is not a JSON object"},
      {R"({"analyticsApiKey": 42})", "'analyticsApiKey' must be a text"},
  };
  for (const auto& b : bad) {
    DataFolders::Write(File(), b.text);
    // Cleared on each round, so that a reason left by the case before cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(LoadSettings(home.Path(), error)) << b.text;
    EXPECT_NE(error.find(b.reason), std::string::npos) << error;
    EXPECT_EQ(DataFolders::Read(File()), b.text);
  }
}

TEST(SetOptions, SettingsTakeValuesAndSwitchesAreTrueOrFalse) {
  // An option without a value is std::nullopt, which is not the same as an empty text: an empty
  // endpoint is accepted and a missing one refused, while a bare switch means true.
  const struct {
    SetOption set;
    bool accepted;
    std::vector<std::string> switches;
    std::string analyticsEndpoint;
  } cases[] = {
      {{"analyticsEndpoint", "https://a.test"}, true, {}, "https://a.test"},
      {{"analyticsEndpoint", ""}, true, {}, ""},
      {{"analyticsEndpoint", std::nullopt}, false, {}, "from file"},
      {{"workoutEditor", std::nullopt}, true, {"workoutEditor"}, "from file"},
      {{"workoutEditor", "true"}, true, {"workoutEditor"}, "from file"},
      {{"workoutEditor", "false"}, true, {}, "from file"},
      {{"workoutEditor", "yes"}, false, {}, "from file"},
      {{"nonsense", "1"}, false, {}, "from file"},
      {{"robot", "RoboTaskPlayWorkouts"}, true, {}, "from file"},
      {{"robot", "RoboTaskDance"}, false, {}, "from file"},
  };
  for (const auto& c : cases) {
    Settings settings;
    // A marker value: it is still there after options that concern something else.
    settings.analyticsEndpoint = "from file";
    std::vector<std::string> switches;
    std::string error;
    EXPECT_EQ(ApplySets({c.set}, settings, switches, error), c.accepted) << c.set.name;
    EXPECT_EQ(error.empty(), c.accepted) << error;
    EXPECT_EQ(switches, c.switches) << c.set.name;
    if (c.accepted) EXPECT_EQ(settings.analyticsEndpoint, c.analyticsEndpoint) << c.set.name;
  }
}

TEST_F(SettingsFile, TheAudioToolsDefaultToTheirProgramsAndABareNameIsFoundBesideTheGame) {
  const auto settings = LoadSettings(home.Path(), error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->converterPath, "ffmpeg");
  EXPECT_EQ(settings->beatTrackerPath, "kordo-beats");
  EXPECT_EQ(settings->vampHostPath, "kordo-vamp");

  const auto bin = home.Path() / "bin";
  DataFolders::Write(bin / "kordo-beats", "#!/bin/sh\n");
  // A bare name becomes a full path when the file exists in the folder; a name with a slash,
  // absolute or relative, comes back as it is.
  EXPECT_EQ(ToolProgram("kordo-beats", bin), (bin / "kordo-beats").string());
  EXPECT_EQ(ToolProgram("ffmpeg", bin), "ffmpeg");  // not there: the PATH's
  EXPECT_EQ(ToolProgram("/opt/tracker/track", bin), "/opt/tracker/track");
  EXPECT_EQ(ToolProgram("tools/track", bin), "tools/track");
}

}  // namespace
}  // namespace kordo
