#pragma once

#include "platform/core/objects/Object.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace tv::core {

// A weak reference to a scene object or component. It reads as empty once its target is destroyed, which is
// how "when a live X exists" is tested throughout the game. It never owns its target.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The live target as a U, or empty when it is gone or is not a U.
    template <class U> U* as() const { return dynamic_cast<U*>(get()); }

    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

// A callback that runs `method` on `target` while the target lives and does nothing once it is gone: for
// answers (an advert's reward, a consent form, a prize) that may arrive after their screen has been
// destroyed.
template <class T, class... Args> auto WhileAlive(T* target, void (T::*method)(Args...)) {
    return [self = Ref<T>(target), method](Args... args) {
        if (T* live = self.get()) {
            (live->*method)(std::forward<Args>(args)...);
        }
    };
}

} // namespace tv::core
