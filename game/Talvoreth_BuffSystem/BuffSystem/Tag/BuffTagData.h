#pragma once
// Base of tag-rule data.
#include "engine/assets/Asset.h"

class BuffTagData : public engine::DataAsset {
  ENGINE_ABSTRACT_CLASS("BuffTagData")
};
