// The window's layers coming and going over the page: dialogs, notifications, menus, the editor
// panel. The page's widgets are updated in place, never built again, so whatever the user left
// in them (focus, a cursor, a scroll offset) stays.

#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "app/message/notifications.hpp"
#include "app/state/app.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/surface.hpp"
#include "views/shell/app_view.hpp"
#include "views/shell/view_fixtures.hpp"

namespace varnolith {
namespace {

using test::now;
using test::today;

// Lists the widget before its children, depth first. QPointer becomes null when its widget is
// destroyed, which the comparison in built_since relies on.
void collect(ui::qt::NodeWidget* w, std::vector<QPointer<ui::qt::NodeWidget>>& out) {
    out.emplace_back(w);
    for (ui::qt::NodeWidget* kid : w->kids()) collect(kid, out);
}

// The widgets of the workspace itself: the page slot of the window, the base slot in it.
std::vector<QPointer<ui::qt::NodeWidget>> page_widgets(const ui::qt::Surface& surface) {
    std::vector<QPointer<ui::qt::NodeWidget>> out;
    ui::qt::NodeWidget* root = surface.root();
    // The chain is checked before it is indexed. A missing level gives an empty list, which the
    // test rejects through its minimum size.
    if (!root || root->kids().empty() || root->kids()[0]->kids().empty()) return out;
    collect(root->kids()[0]->kids()[0], out);
    return out;
}

// Widgets in `after` that `before` did not hold: those built since.
std::size_t built_since(const std::vector<QPointer<ui::qt::NodeWidget>>& before,
                        const std::vector<QPointer<ui::qt::NodeWidget>>& after) {
    // Identity is the widget's address: one updated in place keeps it, while one built again is a
    // different object.
    std::set<const ui::qt::NodeWidget*> known;
    // Widgets destroyed in the meantime are null by now and are left out. Otherwise a new widget
    // placed at a freed address would pass for the old one.
    for (const auto& w : before)
        if (w) known.insert(w.data());
    std::size_t fresh = 0;
    // The comparison adds one for each unknown widget and zero for each known one.
    for (const auto& w : after) fresh += !known.contains(w.data());
    return fresh;
}

TEST(AppLayers, NoPageWidgetIsBuiltWhileLayersComeAndGo) {
    // The lambdas capture nothing, so they convert to plain function pointers. Each receives a
    // fresh application state and opens its layer in it.
    const struct {
        const char* name;
        void (*open)(App&);
    } layers[] = {
        {"notification",
         [](App& a) {
             a.toasts.push_back(toast_from_string(1, "Saved", ToastLevel::Success, now));
         }},
        {"two_notifications",
         [](App& a) {
             a.toasts.push_back(toast_from_string(1, "Saved", ToastLevel::Success, now));
             a.toasts.push_back(toast_from_string(2, "Gone", ToastLevel::Error, now));
         }},
        {"create_dialog", [](App& a) { a.create_item_open = true; }},
        {"palette", [](App& a) { a.palette_open = true; }},
        {"confirmation",
         [](App& a) {
             show_confirm_dialog(a.confirm_dialog, "Delete Item", "Sure?",
                                 std::make_shared<const Message>(msg::ConfirmDialogCancelled{}));
         }},
        {"conflict",
         [](App& a) {
             a.conflict = ConflictState{};
             a.conflict->item_id = "ACME-1";
         }},
        {"project_not_found",
         [](App& a) { project_not_found_dialog(a.project_not_found, "Docs", "/docs"); }},
        {"checklist", [](App& a) { a.getting_started = GettingStartedState{}; }},
        {"wizard", [](App& a) { a.onboarding_wizard = WizardState{}; }},
        {"header_menu", [](App& a) { a.new_menu_open = true; }},
        {"editor_panel", [](App& a) { a.editing_item_id = "ACME-1"; }},
        {"everything_at_once",
         [](App& a) {
             // Several layers at once: the page must keep its place in the widget tree however
             // many lie over it.
             a.toasts.push_back(toast_from_string(1, "Saved", ToastLevel::Success, now));
             a.create_item_open = true;
             a.new_menu_open = true;
             a.editing_item_id = "ACME-1";
             a.getting_started = GettingStartedState{};
         }},
    };
    for (const auto& layer : layers) {
        SCOPED_TRACE(layer.name);
        // A surface for each layer, so no widget is carried over from the layer tested before.
        ui::qt::Surface surface;
        surface.resize(1200, 800);
        const App plain = test::app_with_project();
        surface.show_view(app_view(plain, today, now).take());
        const auto before = page_widgets(surface);
        // Guards against an empty success: if the path to the page were wrong, both lists would be
        // empty and nothing would count as built.
        ASSERT_GT(before.size(), 10u);

        // A second state is altered instead of the first, because the plain one is shown again
        // when the layer goes.
        App shown = test::app_with_project();
        layer.open(shown);
        surface.show_view(app_view(shown, today, now).take());
        EXPECT_EQ(built_since(before, page_widgets(surface)), 0u) << "when it appears";
        surface.show_view(app_view(plain, today, now).take());
        // The comparison is still with the widgets from before the layer appeared, so one replaced
        // in either step is counted.
        EXPECT_EQ(built_since(before, page_widgets(surface)), 0u) << "when it goes";
    }
}

}  // namespace
}  // namespace varnolith
