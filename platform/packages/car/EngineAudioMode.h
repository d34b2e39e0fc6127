#pragma once

namespace tv::packages {

// How much of a car's engine sound plays: none, one looping source whose pitch follows the revs, or the full
// set (idle, low and high revs, blended by the revs).
enum class EngineAudioMode { Off = 0, OneSource = 1, FullSet = 2 };

} // namespace tv::packages
