#include "support/EngineFixture.h"

#include "platform/core/engine/EngineSystem.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/time/Routine.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders/SphereCollider.h"

#include <string>
#include <vector>

namespace tv::core {
namespace {

using Journal = std::vector<std::string>;

// Notes each call the engine makes on it; its timed call and its routine come due inside the first frame.
class Entry : public Behaviour {
public:
    Journal* journal = nullptr;
    std::string id;
    bool leaveOnUpdate = false;

    void Awake() override {
        Invoke("timed", 0.01f, [this] { note("timed call"); });
        StartCoroutine(waitABit());
    }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void OnTriggerEnter(physics::Collider& other) override {
        note("TriggerEnter " + other.gameObject().name);
    }
    void Update() override {
        note("Update");
        if (leaveOnUpdate) {
            leaveOnUpdate = false;
            if (GameObject* doomed = GameObject::Find("doomed")) {
                engine().Destroy(*doomed);
            }
            SceneManager::LoadScene("Next");
        }
    }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    Routine waitABit() {
        co_await WaitForSeconds{0.01f};
        note("routine");
    }
    void note(const std::string& what) { journal->push_back(id + " " + what); }
};

// A system that joins the frame after the physics world, noting each of its hooks.
class HookJournal : public EngineSystem {
public:
    explicit HookJournal(Engine&) {}
    Journal* journal = nullptr;
    void FixedStep(float) override { journal->push_back("system FixedStep"); }
    void AfterUpdate(float) override { journal->push_back("system AfterUpdate"); }
    void AfterLateUpdate() override { journal->push_back("system AfterLateUpdate"); }
    void EndOfFrame() override { journal->push_back("system EndOfFrame"); }
};

class FrameOrder : public test::EngineFixture {
protected:
    Journal journal;

    Entry& entry(GameObject& object, const std::string& id) {
        Entry& e = object.AddComponent<Entry>();
        e.journal = &journal;
        e.id = id;
        return e;
    }
};

// Every step of the engine's frame in one frame of 0.05 s: two fixed steps, each with its physics step and
// the trigger callback it raises, then Update, the timed call and the routine that came due, the systems'
// hooks, LateUpdate, and the end of frame that frees a destroyed object and then loads the requested scene.
// The object destroyed in Update is gone at once: it gets no Update, timed call, routine or LateUpdate.
TEST_F(FrameOrder, OneFrameRunsEveryStepInTheDocumentedOrder) {
    engine.scenes().Register("Next", [this](Engine&) { journal.push_back("build Next"); });
    {
        Engine::BuildScope scope(engine);
        GameObject& zone = make("zone");
        zone.AddComponent<physics::BoxCollider>().setIsTrigger(true);
        entry(zone, "zone").leaveOnUpdate = true;
        GameObject& runner = make("runner");
        runner.AddComponent<physics::SphereCollider>().setRadius(0.25f);
        runner.AddComponent<physics::Rigidbody>().setUseGravity(false);
        entry(make("doomed"), "doomed");
    }
    engine.system<HookJournal>().journal = &journal;
    journal.clear();

    step(1, 0.05f);

    const Journal expected = {
        "zone Start",
        "doomed Start",
        "zone FixedUpdate",
        "doomed FixedUpdate",
        "zone TriggerEnter runner",
        "system FixedStep",
        "zone FixedUpdate",
        "doomed FixedUpdate",
        "system FixedStep",
        "zone Update",
        "zone timed call",
        "zone routine",
        "system AfterUpdate",
        "zone LateUpdate",
        "system AfterLateUpdate",
        "system EndOfFrame",
        "doomed OnDestroy",
        "zone OnDestroy",
        "build Next",
    };
    EXPECT_EQ(journal, expected);
}

// A paused frame behind a full-screen advert: real time passes and only the systems' main-thread queue and
// end of frame run; no behaviour, timed call or routine does, and scaled time stands still.
TEST_F(FrameOrder, APausedFrameRunsOnlyTheSystemsQueuesAndTheEndOfFrame) {
    {
        Engine::BuildScope scope(engine);
        entry(make("runner"), "runner");
    }
    step(1, 0.005f); // started, the timed call and the routine not yet due
    engine.system<HookJournal>().journal = &journal;
    journal.clear();
    const FrameTime before = engine.frameTime();

    engine.StepPaused(0.05f);

    EXPECT_EQ(journal, (Journal{"system AfterLateUpdate", "system EndOfFrame"}));
    EXPECT_DOUBLE_EQ(engine.frameTime().unscaledTime, before.unscaledTime + static_cast<double>(0.05f));
    EXPECT_EQ(engine.frameTime().time, before.time);
    EXPECT_EQ(engine.frameTime().fixedTime, before.fixedTime);
    EXPECT_EQ(engine.frameTime().frameCount, before.frameCount);
}

} // namespace
} // namespace tv::core
