/*
 * Runs an OpenXR session from start to end and turns its frames into the game's. Open builds up
 * instance, headset, session, spaces, controls and eye images in that order, each step needing
 * earlier ones. After that WaitFrame begins a frame, locates head, eyes and hands for its display
 * time and lends out the eye images, and SubmitFrame gives them back and ends it. Pump feeds the
 * runtime's events into the state, where `running` decides whether frames are exchanged at all and
 * `frameBegun` ties the two halves of a frame together.
 */
#include "platform/vr/openxr/openxr_runtime.h"

// The runtime's structs are filled by naming their type first and leaving the rest zero.
#pragma clang diagnostic ignored "-Wmissing-field-initializers"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <thread>
#include <vector>

#include <openxr/openxr.h>

#include "platform/log/log.h"
#include "platform/vr/openxr/hand_fit.h"
#include "platform/vr/openxr/xr_gl_binding.h"
#include "platform/vr/openxr/xr_profiles.h"
#include "platform/vr/openxr/xr_space.h"

namespace platform {
namespace {

// The same configuration must be named when asking for views and blend modes, beginning the
// session and locating the eyes. It stands for two views, which the arrays of two rely on.
constexpr XrViewConfigurationType kStereo = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;
// Where the floor lies below the head's starting point when the runtime offers no floor space.
constexpr float kStandingEyeHeight = 1.7f;
// How long a game that is ending waits for the runtime to let its session go.
constexpr auto kStopWait = std::chrono::seconds(2);

// The runtime can name a result only through an instance. Without one, or when it fails to, the
// number is shown instead: -2 becomes "error -2".
std::string Describe(XrInstance instance, XrResult result) {
  char name[XR_MAX_RESULT_STRING_SIZE] = {};
  if (instance == XR_NULL_HANDLE || XR_FAILED(xrResultToString(instance, result, name))) {
    return fmt::format("error {}", static_cast<int>(result));
  }
  return name;
}

// A zeroed pose has a quaternion of length 0, which is no rotation and which OpenXR rejects, so w
// has to be 1.
XrPosef Identity() {
  XrPosef pose{};
  pose.orientation.w = 1;
  return pose;
}

// Asks for valid poses, not for actively tracked ones, so a pose the runtime estimates while it
// has lost sight of a hand still counts. Both position and orientation are needed.
bool Tracked(const XrSpaceLocation& location) {
  constexpr XrSpaceLocationFlags kBoth =
      XR_SPACE_LOCATION_POSITION_VALID_BIT | XR_SPACE_LOCATION_ORIENTATION_VALID_BIT;
  return (location.locationFlags & kBoth) == kBoth;
}

// One eye's chain of images. `index` picks the texture acquired last, and `acquired` holds from
// the acquire to the release, so that SubmitFrame gives back just what was taken.
struct Eye {
  XrSwapchain swapchain = XR_NULL_HANDLE;
  std::vector<std::uint32_t> textures;
  glm::ivec2 size{0};
  bool acquired = false;
  std::uint32_t index = 0;
};

}  // namespace

// Handles start as null and the destructor destroys just those that are set, so an Open that stops
// halfway can simply be dropped.
struct OpenXrRuntime::State {
  XrInstance instance = XR_NULL_HANDLE;
  XrSystemId system = XR_NULL_SYSTEM_ID;
  XrSession session = XR_NULL_HANDLE;
  XrSpace play = XR_NULL_HANDLE;  // floor level
  XrSpace view = XR_NULL_HANDLE;  // the head
  // Set by CreatePlaySpace; without a stage there are no bounds for ReadPlayArea to ask for.
  bool floorFromStage = false;
  XrEnvironmentBlendMode blendMode = XR_ENVIRONMENT_BLEND_MODE_OPAQUE;

  XrActionSet actionSet = XR_NULL_HANDLE;
  std::array<XrAction, 7> actions{};  // indexed by xr::Input
  std::array<XrPath, 2> hands{};
  std::array<XrSpace, 2> gripSpaces{};
  std::array<XrSpace, 2> aimSpaces{};

  std::array<Eye, 2> eyes;
  // The eyes as last located, used both for drawing and for submitting. Their type stays zero
  // until the first success, which WaitFrame takes as the sign that there is nothing to draw from
  // yet.
  std::array<XrView, 2> views{};
  // The images the game may draw into during the current frame: both eyes, left first, or none.
  std::vector<EyeImage> lent;

  XrSessionState sessionState = XR_SESSION_STATE_UNKNOWN;
  // True from a successful xrBeginSession until the session stops, exits or is lost. Frame calls
  // and vibration are made only while it holds.
  bool running = false;
  // Set when the runtime asks the game to leave or goes away, and not cleared again.
  bool ended = false;
  // True between xrBeginFrame and xrEndFrame, which OpenXR wants in pairs.
  bool frameBegun = false;
  XrFrameState frameState{XR_TYPE_FRAME_STATE};
  // A guess of 72 Hz until the first frame brings the runtime's own figure; it also paces the game
  // while no session runs.
  double displayPeriod = 1.0 / 72;
  std::string name = "OpenXR";
  // Null until a hand reports its controller, and again when that controller is not in the game's
  // list.
  const xr::InteractionProfile* profile = nullptr;
  std::optional<glm::vec2> playArea;
  std::deque<VrEvent> events;

  ~State();
  XrAction Action(xr::Input input) const { return actions[static_cast<int>(input)]; }
  bool Open(std::string& error);
  bool CreateActions(std::string& error);
  bool CreateSwapchains(std::string& error);
  void CreatePlaySpace();
  void Pump();
  void OnStateChanged(XrSessionState next);
  void FindProfile();
  void ReadPlayArea();
  VrControllerState ReadController(int hand);
  void EndSessionForGood();
};

// On failure `error` says why in words for the player, and whatever was made so far stays in the
// state for the destructor.
bool OpenXrRuntime::State::Open(std::string& error) {
  XrInstanceCreateInfo info{XR_TYPE_INSTANCE_CREATE_INFO};
  // Copies one byte less than the field holds; the struct was zeroed, so the text stays terminated
  // even when cut.
  std::strncpy(info.applicationInfo.applicationName, "Kordo", XR_MAX_APPLICATION_NAME_SIZE - 1);
  info.applicationInfo.applicationVersion = 1;
  std::strncpy(info.applicationInfo.engineName, "Kordo", XR_MAX_ENGINE_NAME_SIZE - 1);
  info.applicationInfo.apiVersion = XR_MAKE_VERSION(1, 0, 0);
  const char* extensions[] = {xr::kGlExtensionName};
  info.enabledExtensionCount = 1;
  info.enabledExtensionNames = extensions;

  std::uint32_t count = 0;
  // The first call, with room for 0, asks just for the count, and a second one fills the list; the
  // other enumerations here work the same way. This one needs no instance, so a failure points at
  // the runtime itself.
  XrResult result = xrEnumerateInstanceExtensionProperties(nullptr, 0, &count, nullptr);
  if (XR_FAILED(result)) {
    error = "no OpenXR runtime is installed or it does not start";
    return false;
  }
  // OpenXR reads the type of each struct before filling it, so every element gets it up front.
  std::vector<XrExtensionProperties> offered(count, {XR_TYPE_EXTENSION_PROPERTIES});
  result = xrEnumerateInstanceExtensionProperties(nullptr, count, &count, offered.data());
  // Looked up before the instance is made, since asking for a missing extension would fail with a
  // far less telling error.
  const bool hasGl = XR_SUCCEEDED(result) && std::ranges::any_of(offered, [](const auto& e) {
                       return std::strcmp(e.extensionName, xr::kGlExtensionName) == 0;
                     });
  if (!hasGl) {
    error = "the OpenXR runtime offers no OpenGL, which the game draws with";
    return false;
  }
  result = xrCreateInstance(&info, &instance);
  if (XR_FAILED(result)) {
    // Nulled again so that the destructor does not try to destroy an instance that was never made.
    instance = XR_NULL_HANDLE;
    error = "the OpenXR runtime would not start: " + Describe(XR_NULL_HANDLE, result);
    return false;
  }
  XrInstanceProperties properties{XR_TYPE_INSTANCE_PROPERTIES};
  // Read before the remaining steps because their error messages start with it; on failure the
  // name stays "OpenXR".
  if (XR_SUCCEEDED(xrGetInstanceProperties(instance, &properties))) name = properties.runtimeName;

  XrSystemGetInfo systemInfo{XR_TYPE_SYSTEM_GET_INFO};
  systemInfo.formFactor = XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY;
  result = xrGetSystem(instance, &systemInfo, &system);
  // Kept apart from other failures because it can pass: the runtime knows headsets, but has none
  // available at the moment.
  if (result == XR_ERROR_FORM_FACTOR_UNAVAILABLE) {
    error = "no headset is connected to " + name;
    return false;
  }
  if (XR_FAILED(result)) {
    error = name + " has no headset: " + Describe(instance, result);
    return false;
  }

  std::uint32_t viewCount = 0;
  result = xrEnumerateViewConfigurationViews(instance, system, kStereo, 0, &viewCount, nullptr);
  // Checked before the second call, which writes into an array of exactly two.
  if (XR_FAILED(result) || viewCount != 2) {
    error = name + " offers no stereo view for its headset";
    return false;
  }
  std::array<XrViewConfigurationView, 2> configViews{};
  configViews.fill({XR_TYPE_VIEW_CONFIGURATION_VIEW});
  result = xrEnumerateViewConfigurationViews(instance, system, kStereo, 2, &viewCount,
                                             configViews.data());
  if (XR_FAILED(result)) {
    error = name + " did not describe its eyes: " + Describe(instance, result);
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    // The recommended size becomes the size of the swapchain images, of the views handed to the
    // game and of the submitted rectangle, so the three agree.
    eyes[i].size = {static_cast<int>(configViews[i].recommendedImageRectWidth),
                    static_cast<int>(configViews[i].recommendedImageRectHeight)};
  }

  std::uint32_t modeCount = 0;
  xrEnumerateEnvironmentBlendModes(instance, system, kStereo, 0, &modeCount, nullptr);
  std::vector<XrEnvironmentBlendMode> modes(modeCount);
  if (modeCount > 0 && XR_SUCCEEDED(xrEnumerateEnvironmentBlendModes(
                           instance, system, kStereo, modeCount, &modeCount, modes.data()))) {
    // Opaque hides the room behind the picture. A display that cannot do that, such as a
    // see-through one, gets the mode its runtime lists first.
    const bool opaque = std::ranges::find(modes, XR_ENVIRONMENT_BLEND_MODE_OPAQUE) != modes.end();
    blendMode = opaque ? XR_ENVIRONMENT_BLEND_MODE_OPAQUE : modes.front();
  }

  session = xr::CreateGlxSession(instance, system, error);
  if (session == XR_NULL_HANDLE) return false;
  CreatePlaySpace();
  if (play == XR_NULL_HANDLE) {
    error = name + " offers no space to stand in";
    return false;
  }
  XrReferenceSpaceCreateInfo viewInfo{XR_TYPE_REFERENCE_SPACE_CREATE_INFO};
  // The view space moves with the head, so locating it within the play space gives the head's
  // pose.
  viewInfo.referenceSpaceType = XR_REFERENCE_SPACE_TYPE_VIEW;
  viewInfo.poseInReferenceSpace = Identity();
  if (XR_FAILED(xrCreateReferenceSpace(session, &viewInfo, &view))) {
    error = name + " cannot follow the headset";
    return false;
  }
  // The controls come first, and when they fail no eye images are made.
  return CreateActions(error) && CreateSwapchains(error);
}

// Leaves `play` null on failure, which Open checks. All poses handed to the game are located in
// this space, so its origin decides where the game's floor is.
void OpenXrRuntime::State::CreatePlaySpace() {
  std::uint32_t count = 0;
  xrEnumerateReferenceSpaces(session, 0, &count, nullptr);
  std::vector<XrReferenceSpaceType> types(count);
  if (count > 0) xrEnumerateReferenceSpaces(session, count, &count, types.data());
  floorFromStage = std::ranges::find(types, XR_REFERENCE_SPACE_TYPE_STAGE) != types.end();

  // Without a stage, the space that starts at the head is lowered by a standing height.
  XrReferenceSpaceCreateInfo info{XR_TYPE_REFERENCE_SPACE_CREATE_INFO};
  info.referenceSpaceType =
      floorFromStage ? XR_REFERENCE_SPACE_TYPE_STAGE : XR_REFERENCE_SPACE_TYPE_LOCAL;
  info.poseInReferenceSpace = Identity();
  // The pose places the new origin within the local space. With the origin 1.7 m lower, a head
  // that has not moved since the start reads a height of +1.7 m.
  if (!floorFromStage) info.poseInReferenceSpace.position.y = -kStandingEyeHeight;
  if (XR_FAILED(xrCreateReferenceSpace(session, &info, &play))) play = XR_NULL_HANDLE;
  ReadPlayArea();
}

// Runs at the start and again when the runtime announces a change of its spaces. The old size is
// dropped first, so a failed query leaves no play area, not a stale one.
void OpenXrRuntime::State::ReadPlayArea() {
  playArea.reset();
  if (!floorFromStage) return;
  XrExtent2Df bounds{};
  // Compared with XR_SUCCESS itself, because "bounds unavailable" is also a success code in OpenXR
  // and would pass XR_SUCCEEDED with an empty rectangle.
  if (xrGetReferenceSpaceBoundsRect(session, XR_REFERENCE_SPACE_TYPE_STAGE, &bounds) ==
          XR_SUCCESS &&
      bounds.width > 0 && bounds.height > 0) {
    playArea = glm::vec2(bounds.width, bounds.height);
  }
}

// The order is fixed by OpenXR: actions are created, bindings suggested for them, and then the set
// is attached to the session, after which neither can be changed.
bool OpenXrRuntime::State::CreateActions(std::string& error) {
  XrActionSetCreateInfo setInfo{XR_TYPE_ACTION_SET_CREATE_INFO};
  std::strcpy(setInfo.actionSetName, "boxing");
  std::strcpy(setInfo.localizedActionSetName, "Boxing");
  if (XR_FAILED(xrCreateActionSet(instance, &setInfo, &actionSet))) {
    error = name + " refused the game's controls";
    return false;
  }
  // With these as subaction paths, one action serves both hands and is asked for each separately.
  // Slot 0 is left and 1 is right, the order in which hands are indexed throughout.
  xrStringToPath(instance, "/user/hand/left", &hands[0]);
  xrStringToPath(instance, "/user/hand/right", &hands[1]);

  struct Made {
    xr::Input input;
    XrActionType type;
    const char* name;
    const char* shown;
  };
  // The first text is an identifier, limited to lower-case path characters, and the second is what
  // a runtime can show in its own binding screens.
  const Made made[] = {
      {xr::Input::Trigger, XR_ACTION_TYPE_FLOAT_INPUT, "trigger", "Trigger"},
      {xr::Input::Grip, XR_ACTION_TYPE_FLOAT_INPUT, "grip", "Grip"},
      {xr::Input::Thumbstick, XR_ACTION_TYPE_VECTOR2F_INPUT, "thumbstick", "Thumbstick"},
      {xr::Input::Back, XR_ACTION_TYPE_BOOLEAN_INPUT, "back", "Back"},
      {xr::Input::GripPose, XR_ACTION_TYPE_POSE_INPUT, "grip_pose", "Fist"},
      {xr::Input::AimPose, XR_ACTION_TYPE_POSE_INPUT, "aim_pose", "Pointer"},
      {xr::Input::Vibration, XR_ACTION_TYPE_VIBRATION_OUTPUT, "vibration", "Vibration"},
  };
  for (const Made& each : made) {
    XrActionCreateInfo info{XR_TYPE_ACTION_CREATE_INFO};
    std::strcpy(info.actionName, each.name);
    std::strcpy(info.localizedActionName, each.shown);
    info.actionType = each.type;
    info.countSubactionPaths = 2;
    info.subactionPaths = hands.data();
    // Stored under the input's own number, so the order of the table is free. A new input needs a
    // row here and room in `actions`, which holds seven.
    if (XR_FAILED(xrCreateAction(actionSet, &info, &actions[static_cast<int>(each.input)]))) {
      error = fmt::format("{} refused the control {}", name, each.name);
      return false;
    }
  }

  int suggested = 0;
  // A runtime may refuse a profile it does not know. That is only logged, since one accepted
  // profile is enough to play with.
  for (const auto& profile : xr::InteractionProfiles()) {
    XrPath profilePath = XR_NULL_PATH;
    xrStringToPath(instance, std::string(profile.path).c_str(), &profilePath);
    std::vector<XrActionSuggestedBinding> bindings;
    for (const auto& binding : profile.bindings) {
      for (int hand = 0; hand < 2; ++hand) {
        const std::string_view below = hand == 0 ? binding.left : binding.right;
        // An empty entry means that this hand lacks the control on this profile.
        if (below.empty()) continue;
        // For the left hand, "input/trigger/value" becomes "/user/hand/left/input/trigger/value".
        const std::string full =
            fmt::format("/user/hand/{}/{}", hand == 0 ? "left" : "right", below);
        XrPath path = XR_NULL_PATH;
        if (XR_FAILED(xrStringToPath(instance, full.c_str(), &path))) continue;
        bindings.push_back({Action(binding.input), path});
      }
    }
    XrInteractionProfileSuggestedBinding suggestion{XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING};
    suggestion.interactionProfile = profilePath;
    suggestion.countSuggestedBindings = static_cast<std::uint32_t>(bindings.size());
    suggestion.suggestedBindings = bindings.data();
    const XrResult result = xrSuggestInteractionProfileBindings(instance, &suggestion);
    if (XR_SUCCEEDED(result)) {
      ++suggested;
    } else {
      Log::Info("{} takes no bindings for {}: {}", name, profile.name, Describe(instance, result));
    }
  }
  if (suggested == 0) {
    error = name + " knows none of the controllers the game supports";
    return false;
  }

  XrSessionActionSetsAttachInfo attach{XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO};
  attach.countActionSets = 1;
  attach.actionSets = &actionSet;
  if (XR_FAILED(xrAttachSessionActionSets(session, &attach))) {
    error = name + " refused the game's controls";
    return false;
  }
  // A pose action has no value to read directly. It is followed through a space, one for each hand
  // and pose, which ReadController locates in the play space.
  for (int hand = 0; hand < 2; ++hand) {
    XrActionSpaceCreateInfo info{XR_TYPE_ACTION_SPACE_CREATE_INFO};
    info.subactionPath = hands[hand];
    info.poseInActionSpace = Identity();
    info.action = Action(xr::Input::GripPose);
    xrCreateActionSpace(session, &info, &gripSpaces[hand]);
    info.action = Action(xr::Input::AimPose);
    xrCreateActionSpace(session, &info, &aimSpaces[hand]);
  }
  return true;
}

// Uses the sizes Open stored in the eyes, so it must run after the views were described.
bool OpenXrRuntime::State::CreateSwapchains(std::string& error) {
  std::uint32_t count = 0;
  xrEnumerateSwapchainFormats(session, 0, &count, nullptr);
  std::vector<std::int64_t> formats(count);
  if (count > 0) xrEnumerateSwapchainFormats(session, count, &count, formats.data());
  // The one format the eye images are made in, so a runtime without it cannot be used.
  if (std::ranges::find(formats, xr::kSrgbFormat) == formats.end()) {
    error = name + " offers no sRGB eye images";
    return false;
  }
  for (Eye& eye : eyes) {
    XrSwapchainCreateInfo info{XR_TYPE_SWAPCHAIN_CREATE_INFO};
    // The images can be drawn into as well as be the target of a copy, such as a multisample
    // resolve.
    info.usageFlags = XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT | XR_SWAPCHAIN_USAGE_TRANSFER_DST_BIT;
    info.format = xr::kSrgbFormat;
    // The renderer multisamples on its own and resolves into these.
    info.sampleCount = 1;
    info.width = static_cast<std::uint32_t>(eye.size.x);
    info.height = static_cast<std::uint32_t>(eye.size.y);
    info.faceCount = 1;
    info.arraySize = 1;
    info.mipCount = 1;
    const XrResult result = xrCreateSwapchain(session, &info, &eye.swapchain);
    if (XR_FAILED(result)) {
      // Nulled so that the destructor leaves this eye out.
      eye.swapchain = XR_NULL_HANDLE;
      error = name + " refused the eye images: " + Describe(instance, result);
      return false;
    }
    // The runtime owns these textures and picks one per frame by index. An empty list counts as
    // failure.
    eye.textures = xr::SwapchainTextures(eye.swapchain, error);
    if (eye.textures.empty()) return false;
  }
  return true;
}

// The first hand with a known path speaks for both, and a hand without a controller is passed
// over. When neither has one, the last profile found stays in use.
void OpenXrRuntime::State::FindProfile() {
  XrInteractionProfileState state{XR_TYPE_INTERACTION_PROFILE_STATE};
  for (XrPath hand : hands) {
    if (XR_FAILED(xrGetCurrentInteractionProfile(session, hand, &state)) ||
        state.interactionProfile == XR_NULL_PATH) {
      continue;
    }
    char path[XR_MAX_PATH_LENGTH] = {};
    std::uint32_t length = 0;
    if (XR_SUCCEEDED(
            xrPathToString(instance, state.interactionProfile, sizeof(path), &length, path))) {
      profile = xr::FindInteractionProfile(path);
      if (profile) Log::Info("The headset's hands are {}", profile->name);
      return;
    }
  }
}

// Acts on the session first, then compares the old state with the new one to tell the game what
// changed for the player.
void OpenXrRuntime::State::OnStateChanged(XrSessionState next) {
  const XrSessionState before = sessionState;
  sessionState = next;
  // A session may begin only once it is ready. If that fails, `running` stays false and WaitFrame
  // keeps to its idle path.
  if (next == XR_SESSION_STATE_READY) {
    XrSessionBeginInfo begin{XR_TYPE_SESSION_BEGIN_INFO};
    begin.primaryViewConfigurationType = kStereo;
    const XrResult result = xrBeginSession(session, &begin);
    running = XR_SUCCEEDED(result);
    if (!running) Log::Error("The headset session would not begin: {}", Describe(instance, result));
  } else if (next == XR_SESSION_STATE_STOPPING) {
    // xrEndSession is allowed only in this state. Clearing `running` here is also what lets the
    // loop in EndSessionForGood finish.
    xrEndSession(session);
    running = false;
  } else if (next == XR_SESSION_STATE_EXITING || next == XR_SESSION_STATE_LOSS_PENDING) {
    Log::Info("{}", next == XR_SESSION_STATE_EXITING ? "The headset asks the game to end"
                                                     : "The headset runtime has gone");
    // Reached from a session state or from the loss of the whole instance, which Pump reports as
    // the same state. The game hears of it as a request to quit.
    ended = true;
    running = false;
    events.push_back(VrEvent::QuitRequested);
  }
  // Shown and in front, shown behind the system's menu, or not shown at all.
  if (before == XR_SESSION_STATE_FOCUSED && next != XR_SESSION_STATE_FOCUSED) {
    events.push_back(VrEvent::InputFocusLost);
  }
  // Input focus nests inside being shown. Focused to visible, as under a system menu, queues just
  // InputFocusLost; focused to hidden queues InputFocusLost, then FocusLost; hidden straight to
  // focused queues FocusGained, then InputFocusGained.
  const bool wasShown = before == XR_SESSION_STATE_VISIBLE || before == XR_SESSION_STATE_FOCUSED;
  const bool shown = next == XR_SESSION_STATE_VISIBLE || next == XR_SESSION_STATE_FOCUSED;
  if (wasShown && !shown) events.push_back(VrEvent::FocusLost);
  if (!wasShown && shown) events.push_back(VrEvent::FocusGained);
  if (next == XR_SESSION_STATE_FOCUSED && before != XR_SESSION_STATE_FOCUSED) {
    events.push_back(VrEvent::InputFocusGained);
  }
}

// Drains the runtime's queue completely. PollEvent, WaitFrame and EndSessionForGood all call it,
// so `running` can change in any of them.
void OpenXrRuntime::State::Pump() {
  if (instance == XR_NULL_HANDLE) return;
  for (;;) {
    // Made anew for each poll, because the previous event has overwritten the type the runtime
    // expects to find.
    XrEventDataBuffer event{XR_TYPE_EVENT_DATA_BUFFER};
    // An empty queue is reported by a success code other than XR_SUCCESS, so this comparison ends
    // the loop both then and on errors.
    if (xrPollEvent(instance, &event) != XR_SUCCESS) return;
    switch (event.type) {
      case XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED:
        // The runtime writes the specific event into the general buffer, and its type, checked by
        // the switch, says which struct may be read from it.
        OnStateChanged(reinterpret_cast<const XrEventDataSessionStateChanged&>(event).state);
        break;
      case XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING:
        OnStateChanged(XR_SESSION_STATE_LOSS_PENDING);
        break;
      case XR_TYPE_EVENT_DATA_INTERACTION_PROFILE_CHANGED:
        FindProfile();
        break;
      case XR_TYPE_EVENT_DATA_REFERENCE_SPACE_CHANGE_PENDING:
        ReadPlayArea();
        break;
      default:
        break;
    }
  }
}

// Relies on WaitFrame having synced the actions and set the frame's display time. A hand without
// an active grip pose comes back as a default state, not connected.
VrControllerState OpenXrRuntime::State::ReadController(int hand) {
  VrControllerState out;
  XrActionStateGetInfo info{XR_TYPE_ACTION_STATE_GET_INFO};
  info.subactionPath = hands[hand];

  info.action = Action(xr::Input::GripPose);
  XrActionStatePose pose{XR_TYPE_ACTION_STATE_POSE};
  if (XR_FAILED(xrGetActionStatePose(session, &info, &pose)) || !pose.isActive) return out;
  out.connected = true;

  // Hands are located for the moment the picture is shown, like the head and eyes, so that they
  // line up in it.
  const XrTime when = frameState.predictedDisplayTime;
  XrSpaceLocation grip{XR_TYPE_SPACE_LOCATION};
  XrSpaceLocation aim{XR_TYPE_SPACE_LOCATION};
  const bool gripOk = XR_SUCCEEDED(xrLocateSpace(gripSpaces[hand], play, when, &grip));
  const bool aimOk = XR_SUCCEEDED(xrLocateSpace(aimSpaces[hand], play, when, &aim));
  // A connected controller can be out of sight. Its poses then stay at their defaults while its
  // buttons and sticks are still read.
  out.tracked = gripOk && Tracked(grip);
  if (out.tracked) {
    // The pose is brought into the engine's space before the fit, which expects it there. Aim is
    // used as the runtime gives it, and falls back to the fist when it cannot be located.
    out.grip = xr::FistFromGrip(xr::FromXr(grip.pose));
    out.aim = aimOk && Tracked(aim) ? xr::FromXr(aim.pose) : out.grip;
  }

  XrActionStateFloat value{XR_TYPE_ACTION_STATE_FLOAT};
  info.action = Action(xr::Input::Trigger);
  // An action without a source on this controller is inactive, and the field then keeps its
  // default.
  if (XR_SUCCEEDED(xrGetActionStateFloat(session, &info, &value)) && value.isActive) {
    out.indexTrigger = value.currentState;
  }
  value = {XR_TYPE_ACTION_STATE_FLOAT};
  info.action = Action(xr::Input::Grip);
  if (XR_SUCCEEDED(xrGetActionStateFloat(session, &info, &value)) && value.isActive) {
    out.handTrigger = value.currentState;
  }
  XrActionStateVector2f stick{XR_TYPE_ACTION_STATE_VECTOR2F};
  info.action = Action(xr::Input::Thumbstick);
  if (XR_SUCCEEDED(xrGetActionStateVector2f(session, &info, &stick)) && stick.isActive) {
    out.thumbstick = {stick.currentState.x, stick.currentState.y};
  }
  XrActionStateBoolean back{XR_TYPE_ACTION_STATE_BOOLEAN};
  info.action = Action(xr::Input::Back);
  if (XR_SUCCEEDED(xrGetActionStateBoolean(session, &info, &back)) && back.isActive &&
      back.currentState) {
    out.buttons |= VrButton::Back;
  }
  return out;
}

// Lets the runtime finish with the session before the destructor takes its parts away.
void OpenXrRuntime::State::EndSessionForGood() {
  if (session == XR_NULL_HANDLE) return;
  // A frame the game began but never submitted is closed without layers, so that the loop below
  // starts with a clean pair.
  if (frameBegun) {
    XrFrameEndInfo end{XR_TYPE_FRAME_END_INFO};
    end.displayTime = frameState.predictedDisplayTime;
    end.environmentBlendMode = blendMode;
    xrEndFrame(session, &end);
    frameBegun = false;
  }
  if (!running) return;
  // The runtime lets the session go once it has stopped it; frames go on empty until then.
  xrRequestExitSession(session);
  // Looked at between frames, so a runtime that never answers the request cannot hold up the exit
  // by repeating frames forever.
  const auto giveUp = std::chrono::steady_clock::now() + kStopWait;
  while (running && std::chrono::steady_clock::now() < giveUp) {
    // This is where the stopping state arrives and the session is ended. The check that follows
    // keeps a frame from being asked of a session that has just gone.
    Pump();
    if (!running) break;
    XrFrameState state{XR_TYPE_FRAME_STATE};
    if (XR_FAILED(xrWaitFrame(session, nullptr, &state))) break;
    if (XR_FAILED(xrBeginFrame(session, nullptr))) break;
    XrFrameEndInfo end{XR_TYPE_FRAME_END_INFO};
    end.displayTime = state.predictedDisplayTime;
    end.environmentBlendMode = blendMode;
    xrEndFrame(session, &end);
  }
}

// The session is wound down first, then children go before their parents: images and spaces before
// the session, and the instance last.
OpenXrRuntime::State::~State() {
  EndSessionForGood();
  for (Eye& eye : eyes) {
    if (eye.swapchain != XR_NULL_HANDLE) xrDestroySwapchain(eye.swapchain);
  }
  for (XrSpace space : gripSpaces) {
    if (space != XR_NULL_HANDLE) xrDestroySpace(space);
  }
  for (XrSpace space : aimSpaces) {
    if (space != XR_NULL_HANDLE) xrDestroySpace(space);
  }
  if (view != XR_NULL_HANDLE) xrDestroySpace(view);
  if (play != XR_NULL_HANDLE) xrDestroySpace(play);
  if (actionSet != XR_NULL_HANDLE) xrDestroyActionSet(actionSet);
  if (session != XR_NULL_HANDLE) xrDestroySession(session);
  if (instance != XR_NULL_HANDLE) xrDestroyInstance(instance);
}

std::unique_ptr<OpenXrRuntime> OpenXrRuntime::Open(GlContext& context, std::string& error) {
  // Without a runtime the loader writes lines of its own; the game says it once, in its words.
  // Setting XR_LOADER_DEBUG shows them again.
  setenv("XR_LOADER_DEBUG", "none", 0);
  // The session call is handed no context, so the right one has to be current on this thread
  // beforehand.
  context.MakeCurrent();
  auto state = std::make_unique<State>();
  // Dropping the state here runs its destructor, which undoes the steps that had succeeded; the
  // reason is already in `error`.
  if (!state->Open(error)) return nullptr;
  Log::Info("Headset: {} with {} x {} per eye", state->name, state->eyes[0].size.x,
            state->eyes[0].size.y);
  return std::unique_ptr<OpenXrRuntime>(new OpenXrRuntime(std::move(state)));
}

OpenXrRuntime::OpenXrRuntime(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here because destroying the state needs its full type, which only this source file has.
OpenXrRuntime::~OpenXrRuntime() = default;

std::string_view OpenXrRuntime::Name() const {
  return state_->name;
}

// Touch stands in until a controller is recognised, and for one the game does not list.
ControllerFamily OpenXrRuntime::Family() const {
  return state_->profile ? state_->profile->family : ControllerFamily::Touch;
}

float OpenXrRuntime::RefreshRate() const {
  // A period of 0.0125 s gives 80 Hz. The value can change while playing, as WaitFrame updates the
  // period.
  return static_cast<float>(1.0 / state_->displayPeriod);
}

std::optional<glm::vec2> OpenXrRuntime::PlayAreaSize() const {
  return state_->playArea;
}

bool OpenXrRuntime::Ended() const {
  return state_->ended;
}

// Gives one event per call, so the caller repeats it until it comes back empty.
std::optional<VrEvent> OpenXrRuntime::PollEvent() {
  State& s = *state_;
  s.Pump();
  if (s.events.empty()) return std::nullopt;
  const VrEvent next = s.events.front();
  s.events.pop_front();
  return next;
}

std::span<const EyeImage> OpenXrRuntime::EyeImages() const {
  // A view into the state's own list, good only until the next WaitFrame or SubmitFrame clears it.
  return state_->lent;
}

// A frame begun here must be closed by SubmitFrame, even when nothing is to be drawn.
VrFrame OpenXrRuntime::WaitFrame() {
  State& s = *state_;
  // Comes before the look at `running`, since an event may have just begun or ended the session.
  s.Pump();
  VrFrame frame;
  frame.viewCount = 2;
  frame.displayPeriod = s.displayPeriod;
  s.lent.clear();
  if (!s.running) {
    // Nothing to show the runtime yet, or any more: the game goes on at the display's pace.
    frame.shouldRender = false;
    frame.userPresent = false;
    // With no session there is no xrWaitFrame to block on, and the game's loop would otherwise
    // spin.
    std::this_thread::sleep_for(std::chrono::duration<double>(s.displayPeriod));
    return frame;
  }

  s.frameState = {XR_TYPE_FRAME_STATE};
  // Blocks until the runtime wants the next frame and predicts when it will be shown. That time is
  // used for everything located below and again in SubmitFrame.
  XrResult result = xrWaitFrame(s.session, nullptr, &s.frameState);
  if (XR_SUCCEEDED(result)) result = xrBeginFrame(s.session, nullptr);
  if (XR_FAILED(result)) {
    Log::Error("The headset refused a frame: {}", Describe(s.instance, result));
    // `frameBegun` is still false here, so the SubmitFrame that follows does nothing.
    frame.shouldRender = false;
    return frame;
  }
  s.frameBegun = true;
  if (s.frameState.predictedDisplayPeriod > 0) {
    // From nanoseconds to seconds: 12,500,000 becomes 0.0125. A period of 0 keeps the last known
    // one.
    s.displayPeriod = static_cast<double>(s.frameState.predictedDisplayPeriod) * 1e-9;
  }
  frame.displayPeriod = s.displayPeriod;
  frame.predictedDisplayTime = static_cast<double>(s.frameState.predictedDisplayTime) * 1e-9;
  frame.userPresent =
      s.sessionState == XR_SESSION_STATE_VISIBLE || s.sessionState == XR_SESSION_STATE_FOCUSED;

  const XrActiveActionSet active{s.actionSet, XR_NULL_PATH};
  XrActionsSyncInfo sync{XR_TYPE_ACTIONS_SYNC_INFO};
  sync.countActiveActionSets = 1;
  sync.activeActionSets = &active;
  // Controller values change only at a sync, so it has to precede ReadController. The null path in
  // the active set covers both hands.
  xrSyncActions(s.session, &sync);

  const XrTime when = s.frameState.predictedDisplayTime;
  XrSpaceLocation head{XR_TYPE_SPACE_LOCATION};
  if (XR_SUCCEEDED(xrLocateSpace(s.view, s.play, when, &head)) && Tracked(head)) {
    frame.head = xr::FromXr(head.pose);
  }
  XrViewLocateInfo locate{XR_TYPE_VIEW_LOCATE_INFO};
  locate.viewConfigurationType = kStereo;
  locate.displayTime = when;
  locate.space = s.play;
  XrViewState viewState{XR_TYPE_VIEW_STATE};
  std::array<XrView, 2> views{};
  views.fill({XR_TYPE_VIEW});
  std::uint32_t located = 0;
  // Orientation alone is enough, so the picture goes on turning with the head when its position is
  // lost.
  const bool viewsOk =
      XR_SUCCEEDED(xrLocateViews(s.session, &locate, &viewState, 2, &located, views.data())) &&
      located == 2 && (viewState.viewStateFlags & XR_VIEW_STATE_ORIENTATION_VALID_BIT);
  // Replaced as a pair or not at all; after a failed locate both eyes keep the last good views.
  if (viewsOk) s.views = views;
  for (int i = 0; i < 2; ++i) {
    const XrFovf& fov = s.views[i].fov;
    frame.views[i] = {xr::FromXr(s.views[i].pose),
                      {fov.angleLeft, fov.angleRight, fov.angleUp, fov.angleDown},
                      s.eyes[i].size};
  }
  for (int hand = 0; hand < 2; ++hand) frame.controllers[hand] = s.ReadController(hand);

  // Nothing is drawn while the runtime shows none of it, or before the eyes were ever found.
  frame.shouldRender = s.frameState.shouldRender == XR_TRUE && s.views[0].type == XR_TYPE_VIEW;
  if (frame.shouldRender) {
    for (Eye& eye : s.eyes) {
      XrSwapchainImageAcquireInfo acquire{XR_TYPE_SWAPCHAIN_IMAGE_ACQUIRE_INFO};
      // OpenXR's order for an image is acquire, wait, draw, release. The wait lasts until the
      // runtime has stopped reading the image, and just then is it lent out.
      if (XR_FAILED(xrAcquireSwapchainImage(eye.swapchain, &acquire, &eye.index))) break;
      eye.acquired = true;
      XrSwapchainImageWaitInfo wait{XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO};
      wait.timeout = XR_INFINITE_DURATION;
      if (XR_FAILED(xrWaitSwapchainImage(eye.swapchain, &wait))) break;
      s.lent.push_back({eye.textures.at(eye.index), eye.size});
    }
    // One eye alone is no use to the game, so neither is lent. SubmitFrame still releases whatever
    // was acquired, going by the flag and not by this list.
    if (s.lent.size() != 2) s.lent.clear();
  }
  return frame;
}

// Does nothing when WaitFrame began no frame, as while the session is not running.
void OpenXrRuntime::SubmitFrame(const VrFrame& frame, std::span<const EyeImage> images) {
  State& s = *state_;
  if (!s.frameBegun) return;
  // Released before xrEndFrame, because the runtime shows the image released last. This happens
  // for undrawn frames too, or the next acquire would find the image still held.
  for (Eye& eye : s.eyes) {
    if (!eye.acquired) continue;
    XrSwapchainImageReleaseInfo release{XR_TYPE_SWAPCHAIN_IMAGE_RELEASE_INFO};
    xrReleaseSwapchainImage(eye.swapchain, &release);
    eye.acquired = false;
  }
  // The frame counts as drawn only if the game returns the very textures it was lent, in the same
  // order. Otherwise it is ended without layers, which OpenXR allows.
  const bool drawn =
      frame.shouldRender && !s.lent.empty() && images.size() == s.lent.size() &&
      std::equal(images.begin(), images.end(), s.lent.begin(),
                 [](const EyeImage& a, const EyeImage& b) { return a.texture == b.texture; });
  s.lent.clear();

  std::array<XrCompositionLayerProjectionView, 2> views{};
  XrCompositionLayerProjection layer{XR_TYPE_COMPOSITION_LAYER_PROJECTION};
  const XrCompositionLayerBaseHeader* layers[] = {
      reinterpret_cast<const XrCompositionLayerBaseHeader*>(&layer)};
  XrFrameEndInfo end{XR_TYPE_FRAME_END_INFO};
  end.displayTime = s.frameState.predictedDisplayTime;
  end.environmentBlendMode = s.blendMode;
  if (drawn) {
    for (int i = 0; i < 2; ++i) {
      views[i] = {XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW};
      // The views exactly as the runtime located them: the eyes were drawn from these.
      views[i].pose = s.views[i].pose;
      views[i].fov = s.views[i].fov;
      views[i].subImage.swapchain = s.eyes[i].swapchain;
      views[i].subImage.imageRect = {{0, 0}, {s.eyes[i].size.x, s.eyes[i].size.y}};
    }
    // The eye poses were located in the play space, so the layer must name the same one.
    layer.space = s.play;
    layer.viewCount = 2;
    layer.views = views.data();
    end.layerCount = 1;
    end.layers = layers;
  }
  const XrResult result = xrEndFrame(s.session, &end);
  // Cleared even when the runtime refused the frame, so that it is not ended a second time at
  // shutdown.
  s.frameBegun = false;
  if (XR_FAILED(result))
    Log::Error("The headset refused a frame: {}", Describe(s.instance, result));
}

void OpenXrRuntime::StartVibration(VrHand hand, float amplitude, double duration, float frequency) {
  State& s = *state_;
  if (!s.running) return;
  XrHapticActionInfo info{XR_TYPE_HAPTIC_ACTION_INFO};
  info.action = s.Action(xr::Input::Vibration);
  info.subactionPath = s.hands[static_cast<int>(hand)];
  // Zero or less stops the hand's vibration, whatever the duration and frequency say.
  if (amplitude <= 0) {
    xrStopHapticFeedback(s.session, &info);
    return;
  }
  XrHapticVibration vibration{XR_TYPE_HAPTIC_VIBRATION};
  vibration.amplitude = amplitude;
  // From seconds to nanoseconds: 0.05 becomes 50,000,000. Without a duration the runtime gives its
  // shortest pulse, and without a frequency it picks one.
  vibration.duration =
      duration > 0 ? static_cast<XrDuration>(duration * 1e9) : XR_MIN_HAPTIC_DURATION;
  vibration.frequency = frequency > 0 ? frequency : XR_FREQUENCY_UNSPECIFIED;
  xrApplyHapticFeedback(s.session, &info, reinterpret_cast<const XrHapticBaseHeader*>(&vibration));
}

}  // namespace platform
