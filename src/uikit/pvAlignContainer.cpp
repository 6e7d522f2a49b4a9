/*
 * Keeps a list of objects and spaces them evenly from `alignStart_LocalPos`, one item width plus
 * `margin` apart. Removing or clearing hides items without destroying them.
 */
#include "uikit/pvAlignContainer.h"

#include <algorithm>
#include <utility>

#include "engine/Renderer.h"

namespace ovlet {

void pvAlignContainer::AddItem(Object& item, bool doRefresh) {
  items.emplace_back(item);
  item.SetParent(Owner());
  if (doRefresh) Refresh();
}

void pvAlignContainer::RemoveItem(Object& item) {
  if (const auto entry = std::ranges::find(items, Ref(item)); entry != items.end()) items.erase(entry);
  item.Hide();
  Refresh();
}

void pvAlignContainer::ClearItems() {
  // The list is emptied before anything is hidden, so code that reacts to the hiding cannot
  // disturb this loop.
  for (const auto& item : std::exchange(items, {})) {
    if (item) item->Hide();
  }
}

void pvAlignContainer::Refresh() {
  // Empty references would leave gaps, and the front one is dereferenced below.
  std::erase(items, nullptr);
  if (items.empty()) return;

  // Measured in the row's own space, so that a window caught popping open is laid out as at rest.
  const Object& first = *items.front();
  const float step = first.LocalToParent().Box(first.Get<Renderer>().LocalBounds()).Size().x + margin;
  // Three centred items take slots -1, 0 and 1; four take -1.5 to 1.5.
  const float firstSlot = alignMode == AlignModes::CenterToSide ? -static_cast<float>(items.size() - 1) / 2 : 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->SetLocalPosition(alignStart_LocalPos + Vec3{(firstSlot + static_cast<float>(i)) * step, 0});
  }
}

}  // namespace ovlet
