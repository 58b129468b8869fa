/*
 * Plays a song's notes through FluidSynth and returns the sound as interleaved stereo floats. Each
 * note becomes a start and a stop change; sorted by frame, these are sent when due, and audio is
 * written up to the next one. The length comes from the song's duration, not its notes, so changes
 * at or past the end are never sent.
 */
#include "synth_render.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <tuple>

#include <fluidsynth.h>

namespace songs {
namespace {

struct Change {
  long frame = 0;
  bool on = false;
  int channel = 0;
  int key = 0;
  int velocity = 0;
};

struct SynthDeleter {
  void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
  void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};

long FrameOf(double seconds) {
  return std::lround(seconds * kSampleRate);
}

}  // namespace

std::vector<float> RenderAudio(const Song& song, const std::vector<NoteEvent>& notes,
                               const std::string& soundFont) {
  // A null function drops these messages for the whole process; errors are still logged.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  // Declared before the synth so that it is destroyed after it, since the synth uses its settings
  // until deleted.
  std::unique_ptr<fluid_settings_t, SynthDeleter> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings.get(), "synth.gain", 0.4);
  fluid_settings_setint(settings.get(), "synth.polyphony", 256);
  fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
  if (!synth) throw std::runtime_error("the synthesiser could not start");
  int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 1);
  if (font == FLUID_FAILED) throw std::runtime_error("cannot load sound font " + soundFont);

  for (const auto& [part, voice] : song.voices) {
    int channel = ChannelOf(part);
    // SoundFont drum kits sit in bank 128.
    int bank = part == Part::Drums ? 128 : 0;
    fluid_synth_program_select(synth.get(), channel, font, bank, voice.program);
    // Controller 7 is channel volume, 0 to 127: level 0.8 gives 101.6, sent as 102.
    fluid_synth_cc(synth.get(), channel, 7, static_cast<int>(std::lround(voice.level * 127)));
  }

  std::vector<Change> changes;
  for (const NoteEvent& note : notes) {
    long start = FrameOf(note.time);
    changes.push_back({start, true, note.channel, note.key, note.velocity});
    // Stops sort before starts, so a note whose start and end both round to frame 1000 must stop
    // at 1001, or it would ring on.
    changes.push_back(
        {std::max(start + 1, FrameOf(note.time + note.length)), false, note.channel, note.key, 0});
  }
  // A note ending where the same key starts again must stop before it restarts.
  std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
    return std::tie(a.frame, a.on, a.channel, a.key) < std::tie(b.frame, b.on, b.channel, b.key);
  });

  long total = FrameOf(song.Duration());
  std::vector<float> left(total), right(total);
  long done = 0;
  size_t next = 0;
  while (done < total) {
    while (next < changes.size() && changes[next].frame <= done) {
      const Change& change = changes[next++];
      if (change.on) {
        fluid_synth_noteon(synth.get(), change.channel, change.key, change.velocity);
      } else {
        fluid_synth_noteoff(synth.get(), change.channel, change.key);
      }
    }
    long until = next < changes.size() ? std::min(total, changes[next].frame) : total;
    // Changes due by now have been sent, so the next lies ahead and count is at least 1; the cap
    // keeps it within an int.
    until = std::min(until, done + 4096);
    int count = static_cast<int>(until - done);
    fluid_synth_write_float(synth.get(), count, left.data() + done, 0, 1, right.data() + done, 0,
                            1);
    done = until;
  }

  std::vector<float> stereo(total * 2);
  for (long i = 0; i < total; ++i) {
    stereo[2 * i] = left[i];
    stereo[2 * i + 1] = right[i];
  }
  return stereo;
}

}  // namespace songs
