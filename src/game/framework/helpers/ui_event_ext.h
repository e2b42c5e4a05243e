#pragma once

#include "game/prelude.h"

namespace game::UIEventExt {

// Makes `action` the only listener that code has added, such as to a button's `clicked`, however often it is bound.
inline void AddListenerOnce(Event<>& event, Callback<> action) {
  event.Clear();
  event += std::move(action);
}

}  // namespace game::UIEventExt
