// The test runtime's state: one instance, one system, one session and what hangs off them.
// Handles are the addresses of these objects, checked against the live sets before use.
#pragma once

#include <array>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <openxr/openxr.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace testxr {

using Json = nlohmann::json;

/// Poses in the runtime's own right-handed space.
struct RhPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
};

inline RhPose Compose(const RhPose& outer, const RhPose& inner) {
  return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}

inline RhPose Invert(const RhPose& pose) {
  const glm::quat inverse = glm::conjugate(pose.rotation);
  return {inverse * -pose.position, inverse};
}

/// Punches thrown again and again: out from the rest point to the mark and back.
struct Jabs {
  bool on = false;
  glm::vec3 rest{0};
  glm::vec3 mark{0};
  int frames = 16;  // out and back
  int phase = 0;
};

struct Hand {
  RhPose grip;
  RhPose aim;
  bool tracked = true;
  Jabs jabs;
  std::map<std::string, float> inputs;  // by path below the hand, e.g. "input/trigger/value"
};

struct ActionSet;

struct Action {
  XrAction handle = XR_NULL_HANDLE;
  ActionSet* set = nullptr;
  XrActionType type = XR_ACTION_TYPE_BOOLEAN_INPUT;
  std::string name;
  std::vector<XrPath> subactions;
};

struct ActionSet {
  XrActionSet handle = XR_NULL_HANDLE;
  std::string name;
  bool attached = false;
};

enum class SpaceKind { Reference, Action };

struct Space {
  XrSpace handle = XR_NULL_HANDLE;
  SpaceKind kind = SpaceKind::Reference;
  XrReferenceSpaceType reference = XR_REFERENCE_SPACE_TYPE_STAGE;
  Action* action = nullptr;
  XrPath subaction = XR_NULL_PATH;
  RhPose offset;
};

struct Swapchain {
  XrSwapchain handle = XR_NULL_HANDLE;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> textures;
  std::deque<std::uint32_t> acquired;  // in order of acquisition
  bool waited = false;                 // the oldest acquired image has been waited for
  std::uint32_t next = 0;
  std::uint32_t lastReleased = 0;
  bool everReleased = false;
};

struct Session {
  XrSession handle = XR_NULL_HANDLE;
};

struct Binding {
  Action* action;
  std::string path;  // full, e.g. /user/hand/left/input/trigger/value
};

class Runtime {
 public:
  static Runtime& Get();

  void Report(const std::string& line);
  XrResult Refuse(const char* call, XrResult result, const std::string& why);
  XrTime Now() const;

  void QueueState(XrSessionState next);
  void QueueStopping();
  void QueueProfileChanged();
  void RunCommands();
  /// Moves the hands that are punching on by one frame.
  void MoveHands();
  void PaceFrame();
  void Dump(const std::array<Swapchain*, 2>& chains);

  // Set up from the configuration file.
  Json config;
  std::string reportFile;
  std::string inboxFile;
  std::string profile;
  glm::ivec2 eyeSize{640, 704};
  float eyeDistance = 0.064f;
  double refreshRate = 90;

  // The body.
  RhPose head{{0, 1.7f, 0}, {1, 0, 0, 0}};
  std::array<Hand, 2> hands;

  // Objects.
  XrInstance instance = XR_NULL_HANDLE;
  std::vector<std::string> paths;  // XrPath n names paths[n - 1]
  bool requirementsAsked = false;
  std::unique_ptr<Session> session;
  std::set<Action*> actions;
  std::set<ActionSet*> actionSets;
  std::set<Space*> spaces;
  std::set<Swapchain*> swapchains;
  std::map<std::string, std::vector<Binding>> suggested;  // by profile path
  bool attached = false;
  bool profileAnnounced = false;
  std::deque<XrEventDataBuffer> events;

  // The session's life.
  XrSessionState state = XR_SESSION_STATE_UNKNOWN;        // as the game has been told
  XrSessionState queuedState = XR_SESSION_STATE_UNKNOWN;  // as it will be once told everything
  bool running = false;
  bool lost = false;
  bool waited = false;
  bool begun = false;
  XrTime predicted = 0;
  std::chrono::steady_clock::time_point nextFrame{};
  std::int64_t endedFrames = 0;
  std::int64_t drawnFrames = 0;

  // The script.
  std::deque<Json> pending;
  std::int64_t waitUntilFrame = 0;
  std::string dumpPrefix;

 private:
  Runtime();
  void ReadInbox();
  void Perform(const Json& command);

  std::mutex reportMutex;
  size_t inboxRead = 0;
};

}  // namespace testxr
