#pragma once

#include "engine/core/date_time.h"

namespace platform {

// The device's calendar clock and time zone.
class SystemClock final : public engine::WallClock {
 public:
  [[nodiscard]] engine::DateTime UtcNow() const override;
  [[nodiscard]] engine::TimeSpan LocalOffset() const override;
};

}  // namespace platform
