// Turns a direction into motion at the unit's speed. It tests no tiles: the path follower does.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace kv {

class UnitEntity;

class MoveControl {
 public:
  enum class Status { Stopped, MoveStart, Move, Arrived, Pause };

  explicit MoveControl(UnitEntity& unit) : unitEntity(unit) {}

  bool ignoreMove = false;  // The unit never moves or turns.
  Vec3 moveDirection{};

  // Keeps moving that way until told otherwise. Ignored while paused; zero stops.
  void Move(Vec3 direction);
  // As Move, but never goes farther than `offset`, however long the frame.
  void MoveBy(Vec3 offset);
  void Stop() { currStatus = Status::Arrived; }
  void Pause(bool on) { currStatus = on ? Status::Pause : Status::Stopped; }
  Status CurrentStatus() const { return currStatus; }
  void SetHeight(float value) { height = value; }
  float Height() const { return height; }
  void Reset() { currStatus = Status::Stopped; }

  void UpdateStep(float deltaTime);

  // Whether the unit overlaps living Blue or Red units of its collision class; `velocity` becomes
  // the push that would part them.
  bool CheckCollision(Vec3& velocity) const;

 private:
  void TakeStep(float deltaTime);

  UnitEntity& unitEntity;
  Status currStatus = Status::Stopped;
  float distanceLeft = kInfinity;
  float height = 0;
  // The last direction stepped along, and what it gave.
  std::optional<Vec3> turnFor;
  Vec3 heading{};
  Quat turn = kNoRotation;
};

}  // namespace kv
