/*
 * Fills the label once at start; an unset label is skipped.
 */
#include "core/constants/app_version_view.h"

#include "core/constants/constants.h"

namespace Zentri {

void AppVersionView::Start() {
  if (auto* label = _label.Get()) label->SetText("v" + VersionControl::Version());
}

}  // namespace Zentri
