/*
 * Passes a behaviour's enable changes, timed calls and routines to its engine, which keeps the
 * schedules. Timed calls are tracked by behaviour and name, routines by the handle that starting
 * one returns. Starting either on a destroyed behaviour does nothing.
 */
#include "platform/core/objects/Behaviour.h"

#include "platform/core/engine/Engine.h"

namespace tv::core {

void Behaviour::setEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    // The flag is stored even on a destroyed component, but the engine hears only of live ones.
    if (alive()) {
        engine().behaviourEnabledChanged(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

void Behaviour::Invoke(const std::string& method, float delaySeconds, std::function<void()> call) {
    InvokeRepeating(method, delaySeconds, 0.0f, std::move(call));
}

void Behaviour::InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
    if (!alive() || !call) {
        return;
    }
    Engine& e = engine();
    // The due time is absolute on the frame clock: a delay of 1.5 asked for at time 10 is due at
    // 11.5, wherever in the frame the call is made.
    e.timedCalls().Add(*this, method, e.frameTime().time + static_cast<double>(delaySeconds),
                       static_cast<double>(repeatSeconds), std::move(call));
}

void Behaviour::CancelInvoke(const std::string& method) {
    engine().timedCalls().Cancel(*this, method);
}
void Behaviour::CancelInvoke() {
    engine().timedCalls().CancelAll(*this);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return engine().timedCalls().IsPending(*this, method);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // An inactive object runs no routines: starting one there does nothing.
    if (!alive() || !gameObject().activeInHierarchy()) {
        return {};
    }
    Engine& e = engine();
    return e.routines().Start(*this, std::move(routine), e.frameTime());
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    engine().routines().Stop(handle);
}
void Behaviour::StopAllCoroutines() {
    engine().routines().StopAll(*this);
}

} // namespace tv::core
