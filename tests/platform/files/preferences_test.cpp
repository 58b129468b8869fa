/*
 * Tests Preferences, typed values kept in memory and stored as preferences.json in a given folder.
 * Persistence is checked by opening a second object on the same folder, which can know only what
 * reached the file. The other cases are wrong types, saving by hand, a damaged file and a failed
 * write; the last two are observed through a log hook.
 */
#include "platform/files/preferences.h"

#include <gtest/gtest.h>

#include "platform/files/file_system.h"
#include "platform/log/log.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using kordo::testing::TempFolder;

// Counts what the log says while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The hook holds a pointer to this object, so the destructor must remove it, or later log
    // lines would be added to a vector that is gone.
    id_ = Log::AddHook([this](LogType type, std::string_view message, std::string_view) {
      lines.push_back({type, std::string(message)});
    });
  }
  ~LogCapture() { Log::RemoveHook(id_); }
  int Count(LogType type) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const auto& line) { return line.first == type; }));
  }
  bool Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
      return line.second.find(text) != std::string::npos;
    });
  }
  std::vector<std::pair<LogType, std::string>> lines;

 private:
  Log::HookId id_;
};

TEST(PreferencesTest, ValuesOutliveTheRunWithTheirTypes) {
  TempFolder folder;
  {
    // The scope ends this object before the file is read and opened again.
    Preferences preferences(folder.Path());
    preferences.SetInt("Quality", 2);
    preferences.SetFloat("Volume", 0.05f);
    preferences.SetString("PlaylistConversion", "done ✓");
    preferences.SetInt("Gone", 1);
    preferences.Remove("Gone");
  }
  auto text = *ReadFile(folder / "preferences.json");
  // The comma belongs to the search: 0.05f widened to a double prints as 0.05000000074505806,
  // which would match "0.05" alone. It also needs another entry after Volume in the file.
  EXPECT_NE(text.find("0.05,"), std::string::npos) << "floats in their shortest form: " << text;

  Preferences again(folder.Path());
  EXPECT_EQ(again.GetInt("Quality"), 2);
  EXPECT_EQ(again.GetFloat("Volume"), 0.05f);
  EXPECT_EQ(again.GetString("PlaylistConversion"), "done ✓");
  EXPECT_FALSE(again.Has("Gone"));
}

TEST(PreferencesTest, MissingOrMistypedValuesGiveTheDefault) {
  TempFolder folder;
  Preferences preferences(folder.Path());
  preferences.SetInt("Quality", 3);
  preferences.SetFloat("Volume", 0.5f);
  preferences.SetString("Name", "x");
  EXPECT_EQ(preferences.GetInt("Absent", 7), 7);
  // A float is not cut to an int: 0.5 gives the default 7, not 0. The other way round works, as
  // the Quality check below shows.
  EXPECT_EQ(preferences.GetInt("Volume", 7), 7);
  EXPECT_EQ(preferences.GetInt("Name", 7), 7);
  EXPECT_EQ(preferences.GetFloat("Quality", 1.5f), 3.0f) << "an int reads as a float";
  EXPECT_EQ(preferences.GetFloat("Name", 1.5f), 1.5f);
  EXPECT_EQ(preferences.GetString("Quality", "none"), "none");
}

TEST(PreferencesTest, WithoutSaveOnChangeNothingIsWrittenUntilSave) {
  TempFolder folder;
  Preferences preferences(folder.Path(), {.saveOnChange = false});
  preferences.SetInt("Quality", 1);
  EXPECT_FALSE(Exists(folder / "preferences.json"));
  ASSERT_TRUE(preferences.Save());
  EXPECT_EQ(Preferences(folder.Path()).GetInt("Quality"), 1);
}

TEST(PreferencesTest, AnUnreadableFileIsKeptAsideAndTheGameStartsWithout) {
  // Three kinds of damage: JSON cut off before its end, valid JSON that is a list and not an
  // object, and bytes that are not UTF-8.
  for (std::string broken : {"{\"Quality\": 2", "[1, 2]", "\xff\xfe"}) {
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomic(folder / "preferences.json", broken));
    // In place before the preferences are opened, so that a warning given while loading is
    // counted.
    LogCapture log;
    Preferences preferences(folder.Path());
    EXPECT_EQ(preferences.GetInt("Quality", -1), -1);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_EQ(*ReadFile(folder / "preferences.json.broken"), broken);
    // The damaged file must not block later saves: a new value is written and read back by a fresh
    // object.
    preferences.SetInt("Quality", 4);
    EXPECT_EQ(Preferences(folder.Path()).GetInt("Quality"), 4);
  }
}

TEST(PreferencesTest, AFailedWriteIsLoggedAndRetried) {
  TempFolder folder;
  // This folder is not created yet, which makes the save on change fail.
  auto inner = folder / "later";
  Preferences preferences(inner);
  LogCapture log;
  preferences.SetInt("Quality", 5);
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_TRUE(log.Contains("Could not save the preferences"));
  ASSERT_TRUE(CreateFolders(inner));
  // The failed value stayed in memory and marked as unsaved, so Save writes it although nothing
  // was set since.
  ASSERT_TRUE(preferences.Save()) << "still pending";
  EXPECT_EQ(Preferences(inner).GetInt("Quality"), 5);
}

}  // namespace
}  // namespace platform
