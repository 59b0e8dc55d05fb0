#pragma once
// Content packages: our own file format for a shop's graphics, an SQLite file (".ovpack") with
//   header(format, formatVersion, name, version)       one row
//   sprites(name, png, width, height, pixelsPerUnit, pivotX, pivotY)
//   sheets(name, position, sprite)                     a sheet is its sprites in position order
//   controllers(name, json)                            animation controllers as JSON text
//   captions(sprite, term)                             words drawn along a picture's bottom, in
//                                                      the player's language (older files: none)
// Packages may come from a download, so a file is opened read-only with SQLite's defensive
// settings and checked before use, and every value read from it is checked again: a damaged,
// truncated or hostile file fails to open (or yields nothing) with a message, never a crash.
#include <cstdint>
#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/services/Connection.h"

namespace ov {

namespace sql {
class Database;
}

// One picture of a package: PNG bytes and how to place them.
struct PackageSprite {
  std::string name;
  std::string package;                 // name of the package it came from
  std::vector<unsigned char> png;
  int width = 0, height = 0;           // from the PNG header
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};              // 0..1 from the bottom left
  std::string caption;                 // the term of its caption; empty when it has none
  // True once its package was closed.
  bool unloaded() const { return unloaded_; }

 private:
  friend class ContentPackage;
  bool unloaded_ = false;
};

// An animation controller as the package stores it; its shape is the animator's business.
struct PackageController {
  std::string name;
  std::string package;
  nlohmann::json data;
};

class PackageOpenOperation;
struct AnimatorController;

class ContentPackage {
 public:
  static constexpr const char* kExtension = ".ovpack";
  static constexpr int kFormatVersion = 1;

  // Opens and checks a package file; null with *error set when it cannot be used.
  static std::shared_ptr<ContentPackage> open(const std::string& path, std::string* error = nullptr);
  // The same off the main thread; the operation is done at a frame, on the main thread.
  static std::shared_ptr<PackageOpenOperation> openAsync(const std::string& path);
  // Where a package that ships with the program lies: <application data>/packages/<name>.ovpack.
  static std::string builtInPath(const std::string& packageName);

  ~ContentPackage();
  ContentPackage(const ContentPackage&) = delete;
  ContentPackage& operator=(const ContentPackage&) = delete;

  const std::string& name() const { return name_; }
  const std::string& version() const { return version_; }
  const std::string& path() const { return path_; }
  bool isOpen() const;

  // A missing name (or a closed package, or a damaged entry) yields nothing. The same name
  // gives the same object until the package is closed.
  std::shared_ptr<const PackageSprite> loadSprite(const std::string& name);
  // All sprites of a sheet in their stored order; empty when the sheet is missing.
  std::vector<std::shared_ptr<const PackageSprite>> loadSheet(const std::string& name);
  std::shared_ptr<const PackageController> loadController(const std::string& name);

  // The same pictures decoded into drawable sprites (null when missing or not decodable). A
  // picture with a caption shows it in the current language and is drawn again at every
  // language change.
  SpriteRef sprite(const std::string& name);
  // Lets go the decoded pictures nobody holds any more (those of a scene that was left), with
  // their textures; asked for again, they are decoded again from the entry. Gives how many went.
  std::size_t releaseUnused();
  std::vector<SpriteRef> spriteSheet(const std::string& name);
  // A controller as the animator plays it; null when missing or not of the animator's shape.
  std::shared_ptr<AnimatorController> animatorController(const std::string& name);
  // Lets Sprites::get find this package's sprites by name (animator frames, scene code) until
  // the package closes. Packages added earlier are asked first.
  void addToSprites();

  std::vector<std::string> spriteNames() const;
  std::vector<std::string> sheetNames() const;
  std::vector<std::string> controllerNames() const;

  // Closes the file and unloads everything loaded from it: loaded entries turn unloaded(),
  // decoded sprites lose their pixels (an image still showing one draws nothing) and the
  // package leaves the sprite look-up.
  void close();

 private:
  ContentPackage() = default;
  std::vector<std::string> names(const char* sql) const;
  SpriteRef decode(const PackageSprite& entry, const std::shared_ptr<const PackageSprite>& owner);
  void recaption();
  std::string path_, name_, version_;
  bool hasCaptions_ = false;
  Connection languageChanged_;
  std::unique_ptr<sql::Database> db_;
  std::map<std::string, std::shared_ptr<PackageSprite>> sprites_;
  std::map<std::string, std::shared_ptr<PackageController>> controllers_;
  std::map<std::string, SpriteRef> decoded_;
  std::map<std::string, std::shared_ptr<AnimatorController>> animators_;
  std::size_t spriteSource_ = 0;
};

class PackageOpenOperation : public AsyncOperation {
 public:
  bool isDone() const override { return done_; }
  // The opened package, or null with error() set.
  const std::shared_ptr<ContentPackage>& package() const { return package_; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

  struct Job;

 private:
  friend class ContentPackage;
  bool done_ = false;
  std::string path_;
  std::shared_ptr<ContentPackage> package_;
  std::string error_;
  std::shared_ptr<Job> job_;
};

// The record the build writes beside the shipped packages (packages/packages.json): each
// package's file, version and SHA-256, so a downloaded file is checked before it is kept.
struct PackageRecord {
  std::string name, file, version, sha256;
  std::uint64_t size = 0;
};

class PackageManifest {
 public:
  static constexpr const char* kFileName = "packages.json";
  // The shipped record in the application data folder (read once per engine).
  static const PackageManifest& shipped();
  // Reads a record file; an unreadable or malformed file gives an empty record and *error.
  static PackageManifest load(const std::string& path, std::string* error = nullptr);
  const PackageRecord* find(const std::string& packageName) const;
  const std::vector<PackageRecord>& packages() const { return packages_; }
  // True when `bytes` are exactly the recorded package; otherwise *error says why.
  bool verify(const std::string& packageName, const std::string& bytes, std::string* error = nullptr) const;
  // The same for a file, read a piece at a time (a package is megabytes).
  bool verifyFile(const std::string& packageName, const std::string& path, std::string* error = nullptr) const;

 private:
  std::vector<PackageRecord> packages_;
};

// SHA-256 over bytes given in pieces.
class Sha256 {
 public:
  void add(const void* data, std::size_t size);
  // Lower-case hexadecimal; the digest is finished, so add nothing after it.
  std::string hex();

 private:
  std::uint32_t h_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  unsigned char block_[64] = {};
  std::size_t filled_ = 0;
  std::uint64_t total_ = 0;
};

// Lower-case hexadecimal SHA-256.
std::string sha256Hex(const void* data, std::size_t size);
inline std::string sha256Hex(const std::string& bytes) { return sha256Hex(bytes.data(), bytes.size()); }

}  // namespace ov
