/*
 * Decides which classes belong to a browser category, and supplies each category's analytics name
 * and label key. Membership rests on the class header alone: its duration for the bands, its squat
 * and jump flags for the two exclusions. ClassesInCategory applies that rule to a whole catalogue.
 * The functions keep no state, and each handles a value cast from an integer outside the
 * enumeration.
 */
#include "ui/browser/workout_categories.h"

namespace Zentri::Kordo::UI {

namespace {

/// The upper bounds of the duration bands, one minute above the ranges their labels name.
constexpr float kBeginnerEnd = 180;
constexpr float kVeryShortEnd = 660;
constexpr float kShortEnd = 960;
constexpr float kMediumEnd = 1860;
constexpr float kLongEnd = 2760;

// Open below and closed above, so that neighbouring bands sharing a bound never both take a class:
// 660 s is in the band ending at 660, and 661 s is in the next.
bool InBand(float seconds, float above, float upTo) {
  return seconds > above && seconds <= upTo;
}

}  // namespace

std::string_view CategoryName(WorkoutCategories category) {
  switch (category) {
    case WorkoutCategories::Beginner:
      return "Beginner";
    case WorkoutCategories::VeryShort:
      return "VeryShort";
    case WorkoutCategories::Short:
      return "Short";
    case WorkoutCategories::Medium:
      return "Medium";
    case WorkoutCategories::Long:
      return "Long";
    case WorkoutCategories::VeryLong:
      return "VeryLong";
    case WorkoutCategories::NoSquats:
      return "NoSquats";
    case WorkoutCategories::NoJumps:
      return "NoJumps";
    case WorkoutCategories::ALL:
      return "ALL";
    case WorkoutCategories::Survival:
      return "Survival";
  }
  // Reached only by a value outside the enumeration. With no default case above, compilers can
  // warn when a new category is left out.
  return {};
}

bool IsInCategory(WorkoutCategories category,
                  const WorkoutDefinition::WorkoutPlaylist::WorkoutInfo& info) {
  // Each band starts at the bound where the one before ends, so the bounds must stay in ascending
  // order to leave no gap or overlap. A duration of zero falls under Beginner.
  const float d = info.duration;
  switch (category) {
    case WorkoutCategories::Beginner:
      return d <= kBeginnerEnd;
    case WorkoutCategories::VeryShort:
      return InBand(d, kBeginnerEnd, kVeryShortEnd);
    case WorkoutCategories::Short:
      return InBand(d, kVeryShortEnd, kShortEnd);
    case WorkoutCategories::Medium:
      return InBand(d, kShortEnd, kMediumEnd);
    case WorkoutCategories::Long:
      return InBand(d, kMediumEnd, kLongEnd);
    case WorkoutCategories::VeryLong:
      return d > kLongEnd;
    // The two exclusions ignore duration, so a class can be in both of them and in a band as well.
    case WorkoutCategories::NoSquats:
      return !info.hasSquats;
    case WorkoutCategories::NoJumps:
      return !info.hasJumps;
    case WorkoutCategories::ALL:
    case WorkoutCategories::Survival:
      return true;
  }
  return false;
}

std::vector<WorkoutDefinition::WorkoutPlaylist*> ClassesInCategory(
    WorkoutCategories category, const std::vector<WorkoutDefinition::WorkoutPlaylist*>& catalogue) {
  std::vector<WorkoutDefinition::WorkoutPlaylist*> kept;
  for (auto* workout : catalogue) {
    // The null checks come first because IsInCategory takes the header by reference. The kept
    // pointers are the catalogue's own; nothing is copied.
    if (workout && workout->definition && IsInCategory(category, *workout->definition)) {
      kept.push_back(workout);
    }
  }
  return kept;
}

CategoryText CategoryLabelText(WorkoutCategories category) {
  switch (category) {
    case WorkoutCategories::Beginner:
      return {"CLASSES_BEGINNER_LABEL", "Beginner"};
    case WorkoutCategories::VeryShort:
      return {"CLASSES_UNDER10MINS_LABEL", "Very Short"};
    case WorkoutCategories::Short:
      return {"CLASSES_1015MINS_LABEL", "Short"};
    case WorkoutCategories::Medium:
      return {"CLASSES_1630MINS_LABEL", "Medium"};
    case WorkoutCategories::Long:
      return {"CLASSES_3145MINS_LABEL", "Long"};
    case WorkoutCategories::VeryLong:
      return {"CLASSES_OVER46MINS_LABEL", "Very Long"};
    case WorkoutCategories::NoSquats:
      return {"CLASSES_NOSQUATCLASSES_LABEL", "No Squats"};
    case WorkoutCategories::NoJumps:
      return {"CLASSES_NOJUMPCLASSES_LABEL", "No Jumps"};
    case WorkoutCategories::ALL:
      return {"CLASSES_ALLCLASSES_LABEL", "ALL"};
    case WorkoutCategories::Survival:
      return {"CLASSES_ALLCLASSES_LABEL", "ALL"};
  }
  // The empty key is what GetCatagoryLocalisedString tests for before it looks anything up.
  return {};
}

}  // namespace Zentri::Kordo::UI
