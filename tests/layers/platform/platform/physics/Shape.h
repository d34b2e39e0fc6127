#pragma once

#include "platform/render/Canvas.h"
