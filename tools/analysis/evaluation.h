// How close tracked beats lie to the true ones: the F-measure of beats within a tolerance, as
// beat trackers are usually scored. The first seconds are left out of both lists, where a
// tracker is still settling and listeners disagree.
#pragma once

#include <vector>

namespace analysis {

struct Score {
  double precision = 0;
  double recall = 0;
  double fMeasure = 0;
};

/// Each true beat matches at most one tracked beat within `tolerance` seconds of it.
Score FMeasure(const std::vector<double>& truth, const std::vector<double>& tracked,
               double tolerance = 0.07, double skipSeconds = 5);

}  // namespace analysis
