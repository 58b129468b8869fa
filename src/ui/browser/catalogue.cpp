#include "ui/browser/catalogue.h"

#include "content/packages/dlc_manager.h"

namespace Zentri::Kordo::UI {

bool CatalogueLoaded() {
  const auto* packages = *DLC::DLCManager::instance;
  return packages && packages->workoutListLoaded;
}

std::vector<WorkoutDefinition::WorkoutPlaylist*> CatalogueClasses() {
  std::vector<WorkoutDefinition::WorkoutPlaylist*> classes;
  if (!CatalogueLoaded()) return classes;
  for (auto& workout : (*DLC::DLCManager::instance)->workoutList) classes.push_back(&workout);
  return classes;
}

}  // namespace Zentri::Kordo::UI
