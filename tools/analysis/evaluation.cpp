#include "evaluation.h"

#include <algorithm>
#include <cmath>

namespace analysis {

Score FMeasure(const std::vector<double>& truth, const std::vector<double>& tracked,
               double tolerance, double skipSeconds) {
  std::vector<double> a, b;
  for (double t : truth) {
    if (t >= skipSeconds) a.push_back(t);
  }
  for (double t : tracked) {
    if (t >= skipSeconds) b.push_back(t);
  }
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  Score score;
  if (a.empty() || b.empty()) return score;
  // Both lists are sorted and beats lie further apart than two tolerances, so walking them
  // together finds the largest matching.
  std::size_t i = 0, j = 0, hits = 0;
  while (i < a.size() && j < b.size()) {
    if (std::abs(a[i] - b[j]) <= tolerance) {
      ++hits;
      ++i;
      ++j;
    } else if (b[j] < a[i]) {
      ++j;
    } else {
      ++i;
    }
  }
  score.precision = double(hits) / double(b.size());
  score.recall = double(hits) / double(a.size());
  if (hits > 0) {
    score.fMeasure = 2 * score.precision * score.recall / (score.precision + score.recall);
  }
  return score;
}

}  // namespace analysis
