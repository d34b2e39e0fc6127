/*
 * Maps the three error enums to fixed names through one overloaded ToString, where the argument's
 * type picks the switch. The strings are literals, so callers never free them. The switches have
 * no default, which lets a compiler that checks enum switches warn when a new enumerator has no
 * name.
 */
#include "platform/services/placements/PlacementError.h"

namespace tv::services {

const char* ToString(PlacementInitError error) {
    switch (error) {
    case PlacementInitError::InternalError:
        return "INTERNAL_ERROR";
    case PlacementInitError::InvalidArgument:
        return "INVALID_ARGUMENT";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "UNKNOWN";
}

const char* ToString(PlacementLoadError error) {
    switch (error) {
    case PlacementLoadError::InitializeFailed:
        return "INITIALIZE_FAILED";
    case PlacementLoadError::InternalError:
        return "INTERNAL_ERROR";
    case PlacementLoadError::InvalidArgument:
        return "INVALID_ARGUMENT";
    case PlacementLoadError::NoFill:
        return "NO_FILL";
    }
    return "UNKNOWN";
}

const char* ToString(PlacementShowError error) {
    switch (error) {
    case PlacementShowError::NotInitialized:
        return "NOT_INITIALIZED";
    case PlacementShowError::NotReady:
        return "NOT_READY";
    case PlacementShowError::VideoPlayerError:
        return "VIDEO_PLAYER_ERROR";
    case PlacementShowError::InvalidArgument:
        return "INVALID_ARGUMENT";
    case PlacementShowError::NoConnection:
        return "NO_CONNECTION";
    }
    return "UNKNOWN";
}

} // namespace tv::services
