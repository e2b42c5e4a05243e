/*
 * Keeps the enabled interface components and does their shared work in two phases: the pointer at
 * input, the layout at presentation. Layouts are arranged first, then boxes are placed, and scroll
 * views come last because they correct content by its final size.
 */
#include "engine/ui/ui_system.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

int Depth(const Layout* layout) {
  int depth = 0;
  for (const Node* node = &layout->GetNode(); node; node = node->Parent()) ++depth;
  return depth;
}

}  // namespace

UiSystem::UiSystem() {
  World::On(Phase::Input) += {this, [this] { pointer.Update(); }};
  World::On(Phase::Presentation) += {this, &UiSystem::UpdateLayout};
}

void UiSystem::UpdateLayout() {
  // Deepest first, so an inner layout has fitted its box before an outer one measures it.
  if (!std::ranges::is_sorted(layouts, std::greater{}, Depth)) std::ranges::stable_sort(layouts, std::greater{}, Depth);
  for (Layout* layout : layouts) layout->Arrange();
  boxes.ForEach([](Box& box) { box.Place(); });
  scrollViews.ForEach([](ScrollView& view) { view.KeepInBounds(); });
}

const std::vector<Canvas*>& UiSystem::SortedCanvases() {
  sortedCanvases.clear();
  for (Canvas* canvas : canvases) {
    // Inserts after equals: a second canvas of order 0 added to 0, 5 goes between them.
    sortedCanvases.insert(std::ranges::upper_bound(sortedCanvases, canvas->sortOrder, {}, &Canvas::sortOrder), canvas);
  }
  return sortedCanvases;
}

}  // namespace engine
