#pragma once
// What the questions 100 and 200 do on a yes: one of two actions, each with equal chance, is
// taken by id and pushed Immediate. Nothing when the action is used up.
namespace Borrak::Entity::Say::Select {

// `second` when the draw of 0 or 1 gives 1, else `first`.
void PushRandomAction(int first, int second);

}  // namespace Borrak::Entity::Say::Select
