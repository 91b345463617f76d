#include "app/view/dump_view.hpp"

namespace varnolith {

std::string dump_view(const ui::Element<Message>&) {
    return {};  // the printer lands with the message names
}

}  // namespace varnolith
