#pragma once

#include <cstdint>

namespace bench {

// How often this thread has called `operator new`.
[[nodiscard]] std::int64_t AllocationCount();

[[nodiscard]] double ResidentMegabytes();
[[nodiscard]] double PeakResidentMegabytes();

}  // namespace bench
