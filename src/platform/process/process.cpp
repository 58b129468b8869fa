#include "platform/process/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <sys/wait.h>
#include <unistd.h>
#include <thread>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/log/log.h"
#include "platform/threads/work_tracker.h"

extern char** environ;

namespace platform {

namespace detail {

struct ProcessState {
  pid_t pid = -1;
  bool detached = false;
  std::string program;

  mutable std::mutex mutex;
  std::condition_variable exitedChanged;
  bool reaped = false;  // the pid may be reused: no signal may be sent to it any more
  bool exited = false;  // reaped, and the output read to its end
  int exitCode = 0;
  std::optional<int> signal;
  std::deque<OutputLine> lines;
  std::unique_ptr<WorkTracker::Busy> busy;

  void SendKill() {
    std::lock_guard lock(mutex);
    if (!reaped) kill(-pid, SIGKILL);
  }
  void Push(OutputStream stream, std::string text) {
    if (detached) return;
    std::lock_guard lock(mutex);
    lines.push_back({stream, std::move(text)});
  }
  /// Reaps the child when it has ended; blocks only when `block`. True once reaped.
  bool TryReap(bool block) {
    std::lock_guard lock(mutex);
    int status = 0;
    pid_t result;
    do {
      result = waitpid(pid, &status, block ? 0 : WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == 0) return false;
    reaped = true;
    if (result < 0) {
      exitCode = -1;  // someone else reaped it; its status is lost
    } else if (WIFSIGNALED(status)) {
      exitCode = -1;
      signal = WTERMSIG(status);
    } else {
      exitCode = WEXITSTATUS(status);
    }
    return true;
  }
};

}  // namespace detail

namespace {

using detail::ProcessState;

// A line longer than this is handed on in pieces rather than held without end.
constexpr std::size_t kMaxLineBytes = 1 << 20;
// How much of one stream is read before the other gets its turn.
constexpr std::size_t kReadSliceBytes = 1 << 20;
// What a pipe can still hold once the child has ended: no more than the largest pipe buffer.
constexpr std::size_t kPipeRestBytes = 4 << 20;
// Scheduling niceness of a lowered process.
constexpr int kLowerPriority = 10;
// How often the reader looks for the exit where the kernel cannot report it on a descriptor.
constexpr int kExitPollMilliseconds = 20;

// Every running process that is not detached, for KillAll. Never destroyed, so that a reader
// thread that ends while the program exits still finds it.
struct Registry {
  std::mutex mutex;
  std::unordered_set<ProcessState*> states;
};

Registry& TheRegistry() {
  static auto* registry = new Registry();
  return *registry;
}

class Pipe {
 public:
  Pipe() = default;
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  bool Open() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    read = fds[0];
    write = fds[1];
    return true;
  }
  int ReleaseRead() { return std::exchange(read, -1); }
  void CloseRead() {
    if (read >= 0) close(read);
    read = -1;
  }
  void CloseWrite() {
    if (write >= 0) close(write);
    write = -1;
  }
  int read = -1;
  int write = -1;
};

// One output stream of the child, cut into lines as bytes arrive.
class LineReader {
 public:
  LineReader(OutputStream stream, int fd) : stream_(stream), fd_(fd) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader() { Close(); }

  int Fd() const { return fd_; }

  /// Reads what is there, up to `maxBytes`, without blocking; closes at the end of the stream.
  /// The bound keeps a stream that never pauses from starving the other one.
  void ReadAvailable(ProcessState& state, std::size_t maxBytes = kReadSliceBytes) {
    char buffer[65536];
    std::size_t total = 0;
    while (fd_ >= 0 && total < maxBytes) {
      ssize_t count = read(fd_, buffer, sizeof buffer);
      if (count > 0) {
        total += static_cast<std::size_t>(count);
        Feed(state, std::string_view(buffer, static_cast<std::size_t>(count)));
      } else if (count < 0 && errno == EINTR) {
        continue;
      } else if (count < 0 && errno == EAGAIN) {
        return;
      } else {
        Finish(state);
      }
    }
  }

  /// Hands on an unfinished last line and stops reading.
  void Finish(ProcessState& state) {
    if (!partial_.empty()) state.Push(stream_, std::exchange(partial_, {}));
    Close();
  }

 private:
  void Feed(ProcessState& state, std::string_view bytes) {
    while (!bytes.empty()) {
      auto end = bytes.find('\n');
      if (end == std::string_view::npos) {
        partial_ += bytes;
        if (partial_.size() >= kMaxLineBytes) state.Push(stream_, std::exchange(partial_, {}));
        return;
      }
      partial_ += bytes.substr(0, end);
      if (!partial_.empty() && partial_.back() == '\r') partial_.pop_back();
      state.Push(stream_, std::exchange(partial_, {}));
      bytes.remove_prefix(end + 1);
    }
  }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

  OutputStream stream_;
  int fd_;
  std::string partial_;
};

// The reader thread: gathers output until the child has ended, then publishes the exit.
void ReadUntilExit(std::shared_ptr<ProcessState> state, int outFd, int errFd) {
  LineReader out(OutputStream::Out, outFd);
  LineReader err(OutputStream::Error, errFd);
  // A descriptor that becomes readable when the child ends; kernels without one are polled.
  int pidFd = static_cast<int>(syscall(SYS_pidfd_open, state->pid, 0));

  bool reaped = false;
  while (!reaped) {
    std::vector<pollfd> fds;
    for (auto* reader : {&out, &err}) {
      if (reader->Fd() >= 0) fds.push_back({reader->Fd(), POLLIN, 0});
    }
    if (pidFd >= 0) fds.push_back({pidFd, POLLIN, 0});
    int ready = poll(fds.data(), fds.size(), pidFd >= 0 ? -1 : kExitPollMilliseconds);
    if (ready < 0 && errno != EINTR) break;
    out.ReadAvailable(*state);
    err.ReadAvailable(*state);
    bool ended = pidFd < 0 || (fds.back().revents & POLLIN) != 0;
    if (ended) reaped = state->TryReap(pidFd >= 0);
  }
  if (!reaped) state->TryReap(true);
  if (pidFd >= 0) close(pidFd);

  // What the child wrote before it ended is still in the pipes; a grandchild that keeps them
  // open must not hold the exit back, so read only what is there.
  out.ReadAvailable(*state, kPipeRestBytes);
  err.ReadAvailable(*state, kPipeRestBytes);
  out.Finish(*state);
  err.Finish(*state);

  if (!state->detached) {
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().states.erase(state.get());
  }
  std::lock_guard lock(state->mutex);
  state->exited = true;
  state->busy.reset();
  state->exitedChanged.notify_all();
}

Status CheckOptions(const ProcessOptions& options) {
  if (options.arguments.empty() || options.arguments[0].empty()) {
    return Error{"Cannot start a process without a program"};
  }
  for (const auto& argument : options.arguments) {
    if (argument.find('\0') != std::string::npos) {
      return Error{
          fmt::format("Cannot start {}: an argument holds a NUL character", options.arguments[0])};
    }
  }
  for (const auto& [name, value] : options.environment) {
    if (name.empty() || name.find_first_of(std::string_view("=\0", 2)) != std::string::npos ||
        value.find('\0') != std::string::npos) {
      return Error{fmt::format("Cannot start {}: the environment variable '{}' is malformed",
                               options.arguments[0], name)};
    }
  }
  return {};
}

// The environment of the child: ours, with the given variables added or replaced.
std::vector<std::string> ChildEnvironment(
    const std::vector<std::pair<std::string, std::string>>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view text(*entry);
    std::string_view name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const auto& change : changes) replaced = replaced || change.first == name;
    if (!replaced) result.emplace_back(text);
  }
  for (const auto& [name, value] : changes) result.push_back(name + "=" + value);
  return result;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (auto& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

// posix_spawn's attribute and file-action objects, destroyed on every path out.
struct SpawnSetup {
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
  SpawnSetup() {
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&actions);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

Result<Process> Process::Start(ProcessOptions options) {
  if (auto checked = CheckOptions(options); !checked) return Error{checked.ErrorMessage()};
  const std::string& program = options.arguments[0];
  std::string what =
      options.workingFolder.empty()
          ? fmt::format("Could not start {}", program)
          : fmt::format("Could not start {} in {}", program, options.workingFolder.string());

  Pipe out, err;
  if (!out.Open() || !err.Open()) return SystemError(what, errno);

  SpawnSetup setup;
  // Its own process group, so that a kill reaches whatever it starts; default signal handling
  // and an empty mask, whatever the game has set for itself.
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setflags(&setup.attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setpgroup(&setup.attributes, 0);
  posix_spawnattr_setsigdefault(&setup.attributes, &all);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.actions, out.write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&setup.actions, err.write, STDERR_FILENO);
  if (!options.workingFolder.empty()) {
    posix_spawn_file_actions_addchdir_np(&setup.actions, options.workingFolder.c_str());
  }

  auto arguments = options.arguments;
  auto argv = Pointers(arguments);
  auto environment = ChildEnvironment(options.environment);
  auto envp = Pointers(environment);

  auto state = std::make_shared<ProcessState>();
  state->detached = options.detached;
  state->program = program;
  if (!options.detached) state->busy = std::make_unique<WorkTracker::Busy>();

  pid_t pid = -1;
  int failure = 0;
  auto spawn = [&] {
    failure = posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(),
                           envp.data());
  };
  if (options.lowerPriority) {
    // A child takes the niceness of the thread that starts it, so a lowered one is started from
    // a short-lived thread that lowers itself first: the child never runs a moment at full
    // priority, and this thread's own priority is never touched.
    std::thread lowered([&] {
      setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kLowerPriority);
      spawn();
    });
    lowered.join();
  } else {
    spawn();
  }
  if (failure != 0) return SystemError(what, failure);
  state->pid = pid;
  out.CloseWrite();
  err.CloseWrite();

  int outFd = out.ReleaseRead();
  int errFd = err.ReleaseRead();
  fcntl(outFd, F_SETFL, O_NONBLOCK);
  fcntl(errFd, F_SETFL, O_NONBLOCK);
  if (!options.detached) {
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().states.insert(state.get());
  }
  try {
    std::thread reader(ReadUntilExit, state, outFd, errFd);
    return Process(std::move(state), std::move(reader));
  } catch (const std::system_error& error) {
    // Without a reader nobody would reap it or read its output: end it here.
    close(outFd);
    close(errFd);
    state->SendKill();
    state->TryReap(true);
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().states.erase(state.get());
    return Error{fmt::format("{}: {}", what, error.what())};
  }
}

Process::Process(std::shared_ptr<ProcessState> state, std::thread reader)
    : state_(std::move(state)), reader_(std::move(reader)) {}

Process::Process(Process&& other) noexcept = default;

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    Release();
    state_ = std::move(other.state_);
    reader_ = std::move(other.reader_);
    onLine_ = std::move(other.onLine_);
    onExit_ = std::move(other.onExit_);
    exitDelivered_ = other.exitDelivered_;
  }
  return *this;
}

Process::~Process() {
  Release();
}

void Process::Release() {
  if (!state_) return;
  if (state_->detached) {
    reader_.detach();
  } else {
    state_->SendKill();
    reader_.join();
  }
  state_.reset();
}

int Process::Id() const {
  return state_->pid;
}

bool Process::Exited() const {
  std::lock_guard lock(state_->mutex);
  return state_->exited;
}

std::optional<int> Process::ExitCode() const {
  std::lock_guard lock(state_->mutex);
  if (!state_->exited) return std::nullopt;
  return state_->exitCode;
}

std::optional<int> Process::TerminationSignal() const {
  std::lock_guard lock(state_->mutex);
  if (!state_->exited) return std::nullopt;
  return state_->signal;
}

bool Process::Wait(std::chrono::milliseconds timeout) {
  std::unique_lock lock(state_->mutex);
  return state_->exitedChanged.wait_for(lock, timeout, [&] { return state_->exited; });
}

void Process::Wait() {
  std::unique_lock lock(state_->mutex);
  state_->exitedChanged.wait(lock, [&] { return state_->exited; });
}

void Process::Kill() {
  state_->SendKill();
}

std::vector<OutputLine> Process::TakeLines() {
  std::lock_guard lock(state_->mutex);
  std::vector<OutputLine> result(std::make_move_iterator(state_->lines.begin()),
                                 std::make_move_iterator(state_->lines.end()));
  state_->lines.clear();
  return result;
}

void Process::OnLine(LineHandler handler) {
  onLine_ = std::move(handler);
}

void Process::OnExit(ExitHandler handler) {
  onExit_ = std::move(handler);
}

void Process::Poll() {
  // Seen before the lines are taken: once exited, every line is already queued.
  bool exited = Exited();
  if (onLine_) {
    for (const auto& line : TakeLines()) {
      try {
        onLine_(line);
      } catch (...) {
        Log::Exception(std::current_exception(), "Output handler of " + state_->program);
      }
    }
  }
  if (exited && !exitDelivered_ && onExit_) {
    exitDelivered_ = true;
    try {
      onExit_(*ExitCode());
    } catch (...) {
      Log::Exception(std::current_exception(), "Exit handler of " + state_->program);
    }
  }
}

void Process::KillAll() {
  std::lock_guard lock(TheRegistry().mutex);
  for (auto* state : TheRegistry().states) state->SendKill();
}

}  // namespace platform
