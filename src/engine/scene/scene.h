#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Whether a scene replaces the loaded one, or only adds its roots to it.
enum class LoadSceneMode { Single, Additive };

// The one loaded scene. A scene is the document "scenes/<name>": a node whose children become the roots.
class Scene {
 public:
  [[nodiscard]] static bool Exists(std::string_view name);
  [[nodiscard]] static std::vector<std::string> Names();
  [[nodiscard]] static const std::string& Name();

  // At the end of the frame, destroys every root that is not kept across scenes and builds the named scene; of several
  // requests in a frame the last holds. An unknown name is a `ContentError`.
  static void Load(std::string_view name);
  // The same, a few frames later, reporting progress from 0 to 1 each frame.
  static void LoadAsync(std::string_view name, Callback<float> onProgress, Callback<> onLoaded,
                        LoadSceneMode mode = LoadSceneMode::Single);
  // Raised with its name once a scene's components have come to life, before any starts.
  [[nodiscard]] static Event<const std::string&>& OnLoaded();

  // The node above all roots, for walking the scene. It is nobody's `Parent()`.
  [[nodiscard]] static Node& Top();

  // The components of a type on active nodes, in hierarchy order.
  template <class T>
  [[nodiscard]] static std::vector<T*> FindAll() {
    return Top().GetAllInChildren<T>();
  }
  template <class T>
  [[nodiscard]] static T* Find() {
    return Top().GetInChildren<T>();
  }
};

}  // namespace engine
