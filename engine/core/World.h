#pragma once
// The world: every live object, the lifecycle queues, sequences, delayed calls, end-of-frame
// destruction and scene changes. One per run; tests reset it between cases.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

// Destroys an object (with its children) or a component at the end of the current frame,
// or after `delay` scaled seconds. OnDestroy runs then; until then the object is present.
void Destroy(Object* obj, float delay = 0);
template <class T>
void Destroy(const Ref<T>& r, float delay = 0) {
  Destroy(static_cast<Object*>(r.get()), delay);
}
// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject* go);

// Runs `fn` inside the exception guard: an exception is logged at error level with the
// class and the callback's name, and the caller goes on.
void Guarded(const Object* who, const char* callback, const std::function<void()>& fn);

class World {
 public:
  static World& Get();

  // --- objects ---
  void Adopt(const std::shared_ptr<GameObject>& go);  // puts a new object into the world
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
  // Components of type T, in creation order of their objects. Both see the same components:
  // never one destroyed or waiting to be destroyed (itself, its object or a parent), and, unless
  // `includeInactive`, only enabled ones on objects active in the hierarchy.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // --- lifecycle (used by GameObject and the loaders) ---
  // Runs creation hooks (and enable) for the subtree that has just become active in the hierarchy.
  void ActivateSubtree(const std::vector<GameObject*>& objects);
  void DeactivateSubtree(const std::vector<GameObject*>& objects);
  void ComponentAdded(Component* c);
  void ComponentEnabledChanged(Component* c);
  // Whether some component of a class with a contact callback (OnCollisionEnter2D and the
  // others) has entered the world and is not yet freed. False means no contact event can reach
  // anybody. Kept outside the world's instance, so that components freed late at exit can leave.
  static bool AnyContactListener();
  static void ContactListenerFreed();
  // While one lives, creation hooks (Awake, OnEnable, the queued Start) are held back:
  // Instantiate builds the whole tree first, then activates it. Holds nest; each is released
  // when its scope ends, an exception included.
  class CreationHold {
   public:
    explicit CreationHold(World& world) : world_(world) { ++world_.creationHolds_; }
    ~CreationHold() { --world_.creationHolds_; }
    CreationHold(const CreationHold&) = delete;
    CreationHold& operator=(const CreationHold&) = delete;

   private:
    World& world_;
  };
  bool creationHeld() const { return creationHolds_ > 0; }

  // --- frame phases (the main loop calls these in order) ---
  // FixedUpdate, Update and LateUpdate visit, in creation order, only the components whose class
  // overrides that callback (Object::OverriddenCallbacks); each call is guarded.
  void RunStartPhase();
  void RunFixedUpdate();
  void RunUpdate();
  void RunSequences();  // resumed sequences and delayed calls
  void RunLateUpdate();
  void EndOfFrame();  // timed and queued destruction, then a pending scene change

  // --- sequences and delayed calls ---
  RoutineId StartRoutine(Component* owner, Routine r);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component* owner);
  void AddInvoke(Component* owner, const std::string& method, double delay, double repeat);
  void CancelInvokes(const Component* owner, const std::string* method);
  bool HasInvoke(const Component* owner, const std::string* method) const;

  // --- destruction ---
  void QueueDestroy(Object* obj, double delay);
  void MarkPersistent(GameObject* go);

  // --- scenes ---
  // Loads a scene by name at the end of the frame: every object not kept across loads goes.
  void LoadScene(const std::string& name);
  const std::string& activeSceneName() const { return sceneName_; }
  // A scene made in code instead of from "assets/Scenes/<name>.json" (tests, tools).
  using SceneBuilder = std::function<void()>;
  void RegisterSceneBuilder(const std::string& name, SceneBuilder builder);
  // Loads a scene now (start-up, tests). Returns false when neither a builder nor a file exists.
  bool LoadSceneNow(const std::string& name);
  // Called after every scene load with the scene's name.
  std::vector<std::function<void(const std::string&)>> onSceneLoaded;

  // The run reset's first step (tests call RunState::ResetRun): destroys everything at once (no
  // callbacks) and clears all queues.
  void ResetForTests();

  // Set by the asset layer: loads "Scenes/<name>" from the resource root into the world.
  std::function<bool(const std::string&)> sceneFileLoader;
  std::function<bool(const std::string&)> sceneFileExists;

 private:
  struct Task {
    RoutineId id;
    Ref<Component> owner;
    const Component* ownerRaw;
    std::vector<Routine::Handle> stack;  // the running sequence and those it waits for
    long long suspendedFrame = 0;
    double until = 0;
    bool finished = false;
  };
  struct PendingInvoke {
    Ref<Component> owner;
    const Component* ownerRaw;
    std::string method;
    double at;
    double repeat;  // <= 0: once
    uint64_t order;
  };
  struct TimedDestroy {
    std::weak_ptr<Object> target;
    Object* raw;
    double at;
  };

  bool StepTask(Task& t);  // resumes until the next wait; false when finished
  bool Ready(const Task& t) const;
  void DestroyImmediate(Object* obj);
  void DestroyObjectTree(GameObject* go);
  void DestroyComponentNow(Component* c);
  void Compact();
  // Destroyed or queued for destruction, with the object or one of its parents.
  static bool Leaving(const GameObject& go);
  static bool Leaving(const Component& c);
  template <class T>
  std::vector<T*> Found(bool includeInactive, bool firstOnly) const;

  int creationHolds_ = 0;

  std::vector<std::shared_ptr<GameObject>> objects_;
  // Per frame phase (FixedUpdate, Update, LateUpdate), the components whose class overrides that
  // callback, in creation order; compacted at the end of frame.
  enum { kFixedList, kUpdateList, kLateList, kPhaseLists };
  std::vector<Component*> phases_[kPhaseLists];
  void List(Component* c);
  std::deque<Component*> pendingStart_;
  std::vector<Object*> destroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<Task*> running_;  // tasks inside a resume (a sequence may stop itself)
  std::vector<PendingInvoke> invokes_;
  uint64_t nextRoutineId_ = 1;
  uint64_t invokeOrder_ = 0;
  bool needsCompact_ = false;
  std::string sceneName_;
  std::string pendingScene_;
  bool scenePending_ = false;
  std::map<std::string, SceneBuilder> builders_;
};

template <class T>
std::vector<T*> World::Found(bool includeInactive, bool firstOnly) const {
  std::vector<T*> out;
  for (auto& go : objects_) {
    if (Leaving(*go) || (!includeInactive && !go->activeInHierarchy())) continue;
    for (auto& comp : go->components()) {
      auto* c = dynamic_cast<T*>(comp.get());
      if (!c || Leaving(*comp) || (!includeInactive && !comp->enabled())) continue;
      out.push_back(c);
      if (firstOnly) return out;
    }
  }
  return out;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  auto found = Found<T>(includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  return Found<T>(includeInactive, false);
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Get().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
