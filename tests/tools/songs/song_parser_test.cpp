/*
 * Parses the shared fixture song and checks what each kind of line turns into, then breaks that
 * source in one place at a time and checks the error. The fault cases are a table of edits: a
 * piece of the fixture is replaced, or a line is added at the end, and ParseSong must throw a
 * SongError with the expected message.
 */
#include "song_parser.h"

#include <gmock/gmock.h>

#include "song_fixture.h"

namespace songs {
namespace {

using ::testing::HasSubstr;

TEST(SongParser, ReadsEveryKindOfLine) {
  Song song = ParseSong(testing::ShortSong(), "short.song");
  // D lies two semitones above C, and the scale holds dorian's steps counted from the key note,
  // not from C.
  EXPECT_EQ(song.keyClass, 2);
  EXPECT_EQ(song.scale, (std::vector<int>{0, 2, 3, 5, 7, 9, 10}));
  EXPECT_DOUBLE_EQ(song.swing, 0.1);
  EXPECT_EQ(song.voices.at(Part::Lead).octave, 5);
  EXPECT_DOUBLE_EQ(song.voices.at(Part::Lead).level, 0.5);
  const auto& chords = song.progressions.at("home").chords;
  // The source reads "1 4:2 5:2" followed by a comment; the words after the # must not become
  // chords.
  ASSERT_EQ(chords.size(), 3u);
  // "4:2" is the chord on degree 4, held for 2 beats.
  EXPECT_EQ(chords[1].degree, 4);
  EXPECT_EQ(chords[1].beats, 2);
  // Spaces and bar lines inside steps are only for the eye.
  EXPECT_EQ(song.drums.at("beat").lines[1].steps, "..o...o...o...o.");
  EXPECT_EQ(song.drums.at("beat").lines[1].key, 42);
  ASSERT_EQ(song.melodies.at("tune").notes.size(), 4u);
  // The third note is written "r:4", a rest that still takes up its length.
  EXPECT_TRUE(song.melodies.at("tune").notes[2].rest);
  // The section is named drop, but its kind= setting decides the kind.
  EXPECT_EQ(song.sections.at("drop").kind, "chorus");
  EXPECT_EQ(song.form, (std::vector<std::string>{"intro", "drop"}));
}

// One edit to the fixture and the text its error must contain. Where the message starts with the
// file name and a number, the line is checked as well. An empty `to` deletes the piece, which is
// how the song loses its title.
struct Fault {
  std::string from;  // a line of the fixture, or empty to append
  std::string to;
  std::string message;
};

class SongFaults : public ::testing::TestWithParam<Fault> {};

// Each fault names the file, the line where it can be fixed, and what is wrong.
TEST_P(SongFaults, AreReportedWithTheirLine) {
  std::string text = testing::ShortSong();
  const Fault& fault = GetParam();
  if (fault.from.empty()) {
    text += fault.to + "\n";
  } else {
    size_t at = text.find(fault.from);
    // Stops here if the fixture's wording has changed, since replacing at npos would throw an
    // unrelated error.
    ASSERT_NE(at, std::string::npos);
    // Just the first match is replaced, so `from` has to be long enough to pick the intended
    // place: "bars=1 energy=0.2" hits the intro and leaves the drop alone.
    text.replace(at, fault.from.size(), fault.to);
  }
  try {
    ParseSong(text, "broken.song");
    FAIL() << "no error for " << fault.to;
  } catch (const SongError& error) {
    EXPECT_THAT(error.what(), HasSubstr(fault.message));
    EXPECT_THAT(error.what(), HasSubstr("broken.song"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SongFaults,
    ::testing::Values(
        Fault{"bpm 120", "bpm fast", "broken.song:5: bpm 'fast' is not a number"},
        Fault{"bpm 120", "bpm 400", "broken.song:5: bpm 400 is outside 40 to 240"},
        Fault{"genre electronic", "genre polka", "genre 'polka' is not pop"},
        Fault{"key D dorian", "key H minor", "broken.song:6: unknown key note 'H'"},
        Fault{"  kick  x...", "  kik  x...", "broken.song:15: unknown drum voice 'kik'"},
        Fault{"  kick  x...x", "  kick  x..?x", "broken.song:15: step '?' is not one of"},
        Fault{"melody tune 1:4", "melody tune 1", "needs a length"},
        Fault{"drums=beat bass", "drums=boom bass",
              "broken.song:21: section 'drop' uses drums 'boom', which is not defined"},
        Fault{"form intro drop", "form intro bridge", "section 'bridge', which is not defined"},
        Fault{"bars=1 energy=0.2", "bars=1 energy=2", "energy 2 is outside 0 to 1"},
        Fault{"bars=1 energy=0.2", "energy=0.2", "section 'intro' needs bars="},
        Fault{"id 0123456789abcdef0123456789abcdef", "id 0123456789ABCDEF0123456789ABCDEF",
              "is not 32 lower-case hexadecimal digits"},
        Fault{"title Test Pattern\n", "", "the song has no title"},
        Fault{"", "title Again", "'title' is set twice"},
        Fault{"", "bass line 1...", "bass 'line' is defined twice"},
        Fault{"", "  kick x...", "belongs to no drums or melody block"},
        Fault{"", "tempo 120", "unknown line 'tempo'"}));

}  // namespace
}  // namespace songs
