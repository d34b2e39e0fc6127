#pragma once

#include "platform/render/Bounds.h"
