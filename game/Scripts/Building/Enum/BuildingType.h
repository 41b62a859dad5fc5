#pragma once
// A building's material, as its template's `buildingTypeIndex` gives it.
namespace Building::Enum {

enum class BuildingType : int {
  Default = 0,
  Wooden = 1,
  Stone = 2,
  Glass = 3,
  ExplosionProof = 4,
  Flight = 5,
  Metal = 6,
};

// "Default", "Wooden", ... ; "" for a value outside the members.
const char* BuildingTypeName(BuildingType type);

}  // namespace Building::Enum
