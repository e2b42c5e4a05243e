#pragma once

namespace game {

struct LocationItem;

// Leaves this location's scene for another's, whose match starts at the saved level.
void TravelTo(const LocationItem& location);

}  // namespace game
