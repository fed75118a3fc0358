#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Dropdown;

// One entry of an open drop-down list; clicking it chooses its option.
class DropdownEntry : public Selectable, public PointerClickHandler {
public:
    DropdownEntry(Dropdown& owner, int index) : owner_(owner), index_(index) {}

    int index() const { return index_; }
    void onPointerClick(const PointerEvent& event) override;

private:
    Ref<Dropdown> owner_;
    int index_;
};

}  // namespace engine
