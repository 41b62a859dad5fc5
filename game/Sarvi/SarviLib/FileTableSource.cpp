/*
 * Builds a table's path from its name and returns the file's text, throwing rather than returning
 * nullopt.
 */
#include "Sarvi/SarviLib/FileTableSource.h"

#include <string>

#include "engine/core/SafeFile.h"

std::optional<std::string> FileTableSource::Read(const std::string& name) {
  const std::string path = PathOf(name);
  std::string text, error;
  if (!engine::ReadRegularFile(path, kMaxTableBytes, text, error)) throw TableReadError(path, error);
  return text;
}
