// A small OpenXR runtime of our own, loaded by the real loader from a manifest, for testing the
// headset back end without a headset. It keeps to the standard strictly where real runtimes do
// and the validation layer does not look: calls out of order, quaternions that are not of unit
// length, and binding paths that an interaction profile lacks are refused, and each refusal is
// written to its report.
//
// It is set up by a JSON file named in KORDO_TEST_XR_CONFIG:
//   report      file it appends its lines to (states, vibrations, refusals, pictures)
//   inbox       file it reads commands from, one JSON object a line, as they are appended
//   headset     false: the system has no headset (default true)
//   profile     the interaction profile its controllers have
//   stage       false: it offers no floor space, only the head-level one (default true)
//   eyeSize     [width, height] of the recommended eye images
//   eyeDistance metres between the eyes
//   refreshRate frames a second
//
// Commands (hands are "left" or "right"; positions and orientations in its own right-handed
// space, y up, -z forward, x y z w):
//   {"wait": N}                       takes the next command after N more frames were ended
//   {"head": [x,y,z], "yaw": degrees} where the head is, turned right by yaw
//   {"grip": hand, "position": [...], "orientation": [...]}
//   {"aim": hand, "from": [x,y,z], "at": [x,y,z]}   the pointer's ray
//   {"trigger": hand, "value": v}     also {"squeeze": ...}, {"stick": hand, "value": [x,y]}
//   {"press": hand, "path": "input/menu/click", "value": true}
//   {"tracked": hand, "value": false}
//   {"jabs": hand, "from": [...], "to": [...], "frames": N, "phase": P}   punches again and
//                                     again, N frames out and back; "on": false stops them
//   {"state": "visible" | "focused" | "hidden"}
//   {"exit": true}                    asks the game to end
//   {"lose": true}                    the session is lost
//   {"dump": "prefix"}                the next drawn frame's eyes go to prefix-left.png, -right.png
//   {"say": "text"}                   writes "said text" to the report once it comes to it

#include "runtime_state.h"

// The runtime's structs are filled by naming their type first and leaving the rest zero.
#pragma clang diagnostic ignored "-Wmissing-field-initializers"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <epoxy/gl.h>
#include <png.h>

#include <glm/gtc/quaternion.hpp>

namespace testxr {
namespace {

glm::vec3 Vec(const Json& value, glm::vec3 fallback) {
  if (!value.is_array() || value.size() != 3) return fallback;
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

glm::quat Quat(const Json& value, glm::quat fallback) {
  if (!value.is_array() || value.size() != 4) return fallback;
  return {value[3].get<float>(), value[0].get<float>(), value[1].get<float>(),
          value[2].get<float>()};
}

// An orientation whose -z points from `from` at `at`, with no roll.
glm::quat Facing(glm::vec3 from, glm::vec3 at) {
  const glm::vec3 forward = glm::normalize(at - from);
  const float yaw = std::atan2(-forward.x, -forward.z);
  const float pitch = std::asin(std::clamp(forward.y, -1.0f, 1.0f));
  return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
}

bool WritePng(const std::string& file, int width, int height, std::vector<std::uint8_t> rgba) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // OpenGL's rows run from the bottom up.
  for (int row = height - 1; row >= 0; --row) {
    png_write_row(png, rgba.data() + static_cast<size_t>(row) * width * 4);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
  return true;
}

}  // namespace

Runtime& Runtime::Get() {
  static Runtime runtime;
  return runtime;
}

Runtime::Runtime() {
  const char* file = std::getenv("KORDO_TEST_XR_CONFIG");
  if (file) {
    std::ifstream in(file);
    config = Json::parse(in, nullptr, false);
    if (config.is_discarded()) config = Json::object();
  }
  reportFile = config.value("report", std::string());
  inboxFile = config.value("inbox", std::string());
  profile = config.value("profile", std::string("/interaction_profiles/oculus/touch_controller"));
  eyeSize = {config.value("eyeSize", Json::array({640, 704}))[0].get<int>(),
             config.value("eyeSize", Json::array({640, 704}))[1].get<int>()};
  eyeDistance = config.value("eyeDistance", 0.064f);
  refreshRate = config.value("refreshRate", 90.0);
  for (int hand = 0; hand < 2; ++hand) {
    const float side = hand == 0 ? -0.18f : 0.18f;
    // A fist in guard: the closed fingers upright (grip -z up), knuckles forward (grip -y).
    hands[hand].grip = {{side, 1.39f, -0.3f},
                        glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0))};
    hands[hand].aim = {hands[hand].grip.position, glm::quat(1, 0, 0, 0)};
  }
}

void Runtime::Report(const std::string& line) {
  std::lock_guard lock(reportMutex);
  if (reportFile.empty()) {
    std::fprintf(stderr, "test runtime: %s\n", line.c_str());
    return;
  }
  std::ofstream out(reportFile, std::ios::app);
  out << line << "\n";
}

XrResult Runtime::Refuse(const char* call, XrResult result, const std::string& why) {
  Report(std::string("refused ") + call + ": " + why);
  return result;
}

void Runtime::QueueState(XrSessionState next) {
  XrEventDataSessionStateChanged event{XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED};
  event.session = session ? session->handle : XR_NULL_HANDLE;
  event.state = next;
  event.time = Now();
  XrEventDataBuffer buffer{};
  std::memcpy(&buffer, &event, sizeof(event));
  events.push_back(buffer);
}

void Runtime::QueueProfileChanged() {
  XrEventDataInteractionProfileChanged event{XR_TYPE_EVENT_DATA_INTERACTION_PROFILE_CHANGED};
  event.session = session->handle;
  XrEventDataBuffer buffer{};
  std::memcpy(&buffer, &event, sizeof(event));
  events.push_back(buffer);
}

XrTime Runtime::Now() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Down through the states a session leaves on its way to stopping.
void Runtime::QueueStopping() {
  XrSessionState at = queuedState;
  if (at == XR_SESSION_STATE_FOCUSED) QueueState(at = XR_SESSION_STATE_VISIBLE);
  if (at == XR_SESSION_STATE_VISIBLE) QueueState(at = XR_SESSION_STATE_SYNCHRONIZED);
  if (at == XR_SESSION_STATE_SYNCHRONIZED || at == XR_SESSION_STATE_READY) {
    QueueState(XR_SESSION_STATE_STOPPING);
    queuedState = XR_SESSION_STATE_STOPPING;
  }
}

void Runtime::ReadInbox() {
  if (inboxFile.empty()) return;
  std::ifstream in(inboxFile);
  in.seekg(static_cast<std::streamoff>(inboxRead));
  std::string line;
  while (in && std::getline(in, line)) {
    if (in.eof()) break;  // a line still being written
    inboxRead += line.size() + 1;
    if (line.empty()) continue;
    Json command = Json::parse(line, nullptr, false);
    if (command.is_discarded()) {
      Report("bad command " + line);
      continue;
    }
    pending.push_back(std::move(command));
  }
}

void Runtime::RunCommands() {
  ReadInbox();
  while (!pending.empty()) {
    if (waitUntilFrame > endedFrames) return;
    Json command = std::move(pending.front());
    pending.pop_front();
    Perform(command);
  }
}

void Runtime::Perform(const Json& c) {
  auto hand = [&](const char* key) -> Hand* {
    const std::string name = c.value(key, std::string());
    if (name == "left") return &hands[0];
    if (name == "right") return &hands[1];
    return nullptr;
  };
  if (c.contains("wait")) {
    waitUntilFrame = endedFrames + c["wait"].get<std::int64_t>();
  } else if (c.contains("head")) {
    head.position = Vec(c["head"], head.position);
    head.rotation = glm::angleAxis(glm::radians(-c.value("yaw", 0.0f)), glm::vec3(0, 1, 0));
  } else if (Hand* h = hand("grip")) {
    h->grip.position = Vec(c["position"], h->grip.position);
    h->grip.rotation = Quat(c.value("orientation", Json()), h->grip.rotation);
  } else if (Hand* h = hand("aim")) {
    const glm::vec3 from = Vec(c.value("from", Json()), h->grip.position);
    h->aim = {from, Facing(from, Vec(c["at"], from + glm::vec3(0, 0, -1)))};
  } else if (Hand* h = hand("trigger")) {
    const float v = c["value"].get<float>();
    h->inputs["input/trigger/value"] = v;
    h->inputs["input/trigger/click"] = v > 0.5f ? 1.0f : 0.0f;
    h->inputs["input/select/click"] = v > 0.5f ? 1.0f : 0.0f;
  } else if (Hand* h = hand("squeeze")) {
    const float v = c["value"].get<float>();
    h->inputs["input/squeeze/value"] = v;
    h->inputs["input/squeeze/click"] = v > 0.5f ? 1.0f : 0.0f;
  } else if (Hand* h = hand("stick")) {
    for (const char* pad : {"input/thumbstick", "input/trackpad"}) {
      h->inputs[std::string(pad) + "/x"] = c["value"][0].get<float>();
      h->inputs[std::string(pad) + "/y"] = c["value"][1].get<float>();
    }
  } else if (Hand* h = hand("press")) {
    h->inputs[c["path"].get<std::string>()] = c.value("value", true) ? 1.0f : 0.0f;
  } else if (Hand* h = hand("jabs")) {
    h->jabs.on = c.value("on", true);
    h->jabs.rest = Vec(c.value("from", Json()), h->grip.position);
    h->jabs.mark = Vec(c.value("to", Json()), h->jabs.rest);
    h->jabs.frames = std::max(2, c.value("frames", 16));
    h->jabs.phase = c.value("phase", 0);
    if (!h->jabs.on) h->grip.position = h->jabs.rest;
  } else if (Hand* h = hand("tracked")) {
    h->tracked = c["value"].get<bool>();
  } else if (c.contains("state") && session && running) {
    const std::string want = c["state"].get<std::string>();
    XrSessionState at = queuedState;
    if (want == "hidden") {
      if (at == XR_SESSION_STATE_FOCUSED) QueueState(at = XR_SESSION_STATE_VISIBLE);
      if (at == XR_SESSION_STATE_VISIBLE) QueueState(at = XR_SESSION_STATE_SYNCHRONIZED);
    } else if (want == "visible") {
      if (at != XR_SESSION_STATE_VISIBLE) QueueState(at = XR_SESSION_STATE_VISIBLE);
    } else if (want == "focused") {
      if (at == XR_SESSION_STATE_SYNCHRONIZED) QueueState(at = XR_SESSION_STATE_VISIBLE);
      if (at == XR_SESSION_STATE_VISIBLE) QueueState(at = XR_SESSION_STATE_FOCUSED);
    }
    queuedState = at;
  } else if (c.contains("exit") && session) {
    QueueStopping();
  } else if (c.contains("lose") && session) {
    QueueState(XR_SESSION_STATE_LOSS_PENDING);
    queuedState = XR_SESSION_STATE_LOSS_PENDING;
    lost = true;
  } else if (c.contains("dump")) {
    dumpPrefix = c["dump"].get<std::string>();
  } else if (c.contains("say")) {
    Report("said " + c["say"].get<std::string>());
  } else {
    Report("unknown command " + c.dump());
  }
}

void Runtime::MoveHands() {
  for (Hand& h : hands) {
    if (!h.jabs.on) continue;
    Jabs& j = h.jabs;
    const float t = static_cast<float>(j.phase % j.frames) / static_cast<float>(j.frames);
    // Out fast and back, a smooth hump.
    const float reach = 0.5f - 0.5f * std::cos(t * 2 * 3.14159265f);
    h.grip.position = glm::mix(j.rest, j.mark, reach);
    h.aim.position = h.grip.position;
    ++j.phase;
  }
}

void Runtime::PaceFrame() {
  const auto period = std::chrono::nanoseconds(static_cast<std::int64_t>(1e9 / refreshRate));
  const auto now = std::chrono::steady_clock::now();
  if (nextFrame < now - period) nextFrame = now;
  std::this_thread::sleep_until(nextFrame);
  nextFrame += period;
}

void Runtime::Dump(const std::array<Swapchain*, 2>& chains) {
  const std::string prefix = std::exchange(dumpPrefix, {});
  GLint bound = 0;
  GLint packAlignment = 4;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  bool written = true;
  for (int eye = 0; eye < 2; ++eye) {
    Swapchain& chain = *chains[eye];
    std::vector<std::uint8_t> pixels(static_cast<size_t>(chain.width) * chain.height * 4);
    glBindTexture(GL_TEXTURE_2D, chain.textures.at(chain.lastReleased));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    written = WritePng(prefix + (eye == 0 ? "-left.png" : "-right.png"), chain.width, chain.height,
                       std::move(pixels)) &&
              written;
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
  Report((written ? "dumped " : "dump failed ") + prefix);
}

}  // namespace testxr
