#include "models/local_date.hpp"

#include <time.h>

namespace varnolith {

Date local_date(Timestamp instant) {
    // localtime_r need not read TZ again by itself; tzset makes a changed TZ count.
    ::tzset();
    const time_t seconds = static_cast<time_t>(instant.seconds);
    struct tm local {};
    if (!::localtime_r(&seconds, &local)) return instant.date();
    return Date{local.tm_year + 1900, static_cast<std::uint8_t>(local.tm_mon + 1),
                static_cast<std::uint8_t>(local.tm_mday)};
}

}  // namespace varnolith
