/*
 * Shows and hides the console by switching its canvas's object, whose active state is the only
 * record of whether it is open. `Update` polls the key and calls `Toggle`, which moves the
 * keyboard focus along with the canvas. `OnLineEnded` is driven by the input field instead and
 * readies the line for the next entry.
 */
#include "debug/tools/console_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/base_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "platform/log/log.h"

namespace Zentri::Robot {

bool ConsoleManager::IsOpen() const {
  const auto* canvas = consoleCanvas.Get();
  return canvas && canvas->gameObject.ActiveSelf();
}

void ConsoleManager::OnEnable() {
  if (auto* canvas = consoleCanvas.Get()) canvas->gameObject.SetActive(false);
}

void ConsoleManager::Start() {
  // Also here: a console wired after it was enabled starts hidden all the same.
  if (auto* canvas = consoleCanvas.Get()) canvas->gameObject.SetActive(false);
}

void ConsoleManager::Update() {
  const auto* keys = engine::BaseInput::State();
  // Reacts to the key's release, so holding it down does not make the console flicker.
  if (keys && keys->Released(platform::Key::Grave)) Toggle();
}

void ConsoleManager::Toggle() {
  auto* canvas = consoleCanvas.Get();
  if (!canvas) return;
  auto* field = inputField.Get();
  if (IsOpen()) {
    if (field) {
      field->DeactivateInputField();
      // Clears the selection only if the line still holds it; another control selected meanwhile
      // keeps it.
      if (engine::EventSystem::Current().CurrentSelectedGameObject() == &field->gameObject) {
        engine::EventSystem::Current().SetSelectedGameObject(nullptr);
      }
    }
    canvas->gameObject.SetActive(false);
    return;
  }
  canvas->gameObject.SetActive(true);
  if (field) {
    field->ActivateInputField();
    engine::EventSystem::Current().SetSelectedGameObject(&field->gameObject);
  }
}

void ConsoleManager::OnLineEnded() {
  const auto* keys = engine::BaseInput::State();
  if (!keys || !keys->Pressed(platform::Key::Enter)) return;
  ProcessInput();
  // A fresh line at once, as a console takes one command after another.
  if (auto* field = inputField.Get(); field && IsOpen()) {
    field->SetText("");
    field->ActivateInputField();
  }
}

void ConsoleManager::ProcessInput() {
  platform::Log::Info("key");
}

}  // namespace Zentri::Robot
