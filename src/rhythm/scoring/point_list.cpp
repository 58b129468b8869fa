/*
 * Holds positions and keeps their statistics in step with them. Add, Clear, Truncate and
 * MoveToCenter edit the points and then call InvokeChangedEvent, which recomputes before it
 * notifies, so listeners read current values. Code that edits _positions directly must make that
 * call itself. CompareCorrelationWith works on copies cut to equal length.
 */
#include "rhythm/scoring/point_list.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {
std::string Vec3Text(glm::vec3 v) {
  return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}
}  // namespace

std::string PointList::ToString() const {
  return "Main Dir:" + Vec3Text(_totalVector) + "\n Energy:" + Vec3Text(_energyVector);
}

void PointList::Add(glm::vec3 pos) {
  _positions.push_back(pos);
  InvokeChangedEvent();
}

void PointQueue::Add(glm::vec3 pos) {
  _positions.push_back(pos);
  const auto excess = static_cast<std::ptrdiff_t>(_positions.size()) - _size;
  // With _size 30, the 31st point pushes out the first. If _size was lowered in between, the next
  // Add drops several points at once, still with a single event.
  if (excess > 0) _positions.erase(_positions.begin(), _positions.begin() + excess);
  InvokeChangedEvent();
}

void PointList::Clear() {
  _positions.clear();
  InvokeChangedEvent();
}

void PointList::Truncate(int lastN) {
  // The clamp keeps the iterator arithmetic in range: a negative count empties the list and one
  // that is too large keeps everything.
  lastN = std::clamp(lastN, 0, Count());
  _positions.erase(_positions.begin(), _positions.end() - lastN);
  InvokeChangedEvent();
}

void PointList::MoveToCenter() {
  const glm::vec3 centre = _average;
  for (auto& p : _positions) p -= centre;
  InvokeChangedEvent();
}

glm::vec3 PointList::NormalisedDirection() const {
  if (_positions.size() < 2) return glm::vec3(0);
  const glm::vec3 step = _positions.back() - _positions[_positions.size() - 2];
  const float length = glm::length(step);
  return length > 0 ? step / length : glm::vec3(0);
}

void PointList::InvokeChangedEvent() {
  UpdateAvgAndEnergy();
  _changedEvent.Invoke();
}

void PointList::UpdateAvgAndEnergy() {
  if (_positions.empty()) {
    _average = _energyVector = _totalVector = glm::vec3(0);
    _averageSpeed = 0;
    return;
  }
  _average = CalcAverageFromList(_positions);
  // Needs the fresh _average from the line above, so the order matters.
  _energyVector = CalcEnergyVectorFromList(_positions, _average);
  _totalVector = _positions.size() > 1 ? _positions.back() - _positions.front() : glm::vec3(0);
  _averageSpeed = CalcAverageSpeedFromList(_positions);
}

glm::vec3 PointList::CalcAverageFromList(const std::vector<glm::vec3>& list) {
  glm::vec3 sum(0);
  for (auto p : list) sum += p;
  return list.empty() ? sum : sum / static_cast<float>(list.size());
}

glm::vec3 PointList::CalcEnergyVectorFromList(const std::vector<glm::vec3>& list,
                                              glm::vec3 average) {
  glm::vec3 sum(0);
  for (auto p : list) sum += (p - average) * (p - average);
  // Component by component: x values 1, 2 and 3 give the square root of 2, about 1.41.
  return glm::sqrt(sum);
}

float PointList::CalcAverageSpeedFromList(const std::vector<glm::vec3>& list) {
  if (list.empty()) return 0;
  float path = 0;
  for (std::size_t i = 1; i < list.size(); ++i) path += glm::length(list[i] - list[i - 1]);
  // Three points with steps of 0.1 and 0.2 give 0.3 / 3 = 0.1; a single point gives 0.
  return path / static_cast<float>(list.size());
}

glm::vec3 PointList::ZeroMeanMultiply(const PointList& list1, const PointList& list2) {
  glm::vec3 sum(0);
  const std::size_t n = std::min(list1._positions.size(), list2._positions.size());
  for (std::size_t i = 0; i < n; ++i) {
    sum += (list1._positions[i] - list1._average) * (list2._positions[i] - list2._average);
  }
  return sum;
}

PointList::ComparisonResult PointList::CompareCorrelationWith(const PointList& thatList) const {
  // The longer list is compared by its newest points; the lists passed in stay as they are.
  PointList thisCopy(*this);
  // The copy constructor takes only the points, so truncating a copy notifies none of the
  // original's listeners.
  PointList thatCopy(thatList);
  if (thisCopy.Count() > thatCopy.Count()) thisCopy.Truncate(thatCopy.Count());
  if (thatCopy.Count() > thisCopy.Count()) thatCopy.Truncate(thisCopy.Count());

  ComparisonResult result;
  // These point at the callers' lists, not the copies, and stay valid only as long as those lists
  // live.
  result._thisList = this;
  result._thatList = &thatList;
  const glm::vec3 zm = ZeroMeanMultiply(thisCopy, thatCopy);
  // The quotient is the correlation per axis, from -1 to 1; multiplying by this list's energy
  // weights each axis by how much it moved.
  result._dirMatchVector =
      zm / (thisCopy._energyVector * thatCopy._energyVector) * thisCopy._energyVector;
  result._thisSpeed = thisCopy._totalVector / static_cast<float>(std::max(1, thisCopy.Count()));
  result._thatSpeed = thatCopy._totalVector / static_cast<float>(std::max(1, thatCopy.Count()));
  const auto unit = [](glm::vec3 v) {
    const float l = glm::length(v);
    return l > 0 ? v / l : v;
  };
  // The cosine between the two spreads. Their components are never negative, so it runs from 0 to
  // about 1, and is 0 if either list has no spread.
  result._energyMatch = glm::dot(unit(thisCopy._energyVector), unit(thatCopy._energyVector));
  return result;
}
