#pragma once
// The player of one line: made for the line on a copy of the manager's function template, it
// shows the line's skin, plays its voice, decides how long it lasts, times it out, takes the yes
// or no answer of a question, and when the line ends pushes its follow-ups as behaviours.
//
// Made: silent and untimed until Activation. Activated: counts scaled frame time. A question
// is answered at most once (SelectYes / SelectNo, or the default at its limit). Ended (`end`):
// the follow-ups have been pushed; the player still updates until its owner destroys it (the
// talking behaviour's end, or its own DestroySelf for a line said at once).
#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Borrak/Entity/BorrakSayEntity.h"
#include "engine/core/Component.h"

namespace Borrak::Entity::Handle {

class BorrakSayFunction : public engine::Component {
  ENGINE_ABSTRACT_CLASS("Borrak.Entity.Handle.BorrakSayFunction")
 public:
  // Seconds; -1 when made; -1 after Activation: until the voice stops.
  float sayDuration = -1;
  float sayCurrentTime = 0;                          // since Activation, in scaled time
  std::shared_ptr<BorrakSayEntity> borrakSayEntity;  // set by the manager right after it is made
  bool available = false;                            // set by Activation; nothing is updated before
  bool selected = false;                             // the question has been answered
  bool end = false;                                  // the line has ended
  std::vector<std::function<void()>> onUpdate;       // each update while available
  std::vector<std::function<void()>> onComplete;     // when the line ends

  // Whether the line may be drawn now (asked by the manager's random searches).
  virtual bool OnCondition() = 0;
  virtual void OnAwake() = 0;
  virtual void OnStart() = 0;
  virtual void OnActivation() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnComplete() = 0;
  virtual void OnYesComplete() = 0;
  virtual void OnNoComplete() = 0;
  virtual void Activation() = 0;
  // Ends the line: its time is up, or it is cut short. A question takes its default answer.
  virtual void TimeOut() = 0;
  virtual void SelectYes() = 0;
  virtual void SelectNo() = 0;

  // Destroys the player's object at the end of the frame.
  void DestroySelf();
};

}  // namespace Borrak::Entity::Handle
