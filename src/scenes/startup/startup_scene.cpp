#include "scenes/startup/startup_scene.h"

#include <string>
#include <tuple>

#include "core/constants/app_version_view.h"
#include "core/constants/constants.h"
#include "core/panels/menu_child_switch.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rhythm/visuals/move_cue_color_swatch.h"
#include "scenes/rig/camera_rig_template.h"
#include "scenes/startup/splash_logos.h"
#include "services/sound/sound_designs.h"
#include "services/sound/sound_effect_manager.h"
#include "services/sound/ui_sound_effect_manager.h"
#include "ui/menu/splash_controller.h"
#include "ui/settings/preload_language_switcher.h"
#include "vr/cameras/recenter_room.h"
#include "vr/platform/oculus_platform_manager.h"
#include "vr/platform/system_controller.h"
#include "vr/rig/kordo_camera_rig.h"
#include "vr/startup/camera_rig_link.h"
#include "vr/startup/load_menu.h"
#include "vr/startup/setup_manager_quest.h"

namespace Zentri {
namespace {

/// Eye height of the loading title, before the headset reports the player's own.
constexpr float kEyeHeight = 1.66f;

/// The player's rig, linked for start-up: its root to move, when it is ready, the laser on.
void BuildRig() {
  // The play space moves so that the player's recentred spot is its centre; the rig within it
  // is free to be parked while the scenes load.
  auto& playSpace = engine::CreateObject("PlaySpace");
  playSpace.AddComponent<Vorta::RecenterRoom>();
  auto& rig = BuildCameraRig(&playSpace.transform);
  engine::Ref<engine::Transform> root(rig.transform);
  Vorta::CameraRigLink::rig = [root] { return root.Get(); };
  Vorta::CameraRigLink::isInitialised = [] {
    auto* instance = *Vorta::KordoCameraRig::instance;
    return instance && instance->isInitialised();
  };
  Vorta::CameraRigLink::showLaser = [] {
    if (auto* instance = *Vorta::KordoCameraRig::instance) {
      instance->controllerState(Vorta::KordoCameraRig::ControllerState::showLaser);
    }
  };
}

/// The logo grows in from a little smaller, and at the end shrinks away.
std::shared_ptr<engine::AnimatorController> LogoAnimations() {
  constexpr float kIn = 0.6f;
  constexpr float kOut = 0.35f;
  auto& world = engine::World::Current();
  auto controller = std::make_shared<engine::AnimatorController>();
  auto in = std::make_unique<engine::AnimationClip>("SplashIn");
  const engine::AnimationCurve grow{{0, 0.85f, 0.5f, 0.5f}, {kIn, 1, 0, 0}};
  in->SetScale("", grow, grow, engine::AnimationCurve::Constant(0, kIn, 1));
  controller->AddState("SplashIn", world.Own(std::move(in)));
  auto out = std::make_unique<engine::AnimationClip>("SplashOut");
  const engine::AnimationCurve shrink{{0, 1, 0, 0}, {kOut, 0, -5, -5}};
  out->SetScale("", shrink, shrink, engine::AnimationCurve::Constant(0, kOut, 1));
  controller->AddState("SplashOut", world.Own(std::move(out)));
  return controller;
}

/// The loading screen's words in each language the game speaks. The string table is read only
/// later in the start-up, so they stand here written out.
struct LoadingWords {
  const char* language;  // ISO 639, as the system names it; empty for the default
  const char* waiting;
  const char* safety;
};
constexpr LoadingWords kLoadingWords[] = {
    {"", "Getting the gym ready…", "Clear a space around you, at arm's length."},
    {"fr", "Préparation de la salle…", "Dégagez l'espace autour de vous, à longueur de bras."},
    {"de", "Das Studio wird vorbereitet …", "Schaffe um dich herum eine Armlänge Platz."},
    {"es", "Preparando el gimnasio…",
     "Despeja el espacio a tu alrededor, a la distancia de un brazo."},
    {"ja", "ジムを準備しています…",
     "腕を伸ばしても当たらない"
     "ように、周りを空けてくだ"
     "さい。"},
};

/// Under the title, what the player waits for and how to stand, in the system's language.
void BuildLoadingWords(engine::Transform& screen) {
  auto& words = engine::CreateObject("LoadingWords", &screen);
  words.AddComponent<engine::RectTransform>().SetSizeDelta({1200, 160});
  words.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -340});
  auto& switcher = words.AddComponent<PreloadLanguageSwitcher>();
  for (const auto& [language, waiting, safety] : kLoadingWords) {
    const std::string code = language;
    auto& list = code == "fr"   ? switcher.frenchLanguage
                 : code == "de" ? switcher.germanLanguage
                 : code == "es" ? switcher.spanishLanguage
                 : code == "ja" ? switcher.japaneseLanguage
                                : switcher.defaultLanguage;
    for (const auto& [line, size, y, colour] : {std::tuple{waiting, 52.0f, 40.0f, 0xf4efe8u},
                                                std::tuple{safety, 40.0f, -30.0f, 0x9a918au}}) {
      auto& text = engine::CreateObject(code.empty() ? "Default" : code, &words.transform)
                       .AddComponent<engine::Text>();
      text.GetRectTransform().SetSizeDelta({1200, 90});
      text.GetRectTransform().SetAnchoredPosition({0, y});
      text.SetFontSize(size);
      text.SetAlignment(engine::TextAnchor::MiddleCenter);
      text.SetColor(engine::Hex(colour));
      text.SetText(line);
      list.emplace_back(text.gameObject);
    }
  }
}

/// The title the hidden player sees while the world loads: it stands on the set-up manager,
/// which takes it below the floor with the rig and hides it with itself at the end.
void BuildLoadingScreen(engine::Transform& setup) {
  auto& screen = engine::CreateObject("LoadingScreen", &setup);
  screen.AddComponent<engine::RectTransform>().SetSizeDelta({1200, 400});
  screen.AddComponent<engine::Canvas>().SetMetresPerUnit(0.001f);
  screen.transform.SetLocalPosition({0, kEyeHeight, 2});

  // The title and its rule are the logo the slide show brings in and takes out.
  auto& logo = engine::CreateObject("Logo", &screen.transform);
  logo.AddComponent<engine::RectTransform>().SetSizeDelta({1200, 400});
  logo.AddComponent<engine::Animator>().SetController(LogoAnimations());

  auto& titleObject = engine::CreateObject("Title", &logo.transform);
  auto& title = titleObject.AddComponent<engine::Text>();
  title.GetRectTransform().SetSizeDelta({1200, 400});
  title.GetRectTransform().SetAnchoredPosition({0, 30});
  title.EditSettings().font = engine::FontFamily::Display;
  title.SetFontSize(360);
  title.SetAlignment(engine::TextAnchor::MiddleCenter);
  title.SetColor(engine::Hex(0xf4efe8));

  auto& rule = engine::CreateObject("Rule", &logo.transform).AddComponent<engine::Image>();
  rule.GetRectTransform().SetSizeDelta({320, 8});
  rule.GetRectTransform().SetAnchoredPosition({0, -150});
  rule.SetColor(engine::Hex(0xe0913a));

  auto& version = engine::CreateObject("Version", &screen.transform).AddComponent<engine::Text>();
  version.GetRectTransform().SetSizeDelta({400, 60});
  version.GetRectTransform().SetAnchoredPosition({0, -200});
  version.SetFontSize(36);
  version.SetAlignment(engine::TextAnchor::MiddleCenter);
  version.SetColor(engine::Hex(0x9a918a));
  version.gameObject.AddComponent<AppVersionView>()._label = version;

  // Above the title, the marks of the house come up one after the other.
  BuildSplashLogos(screen.transform)
      .GetComponent<engine::RectTransform>()
      ->SetAnchoredPosition({0, 360});

  BuildLoadingWords(screen.transform);

  screen.AddComponent<Vorta::LoadMenu>().titleObj = title;
  auto& splash = screen.AddComponent<SplashController>();
  splash.anims.emplace_back(logo);
  splash.SwitchToDefault = std::string(MenuChildSwitch::kRootPanel);
}

}  // namespace

void BuildStartupScene(engine::Scene&) {
  auto& constants = engine::CreateObject("Constants");
  constants.AddComponent<Constants>();
  constants.AddComponent<Kordo::MoveCueColorSwatch>();
  // First, so that every later scene's sounds and ambience find their effects.
  engine::CreateObject("SoundEffects")
      .AddComponent<SoundEffects::SoundEffectManager>()
      .soundEffects = SoundEffects::BuildSoundEffectTable(engine::World::Current());
  engine::CreateObject("UISoundEffects").AddComponent<SoundEffects::UISoundEffectManager>();
  BuildRig();
  // The loader waits for the headset and the platform before it loads the main scene.
  engine::CreateObject("SystemController").AddComponent<Vorta::SystemController>();
  engine::CreateObject("PlatformManager").AddComponent<Platform::OculusPlatformManager>();
  auto& setup = engine::CreateObject("SetupManager");
  setup.AddComponent<Vorta::SetupManagerQuest>();
  BuildLoadingScreen(setup.transform);
}

}  // namespace Zentri
