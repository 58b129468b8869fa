// A set of tracked positions with running statistics (centre, spread per axis, overall motion,
// average speed) that one writer fills and several readers share; the queue form keeps only the
// newest points. The power meter reads the average speed, the punch test the glove's recent path.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"

class PointList {
 public:
  struct ComparisonResult {
    float _dirMatch = 0;
    glm::vec3 _dirMatchVector{0};
    float _energyMatch = 0;
    const PointList* _thisList = nullptr;
    const PointList* _thatList = nullptr;
    glm::vec3 _thisSpeed{0};
    glm::vec3 _thatSpeed{0};
  };

  PointList() = default;
  PointList(const PointList& other) : _positions(other._positions) { UpdateAvgAndEnergy(); }
  PointList& operator=(const PointList&) = delete;
  virtual ~PointList() = default;

  std::vector<glm::vec3> _positions;
  /// Raised after every change, once the statistics include it.
  engine::Event<> _changedEvent;
  glm::vec3 _average{0};
  /// Per axis the root of the summed squared deviations (not divided by the count).
  glm::vec3 _energyVector{0};
  /// Newest point minus oldest.
  glm::vec3 _totalVector{0};
  /// Path length divided by the number of points (not of steps).
  float _averageSpeed = 0;

  virtual std::string ToString() const;
  virtual void Add(glm::vec3 pos);
  void Clear();
  /// Keeps the newest `lastN` points.
  void Truncate(int lastN);
  void MoveToCenter();
  glm::vec3 GetAt(int index) const { return _positions.at(static_cast<std::size_t>(index)); }
  std::vector<glm::vec3> ToArray() const { return _positions; }
  int Count() const { return static_cast<int>(_positions.size()); }
  /// Unit direction of the newest step; zero with fewer than two distinct points.
  glm::vec3 NormalisedDirection() const;

  void InvokeChangedEvent();
  void UpdateAvgAndEnergy();
  static glm::vec3 CalcAverageFromList(const std::vector<glm::vec3>& list);
  static glm::vec3 CalcEnergyVectorFromList(const std::vector<glm::vec3>& list, glm::vec3 average);
  static float CalcAverageSpeedFromList(const std::vector<glm::vec3>& list);
  static glm::vec3 ZeroMeanMultiply(const PointList& list1, const PointList& list2);
  /// Compares the shapes of two paths; the longer one is cut to its newest points first. Meant
  /// for paths that move on every axis (a still axis divides by zero).
  ComparisonResult CompareCorrelationWith(const PointList& thatList) const;
};

/// Keeps at most `_size` points, dropping the oldest.
class PointQueue : public PointList {
 public:
  explicit PointQueue(int size = 30) : _size(size < 1 ? 1 : size) {}
  int _size;
  void Add(glm::vec3 pos) override;
};
