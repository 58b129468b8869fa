/*
 * Walks a song's form section by section on a grid of steps and collects a note event for whatever
 * sounds at each step. Run keeps the running step count, Section picks the patterns and the chord
 * for a step, and Drums and Tones turn pattern characters into notes through Add. An ending is
 * added after the last section, and then all events are sorted. The random generator is shared by
 * all of them, so the order of calls to Velocity is part of the result.
 */
#include "arranger.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string_view>
#include <tuple>

namespace songs {
namespace {

/// Where one step of the song lands, and how hard it should be played.
struct StepContext {
  double time = 0;
  double stepLength = 0;
  double energy = 0;
  int chordDegree = 1;
};

/// FNV-1a, so a song sounds the same on every machine and standard library.
unsigned Seed(std::string_view text) {
  unsigned hash = 2166136261u;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

class Arrangement {
 public:
  // The song is held by reference and must outlive this object.
  explicit Arrangement(const Song& song) : song_(song), random_(Seed(song.id)) {}

  std::vector<NoteEvent> Run() {
    int step = 0;
    for (const std::string& name : song_.form) {
      Section(song_.sections.at(name), step);
      step += song_.sections.at(name).bars * kStepsPerBar;
    }
    Ending(step);
    // Comparing every field leaves only identical events tied, so the unstable sort cannot change
    // the result. The list is then moved out, so Run serves once per object.
    std::sort(events_.begin(), events_.end(), [](const NoteEvent& a, const NoteEvent& b) {
      return std::tie(a.time, a.channel, a.key, a.velocity, a.length) <
             std::tie(b.time, b.channel, b.key, b.velocity, b.length);
    });
    return std::move(events_);
  }

 private:
  const Voice& VoiceOf(Part part) const {
    static const Voice fallback;
    auto voice = song_.voices.find(part);
    return voice == song_.voices.end() ? fallback : voice->second;
  }

  double StepTime(int step) const {
    double length = song_.SecondsPerBeat() / kStepsPerBeat;
    // Odd steps come late by a share of a step: with steps of 0.125 s and a swing of 0.2, step 3
    // lands 0.375 + 0.025 = 0.4 s after the first beat.
    double swing = step % 2 == 1 ? song_.swing * length : 0;
    return song_.firstBeat + step * length + swing;
  }

  /// Semitones above the key note of a scale index that may leave the octave either way.
  int ScaleOffset(int index) const {
    // Plain integer division would round -1 / 7 to 0. With floor, index -1 falls in octave -1 and
    // reads scale[6], while index 9 reads scale[2] an octave up.
    int octave = static_cast<int>(std::floor(index / 7.0));
    return 12 * octave + song_.scale[index - 7 * octave];
  }

  // Octave 4 with key class 0 gives key 60.
  int BaseKey(Part part) const { return 12 * (VoiceOf(part).octave + 1) + song_.keyClass; }

  int Velocity(double strength, double energy) {
    // Strength 0.8 at energy 0.5 gives 76, and the jitter moves it within 72 to 80. Each call
    // draws one random number, so an added or reordered call changes the velocities after it.
    double scaled = strength * (0.5 + 0.5 * energy) * 127;
    int jitter = static_cast<int>(random_() % 9) - 4;
    return std::clamp(static_cast<int>(scaled) + jitter, 1, 127);
  }

  void Add(Part part, double time, double length, int key, int velocity) {
    events_.push_back({time, length, ChannelOf(part), std::clamp(key, 0, 127), velocity});
  }

  /// The chord degree sounding at a beat of a section; the progression loops.
  static int ChordAt(const Progression& progression, int beat) {
    // With two chords of 4 beats, beat 13 wraps to 5 and falls in the second chord. The beats must
    // not add up to 0, as the total is a divisor.
    int total = 0;
    for (const Chord& chord : progression.chords) total += chord.beats;
    beat %= total;
    for (const Chord& chord : progression.chords) {
      if (beat < chord.beats) return chord.degree;
      beat -= chord.beats;
    }
    return progression.chords.front().degree;
  }

  /// Steps held after `at`: the '-' that follow it.
  static int HeldSteps(const std::string& steps, size_t at) {
    // Counts the struck step too, so "x--." gives 3. A hold stops at the pattern's end and does
    // not wrap round.
    int held = 1;
    while (at + held < steps.size() && steps[at + held] == '-') ++held;
    return held;
  }

  /// A close triad around the middle of the chord voice's octave, so changes move little.
  std::vector<int> ChordKeys(int degree) const {
    int centre = BaseKey(Part::Chords) + 5;
    std::vector<int> keys;
    for (int tone : {0, 2, 4}) {
      // The range from centre - 6 up to, but without, centre + 6 is 12 keys wide, so each tone has
      // one place in it. From base key 48 in a major scale, degree 5 gives 55, 59 and 62, which
      // fold to 55, 47 and 50.
      int key = BaseKey(Part::Chords) + ScaleOffset(degree - 1 + tone);
      while (key < centre - 6) key += 12;
      while (key >= centre + 6) key -= 12;
      keys.push_back(key);
    }
    return keys;
  }

  void Section(const SectionDef& section, int firstStep) {
    const Progression& progression = song_.progressions.at(section.progression);
    int steps = section.bars * kStepsPerBar;
    const Melody* melody = section.lead.empty() ? nullptr : &song_.melodies.at(section.lead);
    int melodyStep = 0;
    size_t melodyNote = 0;
    for (int s = 0; s < steps; ++s) {
      StepContext at{StepTime(firstStep + s), song_.SecondsPerBeat() / kStepsPerBeat,
                     section.energy, ChordAt(progression, s / kStepsPerBeat)};
      bool lastBar = s >= steps - kStepsPerBar;
      // The step count runs on through the last bar, so a fill one bar long starts at its first
      // step.
      std::string drums = lastBar && !section.fill.empty() ? section.fill : section.drums;
      if (!drums.empty()) Drums(song_.drums.at(drums), s, at);
      if (s == 0 && section.energy >= 0.6) Add(Part::Drums, at.time, 1.0, 49, Velocity(0.9, 1));
      if (!section.bass.empty()) Tones(Part::Bass, song_.bassLines.at(section.bass), s, at);
      if (!section.comp.empty()) Tones(Part::Chords, song_.compings.at(section.comp), s, at);
      // Starts are matched by equality, so every melody note must last at least one step. The
      // melody begins anew with each section and loops within it.
      if (melody && s == melodyStep) {
        const MelodyNote& note = melody->notes[melodyNote];
        if (!note.rest) {
          int key = BaseKey(Part::Lead) + ScaleOffset(note.degree - 1);
          Add(Part::Lead, at.time, note.steps * at.stepLength * 0.92, key,
              Velocity(0.85, at.energy));
        }
        melodyStep += note.steps;
        melodyNote = (melodyNote + 1) % melody->notes.size();
      }
    }
  }

  void Drums(const DrumPattern& pattern, int step, const StepContext& at) {
    for (const DrumLine& line : pattern.lines) {
      // Each line wraps at its own length, so lines of different lengths drift against each other.
      char c = line.steps[step % line.steps.size()];
      double strength = c == 'X' ? 1.0 : c == 'x' ? 0.8 : c == 'o' ? 0.45 : 0;
      if (strength > 0)
        Add(Part::Drums, at.time, at.stepLength, line.key, Velocity(strength, at.energy));
    }
  }

  void Tones(Part part, const StepPattern& pattern, int step, const StepContext& at) {
    size_t index = step % pattern.steps.size();
    char c = pattern.steps[index];
    // A '-' adds nothing here because the strike before it already took its length from HeldSteps.
    if (c == '.' || c == '-') return;
    double length = HeldSteps(pattern.steps, index) * at.stepLength * 0.9;
    int velocity = Velocity(c == 'X' ? 0.95 : 0.78, at.energy);
    bool whole = c == 'x' || c == 'X';
    if (whole && part == Part::Chords) {
      for (int key : ChordKeys(at.chordDegree)) Add(part, at.time, length, key, velocity);
      return;
    }
    // Digits count chord tones from 1: on degree 5, '3' gives scale index 4 + 2 = 6.
    int tone = whole ? 0 : c - '1';
    Add(part, at.time, length, BaseKey(part) + ScaleOffset(at.chordDegree - 1 + tone), velocity);
  }

  /// The final downbeat: kick, crash, the home chord and its root, left to ring.
  void Ending(int step) {
    double time = StepTime(step);
    double ring = std::max(0.2, song_.tail * 0.85);
    Add(Part::Drums, time, ring, 36, Velocity(1.0, 0.9));
    Add(Part::Drums, time, ring, 49, Velocity(0.9, 0.9));
    for (int key : ChordKeys(1)) Add(Part::Chords, time, ring, key, Velocity(0.8, 0.8));
    Add(Part::Bass, time, ring, BaseKey(Part::Bass), Velocity(0.85, 0.8));
  }

  const Song& song_;
  std::mt19937 random_;
  std::vector<NoteEvent> events_;
};

}  // namespace

int ChannelOf(Part part) {
  switch (part) {
    case Part::Drums:
      return kDrumChannel;
    case Part::Bass:
      return 0;
    case Part::Chords:
      return 1;
    case Part::Lead:
      return 2;
  }
  return 0;
}

std::vector<NoteEvent> Arrange(const Song& song) {
  return Arrangement(song).Run();
}

}  // namespace songs
