#pragma once
// Writes a content package file (the build's package builder, and tests). The same entries in
// the same order give the same bytes, so a package's checksum only changes with its content.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ov {

namespace sql {
class Database;
}

class PackageWriter {
 public:
  // Starts a new file at `path` (a temporary file beside it until finish()). Throws on failure.
  PackageWriter(const std::string& path, const std::string& packageName, const std::string& version);
  ~PackageWriter();

  // `caption`: a term drawn along the picture's bottom in the player's language (none when empty).
  void addSprite(const std::string& name, const std::vector<unsigned char>& png, float pixelsPerUnit = 100,
                 Vec2 pivot = {0.5f, 0.5f}, const std::string& caption = "");
  void addSheet(const std::string& name, const std::vector<std::string>& sprites);
  void addController(const std::string& name, const nlohmann::json& controller);
  // Writes everything and moves the file into place. Throws on failure.
  void finish();

 private:
  std::string path_, temp_;
  std::unique_ptr<sql::Database> db_;
  bool finished_ = false;
};

}  // namespace ov
