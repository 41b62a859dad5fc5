#pragma once
// The texts from which the character's class names and sound paths are built:
//   line     "Borrak.Entity.Say." + type name + ".BorrakSay" + id
//   action   "Borrak.Entity.Handle." + "Data" + ".BorrakHandle" + id
//   effect   "Borrak.Entity.Buff." + "Data" + ".BorrakBuff" + id
//   sound    "Audio/Borrak/" + type name + "/" + sound name
// Ids are written in plain decimal.
#include <map>
#include <string>

#include "Scripts/Borrak/Enum/BorrakEnums.h"

namespace Borrak::Constant {

class BorrakConstant {
 public:
  static constexpr const char* borrakSayNamespace = "Borrak.Entity.Say.";
  static constexpr const char* audioRootDir = "Audio/Borrak/";
  static constexpr const char* normal = "Normal";
  static constexpr const char* effect = "Effect";
  static constexpr const char* select = "Select";
  static constexpr const char* option = "Option";
  static constexpr const char* fixed = "Fixed";
  static constexpr const char* custom = "Custom";
  static constexpr const char* borrakHandleNamespace = "Borrak.Entity.Handle.";
  static constexpr const char* handlePackageName = "Data";
  static constexpr const char* borrakBuffNamespace = "Borrak.Entity.Buff.";
  static constexpr const char* buffPackageName = "Data";

  // The six line types and their names.
  static const std::map<Enum::SayType, std::string> sayTypeNameDic;
  // The type's name; "" for a number that names no type.
  static std::string SayTypeName(Enum::SayType type);

  static std::string SayClassName(Enum::SayType type, int id);
  static std::string HandleClassName(int id);
  static std::string BuffClassName(int id);
};

// Nothing reads it.
class BorrakFieldConstant {
 public:
  static inline bool buff1 = false;
};

}  // namespace Borrak::Constant
