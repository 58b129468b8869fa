/*
 * Runs the mixer's main-thread side: it hands out voice slots, keeps the group tree and sends
 * changes to the renderer as commands, which take effect once committed. Blocks are rendered by
 * the device's callback when one is open, and otherwise by RenderOffline, which follows the world
 * clock. A slot stays busy, holding its clip's samples, until the renderer reports that very
 * generation as ended. Ids carry the generation too, so an old id finds nothing once its slot is
 * reused. Audio time comes from the rendered sample count, smoothed while a device is open.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/decibels.h"
#include "platform/log/log.h"

namespace engine {
namespace {

constexpr int kOfflineBlock = 1024;

// Stamps the device's reports and also reads the time in ReadClock, so the two can be subtracted.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Mixer::Mixer(World& world)
    : world_(world), renderer_(std::make_unique<AudioRenderer>(kOfflineRate)) {
  // Master takes index 0, the group that Play and SetParams send for a voice that names none.
  groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", nullptr, 0)));
  for (const char* name : {"Music", "SFX", "Voice", "Ambience", "AmbientMusic"}) {
    AddGroup(name, Master());
  }
  scratch_.reserve(kOfflineBlock * AudioRenderer::kChannels);
  clockStart_ = world_.GetClock().Now();
  // Offline rendering comes first in the frame, so everything the last frame asked for sounds
  // from the first sample of this one; commands go out once the frame has had its say.
  renderSystem_ = world_.AddSystem(Phase::Input, -1000000, [this] { RenderOffline(); });
  endSystem_ = world_.AddSystem(Phase::EndOfFrame, 1000000, [this] { EndOfFrame(); });
}

Mixer::~Mixer() {
  // The device goes first, as its callback uses the renderer and the report held by this object.
  CloseDevice();
  world_.RemoveSystem(renderSystem_);
  world_.RemoveSystem(endSystem_);
}

bool Mixer::OpenDevice(const platform::AudioDevice::Options& options) {
  if (world_.GetClock().IsVirtual()) {
    platform::Log::Info("The mixer renders offline on the virtual clock");
    return false;
  }
  if (HasDevice()) return true;
  RenderOffline();  // the clock catches up before the device takes it over
  // On failure the renderer's rate and the clock are untouched, so the mixer goes on rendering
  // offline.
  if (!device_.Open([this](float* out, int frames) { OnDeviceBlock(out, frames); }, options)) {
    return false;
  }
  // Commands already sent count in samples of the old rate; they go in before it changes.
  renderer_->ApplyCommitted();
  // Has to come before Start, since it rewrites voices and the sample count without any locking
  // against a running callback.
  renderer_->ChangeRate(device_.SampleRate());
  dspClock_.emplace(static_cast<double>(device_.BlockFrames()) / device_.SampleRate());
  // Gives ReadClock a full report to work from before the first block arrives.
  report_.samples.store(renderer_->SamplesRendered());
  report_.at.store(SteadySeconds());
  renderer_->Commit();
  device_.Start();
  return true;
}

void Mixer::CloseDevice() {
  if (!HasDevice()) return;
  device_.Close();
  dspClock_.reset();
  // Offline rendering goes on from the samples the device has reached. Without this new base, the
  // next frame would measure from the old one and render too much or too little.
  clockStart_ = world_.GetClock().Now();
  offlineBase_ = renderer_->SamplesRendered();
}

void Mixer::OnDeviceBlock(float* out, int frames) {
  // Taken before rendering, like the sample count below: together they say where the clock stood
  // when the block was asked for, whatever time the mixing takes.
  const double at = SteadySeconds();
  const std::int64_t before = renderer_->SamplesRendered();
  renderer_->Render(out, frames);
  // A sequence lock with the writer on this thread: odd while the pair is being written.
  const std::uint32_t sequence = report_.sequence.load(std::memory_order_relaxed);
  report_.sequence.store(sequence + 1, std::memory_order_relaxed);
  // Keeps the odd sequence number ahead of the two values, so a reader that sees either new value
  // also finds the sequence changed.
  std::atomic_thread_fence(std::memory_order_release);
  report_.samples.store(before, std::memory_order_relaxed);
  report_.at.store(at, std::memory_order_relaxed);
  report_.sequence.store(sequence + 2, std::memory_order_release);
}

double Mixer::DspTime() {
  // The eased clock may run up to two blocks ahead of the samples; when the device closes the
  // clock waits for the samples to catch up rather than stepping back.
  lastDspTime_ = std::max(lastDspTime_, ReadClock());
  return lastDspTime_;
}

double Mixer::ReadClock() {
  const double rate = renderer_->SampleRate();
  // Offline, the count moves only when a frame renders, so the time stands still within a frame.
  if (!dspClock_) return static_cast<double>(renderer_->SamplesRendered()) / rate;
  std::int64_t samples = 0;
  double at = 0;
  // Tries again if the pair was being written or was replaced meanwhile: a reader that saw 6 and
  // then 7 or 8 may hold samples from one report and a time from another.
  for (;;) {
    const std::uint32_t before = report_.sequence.load(std::memory_order_acquire);
    samples = report_.samples.load(std::memory_order_relaxed);
    at = report_.at.load(std::memory_order_relaxed);
    // Keeps both reads above ahead of the second look at the sequence, without which that look
    // would prove nothing.
    std::atomic_thread_fence(std::memory_order_acquire);
    if ((before & 1) == 0 && report_.sequence.load(std::memory_order_relaxed) == before) break;
  }
  return dspClock_->Read(SteadySeconds(), static_cast<double>(samples) / rate, at);
}

std::int64_t Mixer::SampleAt(double dspTime) const {
  // NaN and infinity have no sample to round to, and llround gives no defined result for them.
  if (!std::isfinite(dspTime)) {
    platform::Log::Error("Audio scheduled at {} s; it starts now", dspTime);
    return renderer_->SamplesRendered();
  }
  // At 48000 Hz, 1.5 s is sample 72000. A time already past is fine, as the renderer starts such a
  // voice at once.
  return std::llround(dspTime * renderer_->SampleRate());
}

void Mixer::RenderOffline() {
  // Done even with a device open; only the rendering below is left to its callback.
  renderer_->Commit();
  if (HasDevice()) return;
  const double elapsed = world_.GetClock().Now() - clockStart_;
  // The target comes from the whole time since the base, not from this frame's length, so rounding
  // does not add up. With a base of 96000 and 0.5 s gone at 48000 Hz it is 120000.
  const std::int64_t target = offlineBase_ + std::llround(elapsed * renderer_->SampleRate());
  std::int64_t missing = target - renderer_->SamplesRendered();
  while (missing > 0) {
    // Long frames are cut into blocks: 2500 missing samples render as 1024, 1024 and 452.
    const int frames = static_cast<int>(std::min<std::int64_t>(missing, kOfflineBlock));
    scratch_.resize(static_cast<std::size_t>(frames) * AudioRenderer::kChannels);
    renderer_->Render(scratch_.data(), frames);
    if (capturing_) capture_.insert(capture_.end(), scratch_.begin(), scratch_.end());
    missing -= frames;
  }
  ReleaseEnded();
}

void Mixer::EndOfFrame() {
  // Comes before the commit, so field changes made during the frame go out in the same batch as
  // its plays and stops.
  for (auto* source : sources_) source->RefreshVoices();
  renderer_->Commit();
  ReleaseEnded();
}

void Mixer::ReleaseEnded() {
  for (int i = 0; i < AudioRenderer::kMaxVoices; ++i) {
    Slot& slot = slots_[static_cast<std::size_t>(i)];
    if (!slot.busy) continue;
    const auto status = renderer_->Status(i);
    // The generation matters: until a new Start is applied, the status still shows the slot's last
    // voice as Ended, and the phase alone would free the new voice's slot.
    if (status.generation == slot.generation && status.phase == VoicePhase::Ended) {
      slot.busy = false;
      // The renderer reads the samples through a bare pointer, so they are let go only after it
      // has said it is done with them.
      slot.samples.reset();
    }
  }
}

void Mixer::StartCapture() {
  // Also brings the buffer back to a known state after TakeCapture has moved it out.
  capture_.clear();
  capturing_ = true;
}

std::vector<float> Mixer::TakeCapture() {
  capturing_ = false;
  return std::move(capture_);
}

// ---------------------------------------------------------------------------------------------
// Groups.

AudioMixerGroup* Mixer::FindGroup(std::string_view name) const {
  for (const auto& group : groups_) {
    if (group->Name() == name) return group.get();
  }
  return nullptr;
}

AudioMixerGroup& Mixer::AddGroup(std::string name, AudioMixerGroup& parent) {
  // Groups are looked up by name and the first match wins, so a second one of the same name could
  // not be found.
  if (FindGroup(name)) {
    throw std::invalid_argument(fmt::format("The mixer already has a group \"{}\"", name));
  }
  // The range is checked before the index is used; the address is then compared because a group of
  // another mixer can have the same index.
  if (parent.Index() >= static_cast<int>(groups_.size()) ||
      groups_[static_cast<std::size_t>(parent.Index())].get() != &parent) {
    throw std::invalid_argument(fmt::format("Group \"{}\": its parent is not of this mixer", name));
  }
  // The renderer's gain table has this many entries, and voices routed past it play nothing.
  if (groups_.size() >= static_cast<std::size_t>(AudioRenderer::kMaxGroups)) {
    throw std::invalid_argument(fmt::format("Group \"{}\": the mixer holds at most {} groups", name,
                                            AudioRenderer::kMaxGroups));
  }
  // The index is the group's position in groups_ and also its entry in the renderer's gain table,
  // so the order of groups_ must not change. Each group is allocated on its own, so parent
  // pointers hold when the vector grows.
  const int index = static_cast<int>(groups_.size());
  groups_.push_back(
      std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), &parent, index)));
  return *groups_.back();
}

void Mixer::SetVolume(AudioMixerGroup& group, float decibels) {
  // The lower end is where DecibelsToLinear returns exactly 0, so a group at -80 dB is fully
  // silent.
  group.volumeDecibels_ = std::clamp(decibels, kSilenceDecibels, 20.0f);
  SendGroupGains();
}

void Mixer::ExposeParameter(std::string name, AudioMixerGroup& group) {
  // Exposing a name again points it at the new group.
  parameters_[std::move(name)] = &group;
}

bool Mixer::SetFloat(std::string_view parameter, float decibels) {
  const auto it = parameters_.find(std::string(parameter));
  if (it == parameters_.end()) return false;
  SetVolume(*it->second, decibels);
  return true;
}

std::optional<float> Mixer::GetFloat(std::string_view parameter) const {
  const auto it = parameters_.find(std::string(parameter));
  if (it == parameters_.end()) return std::nullopt;
  return it->second->VolumeDecibels();
}

float Mixer::EffectiveGain(const AudioMixerGroup& group) const {
  float gain = 1;
  for (const AudioMixerGroup* at = &group; at; at = at->Parent()) {
    // Decibels become factors that multiply up to Master: a group at -20 dB under a Master at -20
    // dB gives 0.1 * 0.1 = 0.01.
    gain *= DecibelsToLinear(at->VolumeDecibels());
  }
  return gain;
}

void Mixer::SendGroupGains() {
  // A change above reaches every group below, so all of them go out; there are few.
  for (const auto& group : groups_) {
    AudioCommand command;
    command.type = AudioCommandType::GroupGain;
    command.group = group->Index();
    command.gainLeft = EffectiveGain(*group);
    Send(command);
  }
}

// ---------------------------------------------------------------------------------------------
// Voices.

bool Mixer::Send(AudioCommand command) {
  if (renderer_->Push(command)) return true;
  // Logged once in the mixer's life, as a full queue would otherwise write a line for every lost
  // command.
  if (!warnedFull_) {
    platform::Log::Error("The mixer's command queue is full; audio commands are being lost");
    warnedFull_ = true;
  }
  return false;
}

const Mixer::Slot* Mixer::Find(VoiceId voice) const {
  if (voice.slot < 0 || voice.slot >= AudioRenderer::kMaxVoices) return nullptr;
  const Slot& slot = slots_[static_cast<std::size_t>(voice.slot)];
  // An id with generation 7 finds nothing once its slot has moved on to 8, so callers may keep ids
  // of voices long gone.
  return slot.busy && slot.generation == voice.generation ? &slot : nullptr;
}

Mixer::Slot* Mixer::Find(VoiceId voice) {
  // The cast only takes back the const added for the call, so the lookup rule is written once.
  return const_cast<Slot*>(static_cast<const Mixer*>(this)->Find(voice));
}

AudioCommand Mixer::CommandFor(AudioCommandType type, VoiceId voice) const {
  AudioCommand command;
  command.type = type;
  command.voice = voice.slot;
  command.generation = voice.generation;
  return command;
}

VoiceId Mixer::Play(const AudioClip& clip, const VoiceParams& params, std::int64_t startSample,
                    double position, bool paused) {
  int free = -1;
  for (int i = 0; i < AudioRenderer::kMaxVoices && free < 0; ++i) {
    if (!slots_[static_cast<std::size_t>(i)].busy) free = i;
  }
  if (free < 0) {
    platform::Log::Warning("No free voice for audio clip {}", clip.name);
    return {};
  }
  Slot& slot = slots_[static_cast<std::size_t>(free)];
  // Skips 0 when the counter wraps, because 0 is the generation a renderer slot reports before it
  // has had any voice.
  slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
  slot.busy = true;
  slot.stopped = false;
  slot.paused = paused;
  slot.samples = clip.Data();
  slot.params = params;
  // Until the audio thread has the voice, its position is where it was asked to begin.
  slot.pendingSeek = position;
  // Read before the command is pushed, so it is the number the Start itself will get; Position
  // answers with the pending value until that command is consumed.
  slot.seekSequence = renderer_->NextSequence();

  const VoiceId voice{free, slot.generation};
  AudioCommand command = CommandFor(AudioCommandType::Start, voice);
  command.samples = slot.samples->data();
  command.channels = clip.Channels();
  command.frames = clip.LengthSamples();
  command.clipRate = clip.Frequency();
  command.group = params.group ? params.group->Index() : 0;
  command.gainLeft = params.gainLeft;
  command.gainRight = params.gainRight;
  command.pitch = params.pitch;
  command.loop = params.loop;
  command.paused = paused;
  command.startSample = startSample;
  command.position = position;
  if (!Send(command)) {
    // The audio thread will never hear of this voice, so it must not hold the slot.
    slot.busy = false;
    slot.samples.reset();
    return {};
  }
  return voice;
}

void Mixer::SetParams(VoiceId voice, const VoiceParams& params) {
  Slot* slot = Find(voice);
  // RefreshVoices calls this for its voices at the end of each frame, so sending only real changes
  // keeps the queue from filling with repeats.
  if (!slot || slot->params == params) return;
  slot->params = params;
  AudioCommand command = CommandFor(AudioCommandType::SetParams, voice);
  command.group = params.group ? params.group->Index() : 0;
  command.gainLeft = params.gainLeft;
  command.gainRight = params.gainRight;
  command.pitch = params.pitch;
  command.loop = params.loop;
  Send(command);
}

void Mixer::Schedule(VoiceId voice, std::int64_t startSample) {
  // Whether the voice has begun is settled by the renderer, which ignores the new start if it has.
  if (!Find(voice)) return;
  AudioCommand command = CommandFor(AudioCommandType::Schedule, voice);
  command.startSample = startSample;
  Send(command);
}

void Mixer::Pause(VoiceId voice) {
  Slot* slot = Find(voice);
  if (!slot || slot->paused) return;
  slot->paused = true;
  Send(CommandFor(AudioCommandType::Pause, voice));
}

void Mixer::Resume(VoiceId voice) {
  Slot* slot = Find(voice);
  if (!slot || !slot->paused) return;
  slot->paused = false;
  Send(CommandFor(AudioCommandType::Resume, voice));
}

void Mixer::Seek(VoiceId voice, double position) {
  Slot* slot = Find(voice);
  if (!slot) return;
  // Must be read before Send, which moves the number on. If it is 40, the seek counts as applied
  // once 41 commands are consumed.
  slot->seekSequence = renderer_->NextSequence();
  slot->pendingSeek = position;
  AudioCommand command = CommandFor(AudioCommandType::Seek, voice);
  command.position = position;
  Send(command);
}

void Mixer::Stop(VoiceId voice) {
  Slot* slot = Find(voice);
  if (!slot || slot->stopped) return;
  // The voice is dead to callers from here on, but its slot stays busy until the renderer has
  // applied the stop and ReleaseEnded sees it.
  slot->stopped = true;
  Send(CommandFor(AudioCommandType::Stop, voice));
}

bool Mixer::IsAlive(VoiceId voice) const {
  const Slot* slot = Find(voice);
  if (!slot || slot->stopped) return false;
  const auto status = renderer_->Status(voice.slot);
  // A status of another generation means the Start has not been applied yet, so the voice counts
  // as alive.
  return !(status.generation == voice.generation && status.phase == VoicePhase::Ended);
}

bool Mixer::IsPlaying(VoiceId voice) const {
  return IsAlive(voice) && !Find(voice)->paused;
}

bool Mixer::HasStarted(VoiceId voice) const {
  if (!Find(voice)) return false;
  const auto status = renderer_->Status(voice.slot);
  // A voice that has ended counts as started too; one whose Start is still on its way does not.
  return status.generation == voice.generation && status.phase != VoicePhase::Waiting;
}

double Mixer::Position(VoiceId voice) const {
  const Slot* slot = Find(voice);
  if (!slot) return 0;
  // The published position is from before the seek until the command is applied, so the value
  // asked for is returned and setting a time reads back at once.
  if (slot->pendingSeek && !renderer_->Applied(slot->seekSequence)) return *slot->pendingSeek;
  const auto status = renderer_->Status(voice.slot);
  return status.generation == voice.generation ? status.position : slot->pendingSeek.value_or(0);
}

void Mixer::Register(AudioSource& source) {
  // Registering twice has no effect, so a source is refreshed once a frame and one Unregister
  // removes it.
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
    sources_.push_back(&source);
  }
}

void Mixer::Unregister(AudioSource& source) {
  std::erase(sources_, &source);
}

}  // namespace engine
