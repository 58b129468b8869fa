// A song as its text source describes it: tempo, key, sounds, the patterns each part plays, and
// the sections that arrange them. Plain data; the parser fills it and the arranger reads it.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace songs {

/// Sixteen steps to a bar of four beats; every step pattern is counted in these.
inline constexpr int kStepsPerBar = 16;
inline constexpr int kStepsPerBeat = 4;
inline constexpr int kBeatsPerBar = 4;

/// One drum voice of a pattern: the General MIDI key it strikes and its steps
/// ('X' accent, 'x' hit, 'o' ghost, '.' rest).
struct DrumLine {
  int key = 0;
  std::string steps;
};

struct DrumPattern {
  std::vector<DrumLine> lines;
};

/// Steps for bass and chords: 'x' or 'X' strikes the whole chord (the bass takes its root),
/// a digit the chord's tone that many scale steps up from the root (1 root, 3 third, 5 fifth,
/// 8 octave), '-' holds the note before, '.' rests.
struct StepPattern {
  std::string steps;
};

/// A scale degree (1 is the key note, 8 the octave above, 0 and below fall under it) held for a
/// number of steps; a rest has no degree.
struct MelodyNote {
  bool rest = false;
  int degree = 1;
  int steps = 1;
};

struct Melody {
  std::vector<MelodyNote> notes;
};

/// A chord built on a degree of the key's scale, lasting a number of beats.
struct Chord {
  int degree = 1;
  int beats = kBeatsPerBar;
};

struct Progression {
  std::vector<Chord> chords;
};

/// A named block of bars; empty pattern names leave that part silent.
struct SectionDef {
  std::string kind;
  int bars = 0;
  double energy = 0;
  std::string progression;
  std::string drums;
  std::string fill;
  std::string bass;
  std::string comp;
  std::string lead;
};

enum class Part { Drums, Bass, Chords, Lead };

/// The sound of one part: a General MIDI program (for drums, the kit), the octave its notes sit
/// in and its level from 0 to 1.
struct Voice {
  int program = 0;
  int octave = 4;
  double level = 0.8;
};

struct Song {
  std::string id;
  std::string title;
  std::string artist;
  std::string genre;
  double bpm = 0;
  double firstBeat = 0;    // seconds of lead-in before the first beat
  double tail = 2.5;       // seconds the final chord rings after the last bar
  double swing = 0;        // share of a step the off-beat sixteenths are late
  int keyClass = 0;        // pitch class of the key note, 0 for C
  std::vector<int> scale;  // semitones of the seven degrees above the key note
  std::map<Part, Voice> voices;
  std::map<std::string, DrumPattern> drums;
  std::map<std::string, StepPattern> bassLines;
  std::map<std::string, StepPattern> compings;
  std::map<std::string, Melody> melodies;
  std::map<std::string, Progression> progressions;
  std::map<std::string, SectionDef> sections;
  std::vector<std::string> form;

  double SecondsPerBeat() const { return 60.0 / bpm; }
  int TotalBars() const;
  /// Lead-in, every bar of the form and the ring-out of the final chord.
  double Duration() const;
};

}  // namespace songs
