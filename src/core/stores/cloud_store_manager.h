// Answers whether storage is ready, and follows a console's save-data dialog while one is open:
// when it closes, the flags are cleared and the account is opened again.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace Vorta::Storage {

class CloudStoreManager : public engine::Component {
 public:
  enum class DialogStatus { None = 0, Initialized = 1, Running = 2, Finished = 3 };

  static inline engine::Static<CloudStoreManager*> instance{nullptr};
  /// The platform's save-data dialog, where there is one.
  static inline engine::Static<std::function<DialogStatus()>> saveDataDialog;
  /// Raised when the dialog has closed; the account manager opens its file again.
  static inline engine::Static<engine::Event<>> onDialogueFinished;

  bool insufficientSpace = false;
  bool noSpaceDialogueOpen = false;
  bool corruptedSave = false;
  bool corruptDialogueOpen = false;

  bool StorageReady() const { return true; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Vorta::Storage
