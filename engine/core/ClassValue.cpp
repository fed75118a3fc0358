#include "engine/core/ClassValue.h"

namespace engine {

namespace {

// Function-local, so it exists before the first class value of any file registers.
std::vector<ClassValueEntry*>& registry() {
    static std::vector<ClassValueEntry*> entries;
    return entries;
}

}  // namespace

ClassValueEntry::ClassValueEntry() {
    registry().push_back(this);
}

const std::vector<ClassValueEntry*>& registeredClassValues() {
    return registry();
}

void resetClassValues() {
    for (ClassValueEntry* entry : registry())
        entry->restoreStart();
}

}  // namespace engine
