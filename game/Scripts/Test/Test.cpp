#include "Scripts/Test/Test.h"

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

ENGINE_REGISTER_CLASS(Test);

int Test::CountHits() const {
  engine::Vector3 p = transform()->position();
  auto hits =
      engine::Physics2D::RaycastAll({p.x, p.y}, {-1, 0}, kRayLength, engine::Layers::GetMask({"PlantBullet"}), t);
  return static_cast<int>(hits.size());
}

void Test::Update() {
  // The one-unit guide line of the probe belongs to an editor's scene view, which this engine
  // does not have; the count goes to the log.
  engine::Log::Info("射线数量" + std::to_string(CountHits()));
}

void Test::Fields(engine::FieldVisitor& v) { v("t", t); }
