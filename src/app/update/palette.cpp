#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "app/message/item_editor.hpp"
#include "app/message/palette.hpp"
#include "app/state/app.hpp"
#include "app/state/header_menus.hpp"
#include "app/state/widget_ids.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/wizard_keys.hpp"

namespace varnolith::update {
namespace {

template <class Item>
std::optional<WorkItem> find_in(const std::vector<Item>& items, std::string_view id) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == id; });
    if (it == items.end()) return std::nullopt;
    return WorkItem{*it};
}

// A choice looks in the issues, then the epics, then the bugs.
std::optional<WorkItem> find_chosen_item(const App& app, std::string_view id) {
    if (auto issue = find_in(app.issues, id)) return issue;
    if (auto epic = find_in(app.epics, id)) return epic;
    return find_in(app.bugs, id);
}

// Records the choice among the recent items and opens the item in the editor. An id that names
// no loaded item (deleted since it was found) still closes the palette.
Task open_search_result(App& app, std::string id, const UpdateContext& ctx) {
    std::optional<WorkItem> chosen = find_chosen_item(app, id);
    const bool found = chosen.has_value();
    if (found) remember_recent_item(app.recent_items, std::move(*chosen), ctx.clock.now());
    app.palette_open = false;
    std::cout << "Search selected item: " << id << '\n';
    if (!found) return Task::none();
    return ctx.redispatch(app, msg::OpenItem{std::move(id)});
}

// The entries the highlight moves over: recent items while the query is empty, else results.
std::size_t selectable_count(const App& app) {
    return app.search_query.empty() ? std::min(app.recent_items.size(), offered_recent_items)
                                    : std::min(app.palette_results.size(), shown_search_results);
}

// The query field takes the keys at once: the palette is for the keyboard.
Task on(App& app, msg::OpenCommandPalette, const UpdateContext&) {
    app.palette_open = true;
    app.search_query.clear();
    app.palette_selection = 0;
    app.palette_results.clear();
    return Task::focus(std::string(ids::palette_query));
}

// While the wizard shows, Escape and Enter are its keys and the palette stays as it was.
// Without the palette, Escape closes an open header menu: left open, its backdrop would take the
// next click only to close it.
Task on(App& app, msg::EscapePressed, const UpdateContext& ctx) {
    if (std::optional<Message> wizard = wizard_escape_message(app))
        return ctx.redispatch(app, std::move(*wizard));
    if (!std::exchange(app.palette_open, false)) {
        close_header_menus(app);
        app.channel_menu_open = false;
    }
    return Task::none();
}

Task on(App& app, msg::SearchQueryChanged m, const UpdateContext&) {
    app.search_query = std::move(m.text);
    app.palette_results =
        search_items(app.search_query, app.epics, app.issues, app.bugs, shown_search_results);
    app.palette_selection = 0;
    return Task::none();
}

Task on(App& app, msg::SelectPreviousResult, const UpdateContext&) {
    if (app.palette_selection > 0) --app.palette_selection;
    return Task::none();
}

Task on(App& app, msg::SelectNextResult, const UpdateContext&) {
    const std::size_t count = selectable_count(app);
    if (count > 0 && app.palette_selection < count - 1) ++app.palette_selection;
    return Task::none();
}

Task on(App&, msg::FocusNext, const UpdateContext&) { return Task::focus_next(); }
Task on(App&, msg::FocusPrevious, const UpdateContext&) { return Task::focus_previous(); }

Task on(App& app, msg::ActivateSelectedResult, const UpdateContext& ctx) {
    const std::size_t at = app.palette_selection;
    if (app.search_query.empty()) {
        if (at >= app.recent_items.size()) return Task::none();
        return open_search_result(app, work_item_id(app.recent_items[at].item), ctx);
    }
    if (at >= app.palette_results.size()) return Task::none();
    return open_search_result(app, work_item_id(app.palette_results[at].item), ctx);
}

Task on(App& app, msg::EnterPressed, const UpdateContext& ctx) {
    if (std::optional<Message> wizard = wizard_enter_message(app))
        return ctx.redispatch(app, std::move(*wizard));
    if (!app.palette_open) return Task::none();
    return ctx.redispatch(app, msg::ActivateSelectedResult{});
}

Task on(App& app, msg::SearchResultClicked m, const UpdateContext& ctx) {
    return open_search_result(app, std::move(m.item_id), ctx);
}

}  // namespace

std::optional<Task> area(AreaTag<msg::palette::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::palette::Any>(message,
                                         [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
