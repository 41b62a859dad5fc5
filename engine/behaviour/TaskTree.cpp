/*
 * Builds a behaviour tree from a tree file and passes the frame's calls on to it. Load finds and
 * reads the file, Parse checks the text and parses it, and Build checks the outer object and gives
 * the root node to TreeBuilder, which recurses through the nodes and throws LoadError at the first
 * fault. Leaves and the tree's task list share the same task objects. OnAwake waits until the
 * whole tree exists; after that Tick drives the nodes, while the other calls reach the running
 * leaf or the whole task list.
 */
#include "engine/behaviour/TaskTree.h"

#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/behaviour/TreeNodes.h"
#include "engine/core/SafeFile.h"
#include "engine/core/World.h"

namespace engine::behaviour {
namespace detail {

// Makes the nodes of one file, collecting the tasks in file order.
class TreeBuilder {
 public:
  TreeBuilder(const std::string& file, GameObject* owner, std::vector<std::shared_ptr<Task>>& tasks)
      : file_(file), owner_(owner), tasks_(tasks) {}

  std::unique_ptr<detail::Node> MakeNode(const json& j, const std::string& path, int depth) {
    // Checked before the node is looked at, so the recursion is bounded: the root comes in at
    // depth 1, depth 64 still passes and 65 throws.
    if (depth > TaskTree::kMaxDepth) Fail(path, "nodes nested deeper than " + std::to_string(TaskTree::kMaxDepth));
    if (!j.is_object()) Fail(path, std::string("a node must be an object, found ") + JsonTypeOf(j));
    bool isTask = j.contains("task"), isComposite = j.contains("type");
    // Equal flags mean the node has both keys or neither, and both cases are refused.
    if (isTask == isComposite) Fail(path, "a node has either a \"type\" or a \"task\"");
    return isTask ? MakeLeaf(j, path) : MakeComposite(j, path, depth);
  }

 private:
  [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
    throw LoadError(file_ + ": node '" + path + "': " + what);
  }

  // Turns a misspelt key into an error instead of letting it be ignored. MakeNode has already made
  // sure that j is an object.
  void OnlyKeys(const json& j, const std::string& path, std::initializer_list<const char*> keys) const {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const char* k : keys) known = known || it.key() == k;
      if (!known) Fail(path, "unknown key '" + it.key() + "'");
    }
  }

  // Returns a reference into j, so the document must outlive its use. The type must match exactly;
  // nothing is converted.
  const json& Member(const json& j, const std::string& path, const char* key, json::value_t type,
                     const char* kind) const {
    auto it = j.find(key);
    if (it == j.end()) Fail(path, std::string("no \"") + key + "\"");
    if (it->type() != type) Fail(path, std::string("\"") + key + "\" must be " + kind + ", found " + JsonTypeOf(*it));
    return *it;
  }

  std::unique_ptr<detail::Node> MakeLeaf(const json& j, const std::string& path) {
    OnlyKeys(j, path, {"task", "fields"});
    const std::string& name = Member(j, path, "task", json::value_t::string, "a string").get_ref<const std::string&>();
    // Null here means either an unknown name or a class that isn't a Task; Has tells the two apart
    // for the message.
    auto task = std::dynamic_pointer_cast<Task>(ClassRegistry::Create(name));
    if (!task) {
      if (ClassRegistry::Has(name)) Fail(path, "'" + name + "' is not a task");
      Fail(path, "unknown task '" + name + "'");
    }
    // Set before the fields are applied and long before OnAwake. It may be null, as owner is
    // optional.
    task->gameObject_ = owner_;
    if (j.contains("fields")) {
      FieldContext ctx;
      // The node's path goes in with the file name, so that a field error can point to the node.
      ctx.file = file_ + ": node '" + path + "'";
      ctx.component = name;
      JsonFieldReader::Apply(*task, j["fields"], ctx);
    }
    // The list takes its copy first, because the move below leaves `task` empty.
    tasks_.push_back(task);
    return std::make_unique<detail::Leaf>(std::move(task));
  }

  std::unique_ptr<detail::Node> MakeComposite(const json& j, const std::string& path, int depth) {
    const std::string& type = Member(j, path, "type", json::value_t::string, "a string").get_ref<const std::string&>();
    if (type == "Repeat") {
      OnlyKeys(j, path, {"type", "child"});
      auto child = j.find("child");
      if (child == j.end()) Fail(path, "no \"child\"");
      return std::make_unique<detail::Repeat>(MakeNode(*child, path + ".child", depth + 1));
    }
    // The type is checked before the keys, so an unknown type is reported as such and not as a
    // stray key.
    if (type != "Sequence" && type != "Selector")
      Fail(path, "unknown node type '" + type + "' (Repeat, Sequence or Selector)");
    OnlyKeys(j, path, {"type", "children"});
    const json& list = Member(j, path, "children", json::value_t::array, "a list of nodes");
    std::vector<std::unique_ptr<detail::Node>> children;
    // Indices in paths start at 0: the third child of the root is "root.children[2]".
    for (size_t i = 0; i < list.size(); ++i)
      children.push_back(MakeNode(list[i], path + ".children[" + std::to_string(i) + "]", depth + 1));
    // One class serves both types: a Sequence stops at the first Failure, a Selector at the first
    // Success.
    TaskStatus stopOn = type == "Sequence" ? TaskStatus::Failure : TaskStatus::Success;
    return std::make_unique<detail::Composite>(stopOn, std::move(children));
  }

  // References to Build's arguments and the tree's list: the builder must not outlive them, and
  // lives only for one expression there.
  const std::string& file_;
  GameObject* owner_;
  std::vector<std::shared_ptr<Task>>& tasks_;
};

}  // namespace detail

std::unique_ptr<TaskTree> TaskTree::Build(const json& doc, const std::string& file, GameObject* owner) {
  if (!doc.is_object()) throw LoadError(file + ": a tree file must be {\"root\": NODE}, found " + JsonTypeOf(doc));
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "root")
      throw LoadError(file + ": unknown key '" + it.key() + "' (a tree file is {\"root\": NODE})");
  if (!doc.contains("root")) throw LoadError(file + ": no \"root\" (a tree file is {\"root\": NODE})");
  // Plain new, because make_unique can't reach the private constructor.
  std::unique_ptr<TaskTree> tree(new TaskTree());
  tree->file_ = file;
  // If this throws, the half-built tree and the tasks collected so far are freed without any
  // OnAwake.
  tree->root_ = detail::TreeBuilder(file, owner, tree->tasks_).MakeNode(doc["root"], "root", 1);
  for (auto& t : tree->tasks_) Guarded(t.get(), "OnAwake", [&t] { t->OnAwake(); });
  return tree;
}

std::unique_ptr<TaskTree> TaskTree::Parse(std::string_view text, const std::string& file, GameObject* owner) {
  // Well above what kMaxDepth nodes and their fields need, so that the node depth is what a
  // deep tree is told about.
  constexpr int kMaxJsonNesting = 4 * kMaxDepth + 64;
  // The limit is 4 * 64 + 64 = 320 levels. A chain of 64 nodes nested through "children" takes
  // about 128, an object and an array for each, which leaves ample room for fields.
  if (JsonNestedTooDeep(text, kMaxJsonNesting)) throw LoadError(file + ": not valid JSON (nested too deeply)");
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    throw LoadError(file + ": not valid JSON: " + e.what());
  }
  return Build(doc, file, owner);
}

std::unique_ptr<TaskTree> TaskTree::Load(const std::string& resourcePath, GameObject* owner) {
  std::string file = resourcePath + ".json";
  // `full` is only for reading; errors name `file`, the resource path with its extension.
  std::string full = Resources::FindFile(resourcePath, {".json"});
  if (full.empty()) throw LoadError(file + ": no such tree file under the resources");
  std::string text, error;
  if (!ReadRegularFile(full, kMaxFileBytes, text, error)) throw LoadError(file + ": couldn't be read (" + error + ")");
  return Parse(text, file, owner);
}

// Defined here because the header only forward-declares Node, and destroying root_ needs the
// complete type.
TaskTree::~TaskTree() = default;

// The root's status is dropped: a finished root is no longer running, so the next tick enters it
// afresh.
void TaskTree::Tick() {
  if (!paused_) root_->Tick();
}

void TaskTree::LateUpdate() {
  if (paused_) return;
  if (Task* t = root_->Running()) Guarded(t, "OnLateUpdate", [t] { t->OnLateUpdate(); });
}

void TaskTree::FixedUpdate() {
  if (paused_) return;
  if (Task* t = root_->Running()) Guarded(t, "OnFixedUpdate", [t] { t->OnFixedUpdate(); });
}

void TaskTree::Pause(bool paused) {
  if (paused_ == paused) return;
  // Set before the calls, so a task that asks for paused() in OnPause sees the new state. Every
  // task is told, not just the running one.
  paused_ = paused;
  for (auto& t : tasks_) Guarded(t.get(), "OnPause", [&t, paused] { t->OnPause(paused); });
}

void TaskTree::Abort() { root_->Abort(); }

Task* TaskTree::runningTask() const { return root_->Running(); }

}  // namespace engine::behaviour
