// The translators' collection: what one request records, how merging and saving behave, and
// that a file it cannot read is kept aside rather than overwritten.
#include "services/localisation/localisation_source_database.h"

#include <gtest/gtest.h>

#include "core/data_folders_fixture.h"
#include "core/tools/system_time.h"
#include "engine/records/json.h"
#include "platform/files/file_system.h"
#include "support/world_fixture.h"

namespace Zentri::Localisation {
namespace {

using kordo::testing::DataFolders;
using kordo::testing::LogCapture;

// Each test begins with the clock fixed at 2026-03-14 09:26:53, so the lastSeen stamps can be
// compared as exact text. The set time is shared by the whole program, which is why TearDown
// resets it.
class SourceDatabase : public ::testing::Test {
 protected:
  void SetUp() override { SetNow(2026, 3, 14, 9, 26, 53); }
  void TearDown() override { Tools::SystemTime::ResetDateTime(); }
  static void SetNow(int year, int month, int day, int hour, int minute, int second) {
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2. The
    // -1 leaves it to mktime to work out whether daylight saving applies.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    Tools::SystemTime::SetDateTime(std::chrono::system_clock::from_time_t(std::mktime(&t)));
  }

  LocalisationSourceDatabase db;
  LogCapture log;
  DataFolders folders;
};

TEST_F(SourceDatabase, OneEntryPerKeyWithEveryPlaceItWasAskedFrom) {
  db.InsertEntry("PLAY", "Play", "Menu/Home/Play", "");
  db.InsertEntry("AGAIN", "Again", "Menu/Results", "");
  db.InsertEntry("PLAY", "Play", "Menu/Classes/Play", "Starts a class");
  // Moving the clock shows that a repeated request from a known place adds no location but still
  // renews lastSeen.
  SetNow(2026, 3, 14, 10, 0, 0);
  db.InsertEntry("PLAY", "Play", "Menu/Home/Play", "Another note");

  ASSERT_EQ(db.localisations.size(), 2u);
  EXPECT_EQ(db.localisations[0].key, "AGAIN") << "kept sorted by key";
  const auto& play = db.localisations[1];
  EXPECT_EQ(play.locations, (std::vector<std::string>{"Menu/Home/Play", "Menu/Classes/Play"}));
  // The first request for PLAY came with an empty comment, which does not count as given; "Another
  // note" arrives too late.
  EXPECT_EQ(play.comment, "Starts a class") << "the first comment given wins";
  EXPECT_EQ(play.lastSeen, "2026-03-14 10:00:00Z");
  EXPECT_TRUE(db.IsDirty);
}

TEST_F(SourceDatabase, ANewEnglishTextReplacesTheOldWithAWarning) {
  db.InsertEntry("QUIT", "Quit class", "Pause", "");
  db.InsertEntry("QUIT", "Quit survival", "Pause", "");
  ASSERT_EQ(db.localisations.size(), 1u);
  // The key decides identity, so a different text updates the one entry instead of adding a
  // second.
  EXPECT_EQ(db.localisations[0].original, "Quit survival");
  EXPECT_TRUE(
      log.Contains("Localisation for QUIT has been changed from Quit class to Quit survival"));
}

TEST_F(SourceDatabase, AnEmptyPlaceIsKeptOnlyOnTheFirstRequest) {
  db.InsertEntry("OK", "OK", "", "");
  db.InsertEntry("OK", "OK", "", "");
  // The list holds one empty string and is not itself empty: a new entry takes its place as given,
  // and the second request adds nothing.
  EXPECT_EQ(db.localisations[0].locations, std::vector<std::string>{""});
}

TEST_F(SourceDatabase, MergingTakesEveryPlaceOfEveryEntryAsSeenNow) {
  LocalisationSourceDatabase other;
  other.localisations.push_back({"BACK", "", "Back", "0001-01-01 00:00:00Z", {"A", "B"}});
  other.localisations.push_back({"LOST", "", "Lost", "0001-01-01 00:00:00Z", {}});
  // An entry comes over by way of its places. BACK brings A and B and is stamped with the present
  // time instead of its old one, while LOST has no place to bring it in. Merging from null changes
  // nothing.
  db.MergeFromDatabase(&other);
  db.MergeFromDatabase(nullptr);
  ASSERT_EQ(db.localisations.size(), 1u) << "an entry without places is not taken over";
  EXPECT_EQ(db.localisations[0].locations, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(db.localisations[0].lastSeen, "2026-03-14 09:26:53Z");
}

TEST_F(SourceDatabase, SavesOneMarkedLineOnlyWhenSomethingWasRecorded) {
  const auto path = folders.writable / "source.json";
  db.SaveToFile(path);
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing recorded, nothing written";

  db.InsertEntry("YES", "Yes", "Popup", "");
  db.SaveToFile(path);
  EXPECT_FALSE(db.IsDirty);
  const auto text = platform::ReadFile(path);
  ASSERT_TRUE(text);
  // The first three bytes are the UTF-8 byte order mark, and the JSON follows directly on a single
  // line.
  EXPECT_TRUE(text->starts_with("\xEF\xBB\xBF{\"localisations\":[{\"key\":\"YES\""));
  EXPECT_EQ(text->find('\n'), std::string::npos);

  const auto back = LocalisationSourceDatabase::LoadFromFile(path);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->localisations.size(), 1u);
  EXPECT_EQ(back->localisations[0].original, "Yes");
  // A freshly loaded collection counts as unchanged, so saving it straight away would write
  // nothing.
  EXPECT_FALSE(back->IsDirty);
}

TEST_F(SourceDatabase, AFileThatDoesNotParseIsSetAsideNotOverwritten) {
  const auto path = folders.writable / "source.json";
  // A missing file gives no collection at all, whereas the unreadable one below gives an empty
  // collection that can be used.
  EXPECT_FALSE(LocalisationSourceDatabase::LoadFromFile(path)) << "no file, no collection";
  ASSERT_TRUE(platform::WriteFileAtomic(path, "{\"localisations\": [half a file"));
  auto loaded = LocalisationSourceDatabase::LoadFromFile(path);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->localisations.empty());
  auto aside = path;
  // The suffix is appended to the whole name, giving source.json.broken.
  aside += ".broken";
  const auto kept = platform::ReadFile(aside);
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, "{\"localisations\": [half a file");

  loaded->InsertEntry("NEW", "New", "Here", "");
  loaded->SaveToFile(path);
  EXPECT_TRUE(platform::ReadFile(aside)) << "the next save leaves the old file alone";
  // Loading from a string has no failure result: text that does not parse simply yields an empty
  // collection.
  EXPECT_EQ(LocalisationSourceDatabase::LoadFromString("nonsense").localisations.size(), 0u);
}

}  // namespace
}  // namespace Zentri::Localisation
