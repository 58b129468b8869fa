#include "profiles/history/save_file_stats.h"

#include "engine/core/application.h"
#include "platform/log/log.h"

namespace Zentri::Profiles {

void SaveFileStats::Awake() {
  // A save asked for in the last frame is written before the program ends.
  engine::Application::onQuitting->Add(*this, [this] {
    if (_state == State::WaitingForSave) SaveNow();
  });
  Load();
}

void SaveFileStats::OnDestroy() {
  if (_state == State::WaitingForSave) SaveNow();
}

void SaveFileStats::Save() {
  if (_state == State::Ready) _state = State::WaitingForSave;
}

void SaveFileStats::Load() {
  if (_state == State::Ready) _state = State::WaitingForLoad;
}

void SaveFileStats::Update() {
  if (!_cloudStore.StoreReady()) return;
  if (_state == State::WaitingForLoad) {
    LoadNow();
  } else if (_state == State::WaitingForSave) {
    SaveNow();
  }
}

void SaveFileStats::LoadNow() {
  _state = State::Busy;
  bool read = false;
  bool missing = !_cloudStore.ExistsLocal(_steamStoreFileName);
  _cloudStore.Load(_steamStoreFileName, [&read] { read = true; }, nullptr);
  if (read) {
    platform::Log::Info("Stats loaded");
    _data = _cloudStore.ReadData();
  } else {
    _data = Stats{};
    // A file that did not read has been set aside by the store; a first start has none.
    if (!missing) platform::Log::Error("TODO : save file stats not loaded");
  }
  _state = State::Ready;
}

void SaveFileStats::SaveNow() {
  _state = State::Busy;
  _cloudStore.Save(
      _data, _steamStoreFileName, [] { platform::Log::Info("Stats saved"); },
      [] { platform::Log::Error("The statistics history could not be saved"); });
  // Ready whatever the outcome, so a failed write does not stop every later save and load.
  _state = State::Ready;
}

}  // namespace Zentri::Profiles
