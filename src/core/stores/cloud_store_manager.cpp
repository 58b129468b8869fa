/*
 * Publishes itself as `instance`, then polls the save-data dialog on each update for as long as
 * `noSpaceDialogueOpen` is set.
 */
#include "core/stores/cloud_store_manager.h"

#include "platform/log/log.h"

namespace Vorta::Storage {

void CloudStoreManager::Start() {
  if (*instance) platform::Log::Error("multiple instances of store manager");
  instance = this;
}

void CloudStoreManager::Update() {
  if (!noSpaceDialogueOpen) return;
  // Without a dialog function the status is None, which ends the wait at once instead of polling
  // forever.
  const auto status = *saveDataDialog ? (*saveDataDialog)() : DialogStatus::None;
  switch (status) {
    case DialogStatus::Initialized:
      platform::Log::Info("Dialogs.DialogStatus Started");
      return;
    case DialogStatus::Running:
      platform::Log::Info("Dialogs.DialogStatus Running");
      return;
    case DialogStatus::None:
      platform::Log::Info("Dialogs.DialogStatus Not running why not?");
      break;
    case DialogStatus::Finished:
      break;
  }
  // Cleared before the event, so a flag that a listener sets again survives.
  insufficientSpace = false;
  noSpaceDialogueOpen = false;
  corruptedSave = false;
  corruptDialogueOpen = false;
  onDialogueFinished->Invoke();
}

void CloudStoreManager::OnDestroy() {
  // A manager that a later one has replaced must not clear the later one's registration.
  if (*instance == this) instance = nullptr;
}

}  // namespace Vorta::Storage
