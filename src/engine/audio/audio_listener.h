// Marks where the ears are: positioned sources are heard from this object's place and facing.
#pragma once

#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  /// The listener heard through, the one enabled last; none when there is none.
  static AudioListener* Current();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
