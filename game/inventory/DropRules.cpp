/*
 * Chooses a drop's row by testing each condition against its fact in table order, so an earlier
 * row hides later ones that also match.
 */
#include "game/inventory/DropRules.h"

namespace {

// Any ignores the fact; No with a false fact gives false == false, so it holds.
bool holds(Need need, bool fact) {
    return need == Need::Any || (need == Need::Yes) == fact;
}

bool matches(const DropRow& row, const DropFacts& facts) {
    return holds(row.resultSlot, facts.resultSlot) && holds(row.occupied, facts.occupied) &&
           holds(row.bothOpenStacking, facts.bothOpenStacking) &&
           holds(row.sameName, facts.sameName) && holds(row.fits, facts.fits) &&
           holds(row.sameObject, facts.sameObject) && holds(row.restAbove0, facts.restAbove0) &&
           holds(row.sourceEquipment, facts.sourceEquipment) &&
           holds(row.sameType, facts.sameType) && holds(row.slotLike, facts.slotLike) &&
           holds(row.slotTypeMatches, facts.slotTypeMatches);
}

}  // namespace

std::optional<DropRow> firstMatchingRow(std::span<const DropRow> table, const DropFacts& facts) {
    for (const DropRow& row : table) {
        if (matches(row, facts))
            return row;
    }
    // DragItem::dropOnto turns this into a row with the default effect, Back.
    return std::nullopt;
}
