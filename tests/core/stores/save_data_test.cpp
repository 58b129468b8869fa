/*
 * Round-trips a typed key-value table through its XML file and checks how strictly values are read
 * back. Tests fill a table, save it under a temporary folder and load it again, and one also opens
 * the file with an XML parser to pin its layout. Other cases write files by hand to cover wrong
 * extensions, cut-off text and foreign type names. Loading returns a result that must be tested
 * before use, since it holds either the table or an error message.
 */
#include "core/stores/save_data.h"

#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>

#include "core/data_folders_fixture.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

using kordo::testing::DataFolders;

// Combines the shapes that a record may nest: text, a list, a map and a part that may be absent.
struct Lap {
  std::string name;
  std::vector<float> splits;
  std::map<std::string, std::int32_t> counts;
  std::optional<glm::vec3> marker;
  KORDO_FIELDS(name, splits, counts, marker)
};

class SaveDataTest : public ::testing::Test {
 protected:
  DataFolders folders;
  std::string Path(std::string_view name) { return (folders.writable / name).string(); }
};

TEST_F(SaveDataTest, ValuesComeBackWithTheirTypes) {
  SaveData table("Settings");
  table.Set("title", std::string("Round one"));
  table.Set("rounds", std::int32_t{12});
  table.Set("spawn", glm::vec3(1.5f, -2, 0.05f));
  table.Set("loud", true);
  table.Set("gain", 0.1f);
  table.Set("turn", glm::quat(0.5f, 0.5f, -0.5f, 0.5f));
  // Seven Sets on six keys: the later value wins, but "rounds" keeps its second place in Keys()
  // and the file holds six containers.
  table.Set("rounds", std::int32_t{3});  // replaces
  ASSERT_TRUE(table.Save(Path("settings.uml")));

  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(Path("settings.uml").c_str()));
  const auto root = document.child("SaveData");
  EXPECT_STREQ(root.child("fileName").text().get(), "Settings");
  std::vector<std::string> types;
  for (auto type : root.child("serializedTypes").children("string"))
    types.push_back(type.text().get());
  // The list names string, vec3 and quat in order of first use; the int, bool and float values add
  // no entry.
  EXPECT_EQ(types, (std::vector<std::string>{"string", "vec3", "quat"}));
  EXPECT_EQ(std::distance(root.child("serializedData").children("DataContainer").begin(),
                          root.child("serializedData").children("DataContainer").end()),
            6);

  auto loaded = SaveData::Load(Path("settings.uml"));
  ASSERT_TRUE(loaded) << loaded.ErrorMessage();
  EXPECT_EQ(loaded->fileName, "Settings");
  EXPECT_EQ(loaded->Keys(),
            (std::vector<std::string>{"title", "rounds", "spawn", "loud", "gain", "turn"}));
  EXPECT_EQ(loaded->GetValue<std::string>("title"), "Round one");
  EXPECT_EQ(loaded->GetValue<std::int32_t>("rounds"), 3);
  EXPECT_EQ(loaded->GetValue<glm::vec3>("spawn"), glm::vec3(1.5f, -2, 0.05f));
  EXPECT_TRUE(loaded->GetValue<bool>("loud"));
  // 0.1f has no exact binary form, so exact equality requires the file to hold enough digits to
  // restore the same float.
  EXPECT_EQ(loaded->GetValue<float>("gain"), 0.1f);
  EXPECT_EQ(loaded->GetValue<glm::quat>("turn"), glm::quat(0.5f, 0.5f, -0.5f, 0.5f));
}

TEST_F(SaveDataTest, RecordsWithListsMapsAndAbsentParts) {
  SaveData table;
  // The name contains characters that XML reserves, so it survives only if it is escaped on
  // writing and restored on reading.
  table.Set("lap", Lap{"first & <best>", {1.25f, 2}, {{"jab", 4}, {"hook", 2}}, std::nullopt});
  // The opposite case: empty name, list and map, but a marker that is present.
  table.Set("marked", Lap{"", {}, {}, glm::vec3(0, 1, 0)});
  ASSERT_TRUE(table.Save(Path("laps.uml")));
  auto loaded = SaveData::Load(Path("laps.uml"));
  ASSERT_TRUE(loaded) << loaded.ErrorMessage();
  const auto lap = loaded->GetValue<Lap>("lap");
  EXPECT_EQ(lap.name, "first & <best>");
  EXPECT_EQ(lap.splits, (std::vector<float>{1.25f, 2}));
  EXPECT_EQ(lap.counts, (std::map<std::string, std::int32_t>{{"hook", 2}, {"jab", 4}}));
  EXPECT_FALSE(lap.marker);
  EXPECT_EQ(loaded->GetValue<Lap>("marked").marker, glm::vec3(0, 1, 0));
}

TEST_F(SaveDataTest, TypedReadsAreExact) {
  SaveData table;
  table.Set("speed", 2.5f);
  // Starting from 7 makes it visible that a failed read resets the output to 0. The stored float
  // is not converted to an int.
  int asInt = 7;
  EXPECT_FALSE(table.TryGetValue("speed", asInt));
  EXPECT_EQ(asInt, 0);
  float asFloat = 0;
  EXPECT_TRUE(table.TryGetValue("speed", asFloat));
  EXPECT_EQ(asFloat, 2.5f);
  EXPECT_FALSE(table.TryGetValue("missing", asFloat));
  EXPECT_TRUE(table.HasKey("speed"));
  EXPECT_FALSE(table.HasKey("missing"));
  // The exception tells the two failures apart: runtime_error for a key that holds another type,
  // out_of_range for a key that isn't there.
  EXPECT_THROW(table.GetValue<int>("speed"), std::runtime_error);
  EXPECT_THROW(table.GetValue<float>("missing"), std::out_of_range);
  EXPECT_THROW(table["missing"], std::out_of_range);
}

TEST_F(SaveDataTest, LoadWantsAnExistingUmlFile) {
  // This file does exist; it is refused for its extension, with the same message as a file that is
  // absent.
  DataFolders::Write(folders.writable / "settings.xml", "<SaveData/>");
  for (const auto* name : {"settings.xml", "absent.uml"}) {
    auto loaded = SaveData::Load(Path(name));
    ASSERT_FALSE(loaded) << name;
    EXPECT_EQ(loaded.ErrorMessage(), "File does not exist!");
  }
  // Here the name is right but the elements are never closed, so parsing has to fail.
  DataFolders::Write(folders.writable / "broken.uml", "<SaveData><serializedData>");
  EXPECT_FALSE(SaveData::Load(Path("broken.uml")));
}

// A file may name any type; only the table's own types are ever made, and values of others are
// skipped with a warning.
TEST_F(SaveDataTest, TypeNamesInAFileResolveOnlyToSaveTypes) {
  // Three of the five entries must be dropped: "run" has an unknown type although the file lists
  // it, "unlisted" has a known type that the file doesn't list, and "odd" uses an XML schema type
  // that the table doesn't take. "count" loads without a listing, because xsd:int is built in.
  DataFolders::Write(folders.writable / "crafted.uml", R"(<?xml version="1.0" encoding="utf-8"?>
<SaveData xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <fileName>x</fileName>
  <serializedTypes><string>ProcessLauncher</string><string>vec3</string></serializedTypes>
  <serializedData>
    <DataContainer><key>run</key><value xsi:type="ProcessLauncher"><command>rm</command></value></DataContainer>
    <DataContainer><key>unlisted</key><value xsi:type="quat"><x>1</x></value></DataContainer>
    <DataContainer><key>odd</key><value xsi:type="xsd:anyURI">a</value></DataContainer>
    <DataContainer><key>at</key><value xsi:type="vec3"><x>1</x><y>2</y><z>3</z></value></DataContainer>
    <DataContainer><key>count</key><value xsi:type="xsd:int">5</value></DataContainer>
  </serializedData>
</SaveData>)");
  kordo::testing::LogCapture log;
  auto loaded = SaveData::Load(Path("crafted.uml"));
  ASSERT_TRUE(loaded) << loaded.ErrorMessage();
  EXPECT_EQ(loaded->Keys(), (std::vector<std::string>{"at", "count"}));
  EXPECT_EQ(loaded->GetValue<glm::vec3>("at"), glm::vec3(1, 2, 3));
  EXPECT_EQ(loaded->GetValue<std::int32_t>("count"), 5);
  EXPECT_TRUE(log.Contains("ProcessLauncher"));
  // One more than the three dropped values, so warnings don't map one to one onto skipped entries.
  EXPECT_EQ(log.Count(platform::LogType::Warning), 4);
}

}  // namespace
}  // namespace Zentri
