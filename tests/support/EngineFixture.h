#pragma once

#include "platform/core/engine/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace tv::test {

// A fresh engine per test, stepped by hand with a fixed frame time.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    core::Engine engine{1};

    void step(int frames = 1, float frameTime = kFrame) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(frameTime);
        }
    }
    void runFor(double seconds, float frameTime = kFrame) { engine.RunFor(seconds, frameTime); }
    core::GameObject& make(const std::string& name) { return engine.CreateObject(name); }
};

} // namespace tv::test
