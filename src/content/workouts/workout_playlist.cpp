/*
 * Reads, edits, times and writes one workout record. A song's actions exist twice: loading builds
 * the live list from the stored one, EditMoveAction changes the live list, and ToJSON rebuilds the
 * stored one before the record is written. Track facts come from the track library through
 * ResolveTrackDefinition, which the length and header calculations call for each song. PreSave
 * must run before a save for the header's genre, length and squat flag to match the songs;
 * SaveToPath does not run it.
 */
#include "content/workouts/workout_playlist.h"

#include <algorithm>
#include <utility>

#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"
#include "engine/core/world.h"
#include "engine/records/json.h"
#include "platform/files/file_system.h"
#include "platform/files/path_in_folder.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

using namespace MusicActions;

// The live actions are owned by their list, so they are copied through CopyList; the track
// definition stays shared between both songs.
SongDefinition::SongDefinition(const SongDefinition& other)
    : trackDataName(other.trackDataName),
      serialisedActionList(other.serialisedActionList),
      trackDefinition(other.trackDefinition) {
  if (other.musicActionList) musicActionList = CopyList(*other.musicActionList);
}

SongDefinition& SongDefinition::operator=(const SongDefinition& other) {
  // The copy is made in full before the move assignment replaces anything, so a copy that throws
  // leaves this song as it was.
  if (this != &other) *this = SongDefinition(other);
  return *this;
}

MusicActionAudio* SongDefinition::GetFirstAudioAction() const {
  if (!musicActionList) return nullptr;
  for (const auto& action : *musicActionList) {
    if (auto* audio = dynamic_cast<MusicActionAudio*>(action.get())) return audio;
  }
  return nullptr;
}

void SongDefinition::ClearSongAudioClips() {
  auto* audio = GetFirstAudioAction();
  if (audio && audio->audioClip) {
    // The action holds the definition's clip: the definition frees it below.
    if (!trackDefinition || trackDefinition->audioClip != audio->audioClip) {
      engine::World::Current().DestroyAsset(*audio->audioClip);
    }
    audio->audioClip = {};
  }
  if (trackDefinition) trackDefinition->FreeTrackData();
}

TrackDefinition* SongDefinition::ResolveTrackDefinition() {
  if (!trackDefinition) {
    // A miss is not remembered: the pointer stays null and the next call asks again, so a song can
    // still resolve once the library exists or learns the track.
    if (auto* library = *TrackDataManager::instance) {
      trackDefinition = library->GetTrackDefinition(trackDataName);
    }
  }
  return trackDefinition.get();
}

AudioClipStatus SongDefinition::AudioStatus() const {
  return trackDefinition ? trackDefinition->Status() : AudioClipStatus::Failed;
}

void SongDefinition::EditMoveAction(MoveChannel channel, float beatNumber, MoveType moveType,
                                    float bpm, float firstBeatStartDelay) {
  platform::Log::Info("Editing {}/{} = {}", ToString(channel), beatNumber, ToString(moveType));
  if (!musicActionList) musicActionList.emplace();
  auto& actions = *musicActionList;
  // Beats are compared exactly, so an edit at 4.01 does not find the cue at 4 and adds another.
  // The channel must match too, so one beat can hold a cue on each channel.
  const auto found = std::find_if(actions.begin(), actions.end(), [&](const auto& action) {
    const auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get());
    return cue && cue->beatNumber == beatNumber && cue->moveAction.moveChannel == channel;
  });
  if (moveType != MoveType::None) {
    MusicActionMoveCue* cue = nullptr;
    if (found == actions.end()) {
      auto added =
          std::make_unique<MusicActionMoveCue>(MoveAction(moveType, channel), beatNumber, 0);
      cue = added.get();
      actions.push_back(std::move(added));
    } else {
      cue = static_cast<MusicActionMoveCue*>(found->get());
    }
    platform::Log::Info("modified cue");
    cue->moveAction.moveType = moveType;
  } else if (found != actions.end()) {
    platform::Log::Info("Deleting entry at {}", found - actions.begin());
    actions.erase(found);
  }
  RecalculateCueTiming(bpm, firstBeatStartDelay);
}

void SongDefinition::RecalculateCueTiming(float bpm, float firstBeatStartDelay) {
  if (!musicActionList) return;
  auto& actions = *musicActionList;
  std::sort(actions.begin(), actions.end(),
            [](const auto& a, const auto& b) { return a->beatNumber < b->beatNumber; });
  for (auto& action : actions) {
    if (dynamic_cast<MusicActionAudio*>(action.get()) ||
        dynamic_cast<MusicActionBPM*>(action.get())) {
      action->startTime = 0;
    } else if (dynamic_cast<MusicActionMoveCue*>(action.get())) {
      // Single precision, as the timing has always been computed.
      const float start = 60.0f / bpm * action->beatNumber + firstBeatStartDelay;
      // At 120 bpm with a delay of 0.5, beat 8 starts at 60 / 120 x 8 + 0.5 = 4.5 seconds. The bpm
      // must not be 0.
      action->startTime = start;
    }
  }
}

void WorkoutPlaylist::VisitFields(engine::FieldVisitor& v) {
  // Both parts are created before their fields are read, so after a successful read neither is
  // absent and LoadFromJSON can dereference songs.
  if (v.Reading()) {
    definition.emplace();
    songs.emplace();
    engine::VisitField(v, "definition", *definition);
    engine::VisitField(v, "songs", *songs);
    return;
  }
  // A record written before it has a header stores the defaults.
  auto header = definition.value_or(WorkoutInfo{});
  auto list = songs.value_or(std::vector<SongDefinition>{});
  engine::VisitField(v, "definition", header);
  engine::VisitField(v, "songs", list);
}

bool WorkoutPlaylist::LoadFromJSON(std::string_view jsonString) {
  if (jsonString.empty()) return false;
  WorkoutPlaylist parsed;
  std::string error;
  if (!engine::FromJson(jsonString, parsed, &error)) {
    platform::Log::Error("Workout text is not readable: {}", error);
    return false;
  }
  for (auto& song : *parsed.songs) {
    song.musicActionList =
        MusicActionListSerializer::ReadSerializedActionList(song.serialisedActionList);
  }
  definition = std::move(parsed.definition);
  songs = std::move(parsed.songs);
  return true;
}

bool WorkoutPlaylist::LoadFromPath(const std::filesystem::path& path) {
  return LoadFromJSON(WorkoutJsonFromPath(path));
}

// A missing file gives empty text without a log; a failed read gives the same but is logged.
// LoadFromJSON turns either into false.
std::string WorkoutPlaylist::WorkoutJsonFromPath(const std::filesystem::path& workoutPath) {
  if (!platform::IsFile(workoutPath)) return {};
  auto text = platform::ReadFile(workoutPath);
  if (!text) {
    platform::Log::Error("{}", text.ErrorMessage());
    return {};
  }
  return std::move(text).Value();
}

WorkoutId WorkoutPlaylist::workoutId() const {
  return WorkoutId::FromName(definition ? definition->workoutName : WorkoutInfo{}.workoutName);
}

void WorkoutPlaylist::PreSave(std::span<const SongTrackFacts> songTracks) {
  if (!definition) definition.emplace();
  auto& info = *definition;
  // Started from zero so that repeated saves do not add up and a removed song leaves nothing
  // behind. Two songs of 180 and 200 seconds, Pop (1) and Rock (2), give 380 and mask 3.
  info.hasSquats = false;
  info.trackGenre = TrackGenre::None;
  info.duration = 0;
  if (!songs) return;
  for (std::size_t i = 0; i < songs->size(); ++i) {
    if (i < songTracks.size()) {
      info.trackGenre = info.trackGenre | songTracks[i].genreMask;
      info.duration += songTracks[i].duration;
    }
    const auto& actions = (*songs)[i].musicActionList;
    // One matching cue settles the flag; without this test a later song could overwrite it with
    // false.
    if (info.hasSquats || !actions) continue;
    // A dodge counts as a squat: both take the player down.
    info.hasSquats = std::any_of(actions->begin(), actions->end(), [](const auto& action) {
      const auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get());
      return cue && (cue->moveAction.moveType == MoveType::Boxing_Dodge ||
                     cue->moveAction.moveType == MoveType::Boxing_Squat);
    });
  }
}

void WorkoutPlaylist::PreSave() {
  std::vector<SongTrackFacts> facts;
  if (songs) {
    for (auto& song : *songs) {
      const auto* track = song.ResolveTrackDefinition();
      // An unknown track still gets an entry, or the facts of the songs after it would shift by
      // one.
      facts.push_back(track ? SongTrackFacts{track->genreMask, track->duration} : SongTrackFacts{});
    }
  }
  PreSave(facts);
}

std::string WorkoutPlaylist::ToJSON() {
  if (songs) {
    for (auto& song : *songs) {
      // A song with no live list keeps its stored one as it is.
      if (!song.musicActionList) continue;
      song.serialisedActionList.actionList =
          MusicActionListSerializer::BuildSerializableMusicActionList(*song.musicActionList);
    }
  }
  return engine::ToJson(*this);
}

bool WorkoutPlaylist::SaveToPath(const std::filesystem::path& folder) {
  if (!platform::IsFolder(folder)) {
    platform::Log::Error("Path failure");
    return false;
  }
  // The conditional yields a string of its own, whose life the reference extends, so the temporary
  // header's name does not dangle.
  const auto& name = definition ? definition->workoutName : WorkoutInfo{}.workoutName;
  const auto path = platform::PathInFolder(folder, name + std::string(kWorkoutFileSuffix));
  // Checked apart from the path, because the suffix alone could still make a file name.
  if (name.empty()) {
    platform::Log::Error("Cannot save a workout without a name");
    return false;
  }
  if (!path) {
    platform::Log::Error("Cannot save workout \"{}\": {}", name, path.ErrorMessage());
    return false;
  }
  if (auto written = platform::WriteFileAtomic(*path, ToJSON()); !written) {
    platform::Log::Error("{}", written.ErrorMessage());
    return false;
  }
  return true;
}

void WorkoutPlaylist::AddSong(SongDefinition song) {
  if (!songs) songs.emplace();
  const auto name = song.trackDataName;
  songs->push_back(std::move(song));
  PostSongListEdit("playlist_add_song", name);
}

void WorkoutPlaylist::PostSongListEdit(std::string eventName, std::string songName) {
  // The length is calculated after the list has changed, which also stores it in the header before
  // the listeners run.
  PlaylistSongEdit edit{std::move(eventName), workoutId().Text(), std::move(songName),
                        static_cast<int>(songs ? songs->size() : 0), 0};
  edit.totalPlaylistTime = CalcTotalLength();
  onSongListEdited->Invoke(edit);
}

WorkoutPlaylist::SongDefinition& WorkoutPlaylist::AddSong(std::string_view trackId) {
  if (!songs) songs.emplace();
  // The reference points into the vector: a later add or removal can invalidate it.
  auto& song = songs->emplace_back();
  song.trackDataName = std::string(trackId);
  return song;
}

void WorkoutPlaylist::RemoveSong(std::size_t index) {
  if (!songs || index >= songs->size()) return;
  // The erase destroys the song, so its name is taken out first.
  auto name = (*songs)[index].trackDataName;
  songs->erase(songs->begin() + static_cast<std::ptrdiff_t>(index));
  PostSongListEdit("playlist_remove_song", std::move(name));
}

void WorkoutPlaylist::ClearAllAudioClips() {
  if (!songs) return;
  for (auto& song : *songs) song.ClearSongAudioClips();
}

float WorkoutPlaylist::CalcTotalLength() {
  float total = 0;
  if (songs) {
    for (auto& song : *songs) {
      if (const auto* track = song.ResolveTrackDefinition()) total += track->duration;
    }
  }
  if (!definition) definition.emplace();
  // Not a plain query: it creates a missing header and overwrites the stored duration, with 0 when
  // no song's track resolves.
  definition->duration = total;
  return total;
}

}  // namespace Zentri::WorkoutDefinition
