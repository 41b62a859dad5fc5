#pragma once
// The tag rules of a BitBuffTagData. Only the lowest tag bit of the new buff counts; a new buff
// without tags never meets a rule; a negative tag throws "使用了负标签".
#include <memory>
#include <string>
#include <vector>

#include "Talvoreth_BuffSystem/BuffSystem/Tag/BitBuffTagData.h"
#include "Talvoreth_BuffSystem/BuffSystem/Tag/BuffTagManager.h"

namespace Talvoreth::BuffSystem {

class BitBuffTagManager : public ::BuffTagManager {
  ENGINE_CLASS(BitBuffTagManager, "Talvoreth.BuffSystem.BitBuffTagManager")
 public:
  // Logs "Tag数据丢失" without data, and a table shorter than 32 rows with its file.
  void Awake() override;

  bool IsTagRemoveOther(BuffTag tag, BuffTag other) override;
  bool IsTagCanAddWhenHaveOther(BuffTag tag, BuffTag other) override;
  void SetData(std::shared_ptr<BitBuffTagData> data) { tagData = std::move(data); }

  void Fields(engine::FieldVisitor& v) override;

 private:
  // True when `other` meets row r of the table; throws BuffException for a broken rule.
  bool Test(BuffTag tag, BuffTag other, const std::vector<int>& table, const char* tableName) const;
  std::string DataName() const;

  std::shared_ptr<BitBuffTagData> tagData;
};

}  // namespace Talvoreth::BuffSystem
