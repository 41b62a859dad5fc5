#pragma once
// Where the configuration loader gets the text of one table file. The desktop build reads files
// from the data folder; tests plug in their own source; an Android source would fetch the file
// from inside the application package and give "" when the request fails.
#include <optional>
#include <string>

class ITableSource {
 public:
  virtual ~ITableSource() = default;
  // The whole text of the file `name` (a table's file name without folder or extension, such
  // as "common_borrakhandle"). std::nullopt, or an exception, when it can't be read: the load
  // fails. An empty text gives an empty table.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
};
