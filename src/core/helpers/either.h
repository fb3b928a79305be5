#pragma once
#include <expected>

// A two-sided result: the left side holds the success record, the right side an error text.
// Test `has_value()` before reading a side.
template <class L, class R>
using Either = std::expected<L, R>;
