#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/core/math/RandomSource.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneRegistry.h"
#include "platform/core/time/FrameTime.h"
#include "platform/core/time/RoutineScheduler.h"
#include "platform/core/time/TimedCalls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tv::core {

class Behaviour;

// The engine: owns every object, the clocks, the scene registry, timed calls, routines, the random source
// and the systems, and runs the frame loop. One engine is current at a time; the static facades (Time,
// SceneManager, Random, Application, ...) read it.
//
// One frame (Step), in this order:
//   1. clocks advance (the scaled delta is capped at maximumDeltaTime, then scaled);
//   2. pending Starts, for behaviours enabled before this frame;
//   3. the fixed-step loop, as often as scaled time allows: every FixedUpdate, then each system's FixedStep
//      (one physics step, then its trigger and collision callbacks);
//   4. Update;
//   5. due timed calls;
//   6. routines whose wait is over;
//   7. each system's AfterUpdate (animation, tweens);
//   8. LateUpdate;
//   9. each system's AfterLateUpdate (the SDK main-thread executor's queue);
//  10. end of frame: systems' EndOfFrame, free what was destroyed, apply a requested scene load, then
//      a requested quit.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    void Step(float unscaledDeltaTime);
    // A frame of an application paused behind a full-screen advert: real time passes, so the advert's own
    // clock runs, and the systems' main-thread queues and the end of the frame run; no behaviour runs and
    // scaled time stands still.
    void StepPaused(float unscaledDeltaTime);
    // Runs frames of frameTime until `seconds` of real time have passed or the application quits.
    void RunFor(double seconds, float frameTime);

    FrameTime& frameTime() { return time_; }
    const FrameTime& frameTime() const { return time_; }
    SceneRegistry& scenes() { return scenes_; }
    RandomSource& random() { return random_; }
    TimedCalls& timedCalls() { return timedCalls_; }
    RoutineScheduler& routines() { return routines_; }

    GameObject& CreateObject(std::string name);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While a build scope is open, Awake and OnEnable wait until it closes, so a scene builder can create
    // objects, add components and fill in their fields before any of them wakes up.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    void RequestQuit() { quitRequested_ = true; }
    bool hasQuit() const { return quit_; }
    void recordOpenedUrl(std::string url) { openedUrls_.push_back(std::move(url)); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    template <class S> S& system();
    template <class S> S* findSystem() const;

    // Calls from GameObject and Behaviour as their state changes.
    void componentAttached(Behaviour& behaviour, bool fixed, bool update, bool late);
    void hierarchyActivated(GameObject& object);
    void hierarchyDeactivated(GameObject& object);
    void behaviourEnabledChanged(Behaviour& behaviour);

private:
    // Moves the real clock on by a frame; false once the application has quit.
    bool advanceRealTime(float unscaledDeltaTime);
    void wake(Behaviour& behaviour);
    void goLive(Behaviour& behaviour);
    void goDormant(Behaviour& behaviour);
    void runPendingStarts();
    void runFixedSteps();
    template <class Method> void runEach(std::vector<Behaviour*>& list, Method method);
    void endOfFrame();
    void freeDestroyed();
    void applySceneLoad(int buildIndex);
    void quitNow();
    void markDestroyed(GameObject& object);
    static void markDead(Component& component);
    static void refreshRunnable(Behaviour& behaviour);
    void closeBuildScope();

    FrameTime time_;
    SceneRegistry scenes_;
    RandomSource random_;
    TimedCalls timedCalls_;
    RoutineScheduler routines_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::uint64_t objectsMade_ = 0;
    std::vector<GameObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
    std::vector<Behaviour*> fixedUpdaters_;
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> lateUpdaters_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> startQueue_;
    std::vector<Behaviour*> awakeQueue_;
    int buildDepth_ = 0;

    // In creation order, which is the order they run in; looked up by their type's slot, as systems are read
    // many times a frame (every preference read asks for the preference service).
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemsBySlot_;

    bool paused_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
    std::vector<std::string> openedUrls_;
    Engine* previous_ = nullptr;
};

// A small number of its own for each system type, the same in every engine.
std::size_t NewSystemSlot();
template <class S> std::size_t SystemSlot() {
    static const std::size_t slot = NewSystemSlot();
    return slot;
}

template <class S> S& Engine::system() {
    if (S* found = findSystem<S>()) {
        return *found;
    }
    auto created = std::make_unique<S>(*this);
    S& ref = *created;
    const std::size_t slot = SystemSlot<S>();
    if (slot >= systemsBySlot_.size()) {
        systemsBySlot_.resize(slot + 1, nullptr);
    }
    systemsBySlot_[slot] = &ref;
    systems_.push_back(std::move(created));
    return ref;
}

template <class S> S* Engine::findSystem() const {
    const std::size_t slot = SystemSlot<S>();
    return slot < systemsBySlot_.size() ? static_cast<S*>(systemsBySlot_[slot]) : nullptr;
}

// The one live instance of T (derived types count) among active objects, or null.
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& object : Engine::current().objects()) {
        if (object->alive() && (includeInactive || object->activeInHierarchy())) {
            if (T* match = object->GetComponent<T>()) {
                return match;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& object : Engine::current().objects()) {
        if (object->alive() && (includeInactive || object->activeInHierarchy())) {
            for (T* match : object->GetComponents<T>()) {
                out.push_back(match);
            }
        }
    }
    return out;
}

// Destruction takes effect for finds and references at once; OnDestroy and the memory go at the end of the
// frame. Both do nothing for a target that is already gone.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

} // namespace tv::core
