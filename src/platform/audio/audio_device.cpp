/*
 * Opens an SDL output device and lets SDL's audio thread pull blocks of float stereo from a render
 * function. Open closes what was open, checks its arguments, then starts the audio subsystem and
 * the device; a failure on the way undoes the earlier steps, keeps the reason and returns false.
 * SDL opens a device paused, so the render function is not called before Start.
 */
#include "platform/audio/audio_device.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstring>

#include "platform/log/log.h"

namespace platform {
namespace {

// The sound library behind SDL prints its own failures to standard error, line after line, when
// there is no device; the one line we log says it all, so its printing is turned off.
extern "C" void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

void QuietSoundLibrary() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  // The static makes this run once in the process, however often a device is opened.
  static const bool done = [] {
    // RTLD_NOLOAD finds the library only if it is already in the process, so it is not pulled in
    // where SDL does without it.
    if (void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD)) {
      if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(&IgnoreSoundLibraryError);
      }
    }
    return true;
  }();
  (void)done;
}

}  // namespace

bool AudioDevice::Open(Render render, const Options& options) {
  Close();
  lastError_.clear();
  auto fail = [this](std::string why) {
    lastError_ = std::move(why);
    Log::Warning("No sound: {}", lastError_);
    // SDL counts the starts of a subsystem, so one that was not started here must not be quit
    // here: that could end the sound of another user.
    if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioInitialised_ = false;
    return false;
  };
  if (!render) return fail("no render function given");
  if (options.sampleRate <= 0 || options.blockFrames <= 0) {
    return fail("sample rate and block size must be positive");
  }
  if (!options.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
  const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
  // Has to follow the start of the subsystem, as it looks only for a library that is already
  // loaded.
  QuietSoundLibrary();
  // The driver choice holds for this start alone and is not left behind for later ones.
  if (!options.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (initialised != 0) return fail(std::string("audio unavailable: ") + SDL_GetError());
  audioInitialised_ = true;

  // Set before the device exists, because the callback reads it on another thread.
  render_ = std::move(render);
  SDL_AudioSpec wanted{};
  wanted.freq = options.sampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = static_cast<Uint16>(options.blockFrames);
  wanted.callback = &AudioDevice::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // Float stereo is insisted on (SDL converts if the card wants otherwise); rate and block size
  // are the device's to choose.
  const SDL_AudioDeviceID id =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (id == 0) {
    render_ = nullptr;
    return fail(std::string("no output device: ") + SDL_GetError());
  }
  device_ = id;
  // What the device gave counts, not what was asked: a request for 48000 Hz may end as 44100, and
  // the renderer has to follow.
  sampleRate_ = obtained.freq;
  channels_ = obtained.channels;
  blockFrames_ = obtained.samples;
  Log::Info("Audio output: {} Hz, {} channels, {} frames a block ({})", sampleRate_, channels_,
            blockFrames_, SDL_GetCurrentAudioDriver());
  return true;
}

void AudioDevice::Start() {
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

void AudioDevice::Close() {
  if (device_ != 0) {
    // SDL lets a running callback finish before this returns. Clearing render_ first could leave
    // the callback with an empty function to call.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (audioInitialised_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioInitialised_ = false;
  }
  render_ = nullptr;
  sampleRate_ = channels_ = blockFrames_ = 0;
}

double AudioDevice::LatencySeconds() const {
  if (sampleRate_ <= 0) return 0;
  // Counts two blocks: 512 frames at 48000 Hz give 1024 / 48000, about 0.021 seconds.
  return 2.0 * blockFrames_ / sampleRate_;
}

void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  // A frame is one sample for each channel: 4096 bytes are 1024 floats, or 512 stereo frames. Open
  // sets channels_ before Start can let this run, so the divisor is not zero.
  const int frames = bytes / static_cast<int>(sizeof(float)) / device->channels_;
  device->render_(reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform
