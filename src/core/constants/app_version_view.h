// A label that shows the build's version, "v" and the dotted number, once its scene starts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace Zentri {

class AppVersionView : public engine::Component {
 public:
  engine::Ref<engine::Text> _label;

  void Start() override;
};

}  // namespace Zentri
