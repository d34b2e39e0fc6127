#pragma once

#include "platform/core/objects/Behaviour.h"

namespace tv {

// A marker that scenes put on traffic objects; it has no behaviour of its own.
class TrafficData : public core::Behaviour {};

} // namespace tv
