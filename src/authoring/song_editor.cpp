/*
 * Turns key presses, clicks and marked ranges into changes of one song's cue list, and plays that
 * list through the shared sequencer. EditSong starts OpenSong, which loads the track, works out
 * the timing and then sets initComplete; until that is set, keys and painting do nothing. The
 * song's list is the master: the sequencer is handed copies, so an edit during playback has to
 * send it a new one. Two clocks are in use: playbackTime is timeline time with lead-in and track
 * delay, while the marks count seconds from the first beat. Update either follows the sequencer or
 * reads keys, then repaints the strip.
 */
#include "authoring/song_editor.h"

#include <algorithm>
#include <cmath>

#include "content/paths/paths.h"
#include "content/tracks/track_definition.h"
#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/base_input.h"
#include "music/beats/beat_info.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"
#include "rhythm/choreography/music_action_factory.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "session/exercise/cue_performer.h"

namespace Zentri::WorkoutEditor {

using MusicActions::MusicActionAudio;
using MusicActions::MusicActionMoveCue;
using MusicActions::MusicActionSequencer;
using platform::Key;
using WorkoutDefinition::AudioClipStatus;
using WorkoutDefinition::LocationMode;
using WorkoutDefinition::TrackDataState;
using WorkoutDefinition::TrackDefinition;

namespace {

// Looked up afresh on each call and null while no sequencer is set, so callers test the result
// before using it.
MusicActionSequencer* Sequencer() {
  return *MusicActionSequencer::instance;
}

// The lead-in in seconds. It is part of playbackTime and of the sequencer's clock, but not of the
// marks.
double TravelTime() {
  return *MusicActionSequencer::travelTimeBase;
}

/// The keys that write a cue at the playhead, in the order they are read.
struct CueKey {
  Key key;
  MusicActions::MoveChannel channel;
  MusicActions::MoveType type;
};
// Each entry whose key goes down moves the playhead one beat on, so two keys pressed in the same
// frame write to successive beats in table order. Space carries the type None, which clears all
// six channels, so its own channel has no effect.
constexpr CueKey kCueKeys[] = {
    {Key::Num1, MusicActions::MoveChannel::Kordo_Front, MusicActions::MoveType::Boxing_Jab},
    {Key::Num2, MusicActions::MoveChannel::Kordo_Back, MusicActions::MoveType::Boxing_Jab},
    {Key::Num3, MusicActions::MoveChannel::Kordo_Front, MusicActions::MoveType::Boxing_Hook},
    {Key::Num4, MusicActions::MoveChannel::Kordo_Back, MusicActions::MoveType::Boxing_Hook},
    {Key::Num5, MusicActions::MoveChannel::Kordo_Front, MusicActions::MoveType::Boxing_UpperCut},
    {Key::Num6, MusicActions::MoveChannel::Kordo_Back, MusicActions::MoveType::Boxing_UpperCut},
    {Key::Space, MusicActions::MoveChannel::Kordo_Back, MusicActions::MoveType::None},
    {Key::Num7, MusicActions::MoveChannel::Kordo_Center, MusicActions::MoveType::Boxing_Block},
    {Key::Num8, MusicActions::MoveChannel::Kordo_Center, MusicActions::MoveType::Boxing_Dodge},
    {Key::Num9, MusicActions::MoveChannel::Kordo_Center, MusicActions::MoveType::Boxing_Squat},
};

/// The order in which Space clears a beat.
constexpr MusicActions::MoveChannel kClearOrder[] = {
    MusicActions::MoveChannel::Kordo_Back,   MusicActions::MoveChannel::Kordo_Back_Low,
    MusicActions::MoveChannel::Kordo_Center, MusicActions::MoveChannel::Kordo_Center_Low,
    MusicActions::MoveChannel::Kordo_Front,  MusicActions::MoveChannel::Kordo_Front_Low,
};

// Mixes red, green and blue one byte at a time and leaves alpha opaque, whatever the inputs hold.
// For example 0x1a1a1cff towards 0x8a8a90ff by 0.15 takes red from 26 to 42.8, rounded to 43, and
// gives 0x2b2b2dff.
std::uint32_t Blend(std::uint32_t from, std::uint32_t to, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  std::uint32_t out = 0xff;
  for (int shift = 24; shift >= 8; shift -= 8) {
    const float a = static_cast<float>((from >> shift) & 0xff);
    const float b = static_cast<float>((to >> shift) & 0xff);
    out |= static_cast<std::uint32_t>(std::lround(a + (b - a) * amount)) << shift;
  }
  return out;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// CuePerformer, and the unique_ptr needs the complete type to delete it.
SongEditor::SongEditor() = default;
SongEditor::~SongEditor() = default;

void SongEditor::Awake() {
  instance = this;
  performer_ = std::make_unique<CuePerformer>();
  // The folders the song's track files are written to, made once.
  for (auto folder : {WorkoutDefinition::Paths::RootDataFolder(LocationMode::Editor),
                      WorkoutDefinition::Paths::TrackDataFolder(LocationMode::Editor),
                      WorkoutDefinition::Paths::DefinitionsFolder(LocationMode::Editor)}) {
    // A folder that cannot be made is logged and the loop goes on; the editor still starts.
    if (auto made = platform::CreateFolders(folder); !made) {
      platform::Log::Error("The editor folder {} cannot be made: {}", folder, made.ErrorMessage());
    }
  }
}

// Playback stops first, then the sequencer lets go of the performer, which dies with this
// component. The pointer is cleared only if it is still ours, so a performer set by someone else
// stays. The strip's texture belongs to the world and has to be destroyed there.
void SongEditor::OnDestroy() {
  OnStop();
  if (auto* sequencer = Sequencer(); sequencer && sequencer->performer == performer_.get()) {
    sequencer->performer = nullptr;
  }
  if (auto* texture = waveTexture.Get()) engine::World::Current().DestroyAsset(*texture);
  // Another editor may have taken the place since Awake; its registration must survive.
  if (*instance == this) instance = nullptr;
}

void SongEditor::OnDisable() {
  Close();
}

bool SongEditor::IsPlaying() const {
  const auto* sequencer = Sequencer();
  return sequencer && sequencer->isRunning() && !isPaused;
}

// Reads the definition as already resolved and does not resolve it itself; 0 stands for no song or
// no track.
float SongEditor::TrackBpm() const {
  const auto* track = songData_ ? songData_->trackDefinition.get() : nullptr;
  return track ? track->bpm : 0;
}

// With a lead-in of 2 s and a first-beat delay of 0.5 s, the first beat falls at 2.5 s.
double SongEditor::FirstBeatTime() const {
  return TravelTime() + TrackDelay();
}

float SongEditor::TrackDelay() const {
  const auto* track = songData_ ? songData_->trackDefinition.get() : nullptr;
  return track ? track->firstBeatStartDelay : 0;
}

// Keeps a pointer to the caller's song, which must therefore stay in place until Close or the next
// EditSong. A load still under way is stopped before the pointer changes, so it cannot finish
// against the new song. The copy buffer is left alone, which lets cues be carried from one song to
// another.
void SongEditor::EditSong(SongDefinition& song) {
  OnStop();
  if (opening_) StopRoutine(opening_);
  initComplete = false;
  songData_ = &song;
  if (!song.musicActionList) song.musicActionList.emplace();
  isPaused = false;
  playbackTime = 0;
  markInPoint = markOutPoint = -1;
  scrollPixels = 0;
  lastScrollPos_ = -1;
  opening_ = StartRoutine(OpenSong());
}

engine::Routine SongEditor::OpenSong() {
  // This wait also ensures that EditSong has stored the routine's id before the routine can reset
  // opening_ to 0 at its end.
  co_await engine::NextFrame();
  auto* track = songData_ ? songData_->ResolveTrackDefinition() : nullptr;
  if (!track) {
    platform::Log::Warning("The song {} has no track to edit",
                           songData_ ? songData_->trackDataName : std::string());
    opening_ = 0;
    co_return;
  }
  track->LoadTrackData();
  // Waits only while the state is Loading, so a failed load gets through as well; the steps below
  // test for missing track data themselves.
  co_await engine::While([track] {
    return track->trackData && track->trackData->trackDataState == TrackDataState::Loading;
  });
  platform::Log::Info("Editing {}, {}s, {}bpm ({})", track->tagLibTitle, track->duration,
                      track->bpm, track->firstBeatStartDelay);
  // Without usable timing a default SongTiming stands in, which is why later code checks the beat
  // length and duration before dividing by them.
  timing_ = TimingOf(track->bpm, track->duration).value_or(SongTiming{});
  if (track->trackData && !track->trackData->beatStructure) track->trackData->LoadBeatStructure();
  const int samples = static_cast<int>(kPixelsPerBeat * timing_.beatsInSong);
  if (track->waveTextureData.empty()) track->LoadWaveTextureData();
  // The waveform holds one byte per track pixel, so another size means it was made for another
  // tempo or duration. Generation is not awaited: the song opens at once, and the strip picks the
  // bytes up when their number changes.
  if (samples > 0 && static_cast<int>(track->waveTextureData.size()) != samples) {
    StartRoutine(track->GenerateWavImageData(samples));
  }
  // Must come before DrawWaveDisplay, which returns at once without it. onOpened goes out ahead of
  // UpdateViews so that listeners can make their rows before being told to draw the cues.
  initComplete = true;
  opening_ = 0;
  onOpened.Invoke();
  UpdateViews();
  DrawWaveDisplay();
}

void SongEditor::Close() {
  OnStop();
  if (opening_) StopRoutine(opening_);
  opening_ = 0;
  songData_ = nullptr;
  initComplete = false;
  markInPoint = markOutPoint = -1;
  lastScrollPos_ = -1;
}

// Resumes when paused, does nothing when already running, and otherwise starts anew from the
// playhead.
void SongEditor::OnPlay() {
  auto* sequencer = Sequencer();
  if (!sequencer || !songData_ || !songData_->musicActionList) return;
  if (isPaused) {
    isPaused = false;
    sequencer->Pause(false);
    return;
  }
  if (sequencer->isRunning()) return;
  // Brings cue times up to date with tempo and delay before the list is copied for playback.
  songData_->RecalculateCueTiming(TrackBpm(), TrackDelay());
  *GlobalStateTracking::excerciseMode = GlobalStateTracking::ExcerciseMode::MusicEditor;
  sequencer->performer = performer_.get();
  StartRoutine(PlayFromPlayhead(playbackTime));
}

// The start position is passed by value because Update overwrites playbackTime with the
// sequencer's time as soon as it runs.
engine::Routine SongEditor::PlayFromPlayhead(double from) {
  // The song's own track gives the music, whichever library it came from.
  auto* track = songData_->ResolveTrackDefinition();
  if (track && track->Status() != AudioClipStatus::Loaded) {
    co_await track->LoadAudioClip();
    co_await engine::While([track] { return track->Status() == AudioClipStatus::Loading; });
    if (track->Status() == AudioClipStatus::WaitForOgg) co_await track->WaitAndConvertOgg();
  }
  auto* sequencer = Sequencer();
  // Frames may have passed during the waits above, and Close may have dropped the song meanwhile.
  if (!sequencer || !songData_) co_return;
  // The clip is put into the copied actions only, so the song's own list keeps what it had.
  auto actions = MusicActions::CopyList(*songData_->musicActionList);
  for (auto& action : actions) {
    if (auto* audio = dynamic_cast<MusicActionAudio*>(action.get()); audio && track) {
      audio->audioClip = track->audioClip;
    }
  }
  sequencer->PlaySequence(std::move(actions));
  // The seek has to wait until the sequence runs. A playhead still inside the lead-in is not
  // sought to: with a lead-in of 2 s, 1.5 s plays from the very start.
  co_await engine::Until([sequencer] { return sequencer->isRunning(); });
  // Play starts where the playhead stands, as a player of any editor expects.
  if (from > TravelTime()) sequencer->SeekToTime(from);
}

// Works as a toggle: a second call resumes through OnPlay.
void SongEditor::OnPause() {
  auto* sequencer = Sequencer();
  if (!sequencer) return;
  if (isPaused) {
    OnPlay();
    return;
  }
  if (!sequencer->isRunning()) return;
  sequencer->Pause(true);
  isPaused = true;
}

// Also called on opening, closing and destruction, so it copes with having no song or sequencer. A
// sequencer that merely holds a list is stopped too, and a pause is lifted first. The playhead
// stays where it was, so the next play begins there.
void SongEditor::OnStop() {
  auto* sequencer = Sequencer();
  if (sequencer && (sequencer->isRunning() || isPaused || sequencer->actionsList())) {
    if (isPaused) sequencer->Pause(false);
    sequencer->Stop();
  }
  isPaused = false;
}

void SongEditor::AutoPopulate(int difficulty) {
  auto* generator = *Procedural::V1::MusicActionFactory::instance;
  if (!generator || !songData_) return;
  generator->GenerateActionSequence(Procedural::V1::GameMode::Kordo_Training, *songData_,
                                    difficulty);
  UpdateViews();
}

// Keys, clicks and paste all write through here. A sequencer holding a list gets a fresh copy
// after each edit, so the change reaches the playback. The grid is not told; callers do that once
// with UpdateViews after their last edit.
void SongEditor::EditMoveAction(MoveChannel channel, float beatNumber, MoveType moveType) {
  if (!songData_) return;
  songData_->EditMoveAction(channel, beatNumber, moveType, TrackBpm(), TrackDelay());
  if (auto* sequencer = Sequencer(); sequencer && sequencer->actionsList()) {
    sequencer->UpdateSequence(MusicActions::CopyList(*songData_->musicActionList));
  }
}

void SongEditor::EditMoveAction2(MoveChannel channel, MoveType moveType) {
  if (!songData_ || timing_.secondsPerBeat <= 0) return;
  // A playhead inside the lead-in is first moved to its end, so that no key counts beats from
  // before the music.
  playbackTime = std::max(playbackTime, TravelTime());
  const int beat = KeyBeat(playbackTime, FirstBeatTime(), timing_.secondsPerBeat);
  if (moveType == MoveType::None) {
    for (auto lane : kClearOrder) EditMoveAction(lane, static_cast<float>(beat), MoveType::None);
  } else {
    EditMoveAction(channel, static_cast<float>(beat), moveType);
  }
  // Repeated presses thus fill beat after beat; at 120 bpm each moves the playhead 0.5 s. Clearing
  // steps on too.
  playbackTime += timing_.secondsPerBeat;
  UpdateViews();
}

// Beat numbers are compared exactly: a cue at 4.5 is not found at 4. None means an empty cell or
// no song.
SongEditor::MoveType SongEditor::GetCueAtBeat(MoveChannel channel, float beatNumber) const {
  if (!songData_ || !songData_->musicActionList) return MoveType::None;
  for (const auto& action : *songData_->musicActionList) {
    const auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get());
    if (cue && cue->moveAction.moveChannel == channel && cue->beatNumber == beatNumber) {
      return cue->moveAction.moveType;
    }
  }
  return MoveType::None;
}

// A cell holding a different move is overwritten, not cleared: with the jab selected, a hook
// becomes a jab, and a second click removes it.
void SongEditor::ClickCell(MoveChannel channel, float beatNumber) {
  const MoveType now = GetCueAtBeat(channel, beatNumber);
  EditMoveAction(channel, beatNumber, now == currentMoveType ? MoveType::None : currentMoveType);
  UpdateViews();
}

// Without a marked range the earlier buffer stays; with one, the result replaces it even if empty.
void SongEditor::Copy() {
  const auto range = MarkedBeats(markInPoint, markOutPoint, timing_.secondsPerBeat);
  if (!range || !songData_) return;
  copyBuffer = CopyCues(*songData_->musicActionList, *range);
  if (!copyBuffer.empty()) platform::Log::Info("Cues copied={}", copyBuffer.size());
}

// Buffered beats are offsets from the target: a cue at 2 pasted at beat 16 lands on 18. The buffer
// is kept, so the same cues can be pasted again.
void SongEditor::Paste() {
  if (songData_ && !copyBuffer.empty() && timing_.secondsPerBeat > 0) {
    const int target = PasteBeat(playbackTime, FirstBeatTime(), timing_.secondsPerBeat);
    for (const auto& cue : copyBuffer) {
      EditMoveAction(cue.moveAction.moveChannel, cue.beatNumber + static_cast<float>(target),
                     cue.moveAction.moveType);
    }
  }
  UpdateViews();
}

// Removes the cues from the list directly instead of through EditMoveAction, so it has to pass the
// sequencer a copy itself, once for the whole range.
void SongEditor::Delete() {
  const auto range = MarkedBeats(markInPoint, markOutPoint, timing_.secondsPerBeat);
  if (!range || !songData_) return;
  DeleteCues(*songData_->musicActionList, *range);
  if (auto* sequencer = Sequencer(); sequencer && sequencer->actionsList()) {
    sequencer->UpdateSequence(MusicActions::CopyList(*songData_->musicActionList));
  }
  UpdateViews();
}

// The scroll is added first, as `x` counts from the visible edge: 100 with a scroll of 900 is
// track pixel 1000.
double SongEditor::ConvertClickToTime(double x) const {
  return ClickToTime(x + scrollPixels, timing_);
}

// A plain seek drops the mark. The extended one needs the old playhead, so it is worked out before
// playbackTime changes: with the first beat at 2.5 s, a playhead at 4.5 s and a click at 3.5 s,
// the mark runs from 1 to 2 s.
void SongEditor::SeekTo(double x, bool extendMark) {
  const double time = ConvertClickToTime(x) + FirstBeatTime();
  platform::Log::Info("Seek to point {}  {}s", x, time);
  markInPoint = markOutPoint = -1;
  if (extendMark) {
    const double from = playbackTime - FirstBeatTime();
    const double to = time - FirstBeatTime();
    markInPoint = std::min(from, to);
    markOutPoint = std::max(from, to);
  }
  playbackTime = time;
  if (auto* sequencer = Sequencer(); sequencer && (sequencer->isRunning() || isPaused)) {
    sequencer->SeekToTime(time);
  }
}

// Sorting the two ends lets a range be dragged in either direction. The playhead does not move.
void SongEditor::MarkInOut(double inX, double outX) {
  markInPoint = ConvertClickToTime(std::min(inX, outX));
  markOutPoint = ConvertClickToTime(std::max(inX, outX));
  platform::Log::Info("Set in/times to {}:{}", markInPoint, markOutPoint);
}

// The event is raised even without a song, so listeners hear of that too; with one, the cues are
// re-timed before anyone draws them.
void SongEditor::UpdateViews() {
  if (songData_) songData_->RecalculateCueTiming(TrackBpm(), TrackDelay());
  onCuesEdited->Invoke();
}

void SongEditor::OnTrackDataUpdated() {
  platform::Log::Info("Track data updated");
  if (!songData_) return;
  auto* track = songData_->ResolveTrackDefinition();
  if (!track) return;
  timing_ = TimingOf(track->bpm, track->duration).value_or(SongTiming{});
  const int samples = static_cast<int>(kPixelsPerBeat * timing_.beatsInSong);
  // Generated whatever the present size, since OpenSong does so only when the size differs and
  // would keep an old waveform of equal length.
  if (samples > 0) StartRoutine(track->GenerateWavImageData(samples));
  EditSong(*songData_);
}

void SongEditor::Update() {
  if (auto* form = trackForm.Get(); form && form->ActiveInHierarchy()) return;
  if (auto* sequencer = Sequencer(); sequencer && sequencer->isRunning() && songData_) {
    playbackTime = static_cast<float>(sequencer->currentTime());
    // The grid follows the playhead while the song plays.
    const double at = (playbackTime - FirstBeatTime()) *
                      (timing_.secondsPerBeat > 0 ? kPixelsPerBeat / timing_.secondsPerBeat : 0);
    // `at` is the playhead in pixels from the first beat. In a view of 1024 at scroll 0, passing
    // 819.2 turns the page: at 820 the scroll becomes 615.2, which puts the playhead a fifth of
    // the way in. The clamp holds the scroll within the content.
    if (at > scrollPixels + viewWidth * 0.8 || at < scrollPixels) {
      scrollPixels =
          std::clamp(at - viewWidth * 0.2, 0.0, std::max(0.0, ContentWidth() - viewWidth));
    }
  } else {
    HandleKeys();
  }
  DrawWaveDisplay();
}

void SongEditor::HandleKeys() {
  // While a song is loading, timing_ may still be that of the previous one, so keys would hit
  // wrong beats.
  if (!initComplete) return;
  const engine::BaseInput input;
  for (const auto& key : kCueKeys) {
    if (input.GetKeyDown(key.key)) EditMoveAction2(key.channel, key.type);
  }
  if (input.GetKeyDown(Key::C)) Copy();
  if (input.GetKeyDown(Key::V)) Paste();
  if (input.GetKeyDown(Key::Delete)) Delete();
}

// Works out, for each visible column, the wave's half height and the ground colour, so that
// painting every frame only looks them up. Column positions are shifted by the first-beat delay:
// at 40 pixels per second and a delay of 0.5 s, the first beat's column reads the waveform 20
// pixels in.
void SongEditor::RebuildColumnCaches(int scroll) {
  const auto* track = songData_ ? songData_->trackDefinition.get() : nullptr;
  const auto& bytes = track ? track->waveTextureData : std::vector<std::uint8_t>{};
  const double width = TotalTrackWidth();
  const double pixelToWav = width > 0 ? static_cast<double>(bytes.size()) / width : 0;
  const double k = timing_.songDuration > 0 ? width / timing_.songDuration : 0;
  const double d = k * TrackDelay();
  const auto* data = track && track->trackData ? track->trackData.get() : nullptr;
  const auto beats =
      data && data->beatStructure ? data->beatStructure->Beats() : std::span<const BeatInfo>{};
  // Leaves a margin above and below the wave: a strip of 72 rows gives 33, so byte 255 reaches 33
  // rows from the centre and byte 128 reaches 16.
  const int half = stripHeight / 2 - 3;
  wavCache_.assign(stripWidth, 0);
  wavColorCache_.assign(stripWidth, stripColours.background);
  for (int i = 0; i < stripWidth; ++i) {
    const double x = d + scroll - kPixelAlignmentOffset + i;
    const auto index = static_cast<long long>(pixelToWav * x);
    // `x` is tested as well as the index because the cast cuts towards zero: -0.4 would otherwise
    // read sample 0.
    if (x >= 0 && index >= 0 && index < static_cast<long long>(bytes.size())) {
      wavCache_[i] = bytes[index] * half / 255;
    }
    const auto beat = static_cast<long long>(x / kPixelsPerBeat);
    // Beats without a segment keep the plain ground. An average energy of 0 blends in 15 per cent
    // of the wave colour and 1 blends in 40.
    if (x >= 0 && beat < static_cast<long long>(beats.size()) && beats[beat]._segment) {
      // Louder parts of the song stand out a little from the strip's ground.
      wavColorCache_[i] = Blend(stripColours.background, stripColours.wave,
                                0.15f + 0.25f * beats[beat]._segment->_averageEnergy);
    }
  }
  lastScrollPos_ = scroll;
}

// Paints nothing until the waveform has bytes, so a song whose waveform is still being generated
// shows no new strip yet.
void SongEditor::DrawWaveDisplay() {
  if (!initComplete || !songData_ || !songData_->trackDefinition) return;
  const auto& bytes = songData_->trackDefinition->waveTextureData;
  if (bytes.empty()) return;
  auto& world = engine::World::Current();
  auto* texture = waveTexture.Get();
  if (!texture || texture->Width() != stripWidth || texture->Height() != stripHeight) {
    if (texture) world.DestroyAsset(*texture);
    auto made = std::make_unique<engine::Texture>(stripWidth, stripHeight);
    made->name = "SongEditorStrip";
    made->filter = engine::TextureFilter::Nearest;
    made->mipmaps = false;
    waveTexture = world.Own(std::move(made));
    texture = waveTexture.Get();
    // Forces the caches to be rebuilt. A change of height alone alters the wave's scale but not
    // the cache's length, so the test below would miss it.
    lastScrollPos_ = -1;
  }
  const int s = static_cast<int>(scrollPixels);
  // The caches depend on scroll, strip width and waveform; the byte count reveals a waveform that
  // arrived after the song opened.
  if (s != lastScrollPos_ || wavCache_.size() != static_cast<std::size_t>(stripWidth) ||
      bytes.size() != cachedBytes_) {
    RebuildColumnCaches(s);
    cachedBytes_ = bytes.size();
  }
  const double width = TotalTrackWidth();
  const double k = timing_.songDuration > 0 ? width / timing_.songDuration : 0;
  const double d = k * TrackDelay();
  const double t = std::max(0.0, playbackTime - TravelTime());
  // Lead-in and delay are both taken off, so at scroll 0 the first beat lands exactly on the
  // alignment offset, where the first bar line is drawn.
  const int playhead = static_cast<int>(t * k - s - d) + kPixelAlignmentOffset;
  const bool marked = markInPoint != -1;
  const int markIn = static_cast<int>(k * markInPoint - s - d) + kPixelAlignmentOffset;
  // One beat is added so that the beat at the out mark is painted as well; equal marks still show
  // a range one beat wide.
  const int markOut =
      static_cast<int>(k * (markOutPoint + timing_.secondsPerBeat) - s - d) + kPixelAlignmentOffset;
  const int bar = kPixelsPerBeat * 4;
  const int centre = stripHeight / 2;
  auto* out = texture->pixels.data();
  for (int r = 0; r < stripHeight; ++r) {
    // Rows are written in reverse: in a strip of 72, row 0 goes to pixel row 71.
    const int y = stripHeight - 1 - r;
    for (int i = 0; i < stripWidth; ++i) {
      std::uint32_t colour;
      // The order of these tests decides what covers what: playhead, bar lines, wave, mark, then
      // ground. A column with no wave height skips the wave test, so silence draws no centre line.
      if (i == playhead || i == playhead + 1) {
        colour = stripColours.playhead;
      } else if ((s + i) % bar == kPixelAlignmentOffset) {
        colour = stripColours.barLine;
      } else if (std::abs(r - centre) <= wavCache_[i] && wavCache_[i] > 0) {
        colour = stripColours.wave;
      } else if (marked && i >= markIn && i < markOut) {
        colour = stripColours.marked;
      } else if (s + i - kPixelAlignmentOffset < width && s + i >= kPixelAlignmentOffset) {
        colour = wavColorCache_[i];
      } else {
        colour = stripColours.pastEnd;
      }
      auto* p = out + (static_cast<std::size_t>(y) * stripWidth + i) * 4;
      // The bytes are stored one by one, red first, so the result does not depend on the machine's
      // byte order.
      p[0] = static_cast<std::uint8_t>(colour >> 24);
      p[1] = static_cast<std::uint8_t>(colour >> 16);
      p[2] = static_cast<std::uint8_t>(colour >> 8);
      p[3] = static_cast<std::uint8_t>(colour);
    }
  }
  texture->MarkChanged();
}

}  // namespace Zentri::WorkoutEditor
