#pragma once

#include <string>

namespace tv::audio {

// A sound asset as the headless engine knows it: a name and a length. Nothing is decoded or played; the
// length decides when a non-looping source stops playing. A clip of length 0 lasts one frame.
struct AudioClip {
    std::string name;
    float length = 0.0f; // seconds

    bool empty() const { return name.empty(); }
};

} // namespace tv::audio
