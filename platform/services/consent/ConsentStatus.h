#pragma once

namespace tv::services {

// What the ad network's consent module knows of the player's consent.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

const char* ToString(ConsentStatus status);

} // namespace tv::services
