#include "views/shell/layer_slots.hpp"

#include <string>
#include <utility>

#include "ui/node_pool.hpp"

namespace varnolith {
namespace {

ui::Element<Message> keyed(ui::Element<Message> element, const char* key) {
    ui::NodePtr node = std::move(element).take();
    if (node.use_count() > 1) node = ui::make_node(*node);  // shared: the others keep theirs
    node->key = std::string(key);
    node->digest = 0;  // the key is part of what the digest covers
    return ui::Element<Message>(std::move(node));
}

}  // namespace

ui::Element<Message> layer_stack(std::vector<LayerSlot> slots) {
    std::vector<ui::Element<Message>> layers;
    layers.reserve(slots.size());
    for (LayerSlot& slot : slots)
        layers.push_back(keyed(
            slot.layer ? std::move(*slot.layer) : ui::Element<Message>(ui::space()), slot.key));
    return ui::stack<Message>(std::move(layers)).width(ui::Fill).height(ui::Fill);
}

}  // namespace varnolith
