// The cost of one frame of the driving scene in a 1280 x 720 window drawn by Mesa's software GL: the engine's
// frame, then the draw, finished. Reported as p50 and p99 over the run (a frame at 60 fps has 16.7 ms; the
// aim is 8 ms at p99), beside floors measured in the same run: the engine's frame alone; the same frame's
// draw calls given to the GL again by a bare replay of what our draw issued (the same program, buffers and
// calls, without culling, sorting, vertex building, text or redundant state), drawn by turns with our draw of
// the same captured list; and a clear of the screen alone, the least any frame costs to show.
#include "app/pilot/Pilot.h"
#include "app/play/SpritePalette.h"
#include "app/run/GameSession.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/window/gl/GlFrameRecord.h"
#include "platform/window/loop/GameWindow.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Times a draw of the window's frame, finished.
template <typename DrawFn>
void TimeDraw(const tv::window::GameWindow& window, DrawFn draw, std::vector<double>& into) {
    const auto begin = Clock::now();
    draw();
    window.Finish();
    into.push_back(Ms(Clock::now() - begin));
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

void DrivingSceneFrame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    tv::GameConstants::ResetForTests();
    const auto dir =
        std::filesystem::temp_directory_path() / ("tv-render-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    tv::app::RunOptions options;
    options.dataDir = dir.string();
    std::ostringstream timeline;
    std::string error;
    auto session = tv::app::GameSession::Open(options, timeline, error);
    tv::window::WindowOptions shape;
    shape.hidden = true;
    shape.vsync = false;
    auto window = session ? tv::window::GameWindow::Open(session->engine(), shape, error) : nullptr;
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    tv::app::SpritePalette::Apply(window->capture());

    // Into a car and under way, as a player would be: walk to the start car, get in, hold the gas.
    session->Start(*session->engine().scenes().buildIndexOf(tv::SceneNames::kGamePlay));
    tv::app::Pilot pilot(*session, 60.0);
    const auto* gpm = tv::core::FindObjectOfType<tv::GamePlayManager>();
    const tv::core::GameObject* car = nullptr;
    for (const auto& candidate : gpm->lm->startCars) {
        car = candidate && candidate->activeInHierarchy() ? candidate.get() : car;
    }
    pilot.RunUntil(
        [&] {
            pilot.WalkTowards(car->transform().position());
            return gpm->intract1 && gpm->intract1->activeInHierarchy();
        },
        20.0);
    pilot.Stick({0.0f, 0.0f});
    pilot.Wait(0.2);
    if (!pilot.Tap("GetInButton")) {
        state.SkipWithError(("the player did not get into a car: " + pilot.missed()).c_str());
        return;
    }
    pilot.Wait(0.5);
    pilot.Hold("GasButton", true);

    const float frameTime = 1.0f / 60.0f;
    std::vector<double> frames;
    std::vector<double> steps;
    std::vector<double> draws;
    std::vector<double> replays;
    tv::window::GlFrameRecord record;
    const auto ours = [&] { window->Draw(); };
    const auto replay = [&] { window->renderer().Replay(record, window->size()); };
    bool oursFirst = true;
    for (auto _ : state) {
        const auto begin = Clock::now();
        session->engine().Step(frameTime);
        steps.push_back(Ms(Clock::now() - begin));
        // The frame's draw calls, kept by a draw of its own outside the timings.
        window->renderer().Record(&record);
        window->Draw();
        window->renderer().Record(nullptr);
        if (oursFirst) {
            TimeDraw(*window, ours, draws);
            TimeDraw(*window, replay, replays);
        } else {
            TimeDraw(*window, replay, replays);
            TimeDraw(*window, ours, draws);
        }
        oursFirst = !oursFirst;
        frames.push_back(steps.back() + draws.back());
    }

    std::vector<double> clears;
    tv::window::DrawList empty;
    empty.screen = glm::vec2(window->size());
    for (int i = 0; i < 60; ++i) {
        const auto begin = Clock::now();
        window->Draw(empty);
        window->Finish();
        clears.push_back(Ms(Clock::now() - begin));
    }
    const double p99 = Percentile(frames, 0.99);
    const double clearFloor = Percentile(clears, 0.5);
    state.counters["frame_p50_ms"] = Percentile(frames, 0.5);
    state.counters["frame_p99_ms"] = p99;
    state.counters["step_only_p99_ms"] = Percentile(steps, 0.99);
    const double drawP50 = Percentile(draws, 0.5);
    const double drawP99 = Percentile(draws, 0.99);
    const double replayP50 = Percentile(replays, 0.5);
    const double replayP99 = Percentile(replays, 0.99);
    state.counters["draw_p50_ms"] = drawP50;
    state.counters["draw_p99_ms"] = drawP99;
    state.counters["replay_floor_p50_ms"] = replayP50;
    state.counters["replay_floor_p99_ms"] = replayP99;
    state.counters["draw_over_replay_p50"] = replayP50 > 0.0 ? drawP50 / replayP50 : 0.0;
    state.counters["draw_over_replay_p99"] = replayP99 > 0.0 ? drawP99 / replayP99 : 0.0;
    state.counters["gl_calls"] = static_cast<double>(record.calls.size());
    state.counters["clear_floor_ms"] = clearFloor;
    state.counters["p99_over_clear"] = clearFloor > 0.0 ? p99 / clearFloor : 0.0;
    state.SetLabel(std::to_string(window->size().x) + "x" + std::to_string(window->size().y) + " " +
                   window->rendererName());

    record.Clear(); // its buffers go with the window's GL context
    window.reset();
    session.reset();
    std::filesystem::remove_all(dir);
    tv::GameConstants::ResetForTests();
}
BENCHMARK(DrivingSceneFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
