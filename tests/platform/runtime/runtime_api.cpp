// The test runtime's entry points: the loader's negotiation, then every core function the game
// and the validation layer call, and the OpenGL extension's two.
#include <algorithm>

// The runtime's structs are filled by naming their type first and leaving the rest zero.
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#include <cmath>
#include <cstring>

#include <epoxy/gl.h>
#include <epoxy/glx.h>
#include <fmt/format.h>

#define XR_USE_GRAPHICS_API_OPENGL
#define XR_USE_PLATFORM_XLIB
#include <openxr/openxr_platform.h>
#include <openxr/openxr_reflection.h>

#include "runtime_state.h"

// The loader's side of the negotiation; its structs ship in no header of the loader's package.
enum XrLoaderInterfaceStructs {
  // The values count up from zero, so the loader info is 1 and the runtime request is 3. They are
  // shared with the loader, which writes them into the structs, so the order must not change.
  XR_LOADER_INTERFACE_STRUCT_UNINTIALIZED = 0,
  XR_LOADER_INTERFACE_STRUCT_LOADER_INFO,
  XR_LOADER_INTERFACE_STRUCT_API_LAYER_REQUEST,
  XR_LOADER_INTERFACE_STRUCT_RUNTIME_REQUEST,
};

// Filled in by the loader and only read here. Field order and types form a binary layout agreed
// with the loader, so they must stay as they are.
struct XrNegotiateLoaderInfo {
  XrLoaderInterfaceStructs structType;
  uint32_t structVersion;
  size_t structSize;
  uint32_t minInterfaceVersion;
  uint32_t maxInterfaceVersion;
  XrVersion minApiVersion;
  XrVersion maxApiVersion;
};

// The loader passes this in with its type already set; the runtime answers by filling the last
// three fields.
struct XrNegotiateRuntimeRequest {
  XrLoaderInterfaceStructs structType;
  uint32_t structVersion;
  size_t structSize;
  uint32_t runtimeInterfaceVersion;
  XrVersion runtimeApiVersion;
  PFN_xrGetInstanceProcAddr getInstanceProcAddr;
};

namespace testxr {
namespace {

// Shorthand for the one Runtime object whose state all the entry points share.
Runtime& R() {
  return Runtime::Get();
}

// The two-call pattern of OpenXR's lists. With two values, a capacity of 0 just reports the count
// 2, a capacity of 1 fails but still reports 2, and a capacity of 2 or more copies both. The
// caller can thus size its array from the count and ask again.
template <typename T>
XrResult Fill(const char* call, uint32_t capacity, uint32_t* count, T* out,
              const std::vector<T>& values) {
  if (!count) return R().Refuse(call, XR_ERROR_VALIDATION_FAILURE, "no count");
  *count = static_cast<uint32_t>(values.size());
  // Asking for the size is no error, and `out` is not touched, so it may be null here.
  if (capacity == 0) return XR_SUCCESS;
  if (capacity < values.size()) return XR_ERROR_SIZE_INSUFFICIENT;
  std::copy(values.begin(), values.end(), out);
  return XR_SUCCESS;
}

// Allows for rounding of up to a thousandth: a length of 1.0005 passes and 1.01 does not. A pose
// left all zero has length 0 and is refused, which catches a caller who forgot to set the
// orientation.
bool IsUnit(const XrQuaternionf& q) {
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return std::abs(length - 1) < 1e-3f;
}

// OpenXR puts the quaternion's w last and RhPose takes it first, so the parts are reordered: {0,
// 0, 0, 1}, no rotation, becomes {1, 0, 0, 0}.
RhPose FromXr(const XrPosef& p) {
  return {{p.position.x, p.position.y, p.position.z},
          {p.orientation.w, p.orientation.x, p.orientation.y, p.orientation.z}};
}

// The reverse of FromXr, with w moved back to the end.
XrPosef ToXr(const RhPose& p) {
  XrPosef out;
  out.position = {p.position.x, p.position.y, p.position.z};
  out.orientation = {p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w};
  return out;
}

// False for any handle while there is no session, so an old handle fails after DestroySession.
bool SessionOk(XrSession session) {
  return R().session && R().session->handle == session;
}

// Handles are the addresses of the objects themselves. The cast pointer is only compared with the
// live set and never followed before it is found there, so a null, made-up or already destroyed
// handle gives null instead of a crash.
template <typename T, typename H>
T* Find(const std::set<T*>& live, H handle) {
  auto* object = reinterpret_cast<T*>(handle);
  return live.count(object) ? object : nullptr;
}

// The paths each profile has below each hand; bindings to anything else are refused.
const std::vector<std::string>& ProfilePaths(const std::string& profile, int hand) {
  // Built once, on the first call, and then shared. The outer key is the profile and the array
  // index is the hand, 0 for left and 1 for right.
  static const std::map<std::string, std::array<std::vector<std::string>, 2>> kPaths = [] {
    const std::vector<std::string> poses = {"input/grip/pose", "input/aim/pose", "output/haptic"};
    // Adds the two poses and the vibration output that all the profiles here have in common.
    auto with = [&](std::vector<std::string> more) {
      more.insert(more.end(), poses.begin(), poses.end());
      return more;
    };
    // The bare path is for two-dimensional actions and the x and y paths below it for single axes;
    // GetActionStateVector2f builds the latter from the former.
    const std::vector<std::string> stick = {"input/thumbstick", "input/thumbstick/x",
                                            "input/thumbstick/y", "input/thumbstick/click",
                                            "input/thumbstick/touch"};
    const std::vector<std::string> pad = {"input/trackpad", "input/trackpad/x", "input/trackpad/y",
                                          "input/trackpad/click", "input/trackpad/touch"};
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };
    std::map<std::string, std::array<std::vector<std::string>, 2>> paths;
    const auto simple = with({"input/select/click", "input/menu/click"});
    paths["/interaction_profiles/khr/simple_controller"] = {simple, simple};
    const auto touch = join(with({"input/squeeze/value", "input/trigger/value",
                                  "input/trigger/touch", "input/thumbrest/touch"}),
                            stick);
    // The two hands differ: X, Y and menu are on the left, A, B and system on the right. A binding
    // of the right hand to input/x/click is therefore refused.
    paths["/interaction_profiles/oculus/touch_controller"] = {
        join(touch, {"input/x/click", "input/x/touch", "input/y/click", "input/y/touch",
                     "input/menu/click"}),
        join(touch, {"input/a/click", "input/a/touch", "input/b/click", "input/b/touch",
                     "input/system/click"})};
    const auto wand = join(with({"input/system/click", "input/squeeze/click", "input/menu/click",
                                 "input/trigger/click", "input/trigger/value"}),
                           pad);
    paths["/interaction_profiles/htc/vive_controller"] = {wand, wand};
    const auto knuckles =
        join(join(with({"input/system/click", "input/system/touch", "input/a/click",
                        "input/a/touch", "input/b/click", "input/b/touch", "input/squeeze/value",
                        "input/squeeze/force", "input/trigger/click", "input/trigger/value",
                        "input/trigger/touch", "input/trackpad/force"}),
                  stick),
             pad);
    paths["/interaction_profiles/valve/index_controller"] = {knuckles, knuckles};
    return paths;
  }();
  // Static because a reference to it is returned. An empty list also means that the profile is
  // unknown, which SuggestInteractionProfileBindings relies on.
  static const std::vector<std::string> kNone;
  auto it = kPaths.find(profile);
  return it == kPaths.end() ? kNone : it->second[hand];
}

const std::string* PathName(XrPath path) {
  // A path is its position in the list plus one, which leaves 0 free for XR_NULL_PATH: path 1 is
  // element 0, and a number above the size was never handed out.
  if (path == XR_NULL_PATH || path > R().paths.size()) return nullptr;
  return &R().paths[path - 1];
}

// The result indexes Runtime's hands; -1 stands for an unknown path or one that is not a hand, and
// must be checked before it is used as an index.
int HandOf(XrPath path) {
  const std::string* name = PathName(path);
  if (!name) return -1;
  if (*name == "/user/hand/left") return 0;
  if (*name == "/user/hand/right") return 1;
  return -1;
}

// What `action` is bound to below `hand` in the controllers' profile, or null.
const std::string* BoundSuffix(const Action& action, int hand) {
  // Only the suggestion for the profile the controllers currently have counts, and nothing is
  // bound before the action sets are attached. If an action has several bindings for one hand, the
  // first one suggested is used.
  auto it = R().suggested.find(R().profile);
  if (!R().attached || it == R().suggested.end()) return nullptr;
  const std::string prefix = hand == 0 ? "/user/hand/left/" : "/user/hand/right/";
  for (const Binding& binding : it->second) {
    if (binding.action == &action && binding.path.rfind(prefix, 0) == 0) {
      // The result points into this per-thread string, so it holds only until the next call on the
      // same thread. Callers use it up before asking about another hand.
      static thread_local std::string suffix;
      // "/user/hand/left/input/trigger/value" becomes "input/trigger/value", the form in which
      // Read looks up a hand's inputs.
      suffix = binding.path.substr(prefix.size());
      return &suffix;
    }
  }
  return nullptr;
}

float Read(int hand, const std::string& path) {
  const auto& inputs = R().hands[hand].inputs;
  auto it = inputs.find(path);
  // An input that was never set reads as 0, which is a released button or a centred stick.
  return it == inputs.end() ? 0.0f : it->second;
}

// Which hands a state query covers, or a refusal.
XrResult HandsOf(const char* call, const Action& action, XrPath subaction, std::vector<int>& out) {
  // A query without a subaction path covers both hands, and the caller combines their readings.
  if (subaction == XR_NULL_PATH) {
    out = {0, 1};
    return XR_SUCCESS;
  }
  // A path has to be declared when the action is created before it can be asked for here, even if
  // the action is bound for that hand.
  if (std::ranges::find(action.subactions, subaction) == action.subactions.end()) {
    return R().Refuse(call, XR_ERROR_PATH_UNSUPPORTED, "subaction path not given to the action");
  }
  const int hand = HandOf(subaction);
  out = {hand};
  return XR_SUCCESS;
}

// The checks shared by all the state queries, each with its own error code, from the session down
// to the subaction path. `action` and `hands` are ready for use only when this succeeds. The
// action must be found before its set or type can be read.
XrResult ActionFor(const char* call, XrSession session, const XrActionStateGetInfo* info,
                   XrActionType type, Action*& action, std::vector<int>& hands) {
  if (!SessionOk(session)) return R().Refuse(call, XR_ERROR_HANDLE_INVALID, "no such session");
  action = Find(R().actions, info->action);
  if (!action) return R().Refuse(call, XR_ERROR_HANDLE_INVALID, "no such action");
  if (!action->set->attached) {
    return R().Refuse(call, XR_ERROR_ACTIONSET_NOT_ATTACHED, "action set not attached");
  }
  if (action->type != type) return R().Refuse(call, XR_ERROR_ACTION_TYPE_MISMATCH, action->name);
  return HandsOf(call, *action, info->subactionPath, hands);
}

// PollEvent is what moves this state, so input stays inactive until the application has actually
// collected the focus event, not merely until it is queued.
bool Focused() {
  return R().state == XR_SESSION_STATE_FOCUSED;
}

// Where a space is in the stage's space, or nothing while it is not tracked.
std::optional<RhPose> InStage(const Space& space) {
  Runtime& r = R();
  // The stage is the common frame in which all the poses are kept, so a stage space is just its
  // own offset. A view space moves with the head, and a local space sits at the configured height:
  // without an offset its origin is at y = 1.6 by default.
  if (space.kind == SpaceKind::Reference) {
    switch (space.reference) {
      case XR_REFERENCE_SPACE_TYPE_VIEW:
        return Compose(r.head, space.offset);
      case XR_REFERENCE_SPACE_TYPE_LOCAL:
        return Compose({{0, r.config.value("localHeight", 1.6f), 0}, {1, 0, 0, 0}}, space.offset);
      default:
        return space.offset;
    }
  }
  const int hand = HandOf(space.subaction);
  // An action space has a place only while its hand is tracked and its action is bound; otherwise
  // the empty result makes LocateSpace report no valid pose.
  if (hand < 0 || !r.hands[hand].tracked) return std::nullopt;
  const std::string* bound = BoundSuffix(*space.action, hand);
  if (!bound) return std::nullopt;
  const Hand& h = r.hands[hand];
  // Each hand has two poses, and the binding decides which one the space follows.
  return Compose(*bound == "input/aim/pose" ? h.aim : h.grip, space.offset);
}

// --- Instance ---------------------------------------------------------------------------------

XRAPI_ATTR XrResult XRAPI_CALL EnumerateInstanceExtensionProperties(
    const char* layer, uint32_t capacity, uint32_t* count, XrExtensionProperties* properties) {
  // A null or empty layer name asks about the runtime itself; any other name asks about a layer,
  // and there are none here.
  if (layer && *layer) return XR_ERROR_API_LAYER_NOT_PRESENT;
  XrExtensionProperties gl{XR_TYPE_EXTENSION_PROPERTIES};
  std::strcpy(gl.extensionName, XR_KHR_OPENGL_ENABLE_EXTENSION_NAME);
  gl.extensionVersion = XR_KHR_opengl_enable_SPEC_VERSION;
  return Fill("xrEnumerateInstanceExtensionProperties", capacity, count, properties,
              std::vector<XrExtensionProperties>{gl});
}

XRAPI_ATTR XrResult XRAPI_CALL CreateInstance(const XrInstanceCreateInfo* info,
                                              XrInstance* instance) {
  Runtime& r = R();
  // Runtime is a single object, so a second instance would share and upset the state of the first.
  // DestroyInstance clears the handle and makes room for another.
  if (r.instance != XR_NULL_HANDLE) {
    return r.Refuse("xrCreateInstance", XR_ERROR_LIMIT_REACHED, "an instance exists");
  }
  for (uint32_t i = 0; i < info->enabledExtensionCount; ++i) {
    // OpenGL is the one extension offered by the enumeration above, so any other name is refused
    // and passed on as the detail.
    if (std::strcmp(info->enabledExtensionNames[i], XR_KHR_OPENGL_ENABLE_EXTENSION_NAME) != 0) {
      return r.Refuse("xrCreateInstance", XR_ERROR_EXTENSION_NOT_PRESENT,
                      info->enabledExtensionNames[i]);
    }
  }
  // The Runtime's address serves as the handle: it is not null, and DestroyInstance can compare
  // against it.
  r.instance = reinterpret_cast<XrInstance>(&r);
  *instance = r.instance;
  r.Report("instance");
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL DestroyInstance(XrInstance instance) {
  Runtime& r = R();
  if (instance != r.instance) return r.Refuse("xrDestroyInstance", XR_ERROR_HANDLE_INVALID, "");
  // A leftover session is noted as a mistake, but the result is dropped on purpose and the
  // instance is destroyed all the same.
  if (r.session) r.Refuse("xrDestroyInstance", XR_ERROR_VALIDATION_FAILURE, "session left");
  r.instance = XR_NULL_HANDLE;
  r.Report("instance destroyed");
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL GetInstanceProperties(XrInstance, XrInstanceProperties* out) {
  out->runtimeVersion = XR_MAKE_VERSION(0, 1, 0);
  std::strcpy(out->runtimeName, "Kordo test runtime");
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL ResultToString(XrInstance, XrResult value, char* out) {
#define KORDO_RESULT_NAME(name, number) \
  case number:                          \
    std::strcpy(out, #name);            \
    return XR_SUCCESS;
  // The reflection header's list macro expands to one case per known result, each copying its own
  // name, so new codes appear here with a newer header. The switch is on int, as a caller may pass
  // a number that is no enumerator.
  switch (static_cast<int>(value)) { XR_LIST_ENUM_XrResult(KORDO_RESULT_NAME) default : break; }
#undef KORDO_RESULT_NAME
  std::snprintf(out, XR_MAX_RESULT_STRING_SIZE, "XR_UNKNOWN_%d", static_cast<int>(value));
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL StructureTypeToString(XrInstance, XrStructureType value, char* out) {
#define KORDO_TYPE_NAME(name, number) \
  case number:                        \
    std::strcpy(out, #name);          \
    return XR_SUCCESS;
  switch (static_cast<int>(value)) {
    // Works like ResultToString, with the list of structure types.
    XR_LIST_ENUM_XrStructureType(KORDO_TYPE_NAME) default : break;
  }
#undef KORDO_TYPE_NAME
  std::snprintf(out, XR_MAX_STRUCTURE_NAME_SIZE, "XR_UNKNOWN_%d", static_cast<int>(value));
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL PollEvent(XrInstance, XrEventDataBuffer* out) {
  Runtime& r = R();
  // This is a success code in OpenXR: it tells the caller to stop polling for now, and so is not a
  // refusal.
  if (r.events.empty()) return XR_EVENT_UNAVAILABLE;
  *out = r.events.front();
  r.events.pop_front();
  if (out->type == XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED) {
    // The session's state changes when the event is delivered, not when it is queued. Calls such
    // as BeginSession and EndSession, which test r.state, therefore succeed only after the
    // application has polled the matching event. What has been queued so far is tracked apart, in
    // queuedState.
    r.state = reinterpret_cast<XrEventDataSessionStateChanged*>(out)->state;
    char name[64];
    switch (r.state) {
// Expands to one case per session state, copying the enumerator's full name.
#define KORDO_STATE_NAME(n, v) \
  case v:                      \
    std::strcpy(name, #n);     \
    break;
      XR_LIST_ENUM_XrSessionState(KORDO_STATE_NAME) default : std::strcpy(name, "?");
#undef KORDO_STATE_NAME
    }
    // Skips the common prefix, so XR_SESSION_STATE_READY is reported as "state READY".
    r.Report(std::string("state ") + (name + std::strlen("XR_SESSION_STATE_")));
  }
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL StringToPath(XrInstance, const char* text, XrPath* path) {
  Runtime& r = R();
  const std::string name = text ? text : "";
  // A path must start with a slash, must not end with one or contain two in a row, and may use
  // only lower-case letters, digits and the marks slash, underscore, hyphen and dot. "/" alone
  // fails on its length, and "/user/Hand" on its capital.
  const bool wellFormed = name.size() > 1 && name[0] == '/' && name.back() != '/' &&
                          name.find("//") == std::string::npos &&
                          std::ranges::all_of(name, [](char c) {
                            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                                   c == '_' || c == '-' || c == '.';
                          });
  if (!wellFormed) return r.Refuse("xrStringToPath", XR_ERROR_PATH_FORMAT_INVALID, name);
  // The same text gives the same number each time, which is what lets paths be compared as plain
  // numbers, as HandsOf does. New names are added at the end, so numbers already handed out keep
  // their meaning.
  auto it = std::ranges::find(r.paths, name);
  if (it == r.paths.end()) it = r.paths.insert(r.paths.end(), name);
  *path = static_cast<XrPath>(it - r.paths.begin() + 1);
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL PathToString(XrInstance, XrPath path, uint32_t capacity,
                                            uint32_t* count, char* buffer) {
  const std::string* name = PathName(path);
  if (!name) return R().Refuse("xrPathToString", XR_ERROR_PATH_INVALID, "unknown path");
  // The closing zero is part of the count that OpenXR expects: "/user/hand/left" has 15 characters
  // and reports 16.
  std::vector<char> chars(name->begin(), name->end());
  chars.push_back('\0');
  return Fill("xrPathToString", capacity, count, buffer, chars);
}

// --- System -----------------------------------------------------------------------------------

constexpr XrSystemId kSystem = 1;

XRAPI_ATTR XrResult XRAPI_CALL GetSystem(XrInstance, const XrSystemGetInfo* info,
                                         XrSystemId* system) {
  // A missing headset can be configured to test how the game copes with it. It is an ordinary
  // answer rather than a misuse of the API, so it does not go through Refuse.
  if (info->formFactor != XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY ||
      !R().config.value("headset", true)) {
    return XR_ERROR_FORM_FACTOR_UNAVAILABLE;
  }
  *system = kSystem;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL GetSystemProperties(XrInstance, XrSystemId system,
                                                   XrSystemProperties* out) {
  if (system != kSystem) return R().Refuse("xrGetSystemProperties", XR_ERROR_SYSTEM_INVALID, "");
  out->systemId = kSystem;
  std::strcpy(out->systemName, "Test headset");
  // Largest image height, largest image width and number of layers. The 4096 is the same limit
  // that CreateSwapchain enforces.
  out->graphicsProperties = {4096, 4096, 16};
  // Both orientation and position are tracked.
  out->trackingProperties = {XR_TRUE, XR_TRUE};
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL EnumerateViewConfigurations(XrInstance, XrSystemId,
                                                           uint32_t capacity, uint32_t* count,
                                                           XrViewConfigurationType* out) {
  // Stereo is the single view configuration known here; the queries below and BeginSession turn
  // down any other.
  return Fill("xrEnumerateViewConfigurations", capacity, count, out,
              std::vector<XrViewConfigurationType>{XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO});
}

XRAPI_ATTR XrResult XRAPI_CALL GetViewConfigurationProperties(XrInstance, XrSystemId,
                                                              XrViewConfigurationType type,
                                                              XrViewConfigurationProperties* out) {
  if (type != XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO) {
    return XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED;
  }
  out->viewConfigurationType = type;
  out->fovMutable = XR_FALSE;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL EnumerateViewConfigurationViews(XrInstance, XrSystemId,
                                                               XrViewConfigurationType type,
                                                               uint32_t capacity, uint32_t* count,
                                                               XrViewConfigurationView* out) {
  if (type != XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO) {
    return XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED;
  }
  XrViewConfigurationView view{XR_TYPE_VIEW_CONFIGURATION_VIEW};
  // The recommended size comes from the runtime's state, so a test can choose how large the eye
  // images are.
  view.recommendedImageRectWidth = static_cast<uint32_t>(R().eyeSize.x);
  view.recommendedImageRectHeight = static_cast<uint32_t>(R().eyeSize.y);
  view.maxImageRectWidth = view.maxImageRectHeight = 4096;
  view.recommendedSwapchainSampleCount = 1;
  view.maxSwapchainSampleCount = 4;
  // One entry per eye, and both the same.
  return Fill("xrEnumerateViewConfigurationViews", capacity, count, out,
              std::vector<XrViewConfigurationView>{view, view});
}

XRAPI_ATTR XrResult XRAPI_CALL EnumerateEnvironmentBlendModes(XrInstance, XrSystemId,
                                                              XrViewConfigurationType,
                                                              uint32_t capacity, uint32_t* count,
                                                              XrEnvironmentBlendMode* out) {
  return Fill("xrEnumerateEnvironmentBlendModes", capacity, count, out,
              std::vector<XrEnvironmentBlendMode>{XR_ENVIRONMENT_BLEND_MODE_OPAQUE});
}

XRAPI_ATTR XrResult XRAPI_CALL GetOpenGLGraphicsRequirements(XrInstance, XrSystemId,
                                                             XrGraphicsRequirementsOpenGLKHR* out) {
  out->minApiVersionSupported = XR_MAKE_VERSION(3, 3, 0);
  out->maxApiVersionSupported = XR_MAKE_VERSION(4, 6, 0);
  // OpenXR demands this question before a session is created; the flag is how CreateSession finds
  // out that it was asked.
  R().requirementsAsked = true;
  return XR_SUCCESS;
}

// --- Session ----------------------------------------------------------------------------------

XRAPI_ATTR XrResult XRAPI_CALL CreateSession(XrInstance, const XrSessionCreateInfo* info,
                                             XrSession* session) {
  Runtime& r = R();
  constexpr const char* kCall = "xrCreateSession";
  // Checked first, so a game that skips the requirements learns of that rather than of a later
  // error.
  if (!r.requirementsAsked) {
    return r.Refuse(kCall, XR_ERROR_GRAPHICS_REQUIREMENTS_CALL_MISSING, "OpenGL not asked");
  }
  if (r.session) return r.Refuse(kCall, XR_ERROR_LIMIT_REACHED, "a session exists");
  // The first struct in the `next` chain is taken as the graphics binding, and its type is then
  // checked; a binding further down the chain is not looked for.
  const auto* binding = static_cast<const XrGraphicsBindingOpenGLXlibKHR*>(info->next);
  if (!binding || binding->type != XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR || !binding->xDisplay ||
      !binding->glxContext) {
    return r.Refuse(kCall, XR_ERROR_GRAPHICS_DEVICE_INVALID, "no GLX binding");
  }
  // The runtime has no context of its own. It creates and deletes textures in whichever context is
  // current on the calling thread, so the one given here must be that one.
  if (binding->glxContext != glXGetCurrentContext()) {
    return r.Refuse(kCall, XR_ERROR_GRAPHICS_DEVICE_INVALID, "the context is not current");
  }
  r.session = std::make_unique<Session>();
  // As with the other objects, the address is the handle, which SessionOk compares with the live
  // session.
  r.session->handle = reinterpret_cast<XrSession>(r.session.get());
  *session = r.session->handle;
  // The application must poll both events before BeginSession will accept the session, as r.state
  // follows the polling. queuedState starts at READY, from where EndFrame goes on.
  r.QueueState(XR_SESSION_STATE_IDLE);
  r.QueueState(XR_SESSION_STATE_READY);
  r.queuedState = XR_SESSION_STATE_READY;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL DestroySession(XrSession session) {
  Runtime& r = R();
  if (!SessionOk(session)) return r.Refuse("xrDestroySession", XR_ERROR_HANDLE_INVALID, "");
  // The session owns its swapchains and spaces, so any that the application has left are freed
  // with it. Deleting the textures needs the GL context to be current.
  for (auto* chain : r.swapchains) {
    glDeleteTextures(static_cast<GLsizei>(chain->textures.size()), chain->textures.data());
    delete chain;
  }
  r.swapchains.clear();
  for (auto* space : r.spaces) delete space;
  r.spaces.clear();
  r.session.reset();
  // A session may be destroyed without having been ended, so the flag is cleared here as well.
  r.running = false;
  r.Report("session destroyed");
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL BeginSession(XrSession session, const XrSessionBeginInfo* info) {
  Runtime& r = R();
  constexpr const char* kCall = "xrBeginSession";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  // Tested before the state, so a second begin is told that the session is running and not that it
  // is not ready.
  if (r.running) return r.Refuse(kCall, XR_ERROR_SESSION_RUNNING, "already running");
  if (r.state != XR_SESSION_STATE_READY) {
    return r.Refuse(kCall, XR_ERROR_SESSION_NOT_READY, "not ready");
  }
  if (info->primaryViewConfigurationType != XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO) {
    return r.Refuse(kCall, XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED, "");
  }
  r.running = true;
  // Frame pacing starts from now, not from a time left over from before the session ran.
  r.nextFrame = std::chrono::steady_clock::now();
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL EndSession(XrSession session) {
  Runtime& r = R();
  constexpr const char* kCall = "xrEndSession";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  if (!r.running) return r.Refuse(kCall, XR_ERROR_SESSION_NOT_RUNNING, "not running");
  // The application may not end a session on its own account: it calls RequestExitSession, or the
  // runtime decides to stop, and it must then poll the STOPPING event first.
  if (r.state != XR_SESSION_STATE_STOPPING) {
    return r.Refuse(kCall, XR_ERROR_SESSION_NOT_STOPPING, "not stopping");
  }
  r.running = false;
  // Both states are queued in order, and the application sees them one at a time through
  // PollEvent.
  r.QueueState(XR_SESSION_STATE_IDLE);
  r.QueueState(XR_SESSION_STATE_EXITING);
  r.queuedState = XR_SESSION_STATE_EXITING;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL RequestExitSession(XrSession session) {
  Runtime& r = R();
  if (!SessionOk(session)) return r.Refuse("xrRequestExitSession", XR_ERROR_HANDLE_INVALID, "");
  if (!r.running) {
    return r.Refuse("xrRequestExitSession", XR_ERROR_SESSION_NOT_RUNNING, "not running");
  }
  // This only asks. The session goes on running until the STOPPING state has been polled and
  // EndSession is called.
  r.QueueStopping();
  return XR_SUCCESS;
}

// --- Spaces -----------------------------------------------------------------------------------

XRAPI_ATTR XrResult XRAPI_CALL EnumerateReferenceSpaces(XrSession, uint32_t capacity,
                                                        uint32_t* count,
                                                        XrReferenceSpaceType* out) {
  std::vector<XrReferenceSpaceType> types{XR_REFERENCE_SPACE_TYPE_VIEW,
                                          XR_REFERENCE_SPACE_TYPE_LOCAL};
  // The stage can be configured away to test a headset without a room set up; CreateReferenceSpace
  // and the bounds query follow the same setting.
  if (R().config.value("stage", true)) types.push_back(XR_REFERENCE_SPACE_TYPE_STAGE);
  return Fill("xrEnumerateReferenceSpaces", capacity, count, out, types);
}

XRAPI_ATTR XrResult XRAPI_CALL CreateReferenceSpace(XrSession session,
                                                    const XrReferenceSpaceCreateInfo* info,
                                                    XrSpace* out) {
  Runtime& r = R();
  constexpr const char* kCall = "xrCreateReferenceSpace";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  if (!IsUnit(info->poseInReferenceSpace.orientation)) {
    return r.Refuse(kCall, XR_ERROR_POSE_INVALID, "orientation not of unit length");
  }
  const bool stage = info->referenceSpaceType == XR_REFERENCE_SPACE_TYPE_STAGE;
  // View and local spaces are accepted in any configuration, the stage only where the enumeration
  // lists it, and other types not at all.
  if ((stage && !r.config.value("stage", true)) ||
      (!stage && info->referenceSpaceType != XR_REFERENCE_SPACE_TYPE_LOCAL &&
       info->referenceSpaceType != XR_REFERENCE_SPACE_TYPE_VIEW)) {
    return r.Refuse(kCall, XR_ERROR_REFERENCE_SPACE_UNSUPPORTED, "");
  }
  // Owned by the set of live spaces until DestroySpace or DestroySession deletes it. The kind is
  // not set here and keeps its default, unlike in CreateActionSpace.
  auto* space = new Space;
  space->handle = reinterpret_cast<XrSpace>(space);
  space->reference = info->referenceSpaceType;
  space->offset = FromXr(info->poseInReferenceSpace);
  r.spaces.insert(space);
  *out = space->handle;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL GetReferenceSpaceBoundsRect(XrSession, XrReferenceSpaceType type,
                                                           XrExtent2Df* bounds) {
  // A stage has a fixed play area of 2.5 by 2. In other cases the size is zeroed and the answer is
  // a success code saying that there are no bounds, so callers must look at the code and not just
  // test for failure.
  if (type == XR_REFERENCE_SPACE_TYPE_STAGE && R().config.value("stage", true)) {
    *bounds = {2.5f, 2.0f};
    return XR_SUCCESS;
  }
  *bounds = {0, 0};
  return XR_SPACE_BOUNDS_UNAVAILABLE;
}

XRAPI_ATTR XrResult XRAPI_CALL CreateActionSpace(XrSession session,
                                                 const XrActionSpaceCreateInfo* info,
                                                 XrSpace* out) {
  Runtime& r = R();
  constexpr const char* kCall = "xrCreateActionSpace";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  Action* action = Find(r.actions, info->action);
  // A space has to follow a pose, so a boolean, float or vibration action is refused in the same
  // way as an unknown handle.
  if (!action || action->type != XR_ACTION_TYPE_POSE_INPUT) {
    return r.Refuse(kCall, XR_ERROR_ACTION_TYPE_MISMATCH, "not a pose action");
  }
  if (!IsUnit(info->poseInActionSpace.orientation)) {
    return r.Refuse(kCall, XR_ERROR_POSE_INVALID, "orientation not of unit length");
  }
  // Leaving the path out is allowed; a path that is given must be among those declared with the
  // action.
  if (info->subactionPath != XR_NULL_PATH &&
      std::ranges::find(action->subactions, info->subactionPath) == action->subactions.end()) {
    return r.Refuse(kCall, XR_ERROR_PATH_UNSUPPORTED, "subaction path not given to the action");
  }
  auto* space = new Space;
  space->handle = reinterpret_cast<XrSpace>(space);
  space->kind = SpaceKind::Action;
  space->action = action;
  space->subaction = info->subactionPath;
  space->offset = FromXr(info->poseInActionSpace);
  r.spaces.insert(space);
  *out = space->handle;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL DestroySpace(XrSpace handle) {
  Space* space = Find(R().spaces, handle);
  if (!space) return R().Refuse("xrDestroySpace", XR_ERROR_HANDLE_INVALID, "");
  // Removed from the live set before it is deleted, so that Find cannot return a dangling pointer.
  R().spaces.erase(space);
  delete space;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL LocateSpace(XrSpace handle, XrSpace baseHandle, XrTime,
                                           XrSpaceLocation* location) {
  Space* space = Find(R().spaces, handle);
  Space* base = Find(R().spaces, baseHandle);
  if (!space || !base) return R().Refuse("xrLocateSpace", XR_ERROR_HANDLE_INVALID, "");
  // Both spaces are first placed in the stage, which makes any pair comparable, and the base is
  // then undone. With a local space at height 1.6 as the base, the stage's origin is found at y =
  // -1.6. The time argument is ignored: the answer is where things are now.
  const auto a = InStage(*space);
  const auto b = InStage(*base);
  location->locationFlags = 0;
  location->pose = ToXr({});
  // Something untracked is no error in OpenXR. The call succeeds with no flags set, and the caller
  // must check them before using the pose.
  if (!a || !b) return XR_SUCCESS;
  location->pose = ToXr(Compose(Invert(*b), *a));
  location->locationFlags =
      XR_SPACE_LOCATION_POSITION_VALID_BIT | XR_SPACE_LOCATION_ORIENTATION_VALID_BIT |
      XR_SPACE_LOCATION_POSITION_TRACKED_BIT | XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL LocateViews(XrSession session, const XrViewLocateInfo* info,
                                           XrViewState* state, uint32_t capacity, uint32_t* count,
                                           XrView* views) {
  Runtime& r = R();
  if (!SessionOk(session)) return r.Refuse("xrLocateViews", XR_ERROR_HANDLE_INVALID, "");
  Space* base = Find(r.spaces, info->space);
  if (!base) return r.Refuse("xrLocateViews", XR_ERROR_HANDLE_INVALID, "no such space");
  const RhPose baseInStage = *InStage(*base);
  // Two views, each with its type already set, since Fill overwrites the caller's structs as a
  // whole.
  std::vector<XrView> out(2, {XR_TYPE_VIEW});
  // The eyes look a little more outward than inward, as a headset's lenses do.
  const XrFovf leftFov{-0.9f, 0.75f, 0.8f, -0.85f};
  // The mirror image of the left eye: the wider angle of 0.9 is always on the outer side, and up
  // and down are the same. The angles are in radians, in the order left, right, up, down.
  const XrFovf rightFov{-0.75f, 0.9f, 0.8f, -0.85f};
  for (int eye = 0; eye < 2; ++eye) {
    // Half the distance to either side of the head's centre: with 0.064 the eyes are at x = -0.032
    // and 0.032. The offset is composed after the head's pose, so the eyes turn and tilt with the
    // head.
    const float side = (eye == 0 ? -0.5f : 0.5f) * r.eyeDistance;
    const RhPose eyeInStage = Compose(r.head, {{side, 0, 0}, {1, 0, 0, 0}});
    out[eye].pose = ToXr(Compose(Invert(baseInStage), eyeInStage));
    out[eye].fov = eye == 0 ? leftFov : rightFov;
  }
  state->viewStateFlags = XR_VIEW_STATE_POSITION_VALID_BIT | XR_VIEW_STATE_ORIENTATION_VALID_BIT |
                          XR_VIEW_STATE_POSITION_TRACKED_BIT |
                          XR_VIEW_STATE_ORIENTATION_TRACKED_BIT;
  return Fill("xrLocateViews", capacity, count, views, out);
}

// --- Swapchains -------------------------------------------------------------------------------

XRAPI_ATTR XrResult XRAPI_CALL EnumerateSwapchainFormats(XrSession, uint32_t capacity,
                                                         uint32_t* count, int64_t* out) {
  // OpenXR lists formats in the runtime's order of preference, so the sRGB one comes first.
  // CreateSwapchain must accept the same two.
  return Fill("xrEnumerateSwapchainFormats", capacity, count, out,
              std::vector<int64_t>{GL_SRGB8_ALPHA8, GL_RGBA8});
}

XRAPI_ATTR XrResult XRAPI_CALL CreateSwapchain(XrSession session, const XrSwapchainCreateInfo* info,
                                               XrSwapchain* out) {
  Runtime& r = R();
  constexpr const char* kCall = "xrCreateSwapchain";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  if (info->format != GL_SRGB8_ALPHA8 && info->format != GL_RGBA8) {
    return r.Refuse(kCall, XR_ERROR_SWAPCHAIN_FORMAT_UNSUPPORTED, "");
  }
  // Only plain two-dimensional images are supported: one sample, one layer and one face, with
  // sides from 1 to 4096.
  if (info->width == 0 || info->height == 0 || info->width > 4096 || info->height > 4096 ||
      info->sampleCount != 1 || info->arraySize != 1 || info->faceCount != 1) {
    return r.Refuse(kCall, XR_ERROR_VALIDATION_FAILURE, "unsupported image shape");
  }
  auto* chain = new Swapchain;
  chain->handle = reinterpret_cast<XrSwapchain>(chain);
  chain->width = static_cast<int>(info->width);
  chain->height = static_cast<int>(info->height);
  // Three images are handed out in turn; AcquireSwapchainImage takes the number from this vector's
  // size.
  chain->textures.resize(3);
  // The texture binding belongs to the game, whose context this is. It is remembered here and put
  // back after the loop, or the game's next draw could use the wrong texture.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGenTextures(3, chain->textures.data());
  for (GLuint texture : chain->textures) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The null data reserves storage without filling it, so an image has no defined content until
    // the game draws into it.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(info->format), chain->width, chain->height, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  r.swapchains.insert(chain);
  *out = chain->handle;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL DestroySwapchain(XrSwapchain handle) {
  Swapchain* chain = Find(R().swapchains, handle);
  if (!chain) return R().Refuse("xrDestroySwapchain", XR_ERROR_HANDLE_INVALID, "");
  // The game's context must be current here too, as the textures live in it.
  glDeleteTextures(static_cast<GLsizei>(chain->textures.size()), chain->textures.data());
  R().swapchains.erase(chain);
  delete chain;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL EnumerateSwapchainImages(XrSwapchain handle, uint32_t capacity,
                                                        uint32_t* count,
                                                        XrSwapchainImageBaseHeader* out) {
  Swapchain* chain = Find(R().swapchains, handle);
  if (!chain) return R().Refuse("xrEnumerateSwapchainImages", XR_ERROR_HANDLE_INVALID, "");
  std::vector<XrSwapchainImageOpenGLKHR> images;
  for (GLuint texture : chain->textures) {
    // Each image is described by its GL texture name, which the game attaches to its own
    // framebuffer.
    images.push_back({XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR, nullptr, texture});
  }
  // The caller passes an array of some graphics API's structs under a common header. Its type is
  // looked at only when there is something to write, because the first call, which asks for the
  // count, may pass null.
  if (out && capacity > 0 && out->type != XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR) {
    return R().Refuse("xrEnumerateSwapchainImages", XR_ERROR_VALIDATION_FAILURE, "not OpenGL");
  }
  return Fill("xrEnumerateSwapchainImages", capacity, count,
              reinterpret_cast<XrSwapchainImageOpenGLKHR*>(out), images);
}

XRAPI_ATTR XrResult XRAPI_CALL AcquireSwapchainImage(XrSwapchain handle,
                                                     const XrSwapchainImageAcquireInfo*,
                                                     uint32_t* index) {
  Swapchain* chain = Find(R().swapchains, handle);
  constexpr const char* kCall = "xrAcquireSwapchainImage";
  if (!chain) return R().Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  // At most all three images can be out at once. Another acquire before a release would hand out
  // an image that is still in use.
  if (chain->acquired.size() >= chain->textures.size()) {
    return R().Refuse(kCall, XR_ERROR_CALL_ORDER_INVALID, "every image is out");
  }
  *index = chain->next;
  chain->acquired.push_back(chain->next);
  // The images go round in a ring: 0, 1, 2 and then 0 again, whatever the game does with them in
  // between.
  chain->next = (chain->next + 1) % chain->textures.size();
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL WaitSwapchainImage(XrSwapchain handle,
                                                  const XrSwapchainImageWaitInfo*) {
  Swapchain* chain = Find(R().swapchains, handle);
  constexpr const char* kCall = "xrWaitSwapchainImage";
  if (!chain) return R().Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  // A wait applies to the oldest acquired image, and there can be just one outstanding: a second
  // wait is refused until the first image has been released.
  if (chain->acquired.empty() || chain->waited) {
    return R().Refuse(kCall, XR_ERROR_CALL_ORDER_INVALID, "no image acquired to wait for");
  }
  chain->waited = true;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL ReleaseSwapchainImage(XrSwapchain handle,
                                                     const XrSwapchainImageReleaseInfo*) {
  Swapchain* chain = Find(R().swapchains, handle);
  constexpr const char* kCall = "xrReleaseSwapchainImage";
  if (!chain) return R().Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  // Acquire, wait and release must come in that order for each image; this check catches a release
  // without a wait.
  if (!chain->waited) return R().Refuse(kCall, XR_ERROR_CALL_ORDER_INVALID, "not waited for");
  // Images come back in the order in which they were taken. The index is kept as the latest
  // finished image, and everReleased lets CheckLayers turn down a swapchain that was never drawn
  // to.
  chain->lastReleased = chain->acquired.front();
  chain->everReleased = true;
  chain->acquired.pop_front();
  chain->waited = false;
  return XR_SUCCESS;
}

// --- Frames -----------------------------------------------------------------------------------

XRAPI_ATTR XrResult XRAPI_CALL WaitFrame(XrSession session, const XrFrameWaitInfo*,
                                         XrFrameState* state) {
  Runtime& r = R();
  constexpr const char* kCall = "xrWaitFrame";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  // A lost session is a condition the game has to handle, not a mistake it made, so it is returned
  // without a refusal. It comes before the running check so that the game sees the loss itself.
  if (r.lost) return XR_ERROR_SESSION_LOST;
  if (!r.running) return r.Refuse(kCall, XR_ERROR_SESSION_NOT_RUNNING, "not running");
  r.RunCommands();
  r.MoveHands();
  r.PaceFrame();
  // The period in nanoseconds, rounded down: 90 frames a second give 11111111.
  const XrDuration period = static_cast<XrDuration>(1e9 / r.refreshRate);
  // Read after the pacing, so the time spent there is not missing from the prediction. EndFrame
  // will accept only this exact value.
  r.predicted = r.Now() + period;
  state->predictedDisplayTime = r.predicted;
  state->predictedDisplayPeriod = period;
  // Before the session is visible, the game should still wait, begin and end frames but may skip
  // the drawing. Those frames are what moves the session on in EndFrame.
  state->shouldRender = r.state == XR_SESSION_STATE_VISIBLE || r.state == XR_SESSION_STATE_FOCUSED
                            ? XR_TRUE
                            : XR_FALSE;
  r.waited = true;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL BeginFrame(XrSession session, const XrFrameBeginInfo*) {
  Runtime& r = R();
  constexpr const char* kCall = "xrBeginFrame";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  if (!r.running) return r.Refuse(kCall, XR_ERROR_SESSION_NOT_RUNNING, "not running");
  if (!r.waited) return r.Refuse(kCall, XR_ERROR_CALL_ORDER_INVALID, "no frame waited for");
  if (r.begun) r.Refuse(kCall, XR_FRAME_DISCARDED, "the frame before was never ended");
  // The wait is used up, so each BeginFrame needs a WaitFrame of its own.
  r.waited = false;
  r.begun = true;
  return XR_SUCCESS;
}

// Checks what the game submits and records in `drawn` which swapchain each eye used. No layers at
// all is valid and leaves both entries null, so EndFrame ends the frame without counting it as
// drawn.
XrResult CheckLayers(const XrFrameEndInfo& info, std::array<Swapchain*, 2>& drawn) {
  Runtime& r = R();
  constexpr const char* kCall = "xrEndFrame";
  for (uint32_t i = 0; i < info.layerCount; ++i) {
    // All composition layers begin with the same header fields, so the type can be read through
    // this pointer before it is known to be a projection. The fields after the header are read
    // only once the type has been checked.
    const auto* layer = reinterpret_cast<const XrCompositionLayerProjection*>(info.layers[i]);
    if (layer->type != XR_TYPE_COMPOSITION_LAYER_PROJECTION) {
      return r.Refuse(kCall, XR_ERROR_LAYER_INVALID, "only projection layers are known");
    }
    if (!Find(r.spaces, layer->space)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "space");
    // One view per eye; `drawn` has just the two places.
    if (layer->viewCount != 2) return r.Refuse(kCall, XR_ERROR_VALIDATION_FAILURE, "views");
    for (uint32_t v = 0; v < 2; ++v) {
      const XrCompositionLayerProjectionView& view = layer->views[v];
      if (!IsUnit(view.pose.orientation)) {
        return r.Refuse(kCall, XR_ERROR_POSE_INVALID, "view orientation not of unit length");
      }
      Swapchain* chain = Find(r.swapchains, view.subImage.swapchain);
      if (!chain) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "swapchain");
      // The game must have given back all the images of this swapchain before it submits the
      // frame, and must have released at least one ever; otherwise there would be no finished
      // picture to show.
      if (!chain->acquired.empty() || !chain->everReleased) {
        return r.Refuse(kCall, XR_ERROR_LAYER_INVALID, "an image is still out or never drawn");
      }
      const XrRect2Di& rect = view.subImage.imageRect;
      // The rectangle must have an area and lie inside the image. In an image 1000 wide, an offset
      // of 500 with a width of 500 just fits, and a width of 501 does not.
      if (rect.offset.x < 0 || rect.offset.y < 0 || rect.extent.width <= 0 ||
          rect.extent.height <= 0 || rect.offset.x + rect.extent.width > chain->width ||
          rect.offset.y + rect.extent.height > chain->height) {
        return r.Refuse(kCall, XR_ERROR_SWAPCHAIN_RECT_INVALID, "");
      }
      drawn[v] = chain;
    }
  }
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL EndFrame(XrSession session, const XrFrameEndInfo* info) {
  Runtime& r = R();
  constexpr const char* kCall = "xrEndFrame";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  if (!r.begun) return r.Refuse(kCall, XR_ERROR_CALL_ORDER_INVALID, "no frame begun");
  // Ties the frame to its WaitFrame: a time that the game worked out itself or kept from an
  // earlier frame is refused.
  if (info->displayTime != r.predicted) {
    return r.Refuse(kCall, XR_ERROR_TIME_INVALID, "not the predicted display time");
  }
  if (info->environmentBlendMode != XR_ENVIRONMENT_BLEND_MODE_OPAQUE) {
    return r.Refuse(kCall, XR_ERROR_ENVIRONMENT_BLEND_MODE_UNSUPPORTED, "");
  }
  std::array<Swapchain*, 2> drawn{};
  // A refused frame returns before `begun` is cleared, so it still counts as open and is not
  // counted as ended.
  if (const XrResult checked = CheckLayers(*info, drawn); XR_FAILED(checked)) return checked;
  r.begun = false;
  ++r.endedFrames;
  // A frame counts as drawn only with a picture for both eyes. The first one is reported, which
  // tells a test that the game has reached the point of showing something.
  if (drawn[0] && drawn[1]) {
    if (r.drawnFrames++ == 0) r.Report("drawn");
    if (!r.dumpPrefix.empty()) r.Dump(drawn);
  }
  // A new session comes into view and then into focus, one step a frame.
  if (r.queuedState == XR_SESSION_STATE_READY && r.state == XR_SESSION_STATE_READY) {
    // The first step waits until the game has polled READY, and the assignment in the argument
    // keeps queuedState equal to the event sent. The first ended frame thus brings SYNCHRONIZED,
    // the second VISIBLE and the third FOCUSED, as the else branches allow one step per frame.
    r.QueueState(r.queuedState = XR_SESSION_STATE_SYNCHRONIZED);
  } else if (r.endedFrames == 2 && r.queuedState == XR_SESSION_STATE_SYNCHRONIZED) {
    r.QueueState(r.queuedState = XR_SESSION_STATE_VISIBLE);
  } else if (r.endedFrames == 3 && r.queuedState == XR_SESSION_STATE_VISIBLE) {
    r.QueueState(r.queuedState = XR_SESSION_STATE_FOCUSED);
  }
  // The controllers' profile is announced once, after the game has attached its actions and polled
  // the focus event. Until then GetCurrentInteractionProfile answers with no profile.
  if (r.attached && !r.profileAnnounced && r.state == XR_SESSION_STATE_FOCUSED) {
    r.profileAnnounced = true;
    r.QueueProfileChanged();
  }
  // A regular sign of life without a line for each frame.
  if (r.endedFrames % 100 == 0) r.Report("frames " + std::to_string(r.endedFrames));
  return XR_SUCCESS;
}

// --- Actions ----------------------------------------------------------------------------------

XRAPI_ATTR XrResult XRAPI_CALL CreateActionSet(XrInstance, const XrActionSetCreateInfo* info,
                                               XrActionSet* out) {
  // Belongs to the live set until DestroyActionSet deletes it.
  auto* set = new ActionSet;
  set->handle = reinterpret_cast<XrActionSet>(set);
  set->name = info->actionSetName;
  R().actionSets.insert(set);
  *out = set->handle;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL DestroyActionSet(XrActionSet handle) {
  ActionSet* set = Find(R().actionSets, handle);
  if (!set) return R().Refuse("xrDestroyActionSet", XR_ERROR_HANDLE_INVALID, "");
  // The actions of a set go with it, or they would be left pointing at a deleted set. erase
  // returns the next element, so the iterator is advanced by hand only when nothing was removed.
  for (auto it = R().actions.begin(); it != R().actions.end();) {
    if ((*it)->set == set) {
      delete *it;
      it = R().actions.erase(it);
    } else {
      ++it;
    }
  }
  R().actionSets.erase(set);
  delete set;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL CreateAction(XrActionSet setHandle, const XrActionCreateInfo* info,
                                            XrAction* out) {
  Runtime& r = R();
  ActionSet* set = Find(r.actionSets, setHandle);
  if (!set) return r.Refuse("xrCreateAction", XR_ERROR_HANDLE_INVALID, "");
  // Attaching freezes a set, so all of its actions must be created before that.
  if (set->attached) {
    return r.Refuse("xrCreateAction", XR_ERROR_ACTIONSETS_ALREADY_ATTACHED, "attached");
  }
  auto* action = new Action;
  action->handle = reinterpret_cast<XrAction>(action);
  action->set = set;
  action->type = info->actionType;
  action->name = info->actionName;
  // With a count of 0 the list stays empty, and the action can then be queried only without a
  // subaction path.
  action->subactions.assign(info->subactionPaths, info->subactionPaths + info->countSubactionPaths);
  r.actions.insert(action);
  *out = action->handle;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL DestroyAction(XrAction handle) {
  Action* action = Find(R().actions, handle);
  if (!action) return R().Refuse("xrDestroyAction", XR_ERROR_HANDLE_INVALID, "");
  R().actions.erase(action);
  delete action;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL SuggestInteractionProfileBindings(
    XrInstance, const XrInteractionProfileSuggestedBinding* suggestion) {
  Runtime& r = R();
  constexpr const char* kCall = "xrSuggestInteractionProfileBindings";
  // Suggestions must come before the attachment, since the bindings take effect with it.
  if (r.attached) return r.Refuse(kCall, XR_ERROR_ACTIONSETS_ALREADY_ATTACHED, "attached");
  const std::string* profile = PathName(suggestion->interactionProfile);
  // Each known profile has paths for both hands, so an empty list for the left hand is enough to
  // tell that the profile is unknown.
  if (!profile || ProfilePaths(*profile, 0).empty()) {
    return r.Refuse(kCall, XR_ERROR_PATH_UNSUPPORTED, profile ? *profile : "no profile");
  }
  std::vector<Binding> bindings;
  for (uint32_t i = 0; i < suggestion->countSuggestedBindings; ++i) {
    const XrActionSuggestedBinding& each = suggestion->suggestedBindings[i];
    Action* action = Find(r.actions, each.action);
    const std::string* path = PathName(each.binding);
    if (!action || !path) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "action or path");
    // Stays -1 for a path below neither hand, which is then refused along with the paths the
    // profile lacks.
    int hand = -1;
    if (path->rfind("/user/hand/left/", 0) == 0) hand = 0;
    if (path->rfind("/user/hand/right/", 0) == 0) hand = 1;
    const std::string suffix = hand < 0
                                   ? ""
                                   : path->substr(hand == 0 ? std::strlen("/user/hand/left/")
                                                            : std::strlen("/user/hand/right/"));
    if (hand < 0 || std::ranges::find(ProfilePaths(*profile, hand), suffix) ==
                        ProfilePaths(*profile, hand).end()) {
      return r.Refuse(kCall, XR_ERROR_PATH_UNSUPPORTED, *profile + " has no " + *path);
    }
    bindings.push_back({action, *path});
  }
  // Stored only after each binding has passed, so a refused suggestion leaves an earlier one in
  // force. A second suggestion for the same profile replaces the first rather than adding to it.
  r.suggested[*profile] = std::move(bindings);
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL AttachSessionActionSets(XrSession session,
                                                       const XrSessionActionSetsAttachInfo* info) {
  Runtime& r = R();
  constexpr const char* kCall = "xrAttachSessionActionSets";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  // Attaching can be done once, so the game has to hand over all of its sets in a single call.
  if (r.attached) return r.Refuse(kCall, XR_ERROR_ACTIONSETS_ALREADY_ATTACHED, "twice");
  for (uint32_t i = 0; i < info->countActionSets; ++i) {
    ActionSet* set = Find(r.actionSets, info->actionSets[i]);
    if (!set) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
    // CreateAction, ActionFor and SyncActions look at this mark on the set itself, while
    // r.attached says that the bindings as a whole are in force.
    set->attached = true;
  }
  r.attached = true;
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL GetCurrentInteractionProfile(XrSession session, XrPath hand,
                                                            XrInteractionProfileState* out) {
  Runtime& r = R();
  constexpr const char* kCall = "xrGetCurrentInteractionProfile";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  if (!r.attached) return r.Refuse(kCall, XR_ERROR_ACTIONSET_NOT_ATTACHED, "");
  if (HandOf(hand) < 0) return r.Refuse(kCall, XR_ERROR_PATH_UNSUPPORTED, "not a hand");
  out->interactionProfile = XR_NULL_PATH;
  // A profile is reported only if the game has suggested bindings for it; with controllers it
  // knows nothing of, the game sees the null path set above.
  if (r.profileAnnounced && r.suggested.count(r.profile)) {
    // Goes through the same lookup as the game's own calls, so the result equals the number the
    // game gets for that text.
    StringToPath(r.instance, r.profile.c_str(), &out->interactionProfile);
  }
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL SyncActions(XrSession session, const XrActionsSyncInfo* info) {
  Runtime& r = R();
  constexpr const char* kCall = "xrSyncActions";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  // This validates the sets but copies no input: the state queries read the hands' current values
  // directly.
  for (uint32_t i = 0; i < info->countActiveActionSets; ++i) {
    ActionSet* set = Find(r.actionSets, info->activeActionSets[i].actionSet);
    if (!set) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
    if (!set->attached) return r.Refuse(kCall, XR_ERROR_ACTIONSET_NOT_ATTACHED, set->name);
  }
  // Being out of focus is a success code too, so a game that tests only for failure carries on and
  // finds its actions inactive.
  return Focused() ? XR_SUCCESS : XR_SESSION_NOT_FOCUSED;
}

// A state query over the hands it covers: active where the action is bound while the session
// has focus, with each such hand's reading folded in by `take(state, hand, bound path)`.
template <typename State, typename Take>
XrResult QueryState(const char* call, XrSession session, const XrActionStateGetInfo* info,
                    XrActionType type, State* state, Take take) {
  Action* action = nullptr;
  std::vector<int> hands;
  const XrResult ok = ActionFor(call, session, info, type, action, hands);
  if (XR_FAILED(ok)) return ok;
  // Cleared first, so an action that is unbound or out of focus reads as inactive with a zero
  // value and not as whatever the caller's struct held.
  state->isActive = XR_FALSE;
  state->currentState = {};
  for (int hand : hands) {
    const std::string* bound = BoundSuffix(*action, hand);
    // Each hand is judged on its own: with a binding on the left only, a query for both hands is
    // active and takes the left one's reading.
    if (!bound || !Focused()) continue;
    state->isActive = XR_TRUE;
    take(*state, hand, *bound);
  }
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL GetActionStateBoolean(XrSession session,
                                                     const XrActionStateGetInfo* info,
                                                     XrActionStateBoolean* state) {
  // Over two hands this acts as an "or". An analogue input can drive a button as well: a trigger
  // at 0.6 counts as pressed, and at exactly 0.5 not yet.
  return QueryState("xrGetActionStateBoolean", session, info, XR_ACTION_TYPE_BOOLEAN_INPUT, state,
                    [](XrActionStateBoolean& s, int hand, const std::string& bound) {
                      if (Read(hand, bound) > 0.5f) s.currentState = XR_TRUE;
                    });
}

XRAPI_ATTR XrResult XRAPI_CALL GetActionStateFloat(XrSession session,
                                                   const XrActionStateGetInfo* info,
                                                   XrActionStateFloat* state) {
  // The stronger of the two hands counts: triggers at 0.3 and 0.8 give 0.8.
  return QueryState("xrGetActionStateFloat", session, info, XR_ACTION_TYPE_FLOAT_INPUT, state,
                    [](XrActionStateFloat& s, int hand, const std::string& bound) {
                      s.currentState = std::max(s.currentState, Read(hand, bound));
                    });
}

XRAPI_ATTR XrResult XRAPI_CALL GetActionStateVector2f(XrSession session,
                                                      const XrActionStateGetInfo* info,
                                                      XrActionStateVector2f* state) {
  // The action is bound to the stick or pad as a whole, such as "input/thumbstick", and its two
  // axes are kept as separate inputs below that path.
  return QueryState("xrGetActionStateVector2f", session, info, XR_ACTION_TYPE_VECTOR2F_INPUT, state,
                    [](XrActionStateVector2f& s, int hand, const std::string& bound) {
                      s.currentState = {Read(hand, bound + "/x"), Read(hand, bound + "/y")};
                    });
}

XRAPI_ATTR XrResult XRAPI_CALL GetActionStatePose(XrSession session,
                                                  const XrActionStateGetInfo* info,
                                                  XrActionStatePose* state) {
  // A pose state has no current value, so QueryState does not fit and only the shared checks are
  // reused. Active here means just that the action is bound; whether the hand is tracked shows in
  // the flags of LocateSpace.
  Action* action = nullptr;
  std::vector<int> hands;
  const XrResult ok =
      ActionFor("xrGetActionStatePose", session, info, XR_ACTION_TYPE_POSE_INPUT, action, hands);
  if (XR_FAILED(ok)) return ok;
  state->isActive = XR_FALSE;
  for (int hand : hands) {
    if (BoundSuffix(*action, hand)) state->isActive = XR_TRUE;
  }
  return XR_SUCCESS;
}

XRAPI_ATTR XrResult XRAPI_CALL ApplyHapticFeedback(XrSession session,
                                                   const XrHapticActionInfo* info,
                                                   const XrHapticBaseHeader* feedback) {
  Runtime& r = R();
  constexpr const char* kCall = "xrApplyHapticFeedback";
  if (!SessionOk(session)) return r.Refuse(kCall, XR_ERROR_HANDLE_INVALID, "");
  Action* action = Find(r.actions, info->action);
  if (!action || action->type != XR_ACTION_TYPE_VIBRATION_OUTPUT) {
    return r.Refuse(kCall, XR_ERROR_ACTION_TYPE_MISMATCH, "not a vibration");
  }
  std::vector<int> hands;
  if (const XrResult ok = HandsOf(kCall, *action, info->subactionPath, hands); XR_FAILED(ok)) {
    return ok;
  }
  // The header's type must be checked before the cast below, because the vibration's fields exist
  // only in that struct.
  if (feedback->type != XR_TYPE_HAPTIC_VIBRATION) {
    return r.Refuse(kCall, XR_ERROR_VALIDATION_FAILURE, "not a vibration");
  }
  const auto* vibration = reinterpret_cast<const XrHapticVibration*>(feedback);
  // Both ends of the range are allowed, so 0 and 1 pass.
  if (vibration->amplitude < 0 || vibration->amplitude > 1) {
    return r.Refuse(kCall, XR_ERROR_VALIDATION_FAILURE, "amplitude out of range");
  }
  for (int hand : hands) {
    // Without focus or a binding the request is accepted but nothing vibrates and nothing is
    // reported, so a game need not check for either first.
    if (!Focused() || !BoundSuffix(*action, hand)) continue;
    // There is no motor to drive, so the report is the effect a test can look for: the hand, the
    // strength to two decimals and the duration in nanoseconds, as in "vibrate left 0.50
    // 100000000".
    r.Report(fmt::format("vibrate {} {:.2f} {}", hand == 0 ? "left" : "right", vibration->amplitude,
                         vibration->duration));
  }
  return XR_SUCCESS;
}

// Checks its arguments like ApplyHapticFeedback but has nothing to stop, and reports nothing.
XRAPI_ATTR XrResult XRAPI_CALL StopHapticFeedback(XrSession session,
                                                  const XrHapticActionInfo* info) {
  Runtime& r = R();
  if (!SessionOk(session)) return r.Refuse("xrStopHapticFeedback", XR_ERROR_HANDLE_INVALID, "");
  Action* action = Find(r.actions, info->action);
  if (!action || action->type != XR_ACTION_TYPE_VIBRATION_OUTPUT) {
    return r.Refuse("xrStopHapticFeedback", XR_ERROR_ACTION_TYPE_MISMATCH, "not a vibration");
  }
  return XR_SUCCESS;
}

// --- Lookup -----------------------------------------------------------------------------------

XRAPI_ATTR XrResult XRAPI_CALL GetInstanceProcAddr(XrInstance instance, const char* name,
                                                   PFN_xrVoidFunction* function);

// One row of the lookup table. Functions of different signatures are stored under one general
// pointer type, and the caller must cast back to the right one before calling.
struct Entry {
  const char* name;
  PFN_xrVoidFunction function;
  // Marks the functions that can be fetched before an instance exists, namely those needed to
  // create one.
  bool withoutInstance;
};

// Puts "xr" before the first argument to form the public name. The function is given separately,
// because the two can differ, as with GetOpenGLGraphicsRequirementsKHR.
#define KORDO_ENTRY(name, fn)                                    \
  Entry {                                                        \
    "xr" #name, reinterpret_cast<PFN_xrVoidFunction>(&fn), false \
  }

// The loader can reach a function only through this table, so a new entry point must be added here
// too. The first two rows are written out because they alone work without an instance.
// GetInstanceProcAddr lists itself, which is why it is declared ahead of the table.
const Entry kEntries[] = {
    {"xrEnumerateInstanceExtensionProperties",
     reinterpret_cast<PFN_xrVoidFunction>(&EnumerateInstanceExtensionProperties), true},
    {"xrCreateInstance", reinterpret_cast<PFN_xrVoidFunction>(&CreateInstance), true},
    KORDO_ENTRY(GetInstanceProcAddr, GetInstanceProcAddr),
    KORDO_ENTRY(DestroyInstance, DestroyInstance),
    KORDO_ENTRY(GetInstanceProperties, GetInstanceProperties),
    KORDO_ENTRY(ResultToString, ResultToString),
    KORDO_ENTRY(StructureTypeToString, StructureTypeToString),
    KORDO_ENTRY(PollEvent, PollEvent),
    KORDO_ENTRY(StringToPath, StringToPath),
    KORDO_ENTRY(PathToString, PathToString),
    KORDO_ENTRY(GetSystem, GetSystem),
    KORDO_ENTRY(GetSystemProperties, GetSystemProperties),
    KORDO_ENTRY(EnumerateViewConfigurations, EnumerateViewConfigurations),
    KORDO_ENTRY(GetViewConfigurationProperties, GetViewConfigurationProperties),
    KORDO_ENTRY(EnumerateViewConfigurationViews, EnumerateViewConfigurationViews),
    KORDO_ENTRY(EnumerateEnvironmentBlendModes, EnumerateEnvironmentBlendModes),
    KORDO_ENTRY(GetOpenGLGraphicsRequirementsKHR, GetOpenGLGraphicsRequirements),
    KORDO_ENTRY(CreateSession, CreateSession),
    KORDO_ENTRY(DestroySession, DestroySession),
    KORDO_ENTRY(BeginSession, BeginSession),
    KORDO_ENTRY(EndSession, EndSession),
    KORDO_ENTRY(RequestExitSession, RequestExitSession),
    KORDO_ENTRY(EnumerateReferenceSpaces, EnumerateReferenceSpaces),
    KORDO_ENTRY(CreateReferenceSpace, CreateReferenceSpace),
    KORDO_ENTRY(GetReferenceSpaceBoundsRect, GetReferenceSpaceBoundsRect),
    KORDO_ENTRY(CreateActionSpace, CreateActionSpace),
    KORDO_ENTRY(DestroySpace, DestroySpace),
    KORDO_ENTRY(LocateSpace, LocateSpace),
    KORDO_ENTRY(LocateViews, LocateViews),
    KORDO_ENTRY(EnumerateSwapchainFormats, EnumerateSwapchainFormats),
    KORDO_ENTRY(CreateSwapchain, CreateSwapchain),
    KORDO_ENTRY(DestroySwapchain, DestroySwapchain),
    KORDO_ENTRY(EnumerateSwapchainImages, EnumerateSwapchainImages),
    KORDO_ENTRY(AcquireSwapchainImage, AcquireSwapchainImage),
    KORDO_ENTRY(WaitSwapchainImage, WaitSwapchainImage),
    KORDO_ENTRY(ReleaseSwapchainImage, ReleaseSwapchainImage),
    KORDO_ENTRY(WaitFrame, WaitFrame),
    KORDO_ENTRY(BeginFrame, BeginFrame),
    KORDO_ENTRY(EndFrame, EndFrame),
    KORDO_ENTRY(CreateActionSet, CreateActionSet),
    KORDO_ENTRY(DestroyActionSet, DestroyActionSet),
    KORDO_ENTRY(CreateAction, CreateAction),
    KORDO_ENTRY(DestroyAction, DestroyAction),
    KORDO_ENTRY(SuggestInteractionProfileBindings, SuggestInteractionProfileBindings),
    KORDO_ENTRY(AttachSessionActionSets, AttachSessionActionSets),
    KORDO_ENTRY(GetCurrentInteractionProfile, GetCurrentInteractionProfile),
    KORDO_ENTRY(SyncActions, SyncActions),
    KORDO_ENTRY(GetActionStateBoolean, GetActionStateBoolean),
    KORDO_ENTRY(GetActionStateFloat, GetActionStateFloat),
    KORDO_ENTRY(GetActionStateVector2f, GetActionStateVector2f),
    KORDO_ENTRY(GetActionStatePose, GetActionStatePose),
    KORDO_ENTRY(ApplyHapticFeedback, ApplyHapticFeedback),
    KORDO_ENTRY(StopHapticFeedback, StopHapticFeedback),
};

#undef KORDO_ENTRY

XRAPI_ATTR XrResult XRAPI_CALL GetInstanceProcAddr(XrInstance instance, const char* name,
                                                   PFN_xrVoidFunction* function) {
  *function = nullptr;
  // The output was nulled first, so the caller gets a null pointer on both failures below. Asking
  // for xrCreateSession with a null instance is an invalid handle, while a name missing from the
  // table is an unsupported function.
  for (const Entry& entry : kEntries) {
    if (std::strcmp(entry.name, name) != 0) continue;
    if (instance == XR_NULL_HANDLE && !entry.withoutInstance) return XR_ERROR_HANDLE_INVALID;
    *function = entry.function;
    return XR_SUCCESS;
  }
  return XR_ERROR_FUNCTION_UNSUPPORTED;
}

}  // namespace
}  // namespace testxr

// The one symbol the loader looks up by name in the library, hence the C linkage and the explicit
// visibility; the rest is reached through the pointer it returns.
extern "C" __attribute__((visibility("default"))) XrResult xrNegotiateLoaderRuntimeInterface(
    const XrNegotiateLoaderInfo* loader, XrNegotiateRuntimeRequest* request) {
  if (!loader || !request || loader->structType != XR_LOADER_INTERFACE_STRUCT_LOADER_INFO ||
      request->structType != XR_LOADER_INTERFACE_STRUCT_RUNTIME_REQUEST ||
      loader->minInterfaceVersion > 1 || loader->maxInterfaceVersion < 1) {
    return XR_ERROR_INITIALIZATION_FAILED;
  }
  request->runtimeInterfaceVersion = 1;
  request->runtimeApiVersion = XR_CURRENT_API_VERSION;
  // From here on the loader asks GetInstanceProcAddr for each function it needs.
  request->getInstanceProcAddr = &testxr::GetInstanceProcAddr;
  return XR_SUCCESS;
}
