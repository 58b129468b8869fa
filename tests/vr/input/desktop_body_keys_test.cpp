#include "vr/input/desktop_body_keys.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/data_folders_fixture.h"
#include "platform/files/file_system.h"
#include "services/localisation/string_table.h"

namespace Zentri {
namespace {

// The keys are printed for the player from the packed strings, so every move's name must be in
// the table the build packs, with the same English as `--help` prints, and no key may do two
// things.
TEST(DesktopBodyKeys, EachKeyIsOneMoveNamedInThePackedStrings) {
  auto text = platform::ReadFile(kordo::testing::DataFolders::BuiltStringTable());
  ASSERT_TRUE(text) << text.ErrorMessage();
  auto table = Localisation::LocalisationMasterDatabase::LoadFromAsset(*text);
  ASSERT_TRUE(table) << table.ErrorMessage();
  std::map<std::string, std::string> english;
  for (const auto& entry : table->localeKeys) {
    for (const auto& localised : entry.localeEntries) {
      if (localised.language == "en-EN") english[entry.key] = localised.text;
    }
  }

  ASSERT_EQ(DesktopBodyKeys().size(), 16u);
  std::set<std::string_view> keys;
  for (const auto& key : DesktopBodyKeys()) {
    EXPECT_TRUE(keys.insert(key.key).second) << key.key;
    ASSERT_TRUE(english.contains(std::string(key.stringKey))) << key.stringKey;
    EXPECT_EQ(english[std::string(key.stringKey)], key.english) << key.stringKey;
  }
}

}  // namespace
}  // namespace Zentri
