/*
 * Counts the owner itself as the first holder, so the shared state lasts until the owner and its
 * lifelines are all gone.
 */
#include "engine/core/ref.h"

#include "engine/core/log.h"

namespace engine {

void Lifeline::Release() {
  if (--state->holders == 0) delete state;
}

Owner::Owner() { lifeline.state = new Lifeline::State{this, 1}; }

void FailOnEmptyRef() { Fatal("an empty reference was followed"); }

}  // namespace engine
