#pragma once
// Field visitors over JSON: the reader applies a JSON object to a class's declared fields, the
// writer turns live fields into JSON for cloning, with references kept as indexes into side tables.
//
// The reader has two modes:
// - strict (templates, layouts, scenes): an unknown name or a wrong type throws LoadError naming
//   the file, the object path and the field; a field missing from the JSON keeps its value.
// - lenient (saved files): nothing throws; a field that is missing, of the wrong type or unknown
//   is listed as a FieldProblem, and a missing or wrong-typed field keeps the value it had (its
//   default). The caller decides what a problem means (SaveStore::TryLoad refuses the value, the
//   area save repairs it and sets the file aside).
//
// Numbers follow one rule in both modes: a whole-number field (int, int64_t, enums) takes a
// number with a whole value within its range (3 or 3.0, never 3.5); a float or double field takes
// any finite number within its range. Layers in templates follow the same rule.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

using json = nlohmann::ordered_json;

struct FieldContext {
  std::string file;        // resource file, for messages
  std::string objectPath;  // object path inside the file
  std::string component;   // class name
  // Resolves {"ref": "a/b"} to an object inside the template or scene being loaded.
  std::function<GameObject*(const std::string& path)> resolvePath;
  // Clone tables: what the writer's {"$obj": i} and {"$asset": i} stand for.
  const std::vector<Object*>* objectTable = nullptr;
  const std::vector<std::shared_ptr<Asset>>* assetTable = nullptr;
  // Clone remap: a source object inside the cloned tree -> its copy.
  const std::unordered_map<const Object*, Object*>* remap = nullptr;

  std::string Where(const std::string& field) const;
};

// What kind of JSON value `j` is, for messages: "null", "a boolean", "a whole number", "a number",
// "a string", "a list", "an object".
std::string JsonTypeOf(const json& j);
// True, with the value in `out`, when `j` is a number with a whole value in [lo, hi].
bool JsonWholeNumber(const json& j, int64_t lo, int64_t hi, int64_t& out);
// True, with the value in `out`, when `j` is a finite number no larger in size than `maxAbs`.
bool JsonFiniteNumber(const json& j, double maxAbs, double& out);

// One thing a lenient read found wrong.
struct FieldProblem {
  enum Kind { Missing, WrongType, Unknown };
  Kind kind = Missing;
  std::string record;   // path of the record holding the field, inside what was read ("" at the top, "levelList[2]")
  std::string field;    // the field's name; "" for a list element
  std::string found;    // the JSON found there (WrongType, Unknown)
  std::string message;  // the whole error, naming the file and the field's full path
  std::string path() const { return record.empty() ? field : field.empty() ? record : record + "." + field; }
};

class JsonFieldReader final : public FieldVisitor {
 public:
  // Strict when `problems` is null; lenient otherwise, adding what it finds to `*problems`.
  JsonFieldReader(const json& obj, const FieldContext& ctx, std::vector<FieldProblem>* problems = nullptr);
  // Reads every declared field of `target` and checks that `obj` names no other.
  static void Apply(Object& target, const json& obj, const FieldContext& ctx);

  void Visit(const char* name, bool& v) override;
  void Visit(const char* name, int& v) override;
  void Visit(const char* name, int64_t& v) override;
  void Visit(const char* name, float& v) override;
  void Visit(const char* name, double& v) override;
  void Visit(const char* name, std::string& v) override;
  void Visit(const char* name, Vector2& v) override;
  void Visit(const char* name, Vector3& v) override;
  void Visit(const char* name, Color& v) override;
  void VisitObjectRef(const char* name, ObjectRefSlot& slot) override;
  void VisitAssetRef(const char* name, AssetRefSlot& slot) override;
  void VisitStruct(const char* name, StructSlot& slot) override;
  void VisitList(const char* name, ListSlot& slot) override;
  // Only a value this file gave is refused (a field it leaves out keeps a value already taken).
  void Refuse(const char* name, const std::string& why) override;

  // Strict: throws on a name that no declared field read; lenient: lists it.
  void CheckNoUnknown() const;

 private:
  const json* Find(const char* name);
  // Strict: throws. Lenient: lists the problem and returns (the field keeps its value).
  void Fail(const char* name, const std::string& what, const json* found = nullptr) const;
  std::string FieldName(const char* name) const;
  std::string RecordPath() const;

  const json& obj_;
  const FieldContext& ctx_;
  std::vector<FieldProblem>* problems_ = nullptr;
  const json* element_ = nullptr;  // inside a list: the element being read
  std::string prefix_;             // "list[2]." and the like, for messages
  std::vector<std::string> seen_;
};

class JsonFieldWriter final : public FieldVisitor {
 public:
  JsonFieldWriter(std::vector<Object*>& objects, std::vector<std::shared_ptr<Asset>>& assets);
  static json Write(Object& source, std::vector<Object*>& objects, std::vector<std::shared_ptr<Asset>>& assets);
  json result = json::object();

  void Visit(const char* name, bool& v) override { Put(name, v); }
  void Visit(const char* name, int& v) override { Put(name, v); }
  void Visit(const char* name, int64_t& v) override { Put(name, v); }
  void Visit(const char* name, float& v) override { Put(name, v); }
  void Visit(const char* name, double& v) override { Put(name, v); }
  void Visit(const char* name, std::string& v) override { Put(name, v); }
  void Visit(const char* name, Vector2& v) override { Put(name, json::array({v.x, v.y})); }
  void Visit(const char* name, Vector3& v) override { Put(name, json::array({v.x, v.y, v.z})); }
  void Visit(const char* name, Color& v) override { Put(name, json::array({v.r, v.g, v.b, v.a})); }
  void VisitObjectRef(const char* name, ObjectRefSlot& slot) override;
  void VisitAssetRef(const char* name, AssetRefSlot& slot) override;
  void VisitStruct(const char* name, StructSlot& slot) override;
  void VisitList(const char* name, ListSlot& slot) override;

 private:
  void Put(const char* name, json v);
  std::vector<Object*>& objects_;
  std::vector<std::shared_ptr<Asset>>& assets_;
  json* element_ = nullptr;
};

// Reads the JSON object `obj` into `record` (any class with Fields(FieldVisitor&)) leniently and
// returns what was wrong; a record that is not an object at all is one WrongType problem with an
// empty path, and `record` is left as it was.
template <class T>
std::vector<FieldProblem> ReadFieldsLeniently(const json& obj, T& record, const FieldContext& ctx) {
  std::vector<FieldProblem> problems;
  if (!obj.is_object()) {
    FieldProblem p;
    p.kind = FieldProblem::WrongType;
    p.found = obj.dump();
    p.message = ctx.Where("") + ": expected an object of fields, found " + p.found;
    problems.push_back(std::move(p));
    return problems;
  }
  JsonFieldReader reader(obj, ctx, &problems);
  record.Fields(reader);
  reader.CheckNoUnknown();
  return problems;
}

// Copies every declared field of `from` into `to` (same class), remapping references
// through `remap` (anything not in it is kept as it is).
void CopyFields(Object& from, Object& to, const std::unordered_map<const Object*, Object*>* remap,
                const std::string& what);

}  // namespace engine
