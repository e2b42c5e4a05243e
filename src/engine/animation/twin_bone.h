#pragma once

#include <string>

namespace engine {

// "HandR" for "HandL" and the reverse; a bone on the centre line is its own twin.
[[nodiscard]] inline std::string TwinBone(std::string bone) {
  if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
  return bone;
}

}  // namespace engine
