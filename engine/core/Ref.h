#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Anything a weak reference can point at. The token is released when the thing is destroyed
// (which for scene objects is at the end of the frame they were destroyed in), so every Ref to it
// reads as empty from then on, even while its memory is still around.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<const void> watch() const { return token_; }

protected:
    void endLifetime() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

// A weak reference to a scene object or component, kept across frames in place of a raw pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target)
            alive_ = target->watch();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace engine
