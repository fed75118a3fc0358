#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class Object;

// The objects of one scene by name and by tag, so finding one scans no scene. Answers come in
// hierarchy order (depth first, children in order), exactly as a scan of the scene gives them.
class ObjectIndex {
public:
    enum class Key { Name, Tag };

    void add(Key key, const std::string& value, Object& object);
    void remove(Key key, const std::string& value, Object& object);
    // The first object with that name or tag in hierarchy order; inactive ones only when asked.
    Object* first(Key key, std::string_view value, bool includeInactive = false) const;
    // Every active object with that name or tag, in hierarchy order.
    std::vector<Object*> all(Key key, std::string_view value) const;

private:
    using Members = std::unordered_set<Object*>;
    using Table = std::map<std::string, Members, std::less<>>;
    const Members* membersOf(Key key, std::string_view value) const;
    Table& table(Key key) { return key == Key::Name ? byName_ : byTag_; }

    Table byName_;
    Table byTag_;
};

}  // namespace engine
