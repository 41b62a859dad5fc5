#pragma once
// The character's bird. For its first 3 s of flight it is a plain bird (its state's work, the
// stop rule, its prop's updates); it takes no collision damage and passes no contact on. From
// 3.5 s of flight the character's object spins, faster as time goes on, and the character flies
// a scripted loop of widening swoops, says so, and is moved to (-9.6, -2.5); when that move ends
// this bird dies, so the flight is over and the level goes on. The character itself is never
// killed by it.
//
// The flight takes the character's body from any move: before each of its velocity steps (and
// its last move) a move that the behaviour queue is running is ended, as an Immediate push ends
// it, and every other tween driving the body is killed where it is. The character's rotation,
// gravity scale 0 and drag 0 stay as the flight leaves them. A bird that dies before the flight
// ends stops it where it is; the character keeps its last velocity until its next move.
#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody2D;
}

namespace Prop::Entity::Bird {

class BorrakBirdEntity : public DefaultBirdEntity {
  ENGINE_CLASS(BorrakBirdEntity, "Prop.Entity.Bird.BorrakBirdEntity")
 public:
  static constexpr float kStateTime = 3;       // the bird's own state runs this long
  static constexpr float kFlightStart = 3.5f;  // the spin and the scripted flight begin here
  static constexpr float kSpinFactor = 0.5f;   // degrees per frame, per second of flight
  static constexpr const char* kFlightLine = "我来个空中回旋";
  static constexpr float kFlightLineSeconds = 1;
  static constexpr float kStepSeconds = 0.5f;
  static constexpr int kSwoops = 9;
  static constexpr float kEndMoveSeconds = 1;
  static constexpr engine::Vector2 kEndPoint{-9.6f, -2.5f};

  float _currentTime = 0;  // seconds of flight counted here
  bool _flag = false;      // the scripted flight has started

 protected:
  void OnStart() override {}
  void OnUpdate() override;
  void OnMyCollisionEnter(const engine::Collision2D&) override {}

 private:
  engine::Routine Test1();
  // The character's body, freed from any move and set to `velocity`; null without a character.
  static engine::Rigidbody2D* FlyCharacter(engine::Vector2 velocity);
  static void EndRoamingMove();
};

}  // namespace Prop::Entity::Bird
