// The real game on a small disk of its own that fills up, and then on one that cannot be
// written: the player is told that the progress was not saved, the log says why, and no file
// that was there is harmed; with room again the next start opens the account as it was.
// The disk is a memory file system mounted in a namespace of the test's own, so the test needs
// no privileges; where such namespaces are not allowed it is skipped.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/process/process.h"
#include "support/temp_folder.h"

namespace kordo::testing {
namespace {

namespace fs = std::filesystem;

// Each life reaches the menu, starts a class (the game saves the account as the room
// changes) and says what can be clicked there.
constexpr const char* kLife =
    "until state GameStateMenu 300\n"
    "start class\n"
    "wait 3\n"
    "controls\n";

// Lives in the namespace, on the small disk: 1 saves an account; 2 on the full disk; 3 with
// room again; 4 on the disk read-only; 5 writable again. Each leaves a copy of the home.
constexpr const char* kScript = R"(
home="$1"; drive="$2"; out="$3"
mount -t tmpfs -o size=256m tmpfs "$home" || exit 77
life() {
  "$drive" --home "$home" < "$out/life.txt" > "$out/$1.out" 2> "$out/$1.err"
  echo $? > "$out/$1.status"
  # The copy leaves out the packages the game installs into the home, and the filler.
  mkdir "$out/home-$1"
  (cd "$home" && tar cf - --exclude=./data/Data --exclude=./filler .) | tar xf - -C "$out/home-$1"
}
life 1
head -c 512m /dev/zero > "$home/filler" 2> /dev/null
life 2
rm -f "$home/filler"
life 3
mount -o remount,ro "$home" || exit 78
life 4
mount -o remount,rw "$home"
life 5
)";

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Every file under `folder` by its path there, with its bytes, but the game's own log.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
    if (!entry.is_regular_file()) continue;
    const auto path = fs::relative(entry.path(), folder).string();
    if (path.find("Player.log") != std::string::npos) continue;
    files[path] = Read(entry.path());
  }
  return files;
}

std::string Contains(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos ? "" : "missing: " + what + "\n" + text;
}

class FullDiskProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(folder / "life.txt") << kLife;
    std::ofstream(folder / "script.sh") << kScript;
    fs::create_directory(folder / "home");
    auto process = platform::Process::Start(
        {.arguments = {"unshare", "-Urm", "sh", (folder / "script.sh").string(),
                       (folder / "home").string(), KORDO_BIN_DIR "/kordo-drive",
                       folder.Path().string()},
         .environment = {{"ASAN_OPTIONS", "detect_leaks=0"}}});
    ASSERT_TRUE(process) << process.ErrorMessage();
    process->Wait();
    std::string said;
    for (const auto& line : process->TakeLines()) said += line.text + "\n";
    if (process->ExitCode() != 0 && !fs::exists(folder / "1.status")) {
      GTEST_SKIP() << "no disk of the test's own can be mounted here: " << said;
    }
    ASSERT_EQ(process->ExitCode(), 0) << said;
  }
  std::string Log(int life) { return Read(folder / (std::to_string(life) + ".err")); }
  std::string Answers(int life) { return Read(folder / (std::to_string(life) + ".out")); }
  int Status(int life) { return std::stoi(Read(folder / (std::to_string(life) + ".status"))); }
  std::map<std::string, std::string> Home(int life) {
    return Files(folder / ("home-" + std::to_string(life)));
  }

  TempFolder folder;
};

TEST_F(FullDiskProgram, AFullOrReadOnlyDiskIsToldAndHarmsNoFile) {
  EXPECT_EQ(Status(1), 0) << Log(1);
  const auto saved = Home(1);
  bool account = false;
  for (const auto& [path, bytes] : saved) account |= path.ends_with("_account.json");
  ASSERT_TRUE(account) << "the first life saved its account";

  // Full: the save fails, the log names the file and the reason, the player is asked to
  // acknowledge it, and every file is as it was.
  EXPECT_EQ(Status(2), 1) << "the driver reports the error it saw\n" << Log(2);
  EXPECT_EQ(Contains(Log(2), "No space left on device"), "");
  EXPECT_EQ(Contains(Log(2), "_account.json"), "");
  EXPECT_EQ(Contains(Answers(2), "\"text\":\"OK\""), "") << "the popup waits for the player";
  EXPECT_EQ(Home(2), saved);

  // With room again the account opens as it was saved.
  EXPECT_EQ(Status(3), 0) << Log(3);
  EXPECT_EQ(Contains(Log(3), "Account loaded"), "");

  // Read-only: the same, with the reason the disk gives; the installed classes still open, and
  // the class starts.
  EXPECT_EQ(Contains(Log(4), "Read-only file system"), "");
  EXPECT_EQ(Contains(Log(4), "Account save Failed"), "");
  EXPECT_EQ(Log(4).find("cannot be opened"), std::string::npos) << Log(4);
  EXPECT_EQ(Contains(Answers(4), "ok\nok\nok\n["), "") << "the class started";
  EXPECT_EQ(Home(4), Home(3));
  EXPECT_EQ(Status(5), 0) << Log(5);
  EXPECT_EQ(Contains(Log(5), "Account loaded"), "");
}

}  // namespace
}  // namespace kordo::testing
