#pragma once

#include "platform/core/objects/Component.h"
#include "platform/core/time/Routine.h"

#include <functional>
#include <string>

namespace tv::physics {
class Collider;
struct Collision;
} // namespace tv::physics

namespace tv::core {

// A component with an enabled flag and the engine's life-cycle calls. The engine calls, in this order:
// Awake once when the object is first active (deferred to the end of a scene build), OnEnable each time it
// becomes active and enabled, Start once on the next frame before its first FixedUpdate or Update, then
// FixedUpdate / Update / LateUpdate per frame, OnDisable when it stops being active and enabled, and
// OnDestroy at the end of the frame in which it was destroyed.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;
    Behaviour* asBehaviour() final { return this; }

    // Timed calls by name: they run on scaled time, keep running while the object is switched off, are
    // cancelled by name and vanish with the component.
    void Invoke(const std::string& method, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds,
                         std::function<void()> call);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

    // Routines run until they finish, are stopped, or their object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(physics::Collider& /*other*/) {}
    virtual void OnTriggerStay(physics::Collider& /*other*/) {}
    virtual void OnTriggerExit(physics::Collider& /*other*/) {}
    virtual void OnCollisionEnter(const physics::Collision& /*collision*/) {}
    virtual void OnCollisionStay(const physics::Collision& /*collision*/) {}
    virtual void OnCollisionExit(const physics::Collision& /*collision*/) {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}

private:
    friend class Engine;
    friend class GameObject;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false; // OnEnable has run and OnDisable has not
    // Started, live and not destroyed: what the frame loop tests before each call, kept in one byte beside
    // the object's other hot fields so the loop reads nothing else of the object before calling it.
    bool runnable_ = false;
    bool hasFixedUpdate_ = false;
    bool hasUpdate_ = false;
    bool hasLateUpdate_ = false;
};

} // namespace tv::core
