/*
 * An empty type that ends the include chain through Bounds.h.
 */
#pragma once

struct Color {};
