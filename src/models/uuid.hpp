#pragma once

#include <string>

namespace varnolith {

// A random version-4 UUID in its lower-case hyphenated form (36 characters), drawn from the
// system's entropy source.
std::string new_uuid_v4();

}  // namespace varnolith
