/*
 * Finds a place to move to by drawing random points until one is far enough away, and turns a line
 * into its voice clip. For the clip, the sound name is checked first, then the path is built, the
 * file looked for, and only then loaded. Each failed step gives no clip, and a refused name is
 * also logged. The set of lines already logged is shared by all calls and emptied by the run
 * state's reset.
 */
#include "Scripts/Borrak/Utils/BorrakUtils.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "Scripts/Borrak/Constant/BorrakConstant.h"
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"

ENGINE_REGISTER_CLASS(Borrak::Utils::BorrakUtils);

namespace Borrak::Utils {
namespace {

using Constant::BorrakConstant;

// The lines whose unsafe sound name has been reported, by type and id.
std::set<std::pair<Enum::SayType, int>>& Reported() {
  // Built on first use, so it does not depend on the order in which static objects are
  // initialised.
  static std::set<std::pair<Enum::SayType, int>> reported;
  return reported;
}

const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { Reported().clear(); });
  return true;
}();

}  // namespace

engine::Vector2 BorrakUtils::GetProperDistance(float minDistance) {
  Manager::BorrakManager* m = Manager::BorrakManager::Instance;
  Manager::BorrakBehaviorManager* behaviors = Manager::BorrakBehaviorManager::Instance;
  if (!m || !m->borrakObj || !behaviors) throw std::runtime_error(Manager::BorrakManager::kNoPlaceMessage);
  engine::Vector3 p3 = m->borrakObj->transform()->position();
  engine::Vector2 p(p3.x, p3.y);
  engine::Vector2 a = behaviors->movePositionLeftUp;
  engine::Vector2 b = behaviors->movePositionRightDown;
  // With the character at (0, 0) and a minimum of 2, (1, 1) is about 1.41 away and is drawn again,
  // (2, 0) is exactly 2 and also fails, and (3, 1) is returned. A box that lies wholly within the
  // minimum distance uses up all tries and throws.
  for (int i = 0; i < kPlaceTries; ++i) {
    float x = engine::Random::Range(std::min(a.x, b.x), std::max(a.x, b.x));
    float y = engine::Random::Range(std::min(a.y, b.y), std::max(a.y, b.y));
    engine::Vector2 q(x, y);
    if ((q - p).Magnitude() > minDistance) return q;
  }
  throw std::runtime_error(Manager::BorrakManager::kNoPlaceMessage);
}

bool BorrakUtils::IsSafeSoundName(const std::string& soundName) {
  // Two dots are refused anywhere in the name, so "a..b" fails too.
  if (soundName.find("..") != std::string::npos) return false;
  // The bytes are read as unsigned so that those of non-ASCII UTF-8 names, 0x80 and above, do not
  // turn negative and count as control characters.
  for (unsigned char c : soundName) {
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::string BorrakUtils::SaySoundPath(const Entity::BorrakSayEntity& entity) {
  if (!IsSafeSoundName(entity.soundName)) return "";
  // The result contains at least the slash, so an empty path can only mean a refused name.
  return std::string(BorrakConstant::audioRootDir) + BorrakConstant::SayTypeName(entity.type) + "/" + entity.soundName;
}

std::shared_ptr<engine::AudioClip> BorrakUtils::GetBorrakSaySound(
    const std::shared_ptr<Entity::BorrakSayEntity>& entity) {
  if (!entity) return nullptr;
  std::string path = SaySoundPath(*entity);
  if (path.empty()) {
    // The insert succeeds only the first time for a type and id, which limits the log to one entry
    // however often the line is spoken.
    if (Reported().insert({entity->type, entity->id}).second) {
      std::string shown = entity->soundName;
      // Control characters are shown as question marks, so a line break in the name cannot split
      // the log entry.
      for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
      Util::Debug::LogError("Borrak line " + std::to_string(entity->id) + " (" +
                            BorrakConstant::SayTypeName(entity->type) + "): sound name \"" + shown +
                            "\" would leave its folder; the line is silent");
    }
    return nullptr;
  }
  // The file is looked for first: a missing one must not become the engine's silent stand-in,
  // whose length of 0 would end the line at once.
  if (engine::Resources::FindFile(path, {".ogg", ".wav"}).empty()) return nullptr;
  auto clip = engine::Resources::Load<engine::AudioClip>(path);
  // Catches a file that exists but yields no playable sound.
  if (!clip || clip->length() <= 0) return nullptr;
  return clip;
}

}  // namespace Borrak::Utils
