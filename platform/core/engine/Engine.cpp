/*
 * Runs the frame loop and moves behaviours through their life: attached, awoken, live, started,
 * dead, freed. State changes set flags and fill queues, and the frame drains those queues at fixed
 * points, so callbacks may create, disable or destroy objects while lists are being walked.
 * Destroying only marks its target; freeDestroyed, reached from the end of a frame or from a scene
 * load, makes the final callbacks and releases the memory. Raw pointers in the update lists and
 * queues therefore stay valid for the rest of the frame, and the passes rely on that.
 */
#include "platform/core/engine/Engine.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/Behaviour.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ranges>

namespace tv::core {
namespace {
Engine* gCurrent = nullptr;
} // namespace

// The counter is atomic, so system types first used on different threads still get different
// slots.
std::size_t NewSystemSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

// Engines nest like a stack: the new one becomes current and remembers the one before. They must
// be destroyed in reverse order of creation, or gCurrent is set back to an engine that is already
// gone.
Engine::Engine(std::uint64_t seed) : random_(seed), previous_(gCurrent) {
    gCurrent = this;
}

Engine::~Engine() {
    // Tear down in a defined order: routines and systems go before the objects their frames may name.
    routines_.Clear();
    systems_.clear();
    systemsBySlot_.clear();
    objects_.clear();
    gCurrent = previous_;
}

Engine& Engine::current() {
    if (gCurrent == nullptr) {
        Debug::LogError("No engine is running");
        std::abort();
    }
    return *gCurrent;
}

Engine* Engine::currentOrNull() {
    return gCurrent;
}

GameObject& Engine::CreateObject(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    // The counter does not go down when objects are freed, so no two objects of one engine share
    // an order number.
    objects_.back()->creationOrder_ = objectsMade_++;
    return *objects_.back();
}

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) {
    ++engine_.buildDepth_;
}
Engine::BuildScope::~BuildScope() {
    engine_.closeBuildScope();
}

// Only the outermost scope does the work; closing an inner one just lowers the depth. The queue is
// swapped out first because an Awake may open a scope of its own and queue more behaviours while
// this loop runs. An object queued twice does no harm, as wake and goLive both ignore a repeat.
void Engine::closeBuildScope() {
    if (--buildDepth_ > 0) {
        return;
    }
    std::vector<Behaviour*> waiting;
    waiting.swap(awakeQueue_);
    for (Behaviour* behaviour : waiting) {
        if (behaviour->alive() && behaviour->gameObject().activeInHierarchy()) {
            wake(*behaviour);
            // Awake may have destroyed, disabled or deactivated the behaviour, so everything is
            // tested again before OnEnable.
            if (behaviour->alive() && behaviour->enabled_ && behaviour->gameObject().activeInHierarchy()) {
                goLive(*behaviour);
            }
        }
    }
}

void Engine::componentAttached(Behaviour& behaviour, bool fixed, bool update, bool late) {
    if (!behaviour.gameObject().alive()) {
        // Its object was destroyed earlier this frame and is freed at the end of it: the newcomer goes with
        // it, unwoken, rather than staying in the update lists after its memory is gone.
        markDead(behaviour);
        return;
    }
    behaviour.hasFixedUpdate_ = fixed;
    behaviour.hasUpdate_ = update;
    behaviour.hasLateUpdate_ = late;
    behaviours_.push_back(&behaviour);
    if (fixed) {
        fixedUpdaters_.push_back(&behaviour);
    }
    if (update) {
        updaters_.push_back(&behaviour);
    }
    if (late) {
        lateUpdaters_.push_back(&behaviour);
    }
    if (behaviour.gameObject().activeInHierarchy()) {
        if (buildDepth_ > 0) {
            awakeQueue_.push_back(&behaviour);
        } else {
            wake(behaviour);
            if (behaviour.alive() && behaviour.enabled_ && behaviour.gameObject().activeInHierarchy()) {
                goLive(behaviour);
            }
        }
    }
}

// The flag is set before the call, so an Awake that leads back here does not run a second time.
void Engine::wake(Behaviour& behaviour) {
    if (!behaviour.awoken_) {
        behaviour.awoken_ = true;
        behaviour.Awake();
    }
}

// Makes the behaviour live before OnEnable runs, so a nested call returns at once. Start is queued
// only the first time; until it is due, started_ is false and the update passes skip the
// behaviour. Enabling it again after it has started brings OnEnable but no second Start.
void Engine::goLive(Behaviour& behaviour) {
    if (behaviour.live_) {
        return;
    }
    behaviour.live_ = true;
    refreshRunnable(behaviour);
    behaviour.OnEnable();
    if (!behaviour.started_ && !behaviour.startQueued_) {
        behaviour.startQueued_ = true;
        startQueue_.push_back(&behaviour);
    }
}

// OnDisable answers an earlier OnEnable: a behaviour that never went live gets neither.
void Engine::goDormant(Behaviour& behaviour) {
    if (!behaviour.live_) {
        return;
    }
    behaviour.live_ = false;
    refreshRunnable(behaviour);
    behaviour.OnDisable();
}

void Engine::hierarchyActivated(GameObject& object) {
    // Awake and OnEnable may add components and so reallocate the vector, which an index survives
    // and an iterator would not.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* behaviour = object.components_[i]->asBehaviour();
        if (behaviour == nullptr || !behaviour->alive()) {
            continue;
        }
        if (buildDepth_ > 0 && !behaviour->awoken_) {
            awakeQueue_.push_back(behaviour);
            continue;
        }
        wake(*behaviour);
        if (behaviour->alive() && behaviour->enabled_ && object.activeInHierarchy()) {
            goLive(*behaviour);
        }
    }
}

void Engine::hierarchyDeactivated(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (auto* behaviour = object.components_[i]->asBehaviour()) {
            goDormant(*behaviour);
            // Routines end with their object's activity; timed calls do not.
            routines_.StopAll(*behaviour);
        }
    }
}

void Engine::behaviourEnabledChanged(Behaviour& behaviour) {
    // Before Awake, or under an inactive object, the new value is merely stored; the activation
    // paths read enabled_ when their turn comes.
    if (!behaviour.awoken_ || !behaviour.gameObject().activeInHierarchy()) {
        return;
    }
    if (behaviour.enabled_) {
        goLive(behaviour);
    } else {
        goDormant(behaviour);
    }
}

bool Engine::advanceRealTime(float unscaledDeltaTime) {
    if (quit_) {
        return false;
    }
    // Written as a negation so that NaN, for which every comparison is false, is caught along with
    // negative values.
    if (!(unscaledDeltaTime >= 0.0f) || !std::isfinite(unscaledDeltaTime)) {
        Debug::LogError("Engine: a frame delta must be zero or positive; the frame runs with 0");
        unscaledDeltaTime = 0.0f;
    }
    time_.unscaledDeltaTime = unscaledDeltaTime;
    time_.unscaledTime += static_cast<double>(unscaledDeltaTime);
    return true;
}

// Game time and the frame count stay put, but endOfFrame still frees objects and can apply a scene
// load or a quit.
void Engine::StepPaused(float unscaledDeltaTime) {
    if (!advanceRealTime(unscaledDeltaTime)) {
        return;
    }
    time_.frameDeltaTime = 0.0f;
    time_.deltaTime = 0.0f;
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->AfterLateUpdate();
    }
    endOfFrame();
}

void Engine::Step(float unscaledDeltaTime) {
    if (!advanceRealTime(unscaledDeltaTime)) {
        return;
    }
    ++time_.frameCount;
    // The cap comes before the scale: with a maximum of 0.1 and a time scale of 2, a 0.5 s hitch
    // advances game time by 0.2 s.
    time_.frameDeltaTime = std::min(unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = time_.frameDeltaTime;
    time_.time += static_cast<double>(time_.frameDeltaTime);

    runPendingStarts();
    runFixedSteps();
    runEach(updaters_, &Behaviour::Update);
    timedCalls_.RunDue(time_.time);
    routines_.ResumeReady(time_);
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->AfterUpdate(time_.deltaTime);
    }
    runEach(lateUpdaters_, &Behaviour::LateUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->AfterLateUpdate();
    }
    endOfFrame();
}

void Engine::RunFor(double seconds, float frameTime) {
    if (!(frameTime > 0.0f)) {
        Debug::LogError("Engine: RunFor needs a positive frame time");
        return;
    }
    // Frames are whole, so 1 s at 0.3 s runs four of them and ends at about 1.2 s. The small slack
    // stops rounding in the summed clock from adding an extra frame.
    const double end = time_.unscaledTime + seconds - 1e-9;
    while (!quit_ && time_.unscaledTime < end) {
        Step(frameTime);
    }
}

// Swapping the queue out means that a behaviour enabled by another's Start waits for the next
// frame. One that is inactive now loses its place, and clearing startQueued_ lets goLive queue it
// again later.
void Engine::runPendingStarts() {
    std::vector<Behaviour*> starting;
    starting.swap(startQueue_);
    for (Behaviour* behaviour : starting) {
        behaviour->startQueued_ = false;
        if (behaviour->alive() && !behaviour->started_ && behaviour->isActiveAndEnabled()) {
            behaviour->started_ = true;
            refreshRunnable(*behaviour);
            behaviour->Start();
        }
    }
}

template <class Method> void Engine::runEach(std::vector<Behaviour*>& list, Method method) {
    // Behaviours added during the pass have not started yet, so the pass covers the list as it began.
    const std::size_t count = list.size();
    // Callbacks may append and so reallocate the list, hence the index. Entries are removed only
    // in freeDestroyed, after the passes, so the count stays in range.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = list[i];
        if (behaviour->runnable_) {
            (behaviour->*method)();
        }
    }
}

// Unused time carries over: with a 0.02 s step, a 0.05 s frame runs two steps and leaves 0.01, and
// the next such frame runs three. Callbacks see the fixed step as deltaTime, and the frame's own
// value is put back afterwards. The step must be above zero for the loop to end.
void Engine::runFixedSteps() {
    time_.fixedAccumulator += static_cast<double>(time_.frameDeltaTime);
    const double step = static_cast<double>(time_.fixedDeltaTime);
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    // A small tolerance keeps 0.1 s of frames at 0.02 s from losing a step to rounding.
    while (time_.fixedAccumulator + 1e-7 >= step) {
        time_.fixedAccumulator -= step;
        time_.fixedTime += step;
        runEach(fixedUpdaters_, &Behaviour::FixedUpdate);
        for (std::size_t i = 0; i < systems_.size(); ++i) {
            systems_[i]->FixedStep(time_.fixedDeltaTime);
        }
    }
    time_.inFixedStep = false;
    time_.deltaTime = time_.frameDeltaTime;
}

void Engine::endOfFrame() {
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->EndOfFrame();
    }
    // Runs after the systems' EndOfFrame, so whatever they destroy there is freed in this same
    // frame.
    freeDestroyed();
    // A direct load goes first; a background load that is ready waits for the next frame, so it is not
    // dropped and reported done without its scene ever being built.
    std::optional<int> load = scenes_.pending_ ? std::exchange(scenes_.pending_, std::nullopt)
                                               : scenes_.takeReadyLoad(time_.unscaledDeltaTime);
    if (load) {
        applySceneLoad(*load);
        scenes_.finishActivatedLoad();
    }
    // Quitting comes after the load, so live behaviours of a scene built just now also receive
    // OnApplicationQuit.
    if (quitRequested_) {
        quitNow();
    }
}

void Engine::applySceneLoad(int buildIndex) {
    for (const auto& object : objects_) {
        // Testing roots is enough, because markDestroyed descends to the children and
        // DontDestroyOnLoad flags the root.
        if (object->alive() && object->transform().parent() == nullptr && !object->keptAcrossLoads_) {
            markDestroyed(*object);
        }
    }
    // The old scene's OnDisable and OnDestroy calls finish here, before the new index is set and
    // the builder runs.
    freeDestroyed();
    time_.sceneLoadTime = time_.time;
    scenes_.setActive(buildIndex);
    {
        // The inner block closes the scope, and so wakes the new scene, before notifyLoaded is
        // called.
        BuildScope scope(*this);
        scenes_.builder(buildIndex)(*this);
    }
    scenes_.notifyLoaded();
}

void Engine::Destroy(GameObject& object) {
    if (object.alive()) {
        markDestroyed(object);
    }
}

// Marks the object, its components and its whole subtree, parents ahead of children, which is also
// the order of their final callbacks. The alive tests keep anything already marked from being
// entered twice.
void Engine::markDestroyed(GameObject& object) {
    object.markDead();
    destroyedObjects_.push_back(&object);
    for (const auto& component : object.components_) {
        if (component->alive()) {
            markDead(*component);
        }
    }
    for (Transform* child : object.transform().children()) {
        if (child->gameObject().alive()) {
            markDestroyed(child->gameObject());
        }
    }
}

void Engine::Destroy(Component& component) {
    if (!component.alive()) {
        return;
    }
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Debug::LogError("A Transform can't be destroyed on its own; destroy its object instead");
        return;
    }
    markDead(component);
    destroyedComponents_.push_back(&component);
}

// Clearing runnable_ makes a pass already under way skip the behaviour. live_ is left as it is, so
// freeDestroyed can still deliver OnDisable.
void Engine::markDead(Component& component) {
    component.markDead();
    if (auto* behaviour = component.asBehaviour()) {
        refreshRunnable(*behaviour);
    }
}

// Caches three conditions as one flag for runEach to test. Call it after any change to started_,
// live_ or the alive state, or the passes use a stale answer.
void Engine::refreshRunnable(Behaviour& behaviour) {
    behaviour.runnable_ = behaviour.started_ && behaviour.live_ && behaviour.alive();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    root.gameObject().keptAcrossLoads_ = true;
}

void Engine::freeDestroyed() {
    // OnDisable and OnDestroy may destroy more; keep going until nothing new is marked.
    std::vector<Behaviour*> ending;
    // Both indexes carry on between rounds, so each round handles only what the previous callbacks
    // added.
    std::size_t objectIndex = 0;
    std::size_t componentIndex = 0;
    while (objectIndex < destroyedObjects_.size() || componentIndex < destroyedComponents_.size()) {
        for (; objectIndex < destroyedObjects_.size(); ++objectIndex) {
            GameObject* object = destroyedObjects_[objectIndex];
            for (std::size_t i = 0; i < object->components_.size(); ++i) {
                if (auto* behaviour = object->components_[i]->asBehaviour()) {
                    ending.push_back(behaviour);
                }
            }
        }
        for (; componentIndex < destroyedComponents_.size(); ++componentIndex) {
            if (auto* behaviour = destroyedComponents_[componentIndex]->asBehaviour()) {
                ending.push_back(behaviour);
            }
        }
        for (std::size_t i = 0; i < ending.size(); ++i) {
            Behaviour* behaviour = ending[i];
            timedCalls_.CancelAll(*behaviour);
            routines_.StopAll(*behaviour);
            goDormant(*behaviour);
            // A component destroyed just before its object is listed twice; clearing the flag
            // keeps OnDestroy to one call. A behaviour that never awoke gets none.
            if (behaviour->awoken_) {
                behaviour->awoken_ = false;
                behaviour->OnDestroy();
            }
        }
        ending.clear();
    }
    if (destroyedObjects_.empty() && destroyedComponents_.empty()) {
        return;
    }
    routines_.Collect();

    // These lists hold raw pointers, so dead entries must leave before the components themselves
    // are released below.
    auto dead = [](const Behaviour* b) { return !b->alive(); };
    std::erase_if(behaviours_, dead);
    std::erase_if(fixedUpdaters_, dead);
    std::erase_if(updaters_, dead);
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(startQueue_, dead);
    std::erase_if(awakeQueue_, dead);

    for (Component* component : destroyedComponents_) {
        // Erasing the owning pointer frees the component. Under a dead object it is left alone, as
        // it goes with the object.
        if (component->gameObject().alive()) {
            std::erase_if(component->gameObject().components_,
                          [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
        }
    }
    destroyedComponents_.clear();

    for (GameObject* object : destroyedObjects_) {
        Transform& transform = object->transform();
        // A surviving parent must drop its pointer to the child before the child is freed; a dead
        // parent's list is cleared in its own turn.
        if (Transform* parent = transform.parent(); parent && parent->gameObject().alive()) {
            std::erase(parent->children_, &transform);
        }
        transform.parent_ = nullptr;
        transform.children_.clear();
    }
    destroyedObjects_.clear();
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
}

// Repeating the current state sends no callbacks. Step does not look at paused_, so the caller
// chooses between Step and StepPaused.
void Engine::SetApplicationPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (behaviours_[i]->alive() && behaviours_[i]->live_) {
            behaviours_[i]->OnApplicationPause(paused);
        }
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->ApplicationPause(paused);
    }
}

void Engine::quitNow() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (behaviours_[i]->alive() && behaviours_[i]->live_) {
            behaviours_[i]->OnApplicationQuit();
        }
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->ApplicationQuit();
    }
    // Set last, after the quit callbacks; from here on advanceRealTime refuses every frame.
    quit_ = true;
}

// Goes through the target's own engine rather than the current one, so it also works on objects of
// an outer engine.
void Destroy(GameObject* object) {
    if (object != nullptr) {
        object->engine().Destroy(*object);
    }
}

void Destroy(Component* component) {
    if (component != nullptr) {
        component->engine().Destroy(*component);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) {
        object->engine().DontDestroyOnLoad(*object);
    }
}

} // namespace tv::core
