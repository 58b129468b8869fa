/*
 * Runs real command-line programs through Process and checks what comes back: output lines, exit
 * codes, signals and start errors. Most tests start a program, call Wait, and then collect the
 * output with TakeLines or have Poll deliver it to handlers. The tests on killing and detaching
 * look at the operating system's own view of a process id, and clean up any program meant to
 * outlive its handle. WorkTracker's count is compared before and after, since a running program
 * that is not detached must hold the clock and a finished one must let it go.
 */
#include "platform/process/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "platform/threads/work_tracker.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

Process StartOrFail(ProcessOptions options) {
  auto started = Process::Start(std::move(options));
  // The fatal ASSERT macros need a function returning void, so a helper that returns a value
  // records its failure this way.
  if (!started) ADD_FAILURE() << started.ErrorMessage();
  return std::move(started).Value();
}

Process Shell(std::string script) {
  return StartOrFail({.arguments = {"sh", "-c", std::move(script)}});
}

// Keeps the order within one stream and drops the other, so the tests do not depend on how output
// and error lines interleave.
std::vector<std::string> Texts(const std::vector<OutputLine>& lines, OutputStream stream) {
  std::vector<std::string> texts;
  for (const auto& line : lines) {
    if (line.stream == stream) texts.push_back(line.text);
  }
  return texts;
}

TEST(ProcessTest, ReportsTheExitCodeAndTheLinesOfBothStreams) {
  // The doubled backslashes leave the escapes to the shell's printf. "two" ends in a carriage
  // return and a newline, and "last" in neither, so this covers both the stripping of line ends
  // and an unfinished last line.
  auto process = Shell("echo one; echo oops >&2; printf 'two\\r\\nlast'; exit 3");
  process.Wait();
  EXPECT_EQ(process.ExitCode(), 3);
  EXPECT_EQ(process.TerminationSignal(), std::nullopt);
  auto lines = process.TakeLines();
  EXPECT_EQ(Texts(lines, OutputStream::Out), (std::vector<std::string>{"one", "two", "last"}));
  EXPECT_EQ(Texts(lines, OutputStream::Error), (std::vector<std::string>{"oops"}));
  EXPECT_TRUE(process.TakeLines().empty()) << "lines are handed out once";
}

TEST(ProcessTest, NoOutputIsLostAtTheEnd) {
  // Far more than a pipe holds, written as fast as the child can, up to its last byte.
  auto process = StartOrFail({.arguments = {"seq", "1", "300000"}});
  process.Wait();
  auto lines = Texts(process.TakeLines(), OutputStream::Out);
  ASSERT_EQ(lines.size(), 300000u);
  EXPECT_EQ(lines.front(), "1");
  EXPECT_EQ(lines.back(), "300000");
}

TEST(ProcessTest, AGrandchildKeepingTheStreamsOpenDoesNotHoldTheExitBack) {
  // The background sleep inherits the shell's output, which therefore stays open after the shell
  // exits. Its process id is printed first so that the test can end it afterwards.
  auto process = Shell("sleep 1000 & echo $!; echo done");
  process.Wait();
  auto lines = Texts(process.TakeLines(), OutputStream::Out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "done");
  kill(std::stoi(lines[0]), SIGKILL);
}

TEST(ProcessTest, AnAwkwardFileNameReachesTheProgramAsOneArgument) {
  // No shell is involved, so the quotes, the dollar sign, the semicolon and the star must arrive
  // untouched. The brackets in the format show where the argument begins and ends.
  const std::string name = "-n my \"song\" 'mix' Ünïcödé 曲 $HOME;*.wav";
  auto process = StartOrFail({.arguments = {"printf", "[%s]\\n", name}});
  process.Wait();
  EXPECT_EQ(process.ExitCode(), 0);
  EXPECT_EQ(Texts(process.TakeLines(), OutputStream::Out),
            (std::vector<std::string>{"[" + name + "]"}));
}

TEST(ProcessTest, EnvironmentAndWorkingFolderReachTheChild) {
  // These are set in the test's own process: one must be inherited as it is, the other overridden
  // by the options.
  setenv("KORDO_INHERITED", "kept", 1);
  setenv("KORDO_REPLACED", "old", 1);
  auto process = StartOrFail({
      .arguments = {"sh", "-c", "echo $KORDO_INHERITED $KORDO_REPLACED $KORDO_ADDED; pwd"},
      .environment = {{"KORDO_REPLACED", "new"}, {"KORDO_ADDED", "a b"}},
      .workingFolder = "/usr",
  });
  process.Wait();
  EXPECT_EQ(Texts(process.TakeLines(), OutputStream::Out),
            (std::vector<std::string>{"kept new a b", "/usr"}));
}

TEST(ProcessTest, LowerPriorityRaisesTheNiceness) {
  // Run without arguments, nice prints the niceness it was started with.
  auto process = StartOrFail({.arguments = {"nice"}, .lowerPriority = true});
  process.Wait();
  auto lines = Texts(process.TakeLines(), OutputStream::Out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_GT(std::stoi(lines[0]), 0);
}

TEST(ProcessTest, FailuresToStartAreClearErrors) {
  struct Case {
    ProcessOptions options;
    std::string expected;
  };
  // The options are paired with a part of the expected message. The string with a NUL inside needs
  // its explicit length of 3, as a plain literal would end at the NUL.
  const std::vector<Case> cases = {
      {{.arguments = {"kordo-no-such-program"}}, "kordo-no-such-program: No such file"},
      {{.arguments = {"/etc/hostname"}}, "Could not start /etc/hostname: "},
      {{.arguments = {"true"}, .workingFolder = "/no/such/folder"}, "in /no/such/folder"},
      {{.arguments = {}}, "without a program"},
      {{.arguments = {"echo", std::string("a\0b", 3)}}, "NUL"},
      {{.arguments = {"true"}, .environment = {{"A=B", "c"}}}, "'A=B' is malformed"},
  };
  for (const auto& test : cases) {
    int busyBefore = WorkTracker::Running();
    auto started = Process::Start(test.options);
    ASSERT_FALSE(started.Ok()) << test.expected;
    EXPECT_NE(started.ErrorMessage().find(test.expected), std::string::npos)
        << started.ErrorMessage();
    EXPECT_EQ(WorkTracker::Running(), busyBefore) << "a failed start holds no clock";
  }
}

TEST(ProcessTest, KillEndsTheProgramAndWhatItStarted) {
  // Orphans come to this process, so the grandchild's end can be awaited without timing.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  // The shell waits for its child, so both are alive when Kill is called and both must end.
  auto process = Shell("sleep 1000 & echo $!; wait");
  int busy = WorkTracker::Running();
  EXPECT_GE(busy, 1) << "a running process holds the virtual clock";
  EXPECT_FALSE(process.Wait(0ms));

  pid_t grandchild = 0;
  // The process id arrives as the first output line at some unknown moment, so the loop takes
  // lines until one has come; 0 means none yet.
  while (grandchild == 0) {
    for (const auto& line : process.TakeLines()) grandchild = std::stoi(line.text);
    std::this_thread::yield();
  }
  process.Kill();
  process.Wait();
  // An exit by signal has no exit code, which is reported as -1 next to the signal's number.
  EXPECT_EQ(process.ExitCode(), -1);
  EXPECT_EQ(process.TerminationSignal(), SIGKILL);
  EXPECT_EQ(WorkTracker::Running(), busy - 1);

  int status = 0;
  // waitpid works only on a process's own children; the orphan became one through the subreaper
  // setting above.
  ASSERT_EQ(waitpid(grandchild, &status, 0), grandchild);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST(ProcessTest, PollDeliversLinesThenTheExitOnThePollingThread) {
  auto process = Shell("echo a; echo b >&2; exit 7");
  std::vector<std::string> events;
  const auto self = std::this_thread::get_id();
  process.OnLine([&](const OutputLine& line) {
    EXPECT_EQ(std::this_thread::get_id(), self);
    events.push_back(line.text);
    // The throw must not leave Poll, nor keep "b" and the exit from being delivered.
    if (line.text == "a") throw std::runtime_error("a handler that fails loses no lines");
  });
  process.OnExit([&](int code) { events.push_back("exit " + std::to_string(code)); });
  process.Wait();
  process.Poll();
  // The second Poll would add a fourth event if the exit were announced again.
  process.Poll();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events.back(), "exit 7") << "the exit comes once, after every line";
}

TEST(ProcessTest, DroppingTheHandleOrKillAllEndsRunningPrograms) {
  pid_t dropped;
  {
    // exec replaces the shell with sleep, so the id belongs to the program itself and no child is
    // left behind.
    auto process = Shell("exec sleep 1000");
    dropped = process.Id();
  }
  // Signal 0 only asks whether the process exists. A killed process that nobody has waited for
  // still exists, so a failure here means it was reaped too.
  EXPECT_NE(kill(dropped, 0), 0) << "the handle's end reaped the killed program";

  auto first = Shell("exec sleep 1000");
  auto second = Shell("exec sleep 1000");
  Process::KillAll();
  first.Wait();
  second.Wait();
  EXPECT_EQ(first.TerminationSignal(), SIGKILL);
  EXPECT_EQ(second.TerminationSignal(), SIGKILL);
}

TEST(ProcessTest, ADetachedProgramOutlivesItsHandle) {
  pid_t pid;
  int busy = WorkTracker::Running();
  {
    auto process = StartOrFail({.arguments = {"sleep", "1000"}, .detached = true});
    pid = process.Id();
    EXPECT_EQ(WorkTracker::Running(), busy) << "a detached program does not hold the clock";
  }
  Process::KillAll();
  EXPECT_EQ(kill(pid, 0), 0) << "still running";
  // Neither the handle nor KillAll ends a detached program, so the test must.
  kill(pid, SIGKILL);
}

}  // namespace
}  // namespace platform
