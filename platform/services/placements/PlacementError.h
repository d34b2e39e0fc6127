#pragma once

namespace tv::services {

// Why the second ad network failed to initialise, load or show; each has a stable upper-case name.
enum class PlacementInitError { InternalError, InvalidArgument };
enum class PlacementLoadError { InitializeFailed, InternalError, InvalidArgument, NoFill };
enum class PlacementShowError { NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection };

// "INTERNAL_ERROR", "NO_FILL", "NOT_READY", ...
const char* ToString(PlacementInitError error);
const char* ToString(PlacementLoadError error);
const char* ToString(PlacementShowError error);

} // namespace tv::services
