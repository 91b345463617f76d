#pragma once

// The application's one window: a surface that shows the views, with the title, theme, widget
// operations and native dialogs the run loop asks for.

#include <QImage>

#include <functional>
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
    // Asked when the user wants the window closed: true when the application takes the request
    // over, and the window then stays open until the application closes it.
    void set_close_request(std::function<bool()> handler);
    // The current frame, drawn through the window's own surface.
    QImage frame();

    void set_title(const std::string& title) override;
    void set_theme(ui::ThemeKind theme) override;
    void show_view(ui::NodePtr root) override;
    void perform(const runtime::WidgetOp& op) override;
    void close() override;
    std::vector<std::filesystem::path> run_dialog(const runtime::DialogRequest& request) override;
    runtime::ClipboardImageResult read_clipboard_image() override;
    runtime::ClipboardResult use_clipboard(const runtime::ClipboardRequest& request) override;

private:
    class CloseFilter;
    std::unique_ptr<ui::qt::Surface> surface_;
    std::unique_ptr<CloseFilter> close_filter_;
};

}  // namespace varnolith::shell
