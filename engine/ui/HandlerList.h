#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Callbacks a widget calls in the order they were added (click, value changed). A handler may add
// or clear handlers while it runs: added ones wait for the next call, cleared ones are skipped.
template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler) { handlers_.push_back(std::move(handler)); }
    void clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

    void invoke(Args... args) const {
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count && i < handlers_.size(); ++i) {
            // A copy, so a handler that clears the list does not destroy itself mid-call.
            const Handler handler = handlers_[i];
            handler(args...);
        }
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
