#pragma once
// Field visitors over JSON: the reader applies a JSON object to a class's declared fields
// (strict: unknown names and wrong types are errors), the writer turns live fields into JSON
// for cloning, with references kept as indexes into side tables.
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

class JsonFieldReader final : public FieldVisitor {
 public:
  JsonFieldReader(const json& obj, const FieldContext& ctx);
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

  void CheckNoUnknown() const;

 private:
  const json* Find(const char* name);
  [[noreturn]] void Fail(const char* name, const std::string& what) const;
  std::string FieldName(const char* name) const;

  const json& obj_;
  const FieldContext& ctx_;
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

// Copies every declared field of `from` into `to` (same class), remapping references
// through `remap` (anything not in it is kept as it is).
void CopyFields(Object& from, Object& to, const std::unordered_map<const Object*, Object*>* remap,
                const std::string& what);

}  // namespace engine
