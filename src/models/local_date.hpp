#pragma once

// Calendar dates as the user's clock shows them.

#include "models/time.hpp"

namespace varnolith {

// The date of `instant` in the local time zone: the zone the TZ environment variable names when
// set, else the system's. Read once per pass, so that every badge of one pass agrees.
Date local_date(Timestamp instant);

}  // namespace varnolith
