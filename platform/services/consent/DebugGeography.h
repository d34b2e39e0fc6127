#pragma once

namespace tv::services {

// Where the consent module treats the device as being while debugging; Disabled uses its real region.
enum class DebugGeography { Disabled, EEA, NotEEA };

} // namespace tv::services
