#pragma once

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/Ref.h"

#include <tuple>
#include <utility>

namespace tv::ui {

// Binds a widget event to a component's public method with the arguments a scene sets, as the scene builders
// wire buttons. The binding holds the component weakly: once it is destroyed the call is skipped with a
// warning instead of reaching freed memory. Whatever the event passes (a toggle's bool, a slider's float) is
// ignored; use BindValue to pass it on.
template <class T, class... Params, class... Bound>
auto Bind(T& target, void (T::*method)(Params...), Bound&&... bound) {
    return [ref = core::Ref<T>(target), method,
            args = std::make_tuple(std::forward<Bound>(bound)...)](auto&&... /*eventArgs*/) {
        T* live = ref.get();
        if (live == nullptr) {
            core::Debug::LogWarning("UI: a bound call's target has been destroyed; the call is skipped");
            return;
        }
        std::apply([&](const auto&... values) { (live->*method)(values...); }, args);
    };
}

// Binds an event to a method that takes the event's own value (a toggle's state, a slider's value).
template <class T, class Value> auto BindValue(T& target, void (T::*method)(Value)) {
    return [ref = core::Ref<T>(target), method](auto&& value) {
        T* live = ref.get();
        if (live == nullptr) {
            core::Debug::LogWarning("UI: a bound call's target has been destroyed; the call is skipped");
            return;
        }
        (live->*method)(std::forward<decltype(value)>(value));
    };
}

} // namespace tv::ui
