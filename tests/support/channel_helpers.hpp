#pragma once

#include <string>
#include <utility>

#include "models/project/project_lists.hpp"

namespace varnolith::test {

// A channel named after its id; only id and alias matter to the folder rules.
inline Channel channel(std::string id, std::string alias) {
    Channel c;
    c.id = std::move(id);
    c.name = c.id;
    c.alias = std::move(alias);
    c.colour = "#000000";
    return c;
}

}  // namespace varnolith::test
