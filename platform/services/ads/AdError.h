#pragma once

#include <string>

namespace tv::services {

// Why the first ad network could not load or show an advert.
struct AdError {
    static constexpr int kInternalError = 0;
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;
    static constexpr int kAdAlreadyUsed = 4;
    static constexpr int kShowFailed = 5;

    int code = kInternalError;
    std::string message;

    // "Code: 3, Message: No fill."
    std::string ToString() const;
};

} // namespace tv::services
