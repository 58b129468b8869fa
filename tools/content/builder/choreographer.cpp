/*
 * Turns a song's beats and sections into timed cues by walking its downbeats phrase by phrase.
 * Each phrase takes a tier from its section, draws two combinations of that tier and offers their
 * steps to a placer, which refuses a step that is out of order or that the body rules reject. The
 * random generator, the stance and the phrase count carry over from phrase to phrase, so changing
 * one phrase can alter all that follow.
 */
#include "choreographer.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "combos.h"

namespace builder {
namespace {

using Zentri::Stance;
using Zentri::MusicActions::MoveAction;
using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;

constexpr int kBeatsPerBar = 4;

// The bar downbeats of the song, as indexes into its beats.
std::vector<size_t> Downbeats(const SongFacts& song) {
  std::vector<size_t> bars;
  for (size_t i = 0; i < song.beats.size(); ++i) {
    if (song.beats[i].position == 1) bars.push_back(i);
  }
  return bars;
}

// Draws evenly from the combinations of this tier and the one below, so tier 3 also yields tier 2.
// At least one must match, since an empty choice would make the upper bound wrap around.
const Combo& PickCombo(int tier, bool squats, std::mt19937_64& random) {
  std::vector<const Combo*> choice;
  for (const Combo& combo : Combos()) {
    if ((combo.tier == tier || (tier > 1 && combo.tier == tier - 1)) && (squats || !combo.lowers)) {
      choice.push_back(&combo);
    }
  }
  return *choice[std::uniform_int_distribution<size_t>(0, choice.size() - 1)(random)];
}

class Placer {
 public:
  explicit Placer(const SongFacts& song) : song_(song) {}

  // Places a move unless it would clash with what is already placed; the choreography drops a
  // step rather than ask the impossible.
  bool Place(size_t beat, double offset, MoveAction move, Stance stance) {
    if (beat >= song_.beats.size()) return false;
    double beatNumber = double(beat) + offset;
    PlacedCue cue{beatNumber, {song_.beats[beat].time + offset * song_.BeatLength(), move, stance}};
    // Times must strictly increase: `FindBodyFault` needs sorted moves, and two cues can never
    // share a moment. The first one placed wins.
    if (!cues_.empty() && cue.timed.time <= cues_.back().timed.time) return false;
    std::vector<TimedMove> window;
    for (size_t i = cues_.size() >= 4 ? cues_.size() - 4 : 0; i < cues_.size(); ++i) {
      window.push_back(cues_[i].timed);
    }
    window.push_back(cue.timed);
    if (FindBodyFault(window)) return false;
    cues_.push_back(cue);
    return true;
  }

  std::vector<PlacedCue> Take() { return std::move(cues_); }

 private:
  const SongFacts& song_;
  std::vector<PlacedCue> cues_;
};

}  // namespace

int SectionTier(const SongSection& section, const ClassIntensity& intensity, ClassPlace place) {
  if (section.kind == "break" || section.energy < 0.3) return 0;
  bool chorus = section.kind == "chorus" || section.energy >= 0.9;
  int tier = chorus ? intensity.peakTier : section.energy >= 0.55 ? 2 : 1;
  // Needs at least three songs: in a class of four, songs 0 and 3 drop from tier 2 to 1 at energy
  // 0.6.
  bool warmUpOrCoolDown = place.songs > 2 && (place.song == 0 || place.song == place.songs - 1);
  if (warmUpOrCoolDown && !chorus) tier = 1;
  return std::clamp(tier, 1, intensity.peakTier);
}

std::vector<PlacedCue> Choreograph(const SongFacts& song, const ClassIntensity& intensity,
                                   ClassPlace place, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<size_t> bars = Downbeats(song);
  Placer placer(song);
  Stance stance = Stance::Left;
  int phrases = 0;
  size_t bar = 0;
  while (bar < bars.size()) {
    const SongSection& section = song.SectionAt(song.beats[bars[bar]].time);
    size_t sectionEnd = bar;
    while (sectionEnd < bars.size() &&
           song.SectionAt(song.beats[bars[sectionEnd]].time).start == section.start) {
      ++sectionEnd;
    }
    // `sectionEnd` is found again for each phrase, so this splits what is left: a section of 13
    // bars becomes phrases of 8, 4 and 1.
    size_t phraseBars = sectionEnd - bar >= 8 ? 8 : std::min<size_t>(4, sectionEnd - bar);
    int tier = SectionTier(section, intensity, place);
    if (tier == 0) {
      // A break: one rest cue to say so, then the arms come down.
      placer.Place(bars[bar], 0, MoveAction(MoveType::Rest, MoveChannel::Kordo_Center), stance);
      bar += phraseBars;
      continue;
    }
    // Each phrase after the first is played from the other side. The feet change on the last
    // beat before it when that beat is free, so the phrase can open on its downbeat.
    if (phrases++ > 0) {
      stance = stance == Stance::Left ? Stance::Right : Stance::Left;
      MoveAction change(MoveType::StanceChange, MoveChannel::Kordo_Center);
      // The test for beat 0 keeps the unsigned index from wrapping. If the change falls back to
      // the downbeat, the placer drops the phrase's steps until the feet have settled.
      if (bars[bar] == 0 || !placer.Place(bars[bar] - 1, 0, change, stance)) {
        placer.Place(bars[bar], 0, change, stance);
      }
    }
    const Combo& first = PickCombo(tier, intensity.squats, random);
    // Drawn even when the odd bars rest, so the random sequence does not depend on `densePhrases`.
    const Combo& second = PickCombo(tier, intensity.squats, random);
    bool restEveryOtherBar = tier == 1 && !intensity.densePhrases;
    for (size_t k = 0; k < phraseBars; ++k) {
      if (k % 2 == 1 && restEveryOtherBar) continue;
      const Combo& combo = k % 2 == 0 ? first : second;
      for (const ComboStep& step : combo.steps) {
        double whole = std::floor(step.beat);
        MoveAction move(step.type, step.channel);
        // The cue keeps its place within the phrase: a step at beat 2.5 of the fourth bar (k = 3)
        // gets `sequenceBeat` 14 and `actionOffset` 0.5.
        move.sequenceBeat = static_cast<int>(k) * kBeatsPerBar + static_cast<int>(whole);
        move.actionOffset = static_cast<float>(step.beat - whole);
        placer.Place(bars[bar + k] + static_cast<size_t>(whole), step.beat - whole, move, stance);
      }
    }
    bar += phraseBars;
  }
  return placer.Take();
}

}  // namespace builder
