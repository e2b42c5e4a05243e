// A turn ends only when the hit reactions begun equal the hits counted: one hit lost or merged locks the match for
// good. These content rules keep that from happening.
#pragma once

#include "engine/scene/content_check.h"
#include "game/prelude.h"

namespace game {

// The states that every class shares: reactions, guard, stun, deaths and the ways back to idle.
void CheckFighterGraph(ContentProblems& problems);
// Each class's combos and finishers, and the states that play them.
void CheckCombos(ContentProblems& problems);

}  // namespace game
