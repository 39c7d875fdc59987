#pragma once
#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

// One finger. Locations are in GL points (origin bottom left, y up, window units); the *InView
// forms are in view coordinates (frame pixels, y down) as the platform delivered them.
class Touch : public Ref {
 public:
  static Touch* create(int id, Vec2 viewPoint, Vec2 glPoint);
  int getID() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previousLocation_; }
  Vec2 getStartLocation() const { return startLocation_; }
  Vec2 getDelta() const { return location_ - previousLocation_; }
  Vec2 getLocationInView() const { return locationInView_; }
  Vec2 getPreviousLocationInView() const { return previousLocationInView_; }
  Vec2 getStartLocationInView() const { return startLocationInView_; }
  // Moves the finger; the old location becomes the previous one.
  void moveTo(Vec2 viewPoint, Vec2 glPoint);

 private:
  Touch() = default;
  int id_ = 0;
  Vec2 location_, previousLocation_, startLocation_;
  Vec2 locationInView_, previousLocationInView_, startLocationInView_;
};

}  // namespace engine
