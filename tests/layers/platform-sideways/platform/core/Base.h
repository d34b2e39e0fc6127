/*
 * Holds one empty type and includes no other header.
 */
#pragma once

struct Base {};
