// Per-file stores of one record each under the writable data folder, as an indented JSON object
// whose only key is "data". Every operation completes within the call and reports through the
// callbacks the caller passed. A save replaces the file as a whole, so a refused write leaves the
// old file intact; a file that does not hold a record is set aside under a new name, never
// overwritten.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/records/json.h"

namespace Vorta::Storage {

using Callback = std::function<void()>;

template <class T>
class CloudDataBase {
 public:
  virtual ~CloudDataBase() = default;
  virtual void Save(const T& storedDataIn, const std::string& fileName, Callback onSaveSuccess,
                    Callback onSaveFailed) = 0;
  virtual void Load(const std::string& fileName, Callback onLoadSuccess, Callback onLoadFailed) = 0;
  virtual bool StoreReady() = 0;

 protected:
  Callback _onSaveSuccess;
  Callback _onSaveFailed;
  Callback _onLoadSuccess;
  Callback _onLoadFailed;
};

namespace detail {
/// Writes the text as the store's file; false (logged) when the name is refused or the write.
bool WriteStore(const std::string& storeName, std::string_view text);
enum class ReadOutcome { Read, Missing, Failed };
/// Reads the store's file and hands its text to `read`, which fills the record. A text that is
/// not a JSON object with the key "data", or that `read` refuses, is set aside (logged).
ReadOutcome ReadStore(const std::string& storeName,
                      const std::function<bool(std::string_view text, std::string& error)>& read);
bool ExistsStore(const std::string& storeName);
void DeleteStore(const std::string& storeName);
}  // namespace detail

template <class T>
class CloudDataDisk : public CloudDataBase<T> {
 public:
  struct Wrapper {
    T data{};
    KORDO_FIELDS(data)
  };

  void Save(const T& storedDataIn, const std::string& fileName, Callback onSaveSuccess,
            Callback onSaveFailed) override {
    this->_onSaveSuccess = std::move(onSaveSuccess);
    this->_onSaveFailed = std::move(onSaveFailed);
    storeName = fileName;
    storedData = storedDataIn;
    SaveToDisk();
  }

  void Load(const std::string& fileName, Callback onLoadSuccess, Callback onLoadFailed) override {
    this->_onLoadSuccess = std::move(onLoadSuccess);
    this->_onLoadFailed = std::move(onLoadFailed);
    storeName = fileName;
    LoadFromDisk();
  }

  bool StoreReady() override { return true; }

  const T& ReadData() const { return storedData; }
  bool ExistsLocal(const std::string& name) const { return detail::ExistsStore(name); }
  void DeleteLocal(const std::string& name) { detail::DeleteStore(name); }

  /// The file name of the last operation, and the record last saved or loaded.
  std::string storeName;
  T storedData{};

 private:
  void SaveToDisk() {
    Wrapper wrapper{storedData};
    const bool written =
        detail::WriteStore(storeName, engine::ToJson(wrapper, engine::JsonStyle::Indented));
    Run(written ? this->_onSaveSuccess : this->_onSaveFailed);
  }

  void LoadFromDisk() {
    // Read into a fresh record: absent keys keep the record's defaults, and a file that fails
    // half-way changes nothing.
    Wrapper wrapper;
    const auto outcome =
        detail::ReadStore(storeName, [&wrapper](std::string_view text, std::string& error) {
          return engine::FromJson(text, wrapper, &error);
        });
    if (outcome == detail::ReadOutcome::Read) {
      storedData = std::move(wrapper.data);
      Run(this->_onLoadSuccess);
    } else {
      Run(this->_onLoadFailed);
    }
  }

  static void Run(const Callback& callback) {
    if (callback) callback();
  }
};

/// The store the game's components hold, one per record they keep.
template <class T>
class CloudData : public CloudDataDisk<T> {};

}  // namespace Vorta::Storage
