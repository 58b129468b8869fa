// A bus of the mixer: sources route into a group, each group into its parent, up to "Master".
// A group's volume is in decibels; what a voice hears is the product of the volumes on its way.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

class Mixer;

class AudioMixerGroup : public Object {
 public:
  const std::string& Name() const { return name_; }
  AudioMixerGroup* Parent() const { return parent_; }
  float VolumeDecibels() const { return volumeDecibels_; }
  /// The group's place among the mixer's groups.
  int Index() const { return index_; }

 private:
  friend class Mixer;
  AudioMixerGroup(std::string name, AudioMixerGroup* parent, int index)
      : name_(std::move(name)), parent_(parent), index_(index) {}

  std::string name_;
  AudioMixerGroup* parent_;
  int index_;
  float volumeDecibels_ = 0;
};

}  // namespace engine
