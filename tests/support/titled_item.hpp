#pragma once

// An epic, issue or bug record with only its ID and title set.

#include <string>
#include <utility>

namespace varnolith::test {

template <class Item>
Item titled(std::string id, std::string title) {
    Item item;
    item.id = std::move(id);
    item.title = std::move(title);
    return item;
}

}  // namespace varnolith::test
