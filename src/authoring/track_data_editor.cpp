/*
 * Fills a form from a track and writes it back once its numbers hold up. Set keeps a pointer to
 * the track, which must outlive its use here, and the callback for a finished save. OnSave parses
 * both numbers before it touches the track, then writes the fields and stores them, putting the
 * old values back if storing fails. After a stored save the callback runs and the form hides.
 */
#include "authoring/track_data_editor.h"

#include <tuple>

#include <fmt/format.h>

#include "authoring/song_editor_rules.h"
#include "content/tracks/track_definition.h"
#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/log/log.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri::WorkoutEditor {

using WorkoutDefinition::TrackGenre;

namespace {

// Gives the shortest text that reads back as the same float, so a number left untouched in the
// form is saved unchanged.
std::string Decimal(float value) {
  return fmt::format("{}", value);
}

bool IsOn(const engine::Ref<engine::Toggle>& toggle) {
  const auto* t = toggle.Get();
  return t && t->IsOn();
}

void SetOn(const engine::Ref<engine::Toggle>& toggle, bool on) {
  if (auto* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}

// A missing field reads as empty text, which ParseTempo and ParseDelay refuse.
std::string TextOf(const engine::Ref<engine::InputField>& field) {
  const auto* f = field.Get();
  return f ? f->GetText() : std::string();
}

}  // namespace

void TrackDataEditor::Awake() {
  instance = this;
}

void TrackDataEditor::OnDestroy() {
  // Another form may have taken the slot since Awake; it must stay registered.
  if (*instance == this) instance = nullptr;
}

void TrackDataEditor::Say(const std::string& key, const std::string& english) {
  auto* label = message.Get();
  if (!label) return;
  const auto* strings = *Localisation::LocalisationManager::instance;
  label->SetText(key.empty() ? std::string()
                 : strings   ? strings->GetLocalisedString(key, english)
                             : english);
}

void TrackDataEditor::Set(WorkoutDefinition::TrackDefinition& track, std::function<void()> onSave) {
  definition = &track;
  onSaveEvent = std::move(onSave);
  gameObject.SetActive(true);
  // Filled without notifying, so that change listeners do not take the opening of the form for an
  // edit.
  if (auto* f = trackName.Get()) f->SetTextWithoutNotify(track.tagLibTitle);
  if (auto* f = trackBPM.Get()) f->SetTextWithoutNotify(Decimal(track.bpm));
  if (auto* f = trackStartDelay.Get()) f->SetTextWithoutNotify(Decimal(track.firstBeatStartDelay));
  const auto mask = static_cast<std::int32_t>(track.genreMask);
  SetOn(togglePop, mask & static_cast<std::int32_t>(TrackGenre::Pop));
  SetOn(toggleRock, mask & static_cast<std::int32_t>(TrackGenre::Rock));
  SetOn(toggleElectronic, mask & static_cast<std::int32_t>(TrackGenre::Electronic));
  SetOn(toggleHipHop, mask & static_cast<std::int32_t>(TrackGenre::HipHop));
  Say("", "");
}

bool TrackDataEditor::OnSave() {
  if (!definition) return false;
  const auto bpm = ParseTempo(TextOf(trackBPM));
  if (!bpm) {
    Say("EDITOR_TEMPO_REFUSED", "The tempo must be a number of beats per minute above 0.");
    return false;
  }
  const auto delay = ParseDelay(TextOf(trackStartDelay));
  if (!delay) {
    Say("EDITOR_DELAY_REFUSED", "The first beat's delay must be a number of seconds.");
    return false;
  }
  auto& track = *definition;
  // The tuple holds copies, not references, so the old values outlast the writes below and can be
  // put back.
  const auto before =
      std::tuple(track.tagLibTitle, track.bpm, track.firstBeatStartDelay, track.genreMask);
  track.tagLibTitle = TextOf(trackName);
  track.bpm = *bpm;
  track.firstBeatStartDelay = *delay;
  // Built up from 0 rather than from the old mask, so a genre switched off loses its bit.
  std::int32_t mask = 0;
  if (IsOn(togglePop)) mask |= static_cast<std::int32_t>(TrackGenre::Pop);
  if (IsOn(toggleRock)) mask |= static_cast<std::int32_t>(TrackGenre::Rock);
  if (IsOn(toggleElectronic)) mask |= static_cast<std::int32_t>(TrackGenre::Electronic);
  if (IsOn(toggleHipHop)) mask |= static_cast<std::int32_t>(TrackGenre::HipHop);
  track.genreMask = static_cast<TrackGenre>(mask);
  if (!track.SaveTrackDefinition()) {
    // What is not on disk is not kept either: the track stays as the file has it.
    std::tie(track.tagLibTitle, track.bpm, track.firstBeatStartDelay, track.genreMask) = before;
    Say("EDITOR_TRACK_NOT_WRITTEN", "The track could not be written; nothing was changed.");
    return false;
  }
  Say("", "");
  // Runs while the form is still active and after the track has been stored, so the callback sees
  // the new values.
  if (onSaveEvent) onSaveEvent();
  gameObject.SetActive(false);
  return true;
}

// Nothing has to be undone, since the track is not written before OnSave.
void TrackDataEditor::OnCancel() {
  gameObject.SetActive(false);
}

}  // namespace Zentri::WorkoutEditor
