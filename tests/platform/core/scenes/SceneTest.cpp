/*
 * Checks how scenes are registered, loaded and replaced. The fixture registers three builders that
 * note their name and create a root object, so the list of built names shows what was loaded and
 * in which order. A load request only queues work, and the switch happens at the end of a step.
 * Background loads add an operation that reports progress and can hold back activation.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/core/objects/Behaviour.h"
#include "platform/core/scenes/SceneManager.h"

#include <string>
#include <vector>

namespace tv::core {
namespace {

struct NameOnAwake : Behaviour {
    std::string* seen = nullptr;
    // Writes through a pointer that the builder sets after adding the component, so Awake has to
    // wait until the builder is done.
    void Awake() override { *seen = SceneManager::GetActiveScene().name; }
};

class Scenes : public test::EngineFixture {
protected:
    std::vector<std::string> built;
    std::string sceneSeenOnAwake;

    void SetUp() override {
        // The order of registration sets the build index: Boot is 0, Menu 1 and Drive 2. The
        // captured name points to a string literal, so it stays valid when the builder runs later.
        for (const char* name : {"Boot", "Menu", "Drive"}) {
            engine.scenes().Register(name, [this, name](Engine& e) {
                built.push_back(name);
                e.CreateObject(std::string(name) + "Root").AddComponent<NameOnAwake>().seen =
                    &sceneSeenOnAwake;
            });
        }
    }
};

TEST_F(Scenes, LoadTakesEffectAtTheEndOfTheFrame) {
    EXPECT_TRUE(SceneManager::LoadScene("Menu"));
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(engine.scenes().loadCount(), 0);
    step();
    EXPECT_EQ(built, (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    // The active scene has already changed when the new objects wake, so Awake sees the new name.
    EXPECT_EQ(sceneSeenOnAwake, "Menu");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(engine.scenes().loadCount(), 1);
    SceneManager::LoadScene("Menu");
    step();
    EXPECT_EQ(engine.scenes().loadCount(), 2) << "a scene loaded again is a new load: its objects are new";
}

TEST_F(Scenes, LoadReplacesTheSceneButKeepsMarkedObjects) {
    SceneManager::LoadScene(0);
    step();
    auto& keeper = make("keeper");
    auto& child = make("keeperChild");
    child.transform().SetParent(&keeper.transform());
    DontDestroyOnLoad(&child); // marks the whole tree through its root
    // The reference is taken while Boot is loaded; it must read empty once Drive has replaced that
    // scene.
    Ref<GameObject> bootRoot(GameObject::Find("BootRoot"));
    SceneManager::LoadScene("Drive");
    step();
    EXPECT_FALSE(bootRoot);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("keeperChild"), nullptr);
    EXPECT_NE(GameObject::Find("DriveRoot"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsRefusedWithAnError) {
    test::LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // Three scenes are registered, so index 7 names none of them.
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    step();
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(log.containsError("'Nowhere'"));
}

TEST_F(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    engine.scenes().backgroundLoadSeconds = 0.5;
    auto operation = SceneManager::LoadSceneAsync("Drive");
    ASSERT_NE(operation, nullptr);
    operation->allowSceneActivation = false;
    runFor(0.25, 0.05f);
    // Loading fills the first 0.9 of the range: 0.25 of 0.5 seconds is half, giving 0.45. The rest
    // is reached only on activation, so a held operation stays at 0.9.
    EXPECT_NEAR(operation->progress(), 0.45f, 0.05f);
    runFor(2.0, 0.05f);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(built.empty());
    operation->allowSceneActivation = true;
    step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(built, (std::vector<std::string>{"Drive"}));
}

TEST_F(Scenes, ABackgroundLoadReadyInTheFrameOfAnotherLoadActivatesAfterItAndOnlyThenReportsDone) {
    engine.scenes().backgroundLoadSeconds = 0.5;
    auto operation = SceneManager::LoadSceneAsync("Drive");
    ASSERT_NE(operation, nullptr);
    operation->allowSceneActivation = false;
    runFor(1.0, 0.05f);
    operation->allowSceneActivation = true;
    // Both loads are now due in the same frame. The direct one goes first and the background one
    // waits for the next step, so each scene is active for a time.
    SceneManager::LoadScene("Menu");
    step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    EXPECT_FALSE(operation->isDone()); // its scene has not been shown yet
    step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(built, (std::vector<std::string>{"Menu", "Drive"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Drive");
}

TEST_F(Scenes, RoutineCanAwaitABackgroundLoad) {
    struct Waiter : Behaviour {
        bool resumed = false;
        Routine LoadDrive() {
            co_await SceneManager::LoadSceneAsync("Drive");
            resumed = true;
        }
    };
    auto& keeper = make("waiter");
    // The load replaces the current scene, so the object running the routine must be kept, or it
    // would be destroyed before the routine could resume.
    DontDestroyOnLoad(&keeper);
    auto& waiter = keeper.AddComponent<Waiter>();
    waiter.StartCoroutine(waiter.LoadDrive());
    runFor(1.0);
    EXPECT_TRUE(waiter.resumed);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Drive");
}

} // namespace
} // namespace tv::core
