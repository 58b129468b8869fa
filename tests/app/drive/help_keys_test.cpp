// The body keys are where a player looks for them: in `kordo --help` and in the README, each with
// the move it makes, as the key table has them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/options.h"
#include "vr/input/desktop_body_keys.h"

namespace kordo {
namespace {

TEST(HelpKeys, TheHelpAndTheReadmeListEveryBodyKey) {
  const char* argv[] = {"kordo", "--help"};
  const auto help = ParseOptions(2, argv, "kordo", {}, false);
  ASSERT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);

  std::ifstream file(KORDO_SOURCE_DIR "/README.md");
  std::stringstream readme;
  readme << file.rdbuf();
  ASSERT_FALSE(readme.str().empty());

  for (const auto& key : Zentri::DesktopBodyKeys()) {
    SCOPED_TRACE(std::string(key.key));
    const std::string line = fmt::format("  {:<6} {}\n", key.key, key.english);
    EXPECT_NE(help.message.find(line), std::string::npos) << help.message;
    const std::string cell = fmt::format("| {} | {} |", key.key, key.english);
    EXPECT_NE(readme.str().find(cell), std::string::npos) << cell;
  }
  const char* driver[] = {"kordo-drive", "--help"};
  EXPECT_EQ(ParseOptions(2, driver, "kordo-drive", {}, true).message.find("Left jab"),
            std::string::npos)
      << "the driver has no keyboard";
}

}  // namespace
}  // namespace kordo
