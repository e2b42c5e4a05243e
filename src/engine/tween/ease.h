#pragma once

#include "engine/core/enum.h"

namespace engine {

// clang-format off
ENUM(Ease, Linear,
     InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
     InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo,
     InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
     InBounce, OutBounce, InOutBounce);
// clang-format on

// Exactly 0 at `t` = 0 and 1 at `t` = 1; some curves overshoot in between.
[[nodiscard]] float Eased(Ease ease, float t);

}  // namespace engine
