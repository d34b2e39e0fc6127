#pragma once

#include "ads/manager/AdHandler.h"

namespace tv {

// The ad manager's process-wide values (the flag pairs, the banner load flags and the callback-style
// reward), each with the value a fresh process has, made from the rows of AdsSharedState.def: the one list
// that start-up and the tests' reset share.
struct AdsSharedState {
#define TV_ADS_SHARED(type, name, ...) type name = __VA_ARGS__;
#include "ads/manager/AdsSharedState.def"
#undef TV_ADS_SHARED
};

} // namespace tv
