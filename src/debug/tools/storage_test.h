// A smoke test of the per-file stores: once the storage is ready it saves a small record as
// "TestFile.txt", loads it back and logs each outcome.
#pragma once

#include <string>

#include "core/stores/cloud_data.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/records/record.h"

namespace engine {
class Text;
}

namespace Zentri::Robot {

class Tests : public engine::Component {
 public:
  struct TestData {
    std::string teststring;
    KORDO_FIELDS(teststring)
  };

  static constexpr const char* kFileName = "TestFile.txt";

  /// Set until the test has run.
  bool test = true;
  Vorta::Storage::CloudData<TestData> store;
  /// Shows the last outcome, when set.
  engine::Ref<engine::Text> outcome;

  void Start() override;
  void Update() override;

 private:
  void Report(const std::string& line, bool failed = false);
};

}  // namespace Zentri::Robot
