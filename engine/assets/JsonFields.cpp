/*
 * Moves values between JSON and the fields a class declares, in both directions. A class's
 * Fields() hands its fields to a visitor: JsonFieldReader looks each one up by name and assigns
 * it, JsonFieldWriter stores it in a JSON object. Find() remembers the names asked for, so
 * CheckNoUnknown() has to run after Fields(). Structs get a nested reader or writer, while lists
 * reuse the current one by pointing element_ at one slot at a time. CopyFields() joins the two
 * halves for cloning, with references travelling as indexes into tables that both halves share.
 */
#include "engine/assets/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"

namespace engine {

std::string JsonTypeOf(const json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a boolean";
  if (j.is_number_integer() || j.is_number_unsigned()) return "a whole number";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a string";
  if (j.is_array()) return "a list";
  return "an object";
}

std::string FieldContext::Where(const std::string& field) const {
  std::string s = file.empty() ? std::string("(made in code)") : file;
  if (!objectPath.empty()) s += ": object '" + objectPath + "'";
  if (!component.empty()) s += ": component '" + component + "'";
  if (!field.empty()) s += ": field '" + field + "'";
  return s;
}

// Keeps references to obj and ctx and copies neither, so both must outlive the reader.
JsonFieldReader::JsonFieldReader(const json& obj, const FieldContext& ctx, std::vector<FieldProblem>* problems)
    : obj_(obj), ctx_(ctx), problems_(problems) {}

// Strict, as no problem list is passed: the first error throws, and fields assigned before it keep
// their new values.
void JsonFieldReader::Apply(Object& target, const json& obj, const FieldContext& ctx) {
  if (!obj.is_object()) throw LoadError(ctx.Where("") + ": fields must be an object, found " + JsonTypeOf(obj));
  JsonFieldReader r(obj, ctx);
  target.Fields(r);
  r.CheckNoUnknown();
}

std::string JsonFieldReader::FieldName(const char* name) const { return prefix_ + (name && *name ? name : ""); }

// A struct's reader has a prefix ending in a dot, a list element's has none: "levelList[2]." and
// "levelList[2]" both give "levelList[2]".
std::string JsonFieldReader::RecordPath() const {
  if (!prefix_.empty() && prefix_.back() == '.') return prefix_.substr(0, prefix_.size() - 1);
  return prefix_;
}

void JsonFieldReader::Fail(const char* name, const std::string& what, const json* found) const {
  std::string message = ctx_.Where(FieldName(name)) + ": " + what;
  if (!problems_) throw LoadError(message);
  FieldProblem p;
  p.kind = FieldProblem::WrongType;
  p.record = RecordPath();
  p.field = name ? name : "";
  if (found) p.found = found->dump();
  p.message = std::move(message);
  problems_->push_back(std::move(p));
}

void JsonFieldReader::Refuse(const char* name, const std::string& why) {
  if (!name || !*name || !obj_.is_object()) return;
  auto it = obj_.find(name);
  if (it != obj_.end()) Fail(name, why, &*it);
}

// Gives the JSON for a field, or null when the field must keep its value. An empty name means the
// current list element.
const json* JsonFieldReader::Find(const char* name) {
  if (!name || !*name) return element_;
  seen_.emplace_back(name);
  auto it = obj_.find(name);
  if (it != obj_.end()) return &*it;
  if (problems_) {
    FieldProblem p;
    p.kind = FieldProblem::Missing;
    p.record = RecordPath();
    p.field = name;
    p.message = ctx_.Where(FieldName(name)) + ": missing";
    problems_->push_back(std::move(p));
  }
  return nullptr;
}

void JsonFieldReader::CheckNoUnknown() const {
  for (auto it = obj_.begin(); it != obj_.end(); ++it) {
    if (std::find(seen_.begin(), seen_.end(), it.key()) != seen_.end()) continue;
    std::string message = ctx_.Where(prefix_ + it.key()) + ": no such field";
    if (!problems_) throw LoadError(message);
    FieldProblem p;
    p.kind = FieldProblem::Unknown;
    p.record = RecordPath();
    p.field = it.key();
    p.found = it.value().dump();
    p.message = std::move(message);
    problems_->push_back(std::move(p));
  }
}

void JsonFieldReader::Visit(const char* name, bool& v) {
  const json* j = Find(name);
  if (!j) return;
  if (!j->is_boolean()) return Fail(name, "expected true or false, found " + JsonTypeOf(*j), j);
  v = j->get<bool>();
}

// out is written only on success. The number's stored kind picks the branch, as nlohmann::json
// keeps unsigned, signed and floating values apart.
bool JsonWholeNumber(const json& j, int64_t lo, int64_t hi, int64_t& out) {
  // Tested first because is_number_integer() is true for unsigned values too, and reading one
  // above the int64_t maximum as signed would change it. With hi 2147483647, the value 3000000000
  // is refused here.
  if (j.is_number_unsigned()) {
    uint64_t u = j.get<uint64_t>();
    if (hi < 0 || u > static_cast<uint64_t>(hi)) return false;
    out = static_cast<int64_t>(u);
    return true;
  }
  if (j.is_number_integer()) {
    int64_t i = j.get<int64_t>();
    if (i < lo || i > hi) return false;
    out = i;
    return true;
  }
  // 3.0 passes as 3, while 3.5 differs from its floor and is refused. For the int64_t range the
  // upper bound comes to 2^63, since adding 1 to that double changes nothing, and a value below it
  // fits the cast.
  if (j.is_number_float()) {
    double d = j.get<double>();
    // hi + 1 as a double is exact for the ranges used (powers of two); hi itself may round up.
    if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) || d >= static_cast<double>(hi) + 1.0)
      return false;
    out = static_cast<int64_t>(d);
    return true;
  }
  return false;
}

bool JsonFiniteNumber(const json& j, double maxAbs, double& out) {
  if (!j.is_number()) return false;
  double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > maxAbs) return false;
  out = d;
  return true;
}

void JsonFieldReader::Visit(const char* name, int& v) {
  const json* j = Find(name);
  if (!j) return;
  int64_t out = 0;
  if (!JsonWholeNumber(*j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), out))
    return Fail(name, "expected a 32-bit whole number, found " + (j->is_number() ? j->dump() : JsonTypeOf(*j)), j);
  v = static_cast<int>(out);
}

void JsonFieldReader::Visit(const char* name, int64_t& v) {
  const json* j = Find(name);
  if (!j) return;
  int64_t out = 0;
  if (!JsonWholeNumber(*j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), out))
    return Fail(name, "expected a whole number, found " + (j->is_number() ? j->dump() : JsonTypeOf(*j)), j);
  v = out;
}

void JsonFieldReader::Visit(const char* name, float& v) {
  const json* j = Find(name);
  if (!j) return;
  if (!j->is_number()) return Fail(name, "expected a number, found " + JsonTypeOf(*j), j);
  // The limit is checked on the double: 1e39 is above the float maximum of about 3.4e38 and is
  // refused before the cast to float.
  double d = 0;
  if (!JsonFiniteNumber(*j, std::numeric_limits<float>::max(), d)) return Fail(name, "number out of range", j);
  v = static_cast<float>(d);
}

void JsonFieldReader::Visit(const char* name, double& v) {
  const json* j = Find(name);
  if (!j) return;
  if (!j->is_number()) return Fail(name, "expected a number, found " + JsonTypeOf(*j), j);
  double d = 0;
  if (!JsonFiniteNumber(*j, std::numeric_limits<double>::max(), d)) return Fail(name, "number out of range", j);
  v = d;
}

void JsonFieldReader::Visit(const char* name, std::string& v) {
  const json* j = Find(name);
  if (!j) return;
  if (j->is_null()) {
    v.clear();
    return;
  }
  if (!j->is_string()) return Fail(name, "expected a string, found " + JsonTypeOf(*j), j);
  v = j->get<std::string>();
}

namespace {
// Fills out from a list of minN to maxN numbers; out needs room for maxN. It may be partly written
// on failure, so callers pass a local array and assign their field only on success.
bool Numbers(const json& j, size_t minN, size_t maxN, float* out) {
  if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    double d = 0;
    if (!JsonFiniteNumber(j[i], std::numeric_limits<float>::max(), d)) return false;
    out[i] = static_cast<float>(d);
  }
  return true;
}
}  // namespace

void JsonFieldReader::Visit(const char* name, Vector2& v) {
  const json* j = Find(name);
  if (!j) return;
  float f[2] = {v.x, v.y};
  if (!Numbers(*j, 2, 2, f)) return Fail(name, "expected [x, y], found " + JsonTypeOf(*j), j);
  v = {f[0], f[1]};
}

void JsonFieldReader::Visit(const char* name, Vector3& v) {
  const json* j = Find(name);
  if (!j) return;
  // z starts at 0, so [x, y] sets z to 0 and doesn't keep the field's old z.
  float f[3] = {v.x, v.y, 0};
  if (!Numbers(*j, 2, 3, f)) return Fail(name, "expected [x, y] or [x, y, z], found " + JsonTypeOf(*j), j);
  v = {f[0], f[1], f[2]};
}

void JsonFieldReader::Visit(const char* name, Color& v) {
  const json* j = Find(name);
  if (!j) return;
  float f[4] = {1, 1, 1, 1};
  if (j->is_string()) {
    std::string s = j->get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    // The digits are checked first because std::stoi throws on text that isn't a number. "#FF8000"
    // gives 255/255, 128/255 and 0/255, that is 1, about 0.5 and 0, and alpha stays 1.
    if ((s.size() == 6 || s.size() == 8) && s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
      for (size_t i = 0; i < s.size() / 2; ++i) f[i] = std::stoi(s.substr(i * 2, 2), nullptr, 16) / 255.0f;
      v = {f[0], f[1], f[2], f[3]};
      return;
    }
    return Fail(name, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + j->get<std::string>() + "\"", j);
  }
  if (!Numbers(*j, 3, 4, f)) return Fail(name, "expected [r, g, b] or [r, g, b, a], found " + JsonTypeOf(*j), j);
  v = {f[0], f[1], f[2], f[3]};
}

// Handles null, the writer's table index, a template path and a path inside the file being loaded.
// The last two give an object, on which the slot then resolves what it refers to.
void JsonFieldReader::VisitObjectRef(const char* name, ObjectRefSlot& slot) {
  const json* j = Find(name);
  if (!j) return;
  if (j->is_null()) {
    slot.Set(nullptr);
    return;
  }
  if (j->is_object() && j->contains("$obj") && ctx_.objectTable) {
    size_t i = (*j)["$obj"].get<size_t>();
    Object* o = i < ctx_.objectTable->size() ? (*ctx_.objectTable)[i] : nullptr;
    // A reference into the cloned tree moves to the copy; one to an object outside it isn't in
    // remap and stays as it was.
    if (o && ctx_.remap) {
      auto it = ctx_.remap->find(o);
      if (it != ctx_.remap->end()) o = it->second;
    }
    slot.Set(o);
    return;
  }
  GameObject* target = nullptr;
  std::string what;
  if (j->is_string()) {
    what = "template '" + j->get<std::string>() + "'";
    target = Resources::LoadPrefab(j->get<std::string>());
    if (!target) return Fail(name, "no object template '" + j->get<std::string>() + "'", j);
  } else if (j->is_object() && j->contains("ref") && (*j)["ref"].is_string() && j->size() == 1) {
    std::string path = (*j)["ref"].get<std::string>();
    what = "object '" + path + "'";
    target = ctx_.resolvePath ? ctx_.resolvePath(path) : nullptr;
    if (!target) return Fail(name, "no object '" + path + "' to refer to", j);
  } else {
    return Fail(name, "expected null, a template path or {\"ref\": \"path\"}, found " + JsonTypeOf(*j), j);
  }
  Object* o = slot.ResolveOn(*target);
  if (!o) return Fail(name, "the " + what + " has no " + slot.TypeName(), j);
  slot.Set(o);
}

void JsonFieldReader::VisitAssetRef(const char* name, AssetRefSlot& slot) {
  const json* j = Find(name);
  if (!j) return;
  if (j->is_null()) {
    slot.Set(nullptr);
    return;
  }
  if (j->is_object() && j->contains("$asset") && ctx_.assetTable) {
    size_t i = (*j)["$asset"].get<size_t>();
    slot.Set(i < ctx_.assetTable->size() ? (*ctx_.assetTable)[i] : nullptr);
    return;
  }
  if (!j->is_string()) return Fail(name, "expected null or a resource path, found " + JsonTypeOf(*j), j);
  std::string path = j->get<std::string>();
  auto a = Resources::LoadAsset(slot.AssetType(), path);
  if (!a) return Fail(name, std::string("no ") + slot.TypeName() + " resource '" + path + "'", j);
  if (!slot.Set(a)) return Fail(name, "the resource '" + path + "' is not a " + slot.TypeName(), j);
}

void JsonFieldReader::VisitStruct(const char* name, StructSlot& slot) {
  const json* j = Find(name);
  if (!j) return;
  if (!j->is_object()) return Fail(name, "expected an object, found " + JsonTypeOf(*j), j);
  // Shares the context and the problem list, so strict or lenient mode carries inward; the prefix
  // makes nested messages read "outer.inner".
  JsonFieldReader inner(*j, ctx_, problems_);
  inner.prefix_ = FieldName(name) + ".";
  slot.Fields(inner);
  inner.CheckNoUnknown();
}

void JsonFieldReader::VisitList(const char* name, ListSlot& slot) {
  const json* j = Find(name);
  if (!j) return;
  if (j->is_null()) {
    slot.Resize(0);
    return;
  }
  if (!j->is_array()) return Fail(name, "expected a list, found " + JsonTypeOf(*j), j);
  // Sized before reading, so VisitElement has a place to write, and an element refused in lenient
  // mode keeps what Resize left there.
  slot.Resize(j->size());
  std::string base = FieldName(name);
  // Saved because lists nest: an element that is itself a list comes back here and moves both
  // values.
  const json* savedElement = element_;
  std::string savedPrefix = prefix_;
  for (size_t i = 0; i < j->size(); ++i) {
    element_ = &(*j)[i];
    prefix_ = base + "[" + std::to_string(i) + "]";
    slot.VisitElement(*this, i);
  }
  element_ = savedElement;
  prefix_ = savedPrefix;
}

// ------------------------------------------------------------------ writer

JsonFieldWriter::JsonFieldWriter(std::vector<Object*>& objects, std::vector<std::shared_ptr<Asset>>& assets)
    : objects_(objects), assets_(assets) {}

json JsonFieldWriter::Write(Object& source, std::vector<Object*>& objects,
                            std::vector<std::shared_ptr<Asset>>& assets) {
  JsonFieldWriter w(objects, assets);
  source.Fields(w);
  return std::move(w.result);
}

// An empty name writes into the list slot VisitList has pointed element_ at, so it is valid only
// inside a list.
void JsonFieldWriter::Put(const char* name, json v) {
  if (!name || !*name) *element_ = std::move(v);
  else result[name] = std::move(v);
}

void JsonFieldWriter::VisitObjectRef(const char* name, ObjectRefSlot& slot) {
  Object* o = slot.Get();
  if (!o) {
    Put(name, nullptr);
    return;
  }
  // Adds an entry without looking for an earlier one: with 3 objects in the table this one gets
  // index 3, and an object met twice has two entries.
  objects_.push_back(o);
  Put(name, json{{"$obj", objects_.size() - 1}});
}

void JsonFieldWriter::VisitAssetRef(const char* name, AssetRefSlot& slot) {
  auto a = slot.Get();
  if (!a) {
    Put(name, nullptr);
    return;
  }
  assets_.push_back(a);
  Put(name, json{{"$asset", assets_.size() - 1}});
}

void JsonFieldWriter::VisitStruct(const char* name, StructSlot& slot) {
  // Given the same tables, so indexes inside the struct carry on from those outside it.
  JsonFieldWriter inner(objects_, assets_);
  slot.Fields(inner);
  Put(name, std::move(inner.result));
}

void JsonFieldWriter::VisitList(const char* name, ListSlot& slot) {
  json arr = json::array();
  // All slots exist before an address is taken, because growing the array later could move them
  // and leave element_ dangling.
  for (size_t i = 0; i < slot.Size(); ++i) arr.push_back(nullptr);
  json* saved = element_;
  for (size_t i = 0; i < slot.Size(); ++i) {
    element_ = &arr[i];
    slot.VisitElement(*this, i);
  }
  // Restored before Put: for a list inside a list the name is empty and Put must write to the
  // outer slot.
  element_ = saved;
  Put(name, std::move(arr));
}

// Goes through JSON, so a class needs only its Fields() to have its values copied. The read is
// strict and can throw: an infinite float, for example, is written but then refused as out of
// range.
void CopyFields(Object& from, Object& to, const std::unordered_map<const Object*, Object*>* remap,
                const std::string& what) {
  std::vector<Object*> objects;
  std::vector<std::shared_ptr<Asset>> assets;
  json j = JsonFieldWriter::Write(from, objects, assets);
  FieldContext ctx;
  ctx.objectPath = what;
  ctx.component = from.ClassName();
  ctx.objectTable = &objects;
  ctx.assetTable = &assets;
  ctx.remap = remap;
  JsonFieldReader::Apply(to, j, ctx);
}

}  // namespace engine
