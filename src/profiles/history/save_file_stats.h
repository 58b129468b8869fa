// Keeps the statistics history in "userstats.inf" in the writable data folder: loads it once
// after it is made, and writes it when asked. A request made while another is under way is
// dropped, not queued; a write that fails is logged and leaves the component ready for the next.
#pragma once

#include <cstdint>
#include <string>

#include "core/stores/cloud_data.h"
#include "engine/core/component.h"
#include "profiles/history/stats.h"

namespace Zentri::Profiles {

class SaveFileStats : public engine::Component {
 public:
  enum class State : std::int32_t { Ready = 0, WaitingForLoad = 1, WaitingForSave = 2, Busy = 3 };

  static inline const std::string _steamStoreFileName = "userstats.inf";

  Stats& Data() { return _data; }
  State state() const { return _state; }
  /// Ready becomes WaitingForSave; in any other state the request is dropped.
  void Save();
  /// Ready becomes WaitingForLoad; in any other state the request is dropped.
  void Load();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadNow();
  void SaveNow();

  State _state = State::Ready;
  Stats _data;
  Vorta::Storage::CloudData<Stats> _cloudStore;
};

}  // namespace Zentri::Profiles
