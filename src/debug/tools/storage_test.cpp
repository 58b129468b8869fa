/*
 * Logs the headset and controller family at the start, then runs one save-and-load round trip
 * through `store`. Update waits until the storage is ready, and each later step is started by the
 * callback of the one before. Report sends every outcome to the log and, if set, to the on-screen
 * text.
 */
#include "debug/tools/storage_test.h"

#include "core/stores/cloud_store_manager.h"
#include "engine/ui/text.h"
#include "platform/log/log.h"
#include "platform/vr/vr_runtime.h"
#include "vr/platform/vr_host.h"

namespace Zentri::Robot {

namespace {

const char* FamilyName(platform::ControllerFamily family) {
  switch (family) {
    case platform::ControllerFamily::Undefined:
      return "Undefined";
    case platform::ControllerFamily::Vive:
      return "Vive";
    case platform::ControllerFamily::Touch:
      return "Touch";
    case platform::ControllerFamily::WMR:
      return "WMR";
    case platform::ControllerFamily::SantaCruz:
      return "SantaCruz";
    case platform::ControllerFamily::PSVR:
      return "PSVR";
  }
  // Reached only by a value outside the listed families.
  return "?";
}

}  // namespace

void Tests::Start() {
  if (const auto* runtime = Vorta::VrHost::Current()) {
    platform::Log::Info("XR device: {}", runtime->Name());
    platform::Log::Info("Device model: {}", FamilyName(runtime->Family()));
  } else {
    platform::Log::Info("XR device: none");
  }
}

void Tests::Update() {
  const auto* storage = *Vorta::Storage::CloudStoreManager::instance;
  if (!test || !storage || !storage->StorageReady()) return;
  // Cleared before the save begins, so later frames do not start a second run while the first is
  // pending.
  test = false;
  // The load starts only after a successful save. The callbacks hold `this`, so the component must
  // still exist when they run.
  store.Save(
      TestData{"Hello World"}, kFileName,
      [this] {
        Report("Save success");
        store.Load(
            kFileName,
            [this] {
              Report("Load success");
              Report("Data=" + store.ReadData().teststring);
            },
            [this] { Report("Load failed", true); });
      },
      [this] { Report("Save fail", true); });
}

void Tests::Report(const std::string& line, bool failed) {
  if (failed) {
    platform::Log::Warning("{}", line);
  } else {
    platform::Log::Info("{}", line);
  }
  if (auto* shown = outcome.Get()) {
    // Lines pile up, one below the other; the first gets no leading line break.
    shown->SetText(shown->GetText().empty() ? line : shown->GetText() + "\n" + line);
  }
}

}  // namespace Zentri::Robot
