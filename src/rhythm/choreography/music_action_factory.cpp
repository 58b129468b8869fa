/*
 * Turns a song or a whole workout into timed music actions, after loading the game mode's
 * collection into the sequence manager. Training and survival both look moves up by beat, but
 * training keeps its place in local variables, while survival keeps it in moveIndex and
 * currentPattern, which GetCurrentMove advances by one beat a call. Both hold plain pointers into
 * the manager's collection, so it must not be reloaded while a list is being written. Missing data
 * leaves a shorter or empty list.
 */
#include "rhythm/choreography/music_action_factory.h"

#include <algorithm>
#include <charconv>

#include "content/legacy/survival_script.h"
#include "content/tracks/track_data.h"
#include "content/tracks/track_definition.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "rhythm/choreography/sequence_collection_manager.h"

namespace Zentri::Procedural::V1 {

namespace {

using MusicActions::MoveType;
using MusicActions::MusicActionAudio;
using MusicActions::MusicActionBPM;
using MusicActions::MusicActionList;
using MusicActions::MusicActionMessage;
using MusicActions::MusicActionMoveCue;

SequenceCollectionManager* Sequences() {
  return *SequenceCollectionManager::instance;
}

bool SquatOrBlock(const MusicActionMoveCue& cue) {
  return cue.moveAction.moveType == MoveType::Boxing_Squat ||
         cue.moveAction.moveType == MoveType::Boxing_Block;
}

// from_chars skips no leading blanks and stops at the first foreign character, so the text is
// trimmed and must then be used up whole: " 2\r" gives 2, while "2x", "+2" and an empty text give
// nothing.
std::optional<int> ReadInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

int GetIntensity(Segment::EnergyLevel energyLevel, int difficulty) {
  switch (energyLevel) {
    case Segment::EnergyLevel::UltraLow:
      return 0;
    case Segment::EnergyLevel::Low:
      return difficulty + 1;
    case Segment::EnergyLevel::Medium:
      return difficulty + 2;
    case Segment::EnergyLevel::High:
      return difficulty + 3;
    default:
      return -1;
  }
}

std::vector<MusicActions::MoveAction> GetMoveActionsByIndex(const MoveActionSequence& sequence,
                                                            int index) {
  std::vector<MusicActions::MoveAction> moves;
  for (const auto& move : sequence.moveActions) {
    if (move.sequenceBeat == index) moves.push_back(move);
  }
  return moves;
}

MusicActionList& ValidateActionList(MusicActionList& actionList, float bpm) {
  std::sort(actionList.begin(), actionList.end(),
            [](const auto& a, const auto& b) { return a->startTime < b->startTime; });
  // In seconds: 0.25 at 120 bpm. Punches at 1.0, 1.2 and 1.4 then leave only the first, as the
  // third is measured against the second although that one is dropped.
  const double halfBeat = 0.5 * 60.0 / bpm;
  std::vector<bool> marked(actionList.size(), false);
  const MusicActionMoveCue* previous = nullptr;
  for (std::size_t i = 0; i < actionList.size(); ++i) {
    const auto* cue = dynamic_cast<const MusicActionMoveCue*>(actionList[i].get());
    if (!cue) continue;
    if (previous && cue->startTime - previous->startTime < halfBeat) {
      if (!SquatOrBlock(*cue)) {
        marked[i] = true;
      } else if (!SquatOrBlock(*previous) && i > 0) {
        // The entry at i - 1 is the previous cue as long as the list holds move cues alone, as it
        // does when TrainingActions calls.
        marked[i - 1] = true;
      }
    }
    previous = cue;
  }
  // The kept actions slide forward in order over the marked ones, and the resize cuts off the
  // emptied tail. Until the first gap a unique_ptr is moved onto itself, which keeps its object.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < actionList.size(); ++i) {
    if (!marked[i]) actionList[kept++] = std::move(actionList[i]);
  }
  actionList.resize(kept);
  return actionList;
}

void MusicActionFactory::Awake() {
  instance = this;
}

void MusicActionFactory::OnDestroy() {
  // Only the registered factory withdraws itself, so destroying an older one leaves its successor
  // in place.
  if (*instance == this) instance = nullptr;
}

void MusicActionFactory::GenerateActionSequence(GameMode gameMode,
                                                WorkoutDefinition::WorkoutPlaylist& workout,
                                                int difficulty) {
  // Comes before the songs, because it replaces the collection their moves are picked from.
  if (auto* sequences = Sequences()) sequences->InitGameMode(gameMode);
  if (!workout.songs) return;
  for (auto& song : *workout.songs) {
    if (gameMode == GameMode::Kordo_Survival) {
      GenerateSongActionListSurvival(song);
    } else {
      GenerateSongActionListTraining(song, difficulty);
    }
  }
}

void MusicActionFactory::GenerateActionSequence(GameMode gameMode,
                                                WorkoutDefinition::SongDefinition& song,
                                                int difficulty) {
  if (auto* sequences = Sequences()) sequences->InitGameMode(gameMode);
  if (gameMode == GameMode::Kordo_Survival) {
    GenerateSongActionListSurvival(song);
  } else {
    GenerateSongActionListTraining(song, difficulty);
  }
}

void MusicActionFactory::GenerateSongActionListTraining(WorkoutDefinition::SongDefinition& song,
                                                        int difficulty) {
  // Set ahead of the checks, so a song that fails one ends with an empty list instead of none or
  // an old one.
  song.musicActionList.emplace();
  auto* track = song.ResolveTrackDefinition();
  if (!track) {
    platform::Log::Error("There is no track {} to choreograph", song.trackDataName);
    return;
  }
  track->LoadTrackData();
  auto* data = track->trackData.get();
  if (!data || !data->LoadBeatStructure() || !data->beatStructure) {
    platform::Log::Error("The track {} has no beats to choreograph", song.trackDataName);
    return;
  }
  auto& actions = *song.musicActionList;
  actions.push_back(std::make_unique<MusicActionBPM>(data->bpm, 0.0));
  platform::Log::Info("{} - {} - {} - {}", data->bpm, data->duration, data->originalTrackName,
                      data->trackId.trackId);
  actions.push_back(
      std::make_unique<MusicActionAudio>(data->WavFilePath(), data->trackId.trackId, 0.0));
  // Only the moves are sorted and thinned, so the tempo and audio actions stay at the front of the
  // song's list.
  auto moves = TrainingActions(data->beatStructure->Beats(), data->bpm, difficulty);
  for (auto& move : moves) actions.push_back(std::move(move));
}

MusicActionList MusicActionFactory::TrainingActions(std::span<const BeatInfo> beats, float bpm,
                                                    int difficulty) {
  MusicActionList actions;
  auto* sequences = Sequences();
  if (!sequences) {
    platform::Log::Error("There are no move sequences to choreograph with");
    return actions;
  }
  const MoveActionSequence* current = nullptr;
  int position = 0;
  for (std::size_t b = 0; b < beats.size(); ++b) {
    const auto& beat = beats[b];
    int intensity = beat._segment ? GetIntensity(beat._segment->_energyLevel, difficulty) : -1;
    // Besides the first beat, this catches the beat after GetNextSequence found nothing, for
    // instance when no list serves the -1 of a beat without a segment. The start sequence then
    // opens again.
    if (!current) {
      current = sequences->GetStartSequence();
      position = 0;
      if (!current) {
        platform::Log::Error("The training sequences have no start sequence");
        break;
      }
    } else if (intensity == 0) {
      // Once a sequence is under way, the quietest level counts as Low: at difficulty 1, 0 becomes
      // 2.
      intensity = difficulty + 1;
    }
    for (const auto& move : GetMoveActionsByIndex(*current, position)) {
      // A beat triggered at 10.0 and lasting 0.5 puts a move with an actionOffset of 0.5 at 10.25.
      actions.push_back(std::make_unique<MusicActionMoveCue>(
          move, static_cast<float>(b), beat._triggerTime + beat._beatLength * move.actionOffset));
    }
    // The energy of a sequence's last beat picks its successor: a sequence of length 8 begun on
    // beat 0 lets beat 7 choose what starts on beat 8.
    if (++position >= current->length) {
      current = sequences->GetNextSequence(intensity);
      position = 0;
    }
  }
  // The explicit move is needed because the function hands back a reference, and a list of
  // unique_ptr cannot be copied.
  return std::move(ValidateActionList(actions, bpm));
}

void MusicActionFactory::GenerateSongActionListSurvival(WorkoutDefinition::SongDefinition& song) {
  song.musicActionList = SurvivalActions();
}

bool MusicActionFactory::CanDraw(int intensity) const {
  const auto* sequences = Sequences();
  const auto& lists = sequences ? sequences->currentCollection.sequenceLists
                                : std::vector<MoveActionSequenceList>{};
  // Survival uses the intensity as a position in the collection. The list there must cover the
  // whole range of the draw, or GetSequenceSurvival would answer null for some indexes.
  if (intensity < 0 || intensity >= static_cast<int>(lists.size()) ||
      static_cast<int>(lists[intensity].sequenceList.size()) < kSurvivalDraws) {
    platform::Log::Error("The survival sequences have no list of {} sequences for intensity {}",
                         kSurvivalDraws, intensity);
    return false;
  }
  return true;
}

MusicActionList MusicActionFactory::SurvivalActions() {
  MusicActionList actions;
  const auto* definition = survivalDef.Get();
  if (!definition) {
    platform::Log::Error("There is no survival definition to choreograph");
    return actions;
  }
  const auto lines = Kordo::ScriptLines(definition->playSequence);
  std::vector<int> steps;
  if (!lines.empty()) steps.push_back(0);
  // Unrolls the script into line indexes, each found from the one before. The cap ends this even
  // when NextScriptStep never reports an error.
  while (!steps.empty() && static_cast<int>(steps.size()) < kScriptSteps) {
    const auto next = Kordo::NextScriptStep(lines, steps.back());
    if (!next.error.empty()) {
      platform::Log::Error("The survival script stops at line {}: {}", next.line + 1, next.error);
      break;
    }
    steps.push_back(next.line);
  }

  // Forgets the pattern of an earlier run, which may point into a collection that has since been
  // replaced.
  moveIndex = 0;
  currentPattern = nullptr;
  double time = 0;
  std::size_t consumed = 0;
  while (consumed < lines.size() && consumed < steps.size()) {
    while (consumed < steps.size()) {
      const std::string& line = lines[steps[consumed++]];
      if (line.starts_with("LV+")) {
        ++SurvivalLevel;
      } else if (line.starts_with("L:") || line.starts_with("R:")) {
        // Only segments move the time on, so a message gets the moment at which the next segment
        // begins.
        actions.push_back(std::make_unique<MusicActionMessage>(
            line.substr(2), line[0] == 'L' ? MessagePosition::LEFT : MessagePosition::RIGHT, time));
      } else {
        // The first three characters name the segment and the rest is its intensity: "ABC 4" asks
        // for segment ABC at 4. When either does not resolve, or the tempo cannot serve as a
        // divisor, the actions gathered so far are returned.
        const auto* segment = definition->GetSegmentByName(line.substr(0, 3));
        const auto intensity = ReadInt(line.size() > 3 ? std::string_view(line).substr(3) : "");
        if (!segment || !intensity || segment->bpm <= 0) {
          platform::Log::Error("The survival script names no segment it has: \"{}\"", line);
          return actions;
        }
        if (!CanDraw(*intensity)) return actions;
        const double clipLength = definition->ClipLength(*segment);
        if (clipLength <= 0) return actions;
        actions.push_back(std::make_unique<MusicActionAudio>(segment->musicClip, "", time));
        actions.push_back(std::make_unique<MusicActionBPM>(segment->bpm, time));
        const double beat = 60.0 / segment->bpm;
        // Only whole beats get moves: a clip of 10 s at 100 bpm has beats of 0.6 s, and 16.67 of
        // them round down to 16.
        const int beats = static_cast<int>(std::floor(clipLength / beat));
        for (int i = 0; i < beats; ++i) {
          for (const auto& move : GetCurrentMove(*intensity)) {
            actions.push_back(std::make_unique<MusicActionMoveCue>(
                move, static_cast<float>(i),
                time + definition->beatStartOffset + (i + move.actionOffset) * beat));
          }
        }
        // Advances by the full clip, 10 s in that case and not the 9.6 s of its beats, so the next
        // clip starts where this one ends.
        time += clipLength;
        break;
      }
    }
  }
  return actions;
}

std::vector<MusicActions::MoveAction> MusicActionFactory::GetCurrentMove(int intensity) {
  ++moveIndex;
  // The pattern goes on while moveIndex is below its number of moves, so one with 8 moves serves
  // beats 0 to 7. The intensity matters only for a new draw; a running pattern carries over into
  // the next segment.
  if (currentPattern && static_cast<int>(currentPattern->moveActions.size()) > moveIndex) {
    return GetMoveActionsByIndex(*currentPattern, moveIndex);
  }
  auto* sequences = Sequences();
  if (!sequences || !CanDraw(intensity)) return {};
  auto& random = engine::World::Current().random;
  const MoveActionSequence* drawn = nullptr;
  // Draws again until the address differs from the last pattern's. This relies on the minimum
  // CanDraw checks, since a list with a single sequence could repeat forever.
  do {
    drawn = sequences->GetSequenceSurvival(intensity, random.Range(0, kSurvivalDraws));
  } while (drawn == currentPattern);
  currentPattern = drawn;
  moveIndex = 0;
  return GetMoveActionsByIndex(*currentPattern, 0);
}

}  // namespace Zentri::Procedural::V1
