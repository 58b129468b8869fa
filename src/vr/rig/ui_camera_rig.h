// The smallest camera rig: marks the object that carries the event camera of a scene which needs
// no hands. The player's full rig builds on it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

namespace Vorta {

class UICameraRig : public engine::Component {
 public:
  /// Set in scenes; nothing reads it.
  bool nothingToSeeHere = false;

  /// Set when a plain rig starts.
  static inline engine::Static<UICameraRig*> instance;

  void Start() override;
};

}  // namespace Vorta
