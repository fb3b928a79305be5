#pragma once
// Light header for declaring JSON-typed signatures without pulling in the whole library.
#include <nlohmann/json_fwd.hpp>

// The wire format: keeps key order, tells integers from reals and writes 300.0 as such.
using Json = nlohmann::ordered_json;
