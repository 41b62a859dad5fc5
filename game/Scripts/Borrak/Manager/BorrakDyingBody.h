#pragma once
// What the manager asks of the character's body: whether it is dying. The body component
// implements it; a character without such a body is never dying.
namespace Borrak::Manager {

class BorrakDyingBody {
 public:
  virtual ~BorrakDyingBody() = default;
  virtual bool IsDying() const = 0;
};

}  // namespace Borrak::Manager
