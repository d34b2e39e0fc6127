#pragma once

#include <string>

namespace tv::services {

// The reward a rewarded advert grants the viewer who watched it to the end.
struct Reward {
    std::string Type;
    double Amount = 0.0;
};

} // namespace tv::services
