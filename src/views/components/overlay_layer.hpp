#pragma once

// A dialog layer over the whole window.

#include <utility>

#include "ui/element.hpp"

namespace varnolith {

// `backdrop` fills the window; `content` is centred in a layer of its own above it, so a press
// on the content never reaches the backdrop, while one beside it does.
template <class M>
ui::Element<M> centred_over(ui::Element<M> backdrop, ui::Element<M> content) {
    return ui::stack<M>({std::move(backdrop), ui::container<M>(std::move(content))
                                                  .width(ui::Fill)
                                                  .height(ui::Fill)
                                                  .center_x()
                                                  .center_y()});
}

}  // namespace varnolith
