/*
 * Checks the sequence language and the files built from it, from small strings up to the shipped
 * sources. The early tests hand text to ParseSequenceSource and look at the exception or the lists
 * it returns. The last one reads the class library, lets WriteCollections fill a temporary folder,
 * and parses the written files again, so it sees what a reader of those files sees. Between them
 * stands the test of the list that picks a class for each day.
 */
#include "collections.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "builder_fixture.h"
#include "class_source.h"
#include "combos.h"

namespace builder {
namespace {

TEST(SequenceSource, RefusesWhatCannotBePlayed) {
  const std::pair<const char*, const char*> cases[] = {
      {"sequence Early: jab-cross", "a sequence before any list"},
      {"list sideways 0", "unknown list type"},
      {"list normal 1\nsequence Odd: jab-cross | haymaker", "unknown combination \"haymaker\""},
      {"list normal 1\nsequence Fine: quick one-twos | uppercuts and cross\nbogus",
       "unknown keyword"},
  };
  // A refusal must come as a runtime_error whose text holds both the reason and the source name
  // with a colon. The last row puts its bad line after a good sequence, so the parser must still
  // check what follows a valid line.
  for (const auto& [text, expected] : cases) {
    try {
      ParseSequenceSource(text, "test.sequences");
      ADD_FAILURE() << text << ": was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("test.sequences:"), std::string::npos) << e.what();
    }
  }
}

// Every pair of combinations must be playable back to back at the fastest tempo, whichever the
// generators draw next: the vocabulary is checked as a whole.
TEST(Combinations, FollowEachOtherAtTheFastestTempoInBothStances) {
  // The list line has to come first, because a sequence before any list is refused.
  std::string text = "list normal 1\n";
  int n = 0;
  // Both loops run over the whole vocabulary, so each pair is tried in both orders and each
  // combination also follows itself. The counter keeps the sequence names distinct.
  for (const Combo& a : Combos()) {
    for (const Combo& b : Combos()) {
      text += "sequence S" + std::to_string(n++) + ": " + std::string(a.name) + " | " +
              std::string(b.name) + "\n";
    }
  }
  EXPECT_NO_THROW(ParseSequenceSource(text, "pairs.sequences"));
}

TEST(SequenceSource, LaysCombinationsOutBarByBar) {
  auto lists = ParseSequenceSource("list start 0\nsequence A: jab-cross | rest | quick one-twos\n",
                                   "test.sequences");
  ASSERT_EQ(lists.size(), 1u);
  const MoveSequence& a = lists[0].sequences.at(0);
  // Three bars of four beats make 12: the rest adds no moves but still takes its bar. The six
  // moves are two from the first bar and four from the third.
  EXPECT_EQ(a.length, 12);
  ASSERT_EQ(a.moveActions.size(), 6u);
  EXPECT_EQ(a.moveActions[1].sequenceBeat, 1);
  EXPECT_EQ(a.moveActions[2].sequenceBeat, 8);  // the third bar
  EXPECT_EQ(a.moveActions[3].sequenceBeat, 8);
  // Moves 2 and 3 share beat 8; the offset puts the second of them at 8.5.
  EXPECT_EQ(a.moveActions[3].actionOffset, 0.5f);
}

TEST(ClassOfTheDay, AnyEightDaysInARowShowDifferentClasses) {
  std::vector<std::string> ids;
  for (int i = 0; i < 12; ++i) ids.push_back("Class" + std::to_string(i));
  std::vector<std::string> list = ClassOfTheDayList(ids, 700);
  ASSERT_EQ(list.size(), 700u);
  // Slides a window of eight days along the list, the last one starting at 692. A set drops
  // duplicates, so a size of 8 means eight different classes.
  for (size_t i = 0; i + 8 <= list.size(); ++i) {
    EXPECT_EQ(std::set<std::string>(list.begin() + i, list.begin() + i + 8).size(), 8u) << i;
  }
  EXPECT_EQ(ClassOfTheDayList(ids, 700), list);  // the same every build
  // Seven classes cannot fill eight days without a repeat, so the call must refuse them rather
  // than return a list.
  ids.resize(7);
  EXPECT_THROW(ClassOfTheDayList(ids, 10), std::invalid_argument);
}

// The shipped sources, built into a fresh folder the way the build does it.
TEST(ShippedCollections, HaveTheLayoutTheGeneratorsLookUp) {
  kordo::testing::TempFolder out;
  std::filesystem::path assets = KORDO_ASSETS;
  ClassLibrary classes = ReadClassLibrary(assets / "classes");
  WriteCollections(assets / "content", classes, out.Path());

  auto lists = [&](const char* name) {
    return nlohmann::json::parse(ReadText(out / "Kordo/MoveActionBuckets" / name))["sequenceLists"];
  };
  nlohmann::json training = lists("Training.sequencecollection.txt");
  ASSERT_EQ(training.size(), 7u);
  EXPECT_EQ(training[0]["sequenceType"], 0);  // start
  EXPECT_EQ(training[0]["sequenceIntensity"], 0);
  // The start list takes index 0, so the list of intensity i stands at i + 1. The order in the
  // file is checked as well as the contents.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(training[i + 1]["sequenceType"], 2);
    EXPECT_EQ(training[i + 1]["sequenceIntensity"], i);
  }
  nlohmann::json survival = lists("Survival.sequencecollection.txt");
  ASSERT_EQ(survival.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(survival[i]["sequenceIntensity"], i);
    EXPECT_EQ(survival[i]["sequenceMode"], 1);
    EXPECT_GE(survival[i]["sequenceList"].size(), 7u);
    // Survival plays a sequence for as many beats as it has moves, taking those of each beat.
    for (const auto& sequence : survival[i]["sequenceList"]) {
      std::set<int> beats;
      for (const auto& move : sequence["moveActions"])
        beats.insert(move["sequenceBeat"].get<int>());
      // Together the two checks leave no gap in the beats: a sequence of length 4 needs beats 0,
      // 1, 2 and 3. Beats 0, 1, 3 and 4 pass the count but fail the next line, as 4 + 1 is 5.
      EXPECT_EQ(beats.size(), sequence["length"].get<size_t>()) << sequence["sequenceName"];
      EXPECT_EQ(*beats.rbegin() + 1, sequence["length"].get<int>());
    }
  }

  nlohmann::json definition = nlohmann::json::parse(ReadText(out / "Kordo/Survival/Survival.txt"));
  std::set<std::string> keys;
  for (const auto& segment : definition["proceduralSegments"]) keys.insert(segment["key"]);
  // Every segment line of the script names a segment: labels, jumps, messages and levels aside.
  std::istringstream script(definition["playSequence"].get<std::string>());
  for (std::string line; std::getline(script, line);) {
    if (line.empty() || line[0] == ':' || line[0] == '*' || line.starts_with("L:") ||
        line.starts_with("R:") || line.starts_with("LV+")) {
      continue;
    }
    // The first three characters of a line are its segment key; whatever follows them is not
    // checked.
    EXPECT_TRUE(keys.contains(line.substr(0, 3))) << line;
  }

  std::string cod = ReadText(out / "cod.zentri.txt");
  // Commas only separate the entries, so 700 days leave 699 of them.
  EXPECT_EQ(std::count(cod.begin(), cod.end(), ','), 699);
}

}  // namespace
}  // namespace builder
