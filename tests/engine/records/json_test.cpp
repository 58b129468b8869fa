/*
 * Checks the JSON that ToJson writes and FromJson reads for structs whose members are listed in a
 * fields macro. Workout gathers the field kinds under test, from nested songs to an empty
 * optional. Unusable text makes a read fail, while a single unusable value leaves its member as it
 * was.
 */
#include "engine/records/json.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

enum class Style { Speed = 1, Power = 2 };

struct Song {
  std::string trackId;
  float start = 0;
  KORDO_FIELDS(trackId, start)
};

struct Base {
  std::int32_t version = 1;
  KORDO_FIELDS(version)
};

// The base's fields come first in the text, so version stands before name.
struct Workout : Base {
  std::string name = "untitled";
  Style style = Style::Speed;
  bool hasSquats = false;
  float duration = 0.05f;
  double dsp = 0;
  std::uint64_t userId = 0;
  std::vector<Song> songs;
  std::vector<int> beats;
  std::optional<std::string> leaderboard;
  std::map<std::string, int> counts;
  glm::vec3 offset{0};
  KORDO_FIELDS_WITH_BASE(Base, name, style, hasSquats, duration, dsp, userId, songs, beats,
                         leaderboard, counts, offset)
};

TEST(Json, WritesFieldsInOrderWithShortestFloats) {
  Workout w;
  w.songs = {{"abc", 1.5f}};
  // The largest 64-bit value, 2^64 - 1, has more digits than a double can hold exactly, so a
  // detour through double would show here.
  w.userId = 18446744073709551615ull;
  w.counts["jab"] = 3;
  EXPECT_EQ(
      ToJson(w),
      R"({"version":1,"name":"untitled","style":1,"hasSquats":false,"duration":0.05,)"
      R"("dsp":0.0,"userId":18446744073709551615,"songs":[{"trackId":"abc","start":1.5}],)"
      R"("beats":[],"leaderboard":null,"counts":{"jab":3},"offset":{"x":0.0,"y":0.0,"z":0.0}})");
}

TEST(Json, ReadsBackWhatItWroteAndKeepsDefaultsForAbsentKeys) {
  Workout w;
  w.name = "Dynamite";
  w.style = Style::Power;
  w.duration = 183.7f;
  w.dsp = 12345.678901234;
  w.songs = {{"a", 0.1f}, {"b", 2}};
  w.beats = {1, 2, 3};
  w.leaderboard = "lb";
  w.offset = {1, 2, 3};
  Workout back;
  ASSERT_TRUE(FromJson(ToJson(w, JsonStyle::Indented), back));
  EXPECT_EQ(ToJson(back), ToJson(w));

  Workout partial;
  ASSERT_TRUE(FromJson(R"({"name":"x","unknown":[1,2],"version":"wrong type"})", partial));
  EXPECT_EQ(partial.name, "x");
  EXPECT_EQ(partial.version, 1) << "a value of the wrong type leaves the default";
  EXPECT_EQ(partial.duration, 0.05f);
}

TEST(Json, RefusesWhatIsNotAnObjectAndNumbersThatDoNotFit) {
  Workout w;
  std::string error;
  for (const char* bad : {"", "[1]", "{\"name\":", "42"}) {
    EXPECT_FALSE(FromJson(bad, w, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  Base b;
  // The read succeeds and only the member is skipped. 4294967296 is 2^32, which would become 0 if
  // cut to 32 bits, and 2.5 below would become 2; neither may replace the 1.
  ASSERT_TRUE(FromJson(R"({"version":4294967296})", b));
  EXPECT_EQ(b.version, 1);
  ASSERT_TRUE(FromJson(R"({"version":2.5})", b));
  EXPECT_EQ(b.version, 1);
}

}  // namespace
}  // namespace engine
