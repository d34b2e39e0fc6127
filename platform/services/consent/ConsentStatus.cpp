/*
 * Maps a consent status to its enumerator's name; a value outside the enumeration falls past the
 * switch and reads as Unknown.
 */
#include "platform/services/consent/ConsentStatus.h"

namespace tv::services {

const char* ToString(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Unknown:
        return "Unknown";
    case ConsentStatus::NotRequired:
        return "NotRequired";
    case ConsentStatus::Required:
        return "Required";
    case ConsentStatus::Obtained:
        return "Obtained";
    }
    return "Unknown";
}

} // namespace tv::services
