// The one question popup of the menus: a heading with up to two options that waits for a choice,
// or, without options, a message that closes by itself. Each scene brings its own popup view; the
// manager outlives them and shows the newest.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace Zentri::Kordo {

class YesNoDialoguePopup;

/// The handlers of one option. Every close drops them all; a popup that replaces an open one
/// also drops those the open one was shown with, so an answer never runs another question's code.
class PopupHandlers {
 public:
  engine::ListenerId Add(std::function<void()> handler);
  void Remove(engine::ListenerId id);
  void Invoke() { event_.Invoke(); }
  bool Empty() const { return event_.Empty(); }

 private:
  friend class DialoguePopupManager;
  void Clear();
  /// The handlers subscribed so far belong to the popup being shown now.
  void MarkShown() { shownWith_ = ids_; }
  void DropShown();

  engine::Event<> event_;
  std::vector<engine::ListenerId> ids_;
  std::vector<engine::ListenerId> shownWith_;
};

using OnOption1ButtonClicked = PopupHandlers;
using OnOption2ButtonClicked = PopupHandlers;

class DialoguePopupManager : public engine::Component {
 public:
  static inline engine::Static<DialoguePopupManager*> instance;

  OnOption1ButtonClicked onOption1ButtonClicked;
  OnOption2ButtonClicked onOption2ButtonClicked;
  std::string headingStore;
  std::string option1Store;
  std::string option2Store;
  bool timerMode = false;
  float age = 0;
  float lifespan = 0;
  bool finished = true;
  bool activate = false;
  engine::Ref<YesNoDialoguePopup> currentpopup;

  /// Asks for a popup, shown on the next frame. With both options empty it is a message that
  /// closes once more than `duration` seconds have passed; a question waits for its answer.
  void Activate(std::string headerText, std::string option1, std::string option2, float duration);

  bool IsReady() const;
  void SetCurrentPopup(YesNoDialoguePopup* popup);
  /// The popup view on the active object named "YesNoDialogue", if any.
  YesNoDialoguePopup* GetCurrentPopup() const;

  /// What the view's buttons call: the option's handlers run, then the popup closes.
  void ChooseOption1();
  void ChooseOption2();
  /// Hides the popup and drops every handler of both options.
  void Close();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

/// The panel that shows the popup: its heading and the two option labels, each on its button.
class YesNoDialoguePopup : public engine::Component {
 public:
  engine::Ref<engine::Text> headingText;
  engine::Ref<engine::Text> option1Text;
  engine::Ref<engine::Text> option2Text;
  engine::Ref<engine::Canvas> canvas;

  /// Sets the labels, shows each option button only when its text is not empty, shows the panel.
  void Activate(const std::string& heading, const std::string& option1, const std::string& option2);
  void Hide();
  void Option1Clicked();
  void Option2Clicked();

  void OnEnable() override;
  void Start() override;
};

}  // namespace Zentri::Kordo

/// Placed at the root of a scene's menus: makes the popup panel below it, named
/// "Panel_YesNoDialogue", the one the manager shows.
class FindDialogue : public engine::Component {
 public:
  void Start() override;
};
