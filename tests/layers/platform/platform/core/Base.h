/*
 * An empty type that ends the include chain from Clock.h.
 */
#pragma once

struct Base {};
