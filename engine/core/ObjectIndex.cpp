/*
 * Keeps a set of objects for each name and each tag, and puts matches in hierarchy order only when
 * a query asks for it. An entry is found by its value alone, so remove needs the same string that
 * add was given. Positions are worked out from the parent chain at query time, so moving an object
 * needs no update here.
 */
#include "engine/core/ObjectIndex.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

namespace {

// Sibling indices from the root down: depth-first order is the lexicographic order of these.
std::vector<std::size_t> placeOf(const Object& object) {
    // The walk goes from the object up to its root, hence the reversal. The third child of the
    // first root gives {0, 2}; its own children give {0, 2, n} and sort after it, because a prefix
    // compares less.
    std::vector<std::size_t> place;
    for (const Object* at = &object; at; at = at->parent())
        place.push_back(at->siblingIndex());
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

void ObjectIndex::add(Key key, const std::string& value, Object& object) {
    auto& members = table(key);
    auto it = members.find(value);
    if (it == members.end())
        it = members.emplace(value, Members{}).first;
    it->second.insert(&object);
}

void ObjectIndex::remove(Key key, const std::string& value, Object& object) {
    auto& members = table(key);
    auto it = members.find(value);
    if (it == members.end())
        return;
    it->second.erase(&object);
    // Dropping an emptied set keeps the table from growing with names no longer in use.
    if (it->second.empty())
        members.erase(it);
}

const ObjectIndex::Members* ObjectIndex::membersOf(Key key, std::string_view value) const {
    const Table& members = key == Key::Name ? byName_ : byTag_;
    auto it = members.find(value);
    return it == members.end() ? nullptr : &it->second;
}

Object* ObjectIndex::first(Key key, std::string_view value, bool includeInactive) const {
    const Members* members = membersOf(key, value);
    if (!members)
        return nullptr;
    Object* best = nullptr;
    std::vector<std::size_t> bestPlace;
    for (Object* o : *members) {
        if (!includeInactive && !o->activeInHierarchy())
            continue;
        // The first match is taken without computing its place, so a name with a single match
        // costs no walk up the tree.
        if (!best) {
            best = o;
            continue;
        }
        // A place holds at least the object's own index, so empty can only mean not computed yet.
        if (bestPlace.empty())
            bestPlace = placeOf(*best);
        auto place = placeOf(*o);
        if (place < bestPlace) {
            best = o;
            bestPlace = std::move(place);
        }
    }
    return best;
}

std::vector<Object*> ObjectIndex::all(Key key, std::string_view value) const {
    const Members* members = membersOf(key, value);
    if (!members)
        return {};
    std::vector<std::pair<std::vector<std::size_t>, Object*>> placed;
    for (Object* o : *members) {
        if (o->activeInHierarchy())
            placed.emplace_back(placeOf(*o), o);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<Object*> found;
    found.reserve(placed.size());
    for (const auto& entry : placed)
        found.push_back(entry.second);
    return found;
}

}  // namespace engine
