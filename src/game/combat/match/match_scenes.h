#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace game {

// Where artists judge moves and effects on the match's stage.
inline constexpr std::string_view kReviewScene = "Location Review Combo";

// The scenes that hold a match: each location's, and the review scene.
[[nodiscard]] std::vector<std::string> MatchScenes();

// The match reaches its controllers by their type, and one made with its defaults would have no fighters, start
// points or stage to follow. Throws a `ContentError` naming the scene's file and the first that the active nodes of
// `scene` lack.
void RequireMatchControllers(std::string_view name, const engine::Node& scene);

}  // namespace game
