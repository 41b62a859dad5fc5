/*
 * Holds the game objects and takes their components through a frame: activation, Start, the update
 * phases, coroutines, delayed calls, then destruction and scene changes. Flags on each component
 * keep Awake and Start from repeating and pair OnEnable with OnDisable. Destroying happens in
 * stages: QueueDestroy marks and queues, EndOfFrame runs the callbacks, and Compact drops the raw
 * pointers from the lists before it lets the objects go. Callbacks may add, disable or destroy
 * things at almost any point, so loops here index afresh, recheck flags or work on a copy.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

World& World::Get() {
  static World w;
  return w;
}

void Guarded(const Object* who, const char* callback, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(who ? who->ClassName() : "?") + "." + callback + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(who ? who->ClassName() : "?") + "." + callback + ": unknown exception");
  }
}

namespace {
// Takes the lambda as it is, without wrapping it in a std::function as Guarded does. The component
// must not be null, as its class name goes into the log.
template <class F>
inline void Call(Component* c, const char* name, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(c->ClassName()) + "." + name + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(c->ClassName()) + "." + name + ": unknown exception");
  }
}
}  // namespace

void Destroy(Object* obj, float delay) {
  if (!obj) return;
  World::Get().QueueDestroy(obj, delay);
}

void DontDestroyOnLoad(GameObject* go) {
  if (go) World::Get().MarkPersistent(go);
}

// ---------------------------------------------------------------- objects and lifecycle

void World::Adopt(const std::shared_ptr<GameObject>& go) {
  if (!go || go->inWorld_) return;
  go->inWorld_ = true;
  go->isTemplate_ = false;
  objects_.push_back(go);
  // All components are listed before the first Awake runs, so a callback already finds the
  // object's combined callback mask complete. The Transform is left out of the lists.
  for (auto& c : go->components_)
    if (c.get() != go->transform_) List(c.get());
  if (go->activeInHierarchy_ && !creationHeld()) ActivateSubtree({go.get()});
}

// QueueDestroy marks only the object it was given, so a child learns that it is going from its
// ancestors.
bool World::Leaving(const GameObject& go) {
  for (const GameObject* g = &go; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
    if (g->destroyed_ || g->pendingDestroy_) return true;
  return false;
}

bool World::Leaving(const Component& c) {
  return c.destroyed_ || c.pendingDestroy_ || (c.gameObject_ && Leaving(*c.gameObject_));
}

// Awake and OnEnable may add components, which can move the array: hence the index and the size
// read again on each turn. A component added that way has been woken by ComponentAdded, and its
// flags stop a second round here.
void World::ActivateSubtree(const std::vector<GameObject*>& objects) {
  if (creationHeld()) return;
  for (GameObject* go : objects) {
    // A callback earlier in this walk may have switched this object off again, or destroyed it.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      if (!go->activeInHierarchy_) break;
      Component* c = go->components_[i].get();
      if (c == go->transform_ || c->destroyed_) continue;
      if (!c->awakened_) {
        c->awakened_ = true;
        Call(c, "Awake", [c] { c->Awake(); });
      }
      // Checked again because Awake may have switched the object or the component off. The flag is
      // set before the call, so a nested enable change doesn't run OnEnable twice.
      if (go->activeInHierarchy_ && c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        Call(c, "OnEnable", [c] { c->OnEnable(); });
        if (!c->started_ && !c->startQueued_) {
          c->startQueued_ = true;
          pendingStart_.push_back(c);
        }
      }
    }
  }
}

// Goes by enableCalled_ rather than enabled_, so OnDisable reaches exactly those that had their
// OnEnable. Entries in the start queue stay there; RunStartPhase sorts them out.
void World::DeactivateSubtree(const std::vector<GameObject*>& objects) {
  for (GameObject* go : objects) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        Call(c, "OnDisable", [c] { c->OnDisable(); });
      }
    }
  }
}

namespace {
int gContactListeners = 0;
}  // namespace

bool World::AnyContactListener() { return gContactListeners > 0; }
void World::ContactListenerFreed() { --gContactListeners; }

void World::List(Component* c) {
  unsigned calls = c->callbacks_ = c->OverriddenCallbacks();
  c->gameObject_->componentCallbacks_ |= calls;
  // countedListener_ lets a component add to the count once, however often it is listed; otherwise
  // the count would never return to zero.
  if ((calls & kCallsContacts) && !c->countedListener_) {
    c->countedListener_ = true;
    ++gContactListeners;
  }
  if (calls & kCallsFixedUpdate) phases_[kFixedList].push_back(c);
  if (calls & kCallsUpdate) phases_[kUpdateList].push_back(c);
  if (calls & kCallsLateUpdate) phases_[kLateList].push_back(c);
}

// Listing comes first, even on an inactive object: its Awake then waits for ActivateSubtree, which
// doesn't list anything itself.
void World::ComponentAdded(Component* c) {
  List(c);
  GameObject* go = c->gameObject_;
  if (creationHeld() || !go->activeInHierarchy_) return;
  c->awakened_ = true;
  Call(c, "Awake", [c] { c->Awake(); });
  if (go->activeInHierarchy_ && c->enabled_ && !c->enableCalled_ && !c->destroyed_) {
    c->enableCalled_ = true;
    Call(c, "OnEnable", [c] { c->OnEnable(); });
    if (!c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      pendingStart_.push_back(c);
    }
  }
}

void World::ComponentEnabledChanged(Component* c) {
  GameObject* go = c->gameObject_;
  // Before Awake there is nothing to do: activation reads enabled_ itself when its turn comes.
  if (!go->activeInHierarchy_ || !c->awakened_) return;
  if (c->enabled_ && !c->enableCalled_) {
    c->enableCalled_ = true;
    Call(c, "OnEnable", [c] { c->OnEnable(); });
    if (!c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      pendingStart_.push_back(c);
    }
  } else if (!c->enabled_ && c->enableCalled_) {
    c->enableCalled_ = false;
    Call(c, "OnDisable", [c] { c->OnDisable(); });
  }
}

// ---------------------------------------------------------------- frame phases

void World::RunStartPhase() {
  // First in, first out; whatever the starts create is started in this same phase.
  while (!pendingStart_.empty()) {
    Component* c = pendingStart_.front();
    pendingStart_.pop_front();
    // Cleared before the checks below, so a component skipped for being switched off can be queued
    // again by its next OnEnable.
    c->startQueued_ = false;
    // One already on its way out never starts: it would register with managers that would then
    // hold it past its end of frame.
    if (c->started_ || Leaving(*c) || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
    // Set before the call: a Start that throws, or that toggles its own component, is not run a
    // second time.
    c->started_ = true;
    Call(c, "Start", [c] { c->Start(); });
  }
}

namespace {
// One per-frame callback on every started, enabled component of an active object whose class
// overrides it, in creation order. Components added meanwhile wait for the next frame (they have
// not started yet anyway).
template <class F>
void EachRunning(const std::vector<Component*>& comps, const char* name, F call) {
  // The list may grow during the walk (its elements are read afresh each time). The guard is
  // around the whole walk rather than each call: a throw logs and the walk resumes after it.
  const size_t n = comps.size();
  // Two stages: the component eight ahead is fetched first, and four turns later, when it should
  // have arrived, its object pointer can be read cheaply to fetch the object.
  constexpr size_t kAhead = 8;
  size_t i = 0;
  while (i < n) {
    try {
      for (; i < n; ++i) {
        // The object's active flag lies elsewhere in memory: fetch it a few components ahead.
        if (i + kAhead < n) __builtin_prefetch(comps[i + kAhead]);
        if (i + kAhead / 2 < n) __builtin_prefetch(comps[i + kAhead / 2]->gameObject());
        Component* c = comps[i];
        if (c->started() && c->enabled() && !c->destroyed() && c->gameObject()->activeInHierarchy()) call(c);
      }
    } catch (const std::exception& e) {
      Log::Error(std::string(comps[i]->ClassName()) + "." + name + ": " + e.what());
      // The throw left i on the failing component. Stepping past it lets the walk go on: with a
      // throw at 2 of 5, the next call goes to 3.
      ++i;
    } catch (...) {
      Log::Error(std::string(comps[i]->ClassName()) + "." + name + ": unknown exception");
      ++i;
    }
  }
}
}  // namespace

void World::RunFixedUpdate() {
  EachRunning(phases_[kFixedList], "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdate() {
  EachRunning(phases_[kUpdateList], "Update", [](Component* c) { c->Update(); });
}
void World::RunLateUpdate() {
  EachRunning(phases_[kLateList], "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

// ---------------------------------------------------------------- sequences

RoutineId World::StartRoutine(Component* owner, Routine r) {
  auto task = std::make_unique<Task>();
  task->id = nextRoutineId_++;
  task->owner = owner;
  // The raw pointer serves for comparison, while the reference tells whether the owner still
  // exists; ownerRaw may be followed only after owner has been checked.
  task->ownerRaw = owner;
  task->stack.push_back(r.Release());
  // The task lives on the heap, so this pointer holds even if the first step starts more routines
  // and tasks_ is reallocated.
  Task* t = task.get();
  tasks_.push_back(std::move(task));
  // The first step runs at once, up to the first wait. A routine that ends within it gives 0, as
  // there is nothing left to stop.
  if (!StepTask(*t)) return 0;
  return t->id;
}

// Runs the innermost sequence until the task waits (true) or ends (false). If A waits for B the
// stack is [A, B]; when B ends it is popped and A goes on within the same call.
bool World::StepTask(Task& t) {
  while (!t.stack.empty() && !t.finished) {
    Routine::Handle h = t.stack.back();
    // A step may start another routine, which is stepped inside this one, so the running tasks
    // form a stack.
    running_.push_back(&t);
    h.resume();
    running_.pop_back();
    if (t.finished) break;  // stopped from inside its own step
    if (h.done()) {
      // The promise lives in the coroutine's frame, so the error must be copied out before destroy
      // frees it.
      std::exception_ptr err = h.promise().error;
      h.destroy();
      t.stack.pop_back();
      if (err) {
        try {
          std::rethrow_exception(err);
        } catch (const std::exception& e) {
          Log::Error(std::string(t.ownerRaw && t.owner ? t.ownerRaw->ClassName() : "Component") +
                     ".Coroutine: " + e.what());
        } catch (...) {
          Log::Error(std::string(t.ownerRaw && t.owner ? t.ownerRaw->ClassName() : "Component") +
                     ".Coroutine: unknown exception");
        }
        // An error ends the whole task: the sequences waiting further out are not resumed but
        // destroyed below.
        t.finished = true;
      }
      continue;  // resume the sequence that waited for this one
    }
    auto& p = h.promise();
    if (p.wait == WaitKind::Nested) {
      Routine::Handle child = p.nested;
      // The handle moves to the stack, which now has to destroy it; clearing it here leaves a
      // single owner.
      p.nested = {};
      if (child) t.stack.push_back(child);
      continue;  // the nested sequence runs at once up to its first wait
    }
    t.suspendedFrame = Time::frameCount();
    // Turns a duration into a point in time: a wait of 2 begun at 10 is due at 12. Scaled waits
    // stand still at time scale 0, real ones don't.
    if (p.wait == WaitKind::ScaledSeconds) t.until = Time::timeAsDouble() + p.until;
    else if (p.wait == WaitKind::RealSeconds) t.until = Time::unscaledTimeAsDouble() + p.until;
    return true;
  }
  if (t.stack.empty()) t.finished = true;
  if (t.finished) {
    // Innermost first, so no sequence goes before the one it is waiting for.
    for (auto it = t.stack.rbegin(); it != t.stack.rend(); ++it) it->destroy();
    t.stack.clear();
  }
  return false;
}

bool World::Ready(const Task& t) const {
  // At least one frame passes before a task goes on, even after a wait of 0 seconds.
  if (Time::frameCount() <= t.suspendedFrame) return false;
  const auto& p = t.stack.back().promise();
  switch (p.wait) {
    case WaitKind::ScaledSeconds:
      return Time::timeAsDouble() >= t.until;
    case WaitKind::RealSeconds:
      return Time::unscaledTimeAsDouble() >= t.until;
    case WaitKind::Until: {
      // A condition that throws leaves this false, so the error is logged and the condition is
      // asked again next frame. An empty condition counts as met.
      bool ok = false;
      Guarded(t.ownerRaw, "Coroutine", [&] { ok = !p.condition || p.condition(); });
      return ok;
    }
    default:
      return true;
  }
}

void World::RunSequences() {
  // Routines started during the pass are left for the next one; they have already had their first
  // step in StartRoutine.
  size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    Task& t = *tasks_[i];
    if (t.finished) continue;
    if (!t.owner) {  // its object is gone
      t.finished = true;
      for (auto it = t.stack.rbegin(); it != t.stack.rend(); ++it) it->destroy();
      t.stack.clear();
      continue;
    }
    if (t.stack.empty()) {
      t.finished = true;
      continue;
    }
    if (Ready(t)) StepTask(t);
  }
  // A task still being stepped is kept even when finished, because StepTask goes on using it after
  // the step returns.
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                              [this](const std::unique_ptr<Task>& t) {
                                return t->finished &&
                                       std::find(running_.begin(), running_.end(), t.get()) == running_.end();
                              }),
               tasks_.end());

  // Delayed calls that are due, in the order they fall due (then the order they were made).
  double now = Time::timeAsDouble();
  // Due calls are moved out before any of them runs, since a called method may add or cancel
  // invokes and so change the list under the loop.
  std::vector<PendingInvoke> due;
  for (auto it = invokes_.begin(); it != invokes_.end();) {
    if (it->at <= now) {
      due.push_back(std::move(*it));
      it = invokes_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  });
  for (auto& inv : due) {
    Component* c = inv.owner.get();
    if (!c) continue;
    // Queued again before the call, so that the method can cancel its own repetition.
    if (inv.repeat > 0) {
      PendingInvoke again = inv;
      // Counted from the due time, not from now, so late frames add no drift: due at 1.0 with
      // repeat 0.5 and run at 1.02, the next is at 1.5. One call is made per pass, however many
      // repeats have been missed.
      again.at = inv.at + inv.repeat;
      again.order = invokeOrder_++;
      invokes_.push_back(std::move(again));
    }
    Call(c, inv.method.c_str(), [&] { c->CallMethod(inv.method); });
  }
}

void World::StopRoutine(RoutineId id) {
  for (auto& t : tasks_) {
    if (t->id != id || t->finished) continue;
    t->finished = true;
    // A coroutine must not be destroyed while it executes. A running one is only marked, and
    // StepTask destroys its frames once control is back there.
    bool isRunning = std::find(running_.begin(), running_.end(), t.get()) != running_.end();
    if (!isRunning) {
      for (auto it = t->stack.rbegin(); it != t->stack.rend(); ++it) it->destroy();
      t->stack.clear();
    }
  }
}

void World::StopRoutines(const Component* owner) {
  for (auto& t : tasks_)
    if (t->ownerRaw == owner && !t->finished) StopRoutine(t->id);
}

// A negative delay counts as 0. The running order number settles ties between calls due at the
// same time.
void World::AddInvoke(Component* owner, const std::string& method, double delay, double repeat) {
  invokes_.push_back(
      {Ref<Component>(owner), owner, method, Time::timeAsDouble() + std::max(0.0, delay), repeat, invokeOrder_++});
}

// A null method cancels every call of this owner.
void World::CancelInvokes(const Component* owner, const std::string* method) {
  invokes_.erase(
      std::remove_if(invokes_.begin(), invokes_.end(),
                     [&](const PendingInvoke& p) { return p.ownerRaw == owner && (!method || p.method == *method); }),
      invokes_.end());
}

bool World::HasInvoke(const Component* owner, const std::string* method) const {
  for (auto& p : invokes_)
    if (p.ownerRaw == owner && p.owner && (!method || p.method == *method)) return true;
  return false;
}

// ---------------------------------------------------------------- destruction

void World::QueueDestroy(Object* obj, double delay) {
  auto* go = dynamic_cast<GameObject*>(obj);
  auto* comp = dynamic_cast<Component*>(obj);
  if (!go && !comp) {
    Log::Error(std::string("Destroy: ") + obj->ClassName() + " is not a game object or a component");
    return;
  }
  if (go && go->isTemplate_) {
    Log::Error("Destroy: the template " + go->name + " can't be destroyed (destroy its instances)");
    return;
  }
  // Code throughout uses an object's transform_ without checking it, so it has to live as long as
  // its object.
  if (comp && comp == (comp->gameObject_ ? comp->gameObject_->transform_ : nullptr)) {
    Log::Error("Destroy: a Transform can't be destroyed on its own (destroy the object)");
    return;
  }
  if (obj->destroyed_) return;
  if (delay > 0) {
    // Not marked as pending yet, so until the time comes Leaving still answers false. The weak
    // pointer later tells whether the raw one may be used.
    timedDestroys_.push_back({obj->weak_from_this(), obj, Time::timeAsDouble() + delay});
    return;
  }
  bool& pending = go ? go->pendingDestroy_ : comp->pendingDestroy_;
  // One entry per object in the queue, however often Destroy is called.
  if (pending) return;
  pending = true;
  destroyQueue_.push_back(obj);
}

void World::MarkPersistent(GameObject* go) {
  // The mark goes on the root because LoadSceneNow looks only at roots; the whole tree then
  // survives.
  Transform* t = go->transform_;
  while (t->parent()) t = t->parent();
  t->gameObject()->persistent_ = true;
}

void World::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    Call(c, "OnDisable", [c] { c->OnDisable(); });
  }
  // OnDestroy is owed only to those that had Awake. Routines and invokes are cleared after the
  // callbacks, which removes what these may have started.
  if (c->awakened_) Call(c, "OnDestroy", [c] { c->OnDestroy(); });
  StopRoutines(c);
  CancelInvokes(c, nullptr);
  c->destroyed_ = true;
  needsCompact_ = true;
}

void World::DestroyObjectTree(GameObject* root) {
  if (root->destroyed_) return;
  // The tree is collected before any callback runs, as callbacks may change the hierarchy.
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    if (go->destroyed_) continue;
    tree.push_back(go);
    auto& kids = go->transform_->children();
    // Pushed in reverse because the stack gives back the last one first: children a, b are pushed
    // as b, a and visited as a, b.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  // Each stage covers the whole tree before the next begins, so an OnDestroy never runs ahead of a
  // pending OnDisable, and nothing is marked by this function until its callbacks are through.
  for (GameObject* go : tree) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        Call(c, "OnDisable", [c] { c->OnDisable(); });
      }
    }
  }
  for (GameObject* go : tree) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->awakened_ && !c->destroyed_) Call(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  }
  for (GameObject* go : tree) {
    for (auto& c : go->components_) {
      StopRoutines(c.get());
      CancelInvokes(c.get(), nullptr);
      c->destroyed_ = true;
    }
    go->destroyed_ = true;
  }
  // Only the link to the outside is cut; links within the tree remain until Compact.
  root->transform_->DetachFromParent();
  needsCompact_ = true;
}

void World::DestroyImmediate(Object* obj) {
  if (auto* go = dynamic_cast<GameObject*>(obj)) DestroyObjectTree(go);
  else if (auto* c = dynamic_cast<Component*>(obj)) DestroyComponentNow(c);
}

void World::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  for (auto& list : phases_)
    list.erase(std::remove_if(list.begin(), list.end(), [](Component* c) { return c->destroyed_; }), list.end());
  // The raw pointers have to leave the phase lists and this queue before the components behind
  // them are released below.
  pendingStart_.erase(
      std::remove_if(pendingStart_.begin(), pendingStart_.end(), [](Component* c) { return c->destroyed_; }),
      pendingStart_.end());
  // Keep the objects alive until every list has dropped them, then let them go together.
  std::vector<std::shared_ptr<GameObject>> dying;
  for (auto& go : objects_) {
    if (go->destroyed_) {
      dying.push_back(go);
      continue;
    }
    auto& comps = go->components_;
    comps.erase(
        std::remove_if(comps.begin(), comps.end(), [](const std::shared_ptr<Component>& c) { return c->destroyed_; }),
        comps.end());
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::shared_ptr<GameObject>& go) { return go->destroyed_; }),
                 objects_.end());
  for (auto& go : dying) {
    // Cut the links among dying objects so none reads a freed parent.
    for (Transform* child : go->transform_->children_) child->parent_ = nullptr;
    go->transform_->children_.clear();
  }
  dying.clear();
}

void World::EndOfFrame() {
  double now = Time::timeAsDouble();
  for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
    if (it->at <= now) {
      // expired() must come first: the raw pointer may be read only while the object exists.
      if (!it->target.expired() && !it->raw->destroyed_) QueueDestroy(it->raw, 0);
      it = timedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  // OnDestroy may destroy more: keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    // Taken out as a batch, since callbacks append to destroyQueue_ while it is being worked
    // through.
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (Object* o : batch) DestroyImmediate(o);
  }
  Compact();
  if (scenePending_) {
    scenePending_ = false;
    LoadSceneNow(pendingScene_);
  }
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(const std::string& name) {
  // Only noted here: the swap waits for EndOfFrame, so the caller's scene isn't torn down in the
  // middle of a callback. A later request in the same frame replaces this one.
  pendingScene_ = name;
  scenePending_ = true;
}

void World::RegisterSceneBuilder(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

bool World::LoadSceneNow(const std::string& name) {
  // Both sources are looked up before anything is destroyed, so an unknown name leaves the current
  // scene standing. A registered builder takes precedence over a file.
  auto it = builders_.find(name);
  bool hasFile = sceneFileLoader && sceneFileExists && sceneFileExists(name);
  if (it == builders_.end() && !hasFile) {
    Log::Error("Scene '" + name + "' couldn't be loaded: it is neither a built-in scene nor a file Scenes/" + name +
               ".json");
    return false;
  }
  // Collected first because destroying runs callbacks, which may add to objects_ during the walk.
  std::vector<GameObject*> roots;
  for (auto& go : objects_)
    if (!go->destroyed_ && !go->transform_->parent() && !go->persistent_) roots.push_back(go.get());
  for (GameObject* r : roots) DestroyObjectTree(r);
  // Callbacks of the old scene may have queued more. The queue is emptied before Compact so that
  // it holds no pointers to freed objects.
  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (Object* o : batch) DestroyImmediate(o);
  }
  Compact();
  sceneName_ = name;
  bool ok = true;
  if (it != builders_.end()) {
    Guarded(nullptr, "SceneBuilder", it->second);
  } else {
    ok = sceneFileLoader(name);
  }
  for (auto& cb : onSceneLoaded) Guarded(nullptr, "onSceneLoaded", [&] { cb(name); });
  return ok;
}

void World::ResetForTests() {
  // The stacks hold bare coroutine handles, so the frames must be destroyed by hand before the
  // tasks go.
  for (auto& t : tasks_) {
    for (auto it = t->stack.rbegin(); it != t->stack.rend(); ++it) it->destroy();
    t->stack.clear();
  }
  tasks_.clear();
  invokes_.clear();
  timedDestroys_.clear();
  destroyQueue_.clear();
  pendingStart_.clear();
  for (auto& list : phases_) list.clear();
  for (auto& go : objects_) {
    go->destroyed_ = true;
    for (auto& c : go->components_) c->destroyed_ = true;
  }
  // All links are cut before the first object is released, so no destructor can follow one to a
  // freed neighbour. No OnDisable or OnDestroy is called on this path.
  for (auto& go : objects_) {
    go->transform_->parent_ = nullptr;
    go->transform_->children_.clear();
  }
  objects_.clear();
  builders_.clear();
  onSceneLoaded.clear();
  sceneName_.clear();
  scenePending_ = false;
  needsCompact_ = false;
}

}  // namespace engine
