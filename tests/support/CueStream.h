#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <utility>

namespace tv::test {

// Collects what a program prints and runs `act` once, at the first flush after `cue` has been printed: a way
// to do something at a known moment of a run without threads or waiting.
class CueStream : public std::stringbuf {
public:
    CueStream(std::string cue, std::function<void()> act) : cue_(std::move(cue)), act_(std::move(act)) {}

protected:
    int sync() override {
        if (act_ && str().find(cue_) != std::string::npos) {
            std::exchange(act_, nullptr)();
        }
        return 0;
    }

private:
    std::string cue_;
    std::function<void()> act_;
};

} // namespace tv::test
