#pragma once

#include <cstdint>
#include <map>

namespace platform {

// Fingers as the engine numbers them: small ids from 0 up, reused once their finger lifts,
// whatever large numbers the system gives its fingers.
class TouchIds {
public:
    int idOf(std::int64_t finger);
    void release(std::int64_t finger) { ids_.erase(finger); }

private:
    std::map<std::int64_t, int> ids_;
};

}  // namespace platform
