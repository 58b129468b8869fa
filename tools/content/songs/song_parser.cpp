/*
 * Turns the text of a song into a checked Song in one forward pass. Each line loses its comment,
 * is split into words and goes to the handler of its keyword or, when indented, to the block
 * opened by the last drums or melody line. Handlers check what a single line can show and store it
 * in the Song. References between sections, patterns and the form wait until all lines are read,
 * so definitions may come in any order. The first fault ends the parse with a SongError.
 */
#include "song_parser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>

namespace songs {
namespace {

// The messages that reject a genre or section kind spell these lists out by hand, so a new entry
// here needs the same change there.
constexpr std::array kGenres{"pop", "rock", "electronic", "hip-hop"};
constexpr std::array kKinds{"intro", "verse", "prechorus", "chorus", "break", "bridge", "outro"};

const std::map<std::string, int>& DrumKeys() {
  static const std::map<std::string, int> keys{
      {"kick", 36},    {"rim", 37},    {"snare", 38},  {"clap", 39},  {"hat", 42},
      {"pedal", 44},   {"open", 46},   {"crash", 49},  {"ride", 51},  {"tamb", 54},
      {"cowbell", 56}, {"lowtom", 45}, {"midtom", 47}, {"hitom", 50}, {"shaker", 70},
  };
  return keys;
}

// Semitones above the key note, one for each of the seven degrees, starting at 0. In A minor the
// key note is 9 and the third degree adds 3, which makes 12, a C.
const std::map<std::string, std::vector<int>>& Modes() {
  static const std::map<std::string, std::vector<int>> modes{
      {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"dorian", {0, 2, 3, 5, 7, 9, 10}},   {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
      {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
  };
  return modes;
}

// The casts to unsigned char matter: isspace is undefined for negative values, which bytes of
// UTF-8 text can be where char is signed.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

// Holds the state of one parse. Run moves the song out and nothing resets the other fields, so
// each source needs a Parser of its own.
class Parser {
 public:
  Parser(std::string_view name) : name_(name) {}

  Song Run(std::string_view text) {
    size_t start = 0;
    // Text ending in a newline gives one last empty line, which Line ignores; without a final
    // newline, end becomes the text size and the next start passes it, ending the loop.
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++line_;
      Line(StripComment(text.substr(start, end - start)));
      start = end + 1;
    }
    Check();
    // A member is not moved on return by itself; without std::move the whole song would be copied.
    return std::move(song_);
  }

 private:
  // Reports the line in line_, so that must be right before the call. Being noreturn, it lets
  // callers use a looked-up iterator straight after the check.
  template <class... A>
  [[noreturn]] void Fail(fmt::format_string<A...> format, A&&... args) const {
    throw SongError(
        fmt::format("{}:{}: {}", name_, line_, fmt::format(format, std::forward<A>(args)...)));
  }

  // Only a '#' at the start or after a space opens a comment, which keeps 'key C# minor' whole. A
  // title therefore cannot contain a word that begins with '#'.
  static std::string_view StripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
        return line.substr(0, i);
      }
    }
    return line;
  }

  // The whole word must be consumed, so '104x' fails although from_chars would read 104 from it.
  // Both bounds are themselves allowed.
  double Number(const std::string& word, double low, double high, std::string_view what) const {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
      Fail("{} '{}' is not a number", what, word);
    }
    if (value < low || value > high) Fail("{} {} is outside {} to {}", what, word, low, high);
    return value;
  }

  int Integer(const std::string& word, int low, int high, std::string_view what) const {
    double value = Number(word, low, high, what);
    // The test is on the value, not the spelling: '4.0' passes as 4, while '4.5' fails.
    if (value != static_cast<int>(value)) Fail("{} '{}' is not a whole number", what, word);
    return static_cast<int>(value);
  }

  /// Splits "key=value" words; every key must be one of `allowed`.
  std::map<std::string, std::string> Settings(const std::vector<std::string>& words, size_t from,
                                              std::initializer_list<std::string_view> allowed) {
    std::map<std::string, std::string> settings;
    for (size_t i = from; i < words.size(); ++i) {
      // Splits at the first '=', so a value may hold further ones; the key may not be empty, but
      // the value may.
      size_t equals = words[i].find('=');
      if (equals == std::string::npos || equals == 0) {
        Fail("expected key=value, found '{}'", words[i]);
      }
      std::string key = words[i].substr(0, equals);
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
        Fail("unknown setting '{}'", key);
      }
      // A key given twice on one line keeps its last value.
      settings[key] = words[i].substr(equals + 1);
    }
    return settings;
  }

  void Line(std::string_view line) {
    std::vector<std::string> words = Words(line);
    // Blank and comment-only lines leave before block_ is touched, so they may stand between the
    // lines of a block. Past this point the line has a character, which makes line[0] valid below.
    if (words.empty()) return;
    bool indented = std::isspace(static_cast<unsigned char>(line[0]));
    if (indented) {
      if (!block_) Fail("indented line '{}' belongs to no drums or melody block", words[0]);
      block_(words);
      return;
    }
    // A line that is not indented closes the open block. Only the drums and melody handlers open a
    // new one, so an indented line after, say, a 'form' line is refused.
    block_ = nullptr;
    const std::string& keyword = words[0];
    // Joins all words after the keyword with single spaces, which lets titles have several words
    // but shrinks runs of spaces to one. For numbers it means 'bpm 104 fast' is read as '104 fast'
    // and rejected.
    auto one = [&]() -> std::string {
      if (words.size() < 2) Fail("'{}' needs a value", keyword);
      std::string joined = words[1];
      for (size_t i = 2; i < words.size(); ++i) joined += " " + words[i];
      return joined;
    };
    // The keyword is recorded on every line, but a repeat is a fault only for settings. Voices,
    // patterns and sections may use their keyword many times, and their handlers look for
    // duplicates by part or name.
    if (!seen_.insert(keyword).second && IsSetting(keyword)) Fail("'{}' is set twice", keyword);

    if (keyword == "id") {
      song_.id = one();
    } else if (keyword == "title") {
      song_.title = one();
    } else if (keyword == "artist") {
      song_.artist = one();
    } else if (keyword == "genre") {
      song_.genre = one();
      if (std::find(kGenres.begin(), kGenres.end(), song_.genre) == kGenres.end()) {
        Fail("genre '{}' is not pop, rock, electronic or hip-hop", song_.genre);
      }
    } else if (keyword == "bpm") {
      song_.bpm = Number(one(), 40, 240, "bpm");
    } else if (keyword == "lead-in") {
      song_.firstBeat = Number(one(), 0, 10, "lead-in");
    } else if (keyword == "tail") {
      song_.tail = Number(one(), 0, 10, "tail");
    } else if (keyword == "swing") {
      song_.swing = Number(one(), 0, 0.5, "swing");
    } else if (keyword == "key") {
      Key(words);
    } else if (keyword == "voice") {
      VoiceLine(words);
    } else if (keyword == "progression") {
      ProgressionLine(words);
    } else if (keyword == "bass" || keyword == "comp") {
      StepLine(words, keyword == "bass" ? song_.bassLines : song_.compings);
    } else if (keyword == "drums") {
      DrumsBlock(words);
    } else if (keyword == "melody") {
      MelodyBlock(words);
    } else if (keyword == "section") {
      SectionLine(words);
    } else if (keyword == "form") {
      // A bare 'form' is accepted here and leaves the list empty, which Check then reports as a
      // missing form.
      song_.form.assign(words.begin() + 1, words.end());
    } else {
      Fail("unknown line '{}'", keyword);
    }
  }

  static bool IsSetting(const std::string& keyword) {
    static const std::set<std::string> settings{"id",  "title",   "artist", "genre", "bpm",
                                                "key", "lead-in", "tail",   "swing", "form"};
    return settings.contains(keyword);
  }

  // Returns the second word after checking that it is new. Each kind of pattern passes its own set
  // of taken names, so a bass and a comp may share one.
  std::string NewName(const std::vector<std::string>& words, const std::set<std::string>& taken,
                      std::string_view what) {
    if (words.size() < 2) Fail("{} needs a name", what);
    if (taken.contains(words[1])) Fail("{} '{}' is defined twice", what, words[1]);
    return words[1];
  }

  template <class T>
  static std::set<std::string> Names(const std::map<std::string, T>& map) {
    std::set<std::string> names;
    for (const auto& [name, value] : map) names.insert(name);
    return names;
  }

  void Key(const std::vector<std::string>& words) {
    if (words.size() != 3) Fail("key is a note and a mode, e.g. 'key A minor'");
    static const std::map<std::string, int> notes{
        {"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},   {"D#", 3}, {"Eb", 3},
        {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6},  {"G", 7},  {"G#", 8},
        {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};
    auto note = notes.find(words[1]);
    if (note == notes.end()) Fail("unknown key note '{}'", words[1]);
    auto mode = Modes().find(words[2]);
    if (mode == Modes().end()) Fail("unknown mode '{}'", words[2]);
    // 'key A minor' stores 9 here and the minor steps below. Sharps and flats of the same pitch,
    // such as C# and Db, store the same number.
    song_.keyClass = note->second;
    song_.scale = mode->second;
  }

  void VoiceLine(const std::vector<std::string>& words) {
    static const std::map<std::string, Part> parts{{"drums", Part::Drums},
                                                   {"bass", Part::Bass},
                                                   {"chords", Part::Chords},
                                                   {"lead", Part::Lead}};
    if (words.size() < 2) Fail("voice needs a part: drums, bass, chords or lead");
    auto part = parts.find(words[1]);
    if (part == parts.end()) Fail("unknown part '{}'", words[1]);
    if (song_.voices.contains(part->second)) Fail("voice '{}' is set twice", words[1]);
    // Settings that are left out keep the defaults of Voice. A part without a voice line gets no
    // entry in the map at all.
    Voice voice;
    for (const auto& [key, value] : Settings(words, 2, {"program", "octave", "level"})) {
      if (key == "program") voice.program = Integer(value, 0, 127, "program");
      if (key == "octave") voice.octave = Integer(value, 1, 7, "octave");
      if (key == "level") voice.level = Number(value, 0, 1, "level");
    }
    song_.voices[part->second] = voice;
  }

  // Reads words such as '1 5:2 6:2': chord 1 lasts the default four beats, 5 and 6 two each, eight
  // beats or two bars in all. A bar line must be a word of its own here, since '1|5' would be read
  // as a degree and fail.
  void ProgressionLine(const std::vector<std::string>& words) {
    std::string name = NewName(words, Names(song_.progressions), "progression");
    Progression progression;
    for (size_t i = 2; i < words.size(); ++i) {
      if (words[i] == "|") continue;
      Chord chord;
      std::string word = words[i];
      size_t colon = word.find(':');
      if (colon != std::string::npos) {
        chord.beats = Integer(word.substr(colon + 1), 1, 16, "chord length");
        word = word.substr(0, colon);
      }
      chord.degree = Integer(word, 1, 7, "chord degree");
      progression.chords.push_back(chord);
    }
    if (progression.chords.empty()) Fail("progression '{}' has no chords", name);
    song_.progressions[name] = progression;
  }

  // Joins the words from `from` on into one string, dropping spaces and bar lines, so 'x... x...'
  // and 'x...|x...' both give the same eight steps. The length is not checked against whole bars.
  std::string Steps(const std::vector<std::string>& words, size_t from, std::string_view allowed) {
    std::string steps;
    for (size_t i = from; i < words.size(); ++i) {
      for (char c : words[i]) {
        if (c == '|') continue;
        if (allowed.find(c) == std::string_view::npos) {
          Fail("step '{}' is not one of \"{}\"", c, allowed);
        }
        steps += c;
      }
    }
    if (steps.empty()) Fail("no steps given");
    return steps;
  }

  // Serves both bass and comp: the caller picks the map, and the keyword in words[0] names the
  // pattern kind in messages.
  void StepLine(const std::vector<std::string>& words, std::map<std::string, StepPattern>& into) {
    std::string name = NewName(words, Names(into), words[0]);
    into[name] = StepPattern{Steps(words, 2, "xX12345678-.")};
  }

  void DrumsBlock(const std::vector<std::string>& words) {
    std::string name = NewName(words, Names(song_.drums), "drums");
    if (words.size() > 2) Fail("drum voices go on the indented lines below 'drums {}'", name);
    // Creates the entry before any voice is read, so a second block of this name is refused, and
    // one left without voices is found by Check.
    song_.drums[name];
    // The name is captured by value because the lambda runs on later lines, after this call has
    // returned. Each line appends a DrumLine, so a voice repeated in the block adds a second line
    // and does not replace the first.
    block_ = [this, name](const std::vector<std::string>& line) {
      auto key = DrumKeys().find(line[0]);
      if (key == DrumKeys().end()) Fail("unknown drum voice '{}'", line[0]);
      song_.drums[name].lines.push_back({key->second, Steps(line, 1, "Xxo.")});
    };
  }

  // Notes may follow the name on the header line, stand on indented lines, or both; one lambda
  // reads them all and appends in order. '5:2 r:4' is degree 5 for two steps and then a rest of
  // four.
  void MelodyBlock(const std::vector<std::string>& words) {
    std::string name = NewName(words, Names(song_.melodies), "melody");
    // As with drums, the empty entry reserves the name and lets Check find a melody without notes.
    song_.melodies[name];
    auto notes = [this, name](const std::vector<std::string>& line, size_t from) {
      for (size_t i = from; i < line.size(); ++i) {
        if (line[i] == "|") continue;
        size_t colon = line[i].find(':');
        if (colon == std::string::npos) Fail("melody note '{}' needs a length, e.g. 5:2", line[i]);
        MelodyNote note;
        std::string degree = line[i].substr(0, colon);
        note.steps = Integer(line[i].substr(colon + 1), 1, 64, "note length");
        if (degree == "r") {
          note.rest = true;
        } else {
          note.degree = Integer(degree, -14, 22, "melody degree");
        }
        song_.melodies[name].notes.push_back(note);
      }
    };
    notes(words, 2);
    block_ = [notes](const std::vector<std::string>& line) { notes(line, 0); };
  }

  void SectionLine(const std::vector<std::string>& words) {
    std::string name = NewName(words, Names(song_.sections), "section");
    SectionDef section;
    // The name doubles as the kind unless kind= is given: 'section chorus' needs none, but
    // 'section chorus2' must say kind=chorus to pass the check below.
    section.kind = name;
    auto settings = Settings(
        words, 2, {"kind", "bars", "energy", "chords", "drums", "fill", "bass", "comp", "lead"});
    for (const auto& [key, value] : settings) {
      if (key == "kind") section.kind = value;
      if (key == "bars") section.bars = Integer(value, 1, 64, "bars");
      if (key == "energy") section.energy = Number(value, 0, 1, "energy");
      if (key == "chords") section.progression = value;
      if (key == "drums") section.drums = value;
      if (key == "fill") section.fill = value;
      if (key == "bass") section.bass = value;
      if (key == "comp") section.comp = value;
      if (key == "lead") section.lead = value;
    }
    if (std::find(kKinds.begin(), kKinds.end(), section.kind) == kKinds.end()) {
      Fail("section kind '{}' is not intro, verse, prechorus, chorus, break, bridge or outro",
           section.kind);
    }
    if (!settings.contains("bars")) Fail("section '{}' needs bars=", name);
    if (!settings.contains("energy")) Fail("section '{}' needs energy=", name);
    if (!settings.contains("chords")) Fail("section '{}' needs chords=", name);
    // Kept because pattern names are checked only after the last line, when line_ no longer points
    // at this section.
    sectionLines_[name] = line_;
    song_.sections[name] = section;
  }

  template <class T>
  void Known(const std::map<std::string, T>& map, const std::string& name, std::string_view what,
             const std::string& section) {
    if (!name.empty() && !map.contains(name)) {
      line_ = sectionLines_[section];
      Fail("section '{}' uses {} '{}', which is not defined", section, what, name);
    }
  }

  void Check() {
    line_ = 0;
    auto need = [&](bool present, std::string_view what) {
      if (!present) throw SongError(fmt::format("{}: the song has no {}", name_, what));
    };
    need(!song_.id.empty(), "id");
    need(!song_.title.empty(), "title");
    need(!song_.artist.empty(), "artist");
    need(!song_.genre.empty(), "genre");
    // The default of 0 lies outside the accepted 40 to 240, so it marks a song without a bpm line.
    need(song_.bpm > 0, "bpm");
    need(!song_.scale.empty(), "key");
    need(!song_.form.empty(), "form");
    bool hex = song_.id.size() == 32 && std::all_of(song_.id.begin(), song_.id.end(), [](char c) {
                 return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
               });
    if (!hex) {
      throw SongError(
          fmt::format("{}: id '{}' is not 32 lower-case hexadecimal digits", name_, song_.id));
    }
    // Goes over every defined section, including those the form does not use.
    for (const auto& [name, section] : song_.sections) {
      Known(song_.progressions, section.progression, "chords", name);
      Known(song_.drums, section.drums, "drums", name);
      Known(song_.drums, section.fill, "drums", name);
      Known(song_.bassLines, section.bass, "bass", name);
      Known(song_.compings, section.comp, "comp", name);
      Known(song_.melodies, section.lead, "melody", name);
    }
    for (const auto& [name, drums] : song_.drums) {
      if (drums.lines.empty()) {
        throw SongError(fmt::format("{}: drums '{}' have no voices", name_, name));
      }
    }
    for (const auto& [name, melody] : song_.melodies) {
      if (melody.notes.empty()) {
        throw SongError(fmt::format("{}: melody '{}' has no notes", name_, name));
      }
    }
    // Later code looks these names up with at(), which would throw a plain out_of_range for an
    // unknown one.
    for (const std::string& name : song_.form) {
      if (!song_.sections.contains(name)) {
        throw SongError(
            fmt::format("{}: the form names section '{}', which is not defined", name_, name));
      }
    }
  }

  std::string name_;
  // Counts from 1 while lines are read; Fail puts it in its messages.
  int line_ = 0;
  Song song_;
  std::set<std::string> seen_;
  std::map<std::string, int> sectionLines_;
  // Handles the indented lines of the open block; empty when there is none. The lambdas stored
  // here hold `this`, so the Parser must not be moved or copied while one is set.
  std::function<void(const std::vector<std::string>&)> block_;
};

}  // namespace

Song ParseSong(std::string_view text, std::string_view name) {
  return Parser(name).Run(text);
}

}  // namespace songs
