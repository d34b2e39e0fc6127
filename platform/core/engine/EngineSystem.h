#pragma once

namespace tv::core {

// A per-engine service that joins the frame loop at fixed points: physics, animation, the SDK executor.
// Systems are created on first use through Engine::system<T>() and live as long as the engine.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After every behaviour's FixedUpdate, once per fixed step: step the simulation, then deliver its events.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // After Update, timed calls and routines, before LateUpdate.
    virtual void AfterUpdate(float /*deltaTime*/) {}
    // After LateUpdate: queues that must run on the main thread in the next frame.
    virtual void AfterLateUpdate() {}
    // At the end of the frame, before marked objects are freed.
    virtual void EndOfFrame() {}
    // The application went to the background (true) or came back (false).
    virtual void ApplicationPause(bool /*paused*/) {}
    // The application is quitting, after every behaviour's OnApplicationQuit.
    virtual void ApplicationQuit() {}
};

} // namespace tv::core
