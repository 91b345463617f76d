#include "app/message/names/describe.hpp"

#include "app/message/names/area_names.hpp"
#include "app/update/areas.hpp"

namespace varnolith::names {

namespace {

// Each area's names come from its names file: an area without one fails to link.
template <class... Areas>
std::string describe_in(const Message& message, AreaList<Areas...>*) {
    std::string out;
    if ((describe_area<Areas>(message, out) || ...)) return out;
    return "(unnamed message)";
}

template <class... Areas>
std::vector<std::string_view> names_in(AreaList<Areas...>*) {
    std::vector<std::string_view> names;
    (append_area_names<Areas>(names), ...);
    return names;
}

}  // namespace

std::string describe(const Message& message) {
    return describe_in(message, static_cast<MessageAreas*>(nullptr));
}

std::vector<std::string_view> message_names() {
    return names_in(static_cast<MessageAreas*>(nullptr));
}

}  // namespace varnolith::names
