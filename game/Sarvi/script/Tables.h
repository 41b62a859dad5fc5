#pragma once
// The ten configuration tables, loaded together and read-only afterwards.
#include <functional>
#include <string>

#include "Sarvi/script/bird/BirdArea.h"
#include "Sarvi/script/bird/BorrakLevelWinSay.h"
#include "Sarvi/script/common/BorrakBuff.h"
#include "Sarvi/script/common/BorrakHandle.h"
#include "Sarvi/script/common/BorrakSayEffect.h"
#include "Sarvi/script/common/BorrakSayFixed.h"
#include "Sarvi/script/common/BorrakSayNormal.h"
#include "Sarvi/script/common/BorrakSayOption.h"
#include "Sarvi/script/common/BorrakSaySelect.h"
#include "Sarvi/script/common/GameDifficulty.h"

namespace cfg {

class Tables {
 public:
  // Gives the parsed JSON value of one file, by file name ("common_borrakhandle").
  using Loader = std::function<Json(const std::string& fileName)>;

  // The file names in load order.
  static constexpr const char* kFileNames[10] = {
      common::BorrakSayNormal::kFileName, common::BorrakSayEffect::kFileName, common::BorrakSaySelect::kFileName,
      common::BorrakSayOption::kFileName, common::BorrakSayFixed::kFileName,  common::BorrakHandle::kFileName,
      common::BorrakBuff::kFileName,      common::GameDifficulty::kFileName,  bird::BorrakLevelWinSay::kFileName,
      bird::BirdArea::kFileName,
  };

  // Asks `loader` for each file in the order above and builds its table before it asks for
  // the next one, so a bad table stops the load before any later file is read. Errors of the
  // loader and of the tables pass through; a table error names its file.
  explicit Tables(const Loader& loader);
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  const common::BorrakSayNormal& BorrakSayNormal() const { return borrakSayNormal_; }
  const common::BorrakSayEffect& BorrakSayEffect() const { return borrakSayEffect_; }
  const common::BorrakSaySelect& BorrakSaySelect() const { return borrakSaySelect_; }
  const common::BorrakSayOption& BorrakSayOption() const { return borrakSayOption_; }
  const common::BorrakSayFixed& BorrakSayFixed() const { return borrakSayFixed_; }
  const common::BorrakHandle& BorrakHandle() const { return borrakHandle_; }
  const common::BorrakBuff& BorrakBuff() const { return borrakBuff_; }
  const common::GameDifficulty& GameDifficulty() const { return gameDifficulty_; }
  const bird::BorrakLevelWinSay& BorrakLevelWinSay() const { return borrakLevelWinSay_; }
  const bird::BirdArea& BirdArea() const { return birdArea_; }

 private:
  void ResolveRef() const;

  // Declared in load order: members are built in this order.
  common::BorrakSayNormal borrakSayNormal_;
  common::BorrakSayEffect borrakSayEffect_;
  common::BorrakSaySelect borrakSaySelect_;
  common::BorrakSayOption borrakSayOption_;
  common::BorrakSayFixed borrakSayFixed_;
  common::BorrakHandle borrakHandle_;
  common::BorrakBuff borrakBuff_;
  common::GameDifficulty gameDifficulty_;
  bird::BorrakLevelWinSay borrakLevelWinSay_;
  bird::BirdArea birdArea_;
};

}  // namespace cfg
