#pragma once

namespace tv::services {

// A request for an advert. The game sends plain requests: no keywords, no extras.
struct AdRequest {};

} // namespace tv::services
