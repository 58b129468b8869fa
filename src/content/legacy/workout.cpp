/*
 * Moves a cursor through a workout. The base class keeps an index and a shared pointer to the
 * choreography at that index, which must change together; a survival moves a line number through
 * its script instead. Once _choreos is filled, Rewind has to come before StepChoreo, because a
 * step from the initial index 0 goes straight to the second choreography.
 */
#include "content/legacy/workout.h"

#include "content/legacy/survival_script.h"
#include "engine/core/game_object.h"
#include "platform/log/log.h"

namespace Zentri::Kordo {

bool Workout::IsOnLastChoreo() const {
  // An empty workout is never on its last choreography, since 0 + 1 does not equal 0.
  return _currentChoreoIndex + 1 == static_cast<int>(_choreos.size());
}

bool Workout::IsOnLastMove() const {
  return IsOnLastChoreo() && _currentChoreo && _currentChoreo->IsOnLastMove();
}

void Workout::StepChoreo() {
  // The cast comes before the subtraction: an empty list gives -1 and no step, where an unsigned
  // size would wrap round to a huge number.
  if (_currentChoreoIndex < static_cast<int>(_choreos.size()) - 1) {
    ++_currentChoreoIndex;
    _currentChoreo = _choreos[_currentChoreoIndex];
  }
}

void Workout::Rewind() {
  _currentChoreoIndex = 0;
  for (auto& choreography : _choreos) {
    if (choreography) choreography->Rewind();
  }
  _currentChoreo = _choreos.empty() ? nullptr : _choreos.front();
}

double Workout::GetTotalTime() const {
  double total = 0;
  for (const auto& choreography : _choreos) {
    if (choreography) total += choreography->ClipLength();
  }
  return total;
}

std::optional<MoveId> Workout::GetCurrentMove() const {
  return _currentChoreo ? _currentChoreo->GetCurrentMove() : std::nullopt;
}

void Survival::SetDefinition(SurvivalDefinition& definition) {
  survivalDefinition = definition;
  name = definition.gameObject.name;
  _workoutName = definition.workoutName;
  _workoutId = definition.workoutId;
  _leaderboardId = definition.leaderboardId;
  for (const auto& segment : definition.proceduralSegments) definition.ClipLength(segment);
  sequenceSteps = ScriptLines(definition.playSequence);
  _currentChoreo = std::make_shared<Choreography>();
  for (auto& source : audioSources) {
    if (auto* playing = source.Get()) playing->Stop();
  }
}

void Survival::StepChoreo() {
  _currentChoreoIndex = 0;
  const auto step = NextScriptStep(sequenceSteps, proceduralIndex);
  if (!step.error.empty()) {
    platform::Log::Error("Survival {}: {}", name, step.error);
  }
  proceduralIndex = step.line;
}

}  // namespace Zentri::Kordo
