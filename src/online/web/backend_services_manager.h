// Asks the content backend, once a run, which classes it chooses as the class of the day for
// today, and keeps its last good answer in the current profile so that a start without network
// still knows it. The class of the day waits for it when it exists.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/records/record.h"

namespace platform {
class HttpClient;
}

namespace Zentri::Backend {

struct Overrides {
  std::string date;
  std::string overrideId;
  std::string altOverrideId;
  KORDO_FIELDS(date, overrideId, altOverrideId)
};

struct CODs {
  std::vector<Overrides> overrides;
  KORDO_FIELDS(overrides)
};

/// The list in a backend's answer; none for text that is not one.
std::optional<CODs> ParseCODs(const std::string& text);
/// The override the list sets for a date ("yyyyMMdd"): the last entry of that date, else empty.
std::string OverrideFor(const CODs& list, const std::string& date);
/// Today's local date as "yyyyMMdd".
std::string TodayText();

class BackendServicesManager : public engine::Component {
 public:
  static constexpr const char* kCodPath = "api/content/1/cotd/";
  static inline engine::Static<BackendServicesManager*> instance;

  /// Ends with "/"; one is added when it does not.
  std::string baseUrl;
  std::string codURL = kCodPath;
  std::optional<CODs> codsList;
  bool codRecieved = false;

  BackendServicesManager();
  ~BackendServicesManager() override;

  /// The workout id or name for the date ("yyyyMMdd"), or empty.
  std::string GetClassOfTheDay(const std::string& date) const;
  void FetchCODList();
  void Retry();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine Fetch(std::string date);
  std::unique_ptr<platform::HttpClient> http_;
};

}  // namespace Zentri::Backend
