/*
 * Joins a namespace, a type or package name and an id into a class name, with the type names taken
 * from one map.
 */
#include "Scripts/Borrak/Constant/BorrakConstant.h"

namespace Borrak::Constant {

using Enum::SayType;

// Filled during static initialisation, so static initialisers in other source files can't count on
// its contents.
const std::map<SayType, std::string> BorrakConstant::sayTypeNameDic = {
    {SayType::Normal, normal}, {SayType::Effect, effect}, {SayType::Select, select},
    {SayType::Option, option}, {SayType::Fixed, fixed},   {SayType::Custom, custom},
};

std::string BorrakConstant::SayTypeName(SayType type) {
  auto it = sayTypeNameDic.find(type);
  return it == sayTypeNameDic.end() ? std::string() : it->second;
}

std::string BorrakConstant::SayClassName(SayType type, int id) {
  // Normal with id 7 gives "Borrak.Entity.Say.Normal.BorrakSay7"; an unknown type leaves the
  // middle part empty.
  return std::string(borrakSayNamespace) + SayTypeName(type) + ".BorrakSay" + std::to_string(id);
}

std::string BorrakConstant::HandleClassName(int id) {
  // The std::string in front is needed because two character pointers can't be added.
  return std::string(borrakHandleNamespace) + handlePackageName + ".BorrakHandle" + std::to_string(id);
}

std::string BorrakConstant::BuffClassName(int id) {
  return std::string(borrakBuffNamespace) + buffPackageName + ".BorrakBuff" + std::to_string(id);
}

}  // namespace Borrak::Constant
