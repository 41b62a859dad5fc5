#pragma once
// Shared assets: loaded once per resource path by Resources and referenced by many objects.
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
  ENGINE_ABSTRACT_CLASS("Asset")
 public:
  // The resource path it was loaded from ("" for one made in code or cloned).
  std::string resourcePath;
};

// A data asset: an object of plain fields made from a JSON file {"class": "...", "fields": {...}},
// created by class name and copied with Instantiate.
class DataAsset : public Asset {
  ENGINE_ABSTRACT_CLASS("DataAsset")
};

}  // namespace engine
