#pragma once
// The roads by which a user ticks or clears a check box: the mouse, the
// keyboard (Space on the box) and an assistive tool's Toggle action, which
// emits no click. A box must do the same by each.
class QCheckBox;

#include <functional>

namespace CheckBoxRoads {

enum class Road { Click, Space, AssistiveToggle };
constexpr Road kAll[] = {Road::Click, Road::Space, Road::AssistiveToggle};

// Ticks `box` if it is clear, clears it if it is ticked, by `road`.
void flip(QCheckBox* box, Road road);
const char* nameOf(Road road);

// Ticks and clears `box` by every road in turn, expecting `ticked` to hold
// after each tick and `cleared` after each clearing.
void expectSameByEveryRoad(QCheckBox* box, const std::function<bool()>& ticked,
                           const std::function<bool()>& cleared);

} // namespace CheckBoxRoads
