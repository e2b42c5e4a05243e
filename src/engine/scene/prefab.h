#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

class Node;
class Reader;

// The address of a node tree in the content, such as "prefabs/chest". As a field it is checked to exist, and is read
// only when first used.
class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(std::string address) : address(std::move(address)) {}

  // The prefabs that a key leads to: the one at that address, or else all below "prefabs/" whose file, or a folder
  // around it, has that name. Empty for an unknown key.
  [[nodiscard]] static std::vector<Prefab> Locate(std::string_view key);
  // Every prefab in a folder, such as "UI/Dialogs".
  [[nodiscard]] static std::vector<Prefab> InFolder(std::string_view folder);

  explicit operator bool() const { return !address.empty(); }
  [[nodiscard]] const std::string& Address() const { return address; }
  [[nodiscard]] bool Exists() const;
  [[nodiscard]] bool IsLoaded() const;

  // The tree as the file describes it, named after the file. It lies outside the scene, never comes to life and lasts
  // for the run. Throws `ContentError`.
  [[nodiscard]] Node& Template() const;
  Node& Instantiate(Node* parent = nullptr) const;
  // Calls back with the template: at once when it is loaded, else in the next frame. With an address that leads
  // nowhere, it logs an error and calls back with null.
  void LoadAsync(Callback<Node*> onLoaded) const;

  void ReadFrom(const Reader& in);
  friend bool operator==(const Prefab&, const Prefab&) = default;

 private:
  std::string address;
};

}  // namespace engine
