/*
 * Pins down when the engine calls a behaviour's callbacks and when objects and components stop
 * being visible. Most tests attach a recorder that writes to the fixture's journal, step the
 * engine, and compare the journal with an exact list, so both order and absence of calls count.
 * Setup calls are cleared from the journal before the part under test. Destruction has two stages
 * here: lookups and references go empty at once, while the closing callbacks and the removal wait
 * for the step.
 */
#include "support/EngineFixture.h"

#include "platform/core/objects/Behaviour.h"
#include "platform/core/time/Time.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tv::core {
namespace {

// Writes every call the engine makes into a shared journal.
class Recorder : public Behaviour {
public:
    Recorder(std::vector<std::string>& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const std::string& what) { journal_.push_back(id_ + "." + what); }
    std::vector<std::string>& journal_;
    std::string id_;
};

class LifeCycle : public test::EngineFixture {
protected:
    std::vector<std::string> journal;
    Recorder& addRecorder(GameObject& object, const std::string& id) {
        return object.AddComponent<Recorder>(journal, id);
    }
};

TEST_F(LifeCycle, OneFrameRunsStartThenFixedThenUpdateThenLate) {
    addRecorder(make("a"), "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    // A step of 0.02 seconds is long enough for a fixed tick. The tests that step by 0.001 expect
    // no FixedUpdate in their lists.
    step(1, 0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycle, BuildScopeDefersAwakeUntilTheBuilderIsDone) {
    int seenValue = -1;
    struct Reader : Behaviour {
        int value = 0;
        int* seen = nullptr;
        void Awake() override { *seen = value; }
    };
    {
        // Awake writes through a pointer that is still null when AddComponent returns, so it may
        // only run once the scope closes. The -1 seen inside the scope and the 42 after it show
        // the delay.
        Engine::BuildScope scope(engine);
        auto& reader = make("r").AddComponent<Reader>();
        reader.seen = &seenValue;
        reader.value = 42; // set after AddComponent, as a scene builder does
        EXPECT_EQ(seenValue, -1);
    }
    EXPECT_EQ(seenValue, 42);
}

TEST_F(LifeCycle, StartWaitsForTheFrameAfterEnabling) {
    auto& recorder = addRecorder(make("a"), "a");
    // Disabled before its first frame, the recorder has been awake but has not started, so its
    // Start is still owed when it is enabled later.
    recorder.setEnabled(false);
    step(1, 0.001f);
    journal.clear();
    recorder.setEnabled(true); // enabled between frames, e.g. from another Update
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable"}));
    step(1, 0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycle, StartRunsOnceAcrossDisableAndEnable) {
    auto& object = make("a");
    addRecorder(object, "a");
    step(1, 0.001f);
    // Switching off and on gives a disable and an enable, which the clear below drops. What
    // matters is that the next frame holds no second Start.
    object.SetActive(false);
    object.SetActive(true);
    journal.clear();
    step(1, 0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycle, InactiveObjectSleepsUntilActivated) {
    auto& object = make("a");
    // The object is switched off before the recorder is added, so Awake itself is held back and
    // not just OnEnable. Both then run inside SetActive(true), without waiting for a step.
    object.SetActive(false);
    addRecorder(object, "a");
    step();
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifeCycle, DeactivatingAParentDisablesChildren) {
    auto& parent = make("parent");
    auto& child = make("child");
    child.transform().SetParent(&parent.transform());
    addRecorder(parent, "p");
    addRecorder(child, "c");
    step();
    journal.clear();
    parent.SetActive(false);
    // The child's own switch stays on; only its state through the parent changes. The callbacks
    // run inside SetActive, parent before child.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    journal.clear();
    step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifeCycle, DestroyTakesEffectAtOnceAndCallsBackAtTheEndOfTheFrame) {
    struct Destroyer : Behaviour {
        GameObject* victim = nullptr;
        bool victimGoneForFinds = false;
        void Update() override {
            Destroy(victim);
            // The search runs in the same Update as the Destroy, so a null result shows that the
            // name lookup skips the victim before the frame is over.
            victimGoneForFinds = GameObject::Find("victim") == nullptr;
        }
    };
    auto& victim = make("victim");
    addRecorder(victim, "v");
    Ref<GameObject> ref(victim);
    auto& destroyer = make("destroyer").AddComponent<Destroyer>();
    destroyer.victim = &victim;
    step();
    EXPECT_TRUE(destroyer.victimGoneForFinds);
    EXPECT_FALSE(ref);
    // The victim updated before the destroyer ran; its end came after the frame's LateUpdate.
    EXPECT_EQ(journal.back(), "v.OnDestroy");
    EXPECT_EQ(journal[journal.size() - 2], "v.OnDisable");
    // Only the destroyer's object is left, so the victim has been removed from the engine's list
    // and not merely hidden.
    EXPECT_EQ(engine.objects().size(), 1u);
}

TEST_F(LifeCycle, ReferencesToADestroyedComponentReadEmpty) {
    auto& object = make("a");
    auto& recorder = addRecorder(object, "a");
    Ref<Recorder> ref(recorder);
    // A reference to the base type made from the derived one must follow the same component, so
    // both go empty together, before any step.
    Ref<Behaviour> base(ref);
    ASSERT_TRUE(base);
    Destroy(&recorder);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    step();
    EXPECT_EQ(object.components().size(), 1u); // only the Transform is left
}

TEST_F(LifeCycle, AComponentAddedToADestroyedObjectGoesWithIt) {
    auto& object = make("doomed");
    Destroy(&object);
    // Adding to a destroyed object still returns a usable component, yet a reference to it reads
    // empty from the start.
    Ref<Recorder> late(addRecorder(object, "late"));
    EXPECT_FALSE(late);
    step(3);
    EXPECT_TRUE(engine.objects().empty());
    for (const std::string& call : journal) {
        // Start and Update are ruled out because the component must not live through a frame.
        // Awake and the closing callbacks are left open, so the test does not depend on them.
        EXPECT_TRUE(call != "late.Start" && call != "late.Update") << call;
    }
}

TEST_F(LifeCycle, DestroyingAParentDestroysItsChildren) {
    auto& parent = make("parent");
    auto& child = make("child");
    child.transform().SetParent(&parent.transform());
    Ref<GameObject> childRef(child);
    Destroy(&parent);
    // The child is gone for references as soon as its parent is destroyed; the step is needed only
    // for the removal from the engine's list.
    EXPECT_FALSE(childRef);
    step();
    EXPECT_TRUE(engine.objects().empty());
}

TEST_F(LifeCycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        std::vector<std::string>* journal = nullptr;
        bool done = false;
        void Update() override {
            if (!done) {
                // The flag limits this to one new component. Without it the second frame would add
                // another recorder, whose Awake and OnEnable would spoil the exact list expected
                // there.
                done = true;
                gameObject().AddComponent<Recorder>(*journal, "late");
            }
        }
    };
    make("s").AddComponent<Spawner>().journal = &journal;
    step(1, 0.001f);
    // Awake and OnEnable run inside AddComponent, in the middle of the Update pass. The newcomer
    // gets neither Update nor LateUpdate in that frame, since it has not started.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    journal.clear();
    step(1, 0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

// What an earlier behaviour's Update does to a later one takes effect within the same pass: the frame loop
// keeps one flag per behaviour for "started, enabled and alive", so each change must reach that flag at once.
TEST_F(LifeCycle, AChangeMadeByAnEarlierUpdateDecidesWhetherALaterOneRunsInTheSamePass) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> change;
        // Whether the later recorder is switched off before the frame under test; the next field
        // tells whether its Update is expected in that frame.
        bool disabledBefore;
        bool runs;
    };
    const Case cases[] = {
        {"disabled", [](Recorder& later) { later.setEnabled(false); }, false, false},
        {"destroyed", [](Recorder& later) { Destroy(&later); }, false, false},
        {"object switched off", [](Recorder& later) { later.gameObject().SetActive(false); }, false, false},
        {"enabled again", [](Recorder& later) { later.setEnabled(true); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Changer : Behaviour {
            std::function<void()> change;
            void Update() override {
                if (change) {
                    // The callable is taken out before it is called, so the change happens in one
                    // frame only. In the first step it is still empty and the check above skips
                    // it.
                    std::exchange(change, nullptr)();
                }
            }
        };
        // Creation order matters: the test relies on the behaviour of the first object updating
        // before that of the second.
        GameObject& first = make("first");
        GameObject& second = make("second");
        auto& changer = first.AddComponent<Changer>();
        Recorder& later = addRecorder(second, "later");
        step(1, 0.001f); // both started
        // The recorder has already started, so enabling it again lets it run in the same pass. One
        // that had never started would wait for the next frame.
        later.setEnabled(!c.disabledBefore);
        changer.change = [&] { c.change(later); };
        journal.clear();
        step(1, 0.001f);
        const bool ran = std::find(journal.begin(), journal.end(), "later.Update") != journal.end();
        EXPECT_EQ(ran, c.runs);
        // Both objects are cleared away so that the next case begins without a leftover changer or
        // recorder.
        Destroy(&first);
        Destroy(&second);
        step(1, 0.001f);
    }
}

TEST_F(LifeCycle, FindsSeeActiveObjectsOnly) {
    auto& a = make("car");
    a.tag = "Player";
    addRecorder(a, "a");
    EXPECT_EQ(GameObject::Find("car"), &a);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &a);
    EXPECT_NE(FindObjectOfType<Behaviour>(), nullptr);
    a.SetActive(false);
    EXPECT_EQ(GameObject::Find("car"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    // Passing true widens the search to inactive objects, so the same recorder is found again.
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifeCycle, ComponentsInChildrenAndParents) {
    auto& root = make("root");
    auto& mid = make("mid");
    auto& leaf = make("leaf");
    mid.transform().SetParent(&root.transform());
    leaf.transform().SetParent(&mid.transform());
    auto& rootRecorder = addRecorder(root, "r");
    auto& leafRecorder = addRecorder(leaf, "l");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &rootRecorder);
    // The search begins at the object itself. The middle object has no recorder, so looking down
    // reaches the leaf and looking up reaches the root.
    EXPECT_EQ(mid.GetComponentInChildren<Recorder>(), &leafRecorder);
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &leafRecorder);
    EXPECT_EQ(mid.GetComponentInParent<Recorder>(), &rootRecorder);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 2u);
    leaf.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
}

} // namespace
} // namespace tv::core
