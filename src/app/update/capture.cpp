#include "app/message/capture.hpp"
#include "app/state/app.hpp"
#include "app/state/widget_ids.hpp"
#include "app/update/context.hpp"

namespace varnolith::update {
namespace {

Task on(App&, msg::WheelScrolled m, const UpdateContext&) {
    return Task::scroll_by(std::string(ids::offcanvas_content), 0, m.delta);
}

}  // namespace

Task area(App& app, msg::capture::Any message, const UpdateContext& ctx) {
    return std::visit([&](auto&& m) { return on(app, std::move(m), ctx); }, std::move(message));
}

}  // namespace varnolith::update
