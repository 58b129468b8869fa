/*
 * Builds the developers' debug scenes and reads the comma-separated list that names them.
 * DebugSceneList splits the text and UnknownDebugScene reports the first name that DebugScenes
 * does not hold, while five builders each fill one scene with tools below the camera rig, over the
 * window or on a side panel. The builders create objects in the current world, give it ownership
 * of the meshes, materials and textures, then wire components to each other by reference. The
 * motion scene looks up gloves and their recorders while it is built, so the gloves have to be
 * equipped before it.
 */
#include "scenes/debug/debug_scenes.h"

#include <algorithm>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/stores/cloud_store_manager.h"
#include "debug/tools/beat_marker.h"
#include "debug/tools/console_manager.h"
#include "debug/tools/grid_mesh_test.h"
#include "debug/tools/input_tests.h"
#include "debug/tools/motion_views.h"
#include "debug/tools/screen_capture.h"
#include "debug/tools/spline_follower.h"
#include "debug/tools/stats_tester.h"
#include "debug/tools/storage_test.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/fx/line_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/scoring/history_recorder.h"
#include "rhythm/scoring/point_list_view.h"
#include "rhythm/splines/spline_interpolator.h"
#include "scenes/kit/desk.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/localised.h"
#include "vr/input/controller_motion_tracker.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Zentri::Robot {

namespace {

using Kit::Localised;
using Kit::Panel;
using Kit::TextRole;

const Kit::Theme& T() {
  return Kit::Theme::Current();
}

// Looked up again at each call, and null while no rig is registered. Callers pass the result
// straight on as a parent, so positions given with it are relative to the rig.
engine::Transform* Rig() {
  auto* rig = *Vorta::KordoCameraRig::instance;
  return rig ? &rig->transform : nullptr;
}

/// Stands an object at `position` about the player, turned by `yawDegrees`.
void Place(engine::GameObject& object, glm::vec3 position, float yawDegrees) {
  object.transform.SetLocalPosition(position);
  // A positive yaw swings the object's +z towards +x. The panel at x -1.14, z 2 stands about 30
  // degrees to the left; its yaw of -18 swings its -z side part of the way back to the player, not
  // fully.
  object.transform.SetLocalRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
}

/// Where a developers' panel stands about the player: beside the menu, in the view of a window
/// that looks straight ahead, and turned a little towards the player.
struct PanelPlace {
  glm::vec3 position;
  float yawDegrees;
  float width;
};
/// Left of the menu, and on its right.
constexpr PanelPlace kLeftOfMenu{{-1.14f, 1.5f, 2.0f}, -18, 640};
constexpr PanelPlace kRightOfMenu{{1.14f, 1.72f, 2.0f}, 18, 640};
/// High on the left in play, over the score and clear of the cue lanes.
constexpr PanelPlace kOverTheScore{{-1.3f, 2.14f, 2.3f}, -18, 900};

Panel SidePanel(const std::string& name, const std::string& title, const PanelPlace& place) {
  auto panel = Panel::Create(name, {place.width, 0}, title, Rig());
  Place(panel.Object(), place.position, place.yawDegrees);
  return panel;
}

// Each call makes a new material, so a component that recolours its own leaves the others alone.
// The world keeps ownership; the reference is valid only as long as the world holds the material.
engine::Material& OwnMaterial(engine::Shader shader, glm::vec4 colour) {
  auto material = engine::World::Current().Own(std::make_unique<engine::Material>(shader));
  material->SetColor("_Color", colour);
  return *material;
}

// ----- over the window: the high-resolution capture's button and the console

/// Pixel sizes of type over the window, from the theme's sizes for the menus.
constexpr float kScreenType = 0.5f;

engine::Text& ScreenText(engine::GameObject& parent, const std::string& name,
                         const std::string& text, TextRole role, engine::TextAnchor alignment) {
  auto& object = engine::World::Current().CreateObject(name, &parent.transform);
  auto* rect = &object.AddComponent<engine::RectTransform>();
  auto& label = Kit::Parts::StyledText(object, text, role);
  label.SetFontSize(T().FontSize(role) * kScreenType);
  label.SetAlignment(alignment);
  rect->SetAnchors({0, 0}, {1, 1});
  // With the anchors stretched over the parent, a negative width delta narrows the label. At a
  // type scale of 0.5 the factors come to -2 * normal, so a normal spacing of 16 would leave the
  // text 32 narrower than its parent.
  rect->SetSizeDelta({-2 * T().spacing.normal * kScreenType * 2, 0});
  return label;
}

void BuildHighResolutionCapture() {
  auto& world = engine::World::Current();
  auto* head = world.Find("CenterEyeAnchor");
  auto& object = world.CreateObject("HQScreenCapture", head ? &head->transform : nullptr);
  auto& camera = object.AddComponent<engine::Camera>();
  // Copies the main camera's range, background and layers so that a capture shows what the player
  // sees. Without a main camera the new one keeps its defaults.
  if (const auto* eyes = engine::Camera::Main()) {
    camera.nearClip = eyes->nearClip;
    camera.farClip = eyes->farClip;
    camera.clear = eyes->clear;
    camera.clearColor = eyes->clearColor;
    // Clears the single bit of the screen layer and keeps the other bits, so what is drawn on that
    // layer, such as a window overlay, stays out of the captured picture.
    camera.cullingMask = eyes->cullingMask & ~(1u << engine::Canvas::kScreenLayer);
  }
  // Starts disabled, so this copy is not a second active view beside the main camera.
  camera.SetEnabled(false);
  auto& capture = object.AddComponent<HQScreenCapture>();

  // The capture reads the mouse itself: the overlay takes no clicks.
  auto& overlay = Kit::Desk::ScreenCanvas("HQScreenCaptureButton", 900, false);
  // The button's rectangle, its top-left corner that far from the window's.
  const glm::vec2 corner = HQScreenCapture::kButtonCorner;
  // Both numbers come from the capture class because it reads the mouse itself; a size typed in
  // here could drift away from the area it tests.
  const glm::vec2 size = HQScreenCapture::kButtonSize;
  // Offsets count upwards from the window's top-left anchor, while the corner is measured
  // downwards, hence the minus signs. A corner of (20, 10) with a size of (100, 40) gives a
  // minimum of (20, -50) and a maximum of (120, -10).
  auto& face = Kit::Desk::Area("Capture", overlay, {0, 1}, {0, 1}, {corner.x, -corner.y - size.y},
                               {corner.x + size.x, -corner.y});
  auto& image = face.AddComponent<engine::Image>();
  image.SetCornerRadius(T().radii.control * kScreenType);
  // The face has no button component, so the capture gets the base colour and the tints along with
  // the image it is to recolour.
  capture.buttonColour = T().palette.accent;
  capture.buttonTints = T().PrimaryTints();
  image.SetColor(capture.buttonColour);
  auto& label = ScreenText(face, "Label", Localised("DEBUG_CAPTURE", "Capture"), TextRole::Body,
                           engine::TextAnchor::MiddleCenter);
  label.SetColor(T().palette.onAccent);
  capture.buttonFace = image;
}

constexpr float kConsoleHeight = 64;

void BuildConsole() {
  auto& world = engine::World::Current();
  auto& manager = world.CreateObject("ConsoleManager").AddComponent<ConsoleManager>();
  // The console takes the keyboard while open, never the mouse.
  auto& overlay = Kit::Desk::ScreenCanvas("Console", 950, false);
  // A strip along the window's bottom edge.
  auto& strip = Kit::Desk::Area("Strip", overlay, {0, 0}, {1, 0}, {0, 0}, {0, kConsoleHeight});
  strip.AddComponent<engine::Image>().SetColor(T().palette.panel);
  auto& prompt =
      ScreenText(strip, "Prompt", ">", TextRole::Headline, engine::TextAnchor::MiddleLeft);
  prompt.SetColor(T().palette.accent);

  const float inset = T().spacing.tight;
  // The wide left offset leaves room for the prompt sign, which lies in the same strip; the other
  // three sides keep only the tight inset.
  auto& line = Kit::Desk::Area("Input", strip, {0, 0}, {1, 1}, {T().spacing.loose * 1.6f, inset},
                               {-inset, -inset});
  auto& box = line.AddComponent<engine::Image>();
  box.SetColor(T().palette.raised);
  box.SetCornerRadius(T().radii.control * kScreenType);
  auto& field = line.AddComponent<engine::InputField>();
  field.targetGraphic = box;
  field.colors = T().SecondaryTints();
  field.caretColor = T().palette.accent;
  auto& typed = ScreenText(line, "Text", "", TextRole::Body, engine::TextAnchor::MiddleLeft);
  field.textComponent = typed;
  auto& hint =
      ScreenText(line, "Placeholder", Localised("DEBUG_CONSOLE_HINT", "Type a line, then Enter"),
                 TextRole::Body, engine::TextAnchor::MiddleLeft);
  hint.SetColor(T().palette.mutedText);
  field.placeholder = hint;
  // The text passed by the event is dropped, since OnLineEnded takes no argument; the manager
  // reaches the field through inputField, set below. The lambda holds the manager by reference,
  // which is why the manager is created before the field.
  field.onEndEdit.Add(manager, [&manager](const std::string&) { manager.OnLineEnded(); });

  manager.consoleCanvas = *overlay.GetComponent<engine::Canvas>();
  manager.inputField = field;
}

// ----- in the room: the beat marker

/// High on the left, clear of the lanes: a glow that flashes on every cue hit.
constexpr glm::vec3 kMarkerPlace{-0.9f, 2.2f, 2.5f};

void BuildBeatMarker() {
  auto& world = engine::World::Current();
  auto& object = world.CreateObject("DebugBeatMarker", Rig());
  object.transform.SetLocalPosition(kMarkerPlace);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = world.Own(std::make_unique<engine::Mesh>());
  engine::shapes::Sphere(*renderer.mesh, 0.06f, 16, 10);
  // The colour's alpha starts at 0, and a material of its own lets the marker change it without
  // touching other objects.
  renderer.material = OwnMaterial(engine::Shader::Additive, glm::vec4(1, 0.62f, 0.2f, 0));
  renderer.castShadows = false;
  auto& marker = object.AddComponent<DebugBeatMarker>();
  marker._markerObject = object;
  // The event is static, so one subscription hears the cues of every controller and needs no link
  // to a particular one. Other cue events arrive here too and are filtered out.
  Kordo::MoveCueControllerBase::onMoveCueEvent->Add(
      marker, [&marker](Kordo::MoveCueControllerBase::MoveCueEvent event, const auto&) {
        if (event == Kordo::MoveCueControllerBase::MoveCueEvent::hit) marker.SwitchOn();
      });
}

// ----- the recording camera

/// The path flies behind the player from the left to the right, rising over the head.
constexpr glm::vec3 kPathNodes[] = {
    {-2.6f, 1.6f, 1.2f}, {-1.8f, 2.0f, -1.6f}, {0, 2.6f, -2.6f},
    {1.8f, 2.0f, -1.6f}, {2.6f, 1.6f, 1.2f},
};
// In front of the player, at z 0.6, while the middle three path nodes lie behind at negative z; a
// camera aimed here from those nodes looks past the player.
constexpr glm::vec3 kFocusPlace{0, 1.3f, 0.6f};

// Returns the ball's object, not just its position, because the caller hands that object to the
// follower as a path node or as the focus.
engine::GameObject& PathMarker(const std::string& name, glm::vec3 place, glm::vec4 colour) {
  auto& world = engine::World::Current();
  auto& object = world.CreateObject(name, Rig());
  object.transform.SetLocalPosition(place);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = world.Own(std::make_unique<engine::Mesh>());
  engine::shapes::Sphere(*renderer.mesh, 0.08f, 12, 8);
  renderer.material = OwnMaterial(engine::Shader::Unlit, colour);
  renderer.castShadows = false;
  return object;
}

// ----- the gloves

struct Glove {
  // Both pointers are set together or both stay null, so a test of the tracker alone is enough
  // before the recorder is used.
  Vorta::ControllerMotionTracker* tracker = nullptr;
  HistoryRecorder* recorder = nullptr;
};

// Takes the first tracker of this hand that also has a recorder. A tracker without one is passed
// over and the search goes on, so a bare tracker does not hide an equipped glove. An empty result
// means that no such pair exists.
Glove FindGlove(Vorta::ControllerMotionTracker::Hand hand) {
  for (auto* tracker :
       engine::World::Current().FindObjectsOfType<Vorta::ControllerMotionTracker>(true)) {
    if (tracker->_hand != hand) continue;
    if (auto* recorder = HistoryRecorder::For(*tracker)) return {tracker, recorder};
  }
  return {};
}

/// A straight punch forward of 20 positions, the shape a glove's path is held against.
void PunchTemplate(PointList& punch) {
  for (int i = 0; i < 20; ++i) {
    // Dividing by 19, not 20, makes the last of the 20 points reach the end: i = 0 gives (0, 1.35,
    // 0.2) and i = 19 gives (0, 1.40, 0.6).
    const float t = static_cast<float>(i) / 19;
    punch.Add({0, 1.35f + 0.05f * t, 0.2f + 0.4f * t});
  }
}

/// An arrow of 20 cm along its own z.
engine::GameObject& Arrow(const std::string& name, engine::Transform& parent, glm::vec3 place,
                          glm::vec4 colour) {
  auto& world = engine::World::Current();
  auto& object = world.CreateObject(name, &parent);
  object.transform.SetLocalPosition(place);
  auto& shape = world.CreateObject("Shape", &object.transform);
  // The profile below rises along y, and a quarter turn about x lays it along +z. The turn sits on
  // this child, so code that aims the outer object can set its rotation outright without losing
  // it.
  shape.transform.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
  auto& renderer = shape.AddComponent<engine::MeshRenderer>();
  renderer.mesh = world.Own(std::make_unique<engine::Mesh>());
  // Pairs of radius and height: a shaft 1 cm in radius up to 13 cm, then a head that widens to 3
  // cm and closes to a point at 20 cm.
  engine::shapes::Lathe(*renderer.mesh,
                        {{0, 0}, {0.01f, 0}, {0.01f, 0.13f}, {0.03f, 0.13f}, {0, 0.2f}}, 16);
  renderer.material = OwnMaterial(engine::Shader::Unlit, colour);
  renderer.castShadows = false;
  // Hidden at first, as there is no movement to point along yet; the views built later receive its
  // transform.
  object.SetActive(false);
  return object;
}

// Adds one glove's section to the panel and its arrow and trail to the room. The side is -1 for
// left and 1 for right and mirrors the arrow's place: 0.45 * -1 puts the left one at x -0.45.
void BuildGloveViews(const Panel& panel, Vorta::ControllerMotionTracker::Hand hand,
                     const std::string& title, glm::vec4 colour, float side) {
  const auto glove = FindGlove(hand);
  auto section = panel.Column(title);
  section.Label(title, TextRole::Headline).SetColor(colour);
  auto& speedSlider = section.Slider(Localised("DEBUG_SPEED", "Speed"), 0, 100, 0);
  const auto energyLabel = Localised("DEBUG_ENERGY", "Energy");
  auto row = section.Row(energyLabel);
  row.Label(energyLabel, TextRole::Body);
  auto& energyText = row.Label("", TextRole::Body);
  energyText.SetAlignment(engine::TextAnchor::MiddleRight);
  // The section is laid out before this test, so a hand without a glove still shows its title and
  // says why its values stay blank. Everything after it dereferences the tracker and recorder.
  if (!glove.tracker) {
    energyText.SetText(Localised("DEBUG_NO_GLOVE", "No glove"));
    return;
  }
  // One history feeds the speed, energy and direction views below. They keep its address, not a
  // copy, so the recorder has to outlive the panel's views.
  auto& history = glove.recorder->_positionHistory;
  auto& speed = panel.Add<ControllerSpeedView>();
  speed._locationHistory = &history;
  speed._slider = speedSlider;

  // The arrow and the path live in the tracking space, where the positions were taken.
  auto& space = glove.recorder->transform;
  auto& arrow = Arrow("EnergyArrow", space, {0.45f * side, 1.3f, 1.1f}, colour);
  auto& energy = panel.Add<EnergyView>();
  energy._pointList = &history;
  energy._arrowTransform = arrow.transform;
  energy._infoLabel = energyText;
  // This view and the energy view are given the same arrow, so a change to how either one drives
  // its transform affects the other.
  auto& turn = panel.Add<PointListView>();
  turn._pointList = &history;
  turn._arrowTransform = arrow.transform;

  auto& world = engine::World::Current();
  auto& trail = world.CreateObject("MoveTrackerPath", &space);
  auto& tracker = trail.AddComponent<DebugShowMoveTracker>();
  tracker._moveTracker = *glove.tracker;
  // Both templates are filled with the same forward punch, so the tracker compares against
  // identical shapes until one of these lines changes.
  PunchTemplate(tracker._motionTemplate1);
  PunchTemplate(tracker._motionTemplate2);
  auto& line = trail.AddComponent<engine::LineRenderer>();
  // The points are relative to the tracking space and the trail object has no offset in it, so
  // they must be read as local. As world positions they would come loose from the gloves once the
  // rig moves.
  line.useWorldSpace = false;
  line.widthMultiplier = 0.012f;
  // Runs from the glove's colour at zero alpha to the full colour, so one end of the trail fades
  // out.
  line.colorGradient = engine::Gradient::Between(glm::vec4(glm::vec3(colour), 0), colour);
  auto& view = trail.AddComponent<PointListView>();
  // Draws the queue held by the tracker component on this object, not the recorder's history that
  // the views above read.
  view._pointList = &tracker._pointQueue;
  view._lineRenderer = line;
}

// ----- the grid mesh

constexpr float kGridSide = 0.5f;

// Gives each cell of a columns by rows grid one pixel: (0, 0) and (1, 1) take the second colour,
// (1, 0) and (0, 1) the first. Nearest filtering without mipmaps keeps the borders sharp when so
// small a texture is stretched.
engine::Ref<engine::Texture> CheckerTexture(int columns, int rows) {
  auto texture = engine::World::Current().Own(std::make_unique<engine::Texture>(columns, rows));
  texture->filter = engine::TextureFilter::Nearest;
  texture->mipmaps = false;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      texture->SetPixel(x, y, (x + y) % 2 ? 0x3a3530ffu : 0xd9b48cffu);
    }
  }
  // Comes after the loops so that the texture is flagged once, with its pixels complete.
  texture->MarkChanged();
  return texture;
}

}  // namespace

const std::vector<std::string_view>& DebugScenes() {
  static const std::vector<std::string_view> names = {
      kDebugToolsScene, kDebugCameraScene, kDebugMotionScene, kDebugInputScene, kDebugTestsScene};
  return names;
}

// Splits at commas, trims spaces but not tabs, and skips empty pieces, keeping order and
// duplicates. "a, ,b " gives "a" and "b"; an empty value gives an empty list.
std::vector<std::string> DebugSceneList(std::string_view value) {
  std::vector<std::string> names;
  while (!value.empty()) {
    const auto comma = value.find(',');
    auto name = value.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (!name.empty()) names.emplace_back(name);
    // Without a comma, substr has already taken the whole rest, and this break keeps the npos
    // value out of the sum below, where adding 1 would wrap it to 0 and loop forever.
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return names;
}

// Returns the first unknown name, compared exactly and with case. An empty result means that all
// names are known, or that none were given; it cannot be mistaken for a name, because the list
// drops empty ones.
std::string UnknownDebugScene(std::string_view value) {
  const auto& known = DebugScenes();
  for (const auto& name : DebugSceneList(value)) {
    if (std::find(known.begin(), known.end(), name) == known.end()) return name;
  }
  return {};
}

void BuildDebugToolsScene(engine::Scene& /*scene*/) {
  auto& world = engine::World::Current();
  auto& capture = world.CreateObject("ScreenCapture", Rig());
  capture.AddComponent<engine::Camera>();
  capture.AddComponent<ScreenCapture>();
  BuildHighResolutionCapture();
  world.CreateObject("StatsTester").AddComponent<StatsTester>();
  BuildConsole();
  BuildBeatMarker();
}

void BuildDebugCameraScene(engine::Scene& /*scene*/) {
  auto& world = engine::World::Current();
  auto& object = world.CreateObject("SplineFollower", Rig());
  object.AddComponent<SplineInterpolator>();
  auto& follower = object.AddComponent<SplineFollower>();
  int index = 0;
  for (const auto& place : kPathNodes) {
    // Nodes are added in the order of the table, which is the order of the path from left to
    // right, and are named SplineNode0 to SplineNode4.
    follower.splineNodes.emplace_back(
        PathMarker("SplineNode" + std::to_string(index++), place, T().palette.accent));
  }
  follower.optionalCameraFocus = PathMarker("CameraFocus", kFocusPlace, T().palette.text);
}

void BuildDebugMotionScene(engine::Scene& /*scene*/) {
  auto panel =
      SidePanel("DebugMotion", Localised("DEBUG_MOTION_TITLE", "Glove motion"), kOverTheScore);
  const auto& colours = T().palette;
  BuildGloveViews(panel, Vorta::ControllerMotionTracker::Hand::Left,
                  Localised("DEBUG_GLOVE_LEFT", "Left glove"), colours.leftHand, -1);
  BuildGloveViews(panel, Vorta::ControllerMotionTracker::Hand::Right,
                  Localised("DEBUG_GLOVE_RIGHT", "Right glove"), colours.rightHand, 1);
}

void BuildDebugInputScene(engine::Scene& /*scene*/) {
  auto panel =
      SidePanel("DebugInput", Localised("DEBUG_INPUT_TITLE", "Controller buttons"), kLeftOfMenu);
  const auto buttons = panel.Column("Buttons");
  for (auto button :
       {Vorta::MappedButton::Trigger, Vorta::MappedButton::Grip, Vorta::MappedButton::Back}) {
    for (auto device : {Vorta::Device::LHand, Vorta::Device::RHand}) {
      // Three buttons on two hands make six rows. The caption starts blank because the test is
      // given the label to write to.
      auto& toggle = buttons.Toggle("", false);
      auto& test = toggle.gameObject.AddComponent<InputButtonTest>();
      test.controllerButton = button;
      test.controllerDevice = device;
      test.toggle = toggle;
      // The caption is not part of the toggle's own object, so it is searched for from the parent
      // row. If there is no row or no text in it, the test's label stays unset.
      if (auto* row = toggle.transform.Parent()) {
        if (auto* caption = row->gameObject.GetComponentInChildren<engine::Text>()) {
          test.label = *caption;
        }
      }
    }
  }
  panel.Label(Localised("DEBUG_NAMED_INPUTS", "Named inputs"), TextRole::Headline);
  auto& last =
      panel.Label(Localised("DEBUG_NAMED_INPUTS_HINT", "Press Enter or Escape"), TextRole::Body);
  auto& logger = panel.Add<InputXRMapTest>();
  logger.lastDown = last;
}

void BuildDebugTestsScene(engine::Scene& /*scene*/) {
  auto& world = engine::World::Current();
  auto panel =
      SidePanel("DebugTests", Localised("DEBUG_STORAGE_TITLE", "Storage test"), kRightOfMenu);
  auto& outcome = panel.Label("", TextRole::Body);
  auto& tests = panel.Add<Tests>();
  tests.outcome = outcome;
  // The test waits for the storage to say it is ready; where the game runs without a manager of
  // it (there is no platform save dialog here), the scene brings one.
  if (!world.FindObjectOfType<Vorta::Storage::CloudStoreManager>(true)) {
    world.CreateObject("CloudStoreManager").AddComponent<Vorta::Storage::CloudStoreManager>();
  }

  // The grid stands up on the menu's right, under the panel, facing the player.
  auto& grid = world.CreateObject("GridMeshTest", Rig());
  // Shares x, z and yaw with the storage panel, so both stand in one line, the grid at height 0.95
  // and the panel at 1.72.
  Place(grid, {1.14f, 0.95f, 2.0f}, 18);
  grid.transform.SetLocalScale(glm::vec3(kGridSide));
  auto& surface = world.CreateObject("Surface", &grid.transform);
  // Turning by -90 degrees about x stands a flat mesh upright: its z axis points up and its y side
  // faces back along -z, towards the player.
  surface.transform.SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
  // Measured in the parent's scaled units: -0.5 at a scale of 0.5 moves the surface 25 cm to the
  // left.
  surface.transform.SetLocalPosition({-0.5f, 0, 0});
  auto& renderer = surface.AddComponent<engine::MeshRenderer>();
  auto& material = OwnMaterial(engine::Shader::Lit, glm::vec4(1));
  // Added before the texture is made, because the checker takes its columns and rows from the
  // mesher's dimensions.
  auto& mesher = surface.AddComponent<GridMeshTest>();
  material.SetTexture("_MainTex", CheckerTexture(mesher.dimX, mesher.dimZ));
  renderer.material = material;
  mesher._meshRenderer = renderer;
}

}  // namespace Zentri::Robot
