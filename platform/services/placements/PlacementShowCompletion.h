#pragma once

namespace tv::services {

// How a show of the second ad network ended: watched to the end, skipped, or with no outcome known.
enum class PlacementShowCompletion { Completed, Skipped, Unknown };

const char* ToString(PlacementShowCompletion completion);

} // namespace tv::services
