#pragma once

#include <string>

namespace tv::services {

// Why the consent module could not update, load or show.
struct FormError {
    int ErrorCode = 0;
    std::string Message;

    // "Consent error 2: ..."
    std::string ToString() const;
};

} // namespace tv::services
