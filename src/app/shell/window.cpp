/*
 * Carries out the run loop's requests on one Qt surface and turns the answers of dialogs and the
 * clipboard into plain values. An event filter installed on the surface decides whether a close
 * event gets through, from a stored handler and a flag that `close` raises. The file dialogs are
 * Qt's static calls, which return once the user has answered, so the caller waits meanwhile.
 */
#include "app/shell/window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>

#include "app/shell/clipboard_image.hpp"

namespace varnolith::shell {

// Stops the user's close request when the application takes it over; a close the application
// asks for itself passes.
class Window::CloseFilter final : public QObject {
public:
    std::function<bool()> request;
    // Raised by `Window::close` and not lowered again here, so later closes pass without asking
    // the handler.
    bool closing = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // `closing` is tested before `request`, so the application's own close does not call the
        // handler. With no handler set, a close passes too.
        if (e->type() != QEvent::Close || closing || !request || !request()) return false;
        // Returning true keeps the event from the surface, but Qt still reads its accepted flag,
        // and a close event starts out accepted; without this the window would close anyway.
        e->ignore();
        return true;
    }
};

Window::Window(ui::Size size)
    : surface_(std::make_unique<ui::qt::Surface>()),
      close_filter_(std::make_unique<CloseFilter>()) {
    surface_->resize(static_cast<int>(size.width), static_cast<int>(size.height));
    surface_->installEventFilter(close_filter_.get());
}

// `close_filter_` is declared after `surface_` and so is destroyed first; the surface lets go of
// it while both still exist.
Window::~Window() { surface_->removeEventFilter(close_filter_.get()); }

void Window::show() { surface_->show(); }

void Window::set_close_request(std::function<bool()> handler) {
    close_filter_->request = std::move(handler);
}

QImage Window::frame() {
    QApplication::processEvents();  // queued layout requests and first paints
    surface_->relayout();
    return surface_->grab().toImage();
}

void Window::set_title(const std::string& title) {
    surface_->setWindowTitle(QString::fromStdString(title));
}

void Window::set_theme(ui::ThemeKind theme) { surface_->set_theme(ui::Theme::of(theme)); }

void Window::show_view(ui::NodePtr root) { surface_->show_view(std::move(root)); }

void Window::perform(const runtime::WidgetOp& op) {
    switch (op.kind) {
        case runtime::WidgetOp::Kind::FocusNext:
            surface_->focus_next();
            break;
        case runtime::WidgetOp::Kind::FocusPrevious:
            surface_->focus_previous();
            break;
        case runtime::WidgetOp::Kind::Focus:
            surface_->focus_id(op.id);
            break;
        case runtime::WidgetOp::Kind::ScrollBy:
            surface_->scroll_by(op.id, op.dx, op.dy);
            break;
        case runtime::WidgetOp::Kind::ScrollTo:
            surface_->scroll_to(op.id, op.dx, op.dy);
            break;
        case runtime::WidgetOp::Kind::ScrollLines:
            surface_->scroll_lines(op.id, op.dy);
            break;
    }
}

void Window::close() {
    // Must come first: the surface's `close` sends its event through the filter at once, and the
    // handler could otherwise stop it.
    close_filter_->closing = true;
    surface_->close();
}

std::vector<std::filesystem::path> Window::run_dialog(const runtime::DialogRequest& r) {
    const QString title = QString::fromStdString(r.title);
    const QString start = QString::fromStdString(r.start_folder.string());
    QStringList filters;
    for (const auto& f : r.filters) filters << QString::fromStdString(f);
    // Qt takes the name filters as one string: "A (*.a)" and "B (*.b)" become "A (*.a);;B (*.b)".
    const QString filter = filters.join(QStringLiteral(";;"));
    QStringList chosen;
    switch (r.kind) {
        case runtime::DialogRequest::Kind::OpenFile:
            chosen << QFileDialog::getOpenFileName(surface_.get(), title, start, filter);
            break;
        case runtime::DialogRequest::Kind::OpenFiles:
            chosen = QFileDialog::getOpenFileNames(surface_.get(), title, start, filter);
            break;
        case runtime::DialogRequest::Kind::ChooseFolder:
            chosen << QFileDialog::getExistingDirectory(surface_.get(), title, start);
            break;
        case runtime::DialogRequest::Kind::SaveFile:
            chosen << QFileDialog::getSaveFileName(surface_.get(), title, start, filter);
            break;
    }
    std::vector<std::filesystem::path> paths;
    // A cancelled single-choice dialog leaves one empty string in `chosen`; skipping it makes the
    // result an empty list, as for a cancelled multiple choice.
    for (const QString& c : chosen)
        if (!c.isEmpty()) paths.emplace_back(c.toStdString());
    return paths;
}

runtime::ClipboardImageResult Window::read_clipboard_image() {
    // The qualifier picks the free function; the bare name would find this method and recurse
    // without end.
    return shell::read_clipboard_image();
}

runtime::ClipboardResult Window::use_clipboard(const runtime::ClipboardRequest& r) {
    using Error = runtime::ClipboardResult::Error;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return {Error::Unavailable};
    const QString text = QString::fromStdString(r.text);
    clipboard->setText(text);
    // Read back: an X clipboard that refused the selection keeps what it had.
    return {clipboard->text() == text ? Error::None : Error::NotSet};
}

}  // namespace varnolith::shell
