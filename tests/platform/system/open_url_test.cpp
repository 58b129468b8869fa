/*
 * Checks OpenUrl from both ends: which URLs it accepts, and what the launched opener receives. The
 * fixture installs a shell script as the opener, and the tests read the record it leaves or check
 * that there is none.
 */
#include "platform/system/open_url.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files/file_system.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using kordo::testing::TempFolder;

class OpenUrlTest : public ::testing::Test {
 protected:
  TempFolder folder;
  OpenUrlOptions options;

  // A stand-in for the desktop's opener that writes down what it was given.
  void SetUp() override {
    auto script = folder / "opener";
    // printf repeats its format for each argument, so a single argument x is recorded as "1|x|" in
    // opener.seen, beside the script.
    ASSERT_TRUE(WriteFileAtomic(script, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$0.seen\"\n"));
    // Without the execute bit the script could not be launched.
    chmod(script.c_str(), 0755);
    options = {.customSchemes = {"pluto"}, .opener = script.string()};
  }
};

TEST_F(OpenUrlTest, HandsTheUrlToTheOpenerAsOneArgument) {
  // The $(x) and the semicolon would be expanded or split if a shell saw the URL; the uppercase
  // scheme shows that case doesn't matter.
  for (std::string url : {"https://example.com/a?b=1&c=$(x);d", "HTTP://example.com",
                          "pluto://rich-presence-update/%7B%22x%22:1%7D"}) {
    auto opened = OpenUrl(url, options);
    ASSERT_TRUE(opened) << opened.ErrorMessage();
    // The opener is a separate process, so its record can be read only after it has ended.
    opened->Wait();
    EXPECT_EQ(opened->ExitCode(), 0);
    EXPECT_EQ(*ReadFile(folder / "opener.seen"), "1|" + url + "|");
  }
}

TEST_F(OpenUrlTest, RefusesWhatIsNotAnAllowedEncodedUrl) {
  struct Case {
    std::string url;
    std::string reason;
  };
  const Case cases[] = {
      {"file:///etc/passwd", "\"file\" is not allowed"},
      {"javascript:alert(1)", "is not allowed"},
      {"other://x", "is not allowed"},
      {"-n", "no scheme"},
      {"https:", "no scheme"},
      {"://x", "no scheme"},
      {"https://example.com/a b", "percent-encoded"},
      {"https://example.com/\n", "percent-encoded"},
      {"https://example.com/ü", "percent-encoded"},
  };
  for (const auto& test : cases) {
    auto opened = OpenUrl(test.url, options);
    ASSERT_FALSE(opened) << test.url;
    EXPECT_NE(opened.ErrorMessage().find(test.reason), std::string::npos) << opened.ErrorMessage();
  }
  EXPECT_FALSE(Exists(folder / "opener.seen")) << "the opener never ran";
}

TEST_F(OpenUrlTest, AMissingOpenerIsAClearFailure) {
  options.opener = "kordo-no-such-opener";
  auto opened = OpenUrl("https://example.com", options);
  ASSERT_FALSE(opened);
  EXPECT_NE(opened.ErrorMessage().find("kordo-no-such-opener: No such file"), std::string::npos)
      << opened.ErrorMessage();
}

}  // namespace
}  // namespace platform
