#pragma once

// The application's one window: a surface that shows the views, with the title, theme, widget
// operations and native dialogs the run loop asks for.

#include <memory>

#include "app/shell/run_loop.hpp"
#include "ui/qt/surface.hpp"

namespace varnolith::shell {

class Window final : public WindowPort {
public:
    explicit Window(ui::Size size);
    ~Window() override;

    ui::qt::Surface& surface() { return *surface_; }
    void show();

    void set_title(const std::string& title) override;
    void set_theme(ui::ThemeKind theme) override;
    void show_view(ui::NodePtr root) override;
    void perform(const runtime::WidgetOp& op) override;
    void close() override;
    std::vector<std::filesystem::path> run_dialog(const runtime::DialogRequest& request) override;

private:
    std::unique_ptr<ui::qt::Surface> surface_;
};

}  // namespace varnolith::shell
