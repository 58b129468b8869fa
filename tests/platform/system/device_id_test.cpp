/*
 * Checks that DeviceId yields 40 lowercase hex digits in three situations. With a usable
 * machine-id file the id depends on that file alone and nothing is stored; with an unusable one
 * the id comes from a file kept in the state folder; when that folder can't be made, an id is
 * still returned. The fixture points DeviceId at a machine-id file in a temporary folder.
 */
#include "platform/system/device_id.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/files/file_system.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using kordo::testing::TempFolder;

bool IsDigest(const std::string& id) {
  // regex_match has to cover the whole string, so 39 or 41 digits, or an uppercase digit, fail.
  return std::regex_match(id, std::regex("[0-9a-f]{40}"));
}

class DeviceIdTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path machineId = folder / "machine-id";

  void SetMachineId(std::string_view text) { ASSERT_TRUE(WriteFileAtomic(machineId, text)); }
};

TEST_F(DeviceIdTest, ADigestOfTheMachineIdThatDoesNotRevealIt) {
  const std::string raw = "0123456789abcdef0123456789abcdef";
  SetMachineId(raw + "\n");
  auto id = DeviceId(folder / "state", machineId);
  EXPECT_TRUE(IsDigest(id)) << id;
  EXPECT_EQ(id.find(raw.substr(0, 8)), std::string::npos);
  EXPECT_EQ(DeviceId(folder / "other", machineId), id) << "the state folder plays no part";
  EXPECT_FALSE(Exists(folder / "state")) << "nothing is stored";

  SetMachineId("fedcba9876543210fedcba9876543210\n");
  EXPECT_NE(DeviceId(folder / "state", machineId), id);
}

TEST_F(DeviceIdTest, WithoutAMachineIdARandomIdIsKept) {
  for (std::string_view unusable : {"", "uninitialized\n", "00000000000000000000000000000000"}) {
    TempFolder state;
    SetMachineId(unusable);
    auto id = DeviceId(state / "data", machineId);
    EXPECT_TRUE(IsDigest(id));
    EXPECT_EQ(DeviceId(state / "data", machineId), id) << "the same on the next run";
    EXPECT_TRUE(IsFile(state / "data" / "device-id"));
    EXPECT_NE(DeviceId(folder / "elsewhere", machineId), id) << "another store, another id";
  }
}

TEST_F(DeviceIdTest, AnIdThatCannotBeKeptStillServesThisRun) {
  // A plain file stands where the state folder's parent should be, so the folder can't be created.
  ASSERT_TRUE(WriteFileAtomic(folder / "file", "in the way"));
  auto id = DeviceId(folder / "file" / "state", folder / "absent-machine-id");
  EXPECT_TRUE(IsDigest(id));
}

}  // namespace
}  // namespace platform
