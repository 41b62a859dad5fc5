#pragma once
// One of the four shared bird-state objects (idle, preparation, launch, end).
namespace Prop::State {

class IBirdState {
 public:
  virtual ~IBirdState() = default;
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;
};

}  // namespace Prop::State
