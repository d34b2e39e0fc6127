/*
 * Turns a show's completion into a fixed upper-case name; the Unknown case and a value outside the
 * enum both give "UNKNOWN".
 */
#include "platform/services/placements/PlacementShowCompletion.h"

namespace tv::services {

const char* ToString(PlacementShowCompletion completion) {
    switch (completion) {
    case PlacementShowCompletion::Completed:
        return "COMPLETED";
    case PlacementShowCompletion::Skipped:
        return "SKIPPED";
    case PlacementShowCompletion::Unknown:
        return "UNKNOWN";
    }
    return "UNKNOWN";
}

} // namespace tv::services
