#pragma once

#include "platform/physics/Shape.h"
