#pragma once

#include <vector>

#include "engine/core/active_list.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer.h"

namespace engine {

class Box;
class Canvas;
class Layout;

// The run's enabled interface components, and their work in each frame. For the toolkit's own use.
class UiSystem final : public Owner {
 public:
  UiSystem();

  void UpdateLayout();
  // Lowest first; among equals, in the order they were enabled. Good until the next call.
  [[nodiscard]] const std::vector<Canvas*>& SortedCanvases();

  std::vector<Canvas*> canvases;
  std::vector<Layout*> layouts;
  ActiveList<Box> boxes;
  ActiveList<ScrollView> scrollViews;

 private:
  Pointer pointer;
  std::vector<Canvas*> sortedCanvases;
};

}  // namespace engine
