/*
 * Keeps the enabled listeners in the order they were enabled, so disabling the current one hands
 * hearing back to the one before.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <vector>

#include "engine/core/statics.h"

namespace engine {
namespace {

Static<std::vector<AudioListener*>> listeners;

}  // namespace

AudioListener* AudioListener::Current() {
  return listeners->empty() ? nullptr : listeners->back();
}

void AudioListener::OnEnable() {
  listeners->push_back(this);
}

void AudioListener::OnDisable() {
  std::erase(*listeners, this);
}

}  // namespace engine
