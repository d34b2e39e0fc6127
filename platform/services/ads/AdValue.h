#pragma once

#include <cstdint>
#include <string>

namespace tv::services {

// What an advert earned, as the first ad network reports it: micro-units of the currency.
struct AdValue {
    std::int64_t Value = 0;
    std::string CurrencyCode;
};

} // namespace tv::services
