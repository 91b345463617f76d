/*
 * Pictures the create-item dialog for epics, issues and bugs: untouched, filled in, with tips and
 * in extra large text. The states come from creating, get their form fields set in item_entries
 * and are then handed to entry, which draws the whole window, or to whole_form, which draws the
 * dialog alone. These states are made while the list is built, and each build function shares its
 * own through a pointer to const.
 */
#include <memory>
#include <string>
#include <utility>

#include "app/message/create_item.hpp"
#include "app/state/app.hpp"
#include "gallery.hpp"
#include "views/create_item/item_modal.hpp"
#include "views/shell/app_view.hpp"
#include "views/shell/modal_frame.hpp"

namespace varnolith::gallery {
namespace {

// A small project with the create-item dialog open over its list.
App creating(ItemType kind) {
    App app;
    // The project has to hold a value before the next two lines write through it.
    app.project = ProjectFile{};
    app.project->project.name = "Acme Storefront";
    app.project->project.prefix = "ACME";
    app.project_path = "/home/dev/acme";
    app.active_view = ActiveView::List;
    // The fifth value is the alias, and that is what the form's assignee field refers to: "claude"
    // means the entry with the id a1.
    app.assignees = {{"p1", "Alice Moreau", AssigneeType::Person, "AM", "alice", true},
                     {"a1", "Claude", AssigneeType::AiAgent, std::nullopt, "claude", true}};
    app.sprints = {{"s1", "Sprint 14", std::nullopt, std::nullopt, true}};
    Epic epic;
    epic.id = "EPIC-004";
    epic.title = "Payments";
    app.epics = {std::move(epic)};
    app.channels = {{"default", "Default", "default", "#61AFEF", std::nullopt, 0},
                    {"web", "Web Team", "web-team", "#98C379", std::nullopt, 1}};
    app.labels = {{"ui", "ui", "#E06C75", std::nullopt},
                  {"backend", "backend", "#10B981", std::nullopt},
                  {"docs", "docs", "#3B82F6", std::nullopt},
                  {"needs-design", "needs design", "#FFF", std::nullopt}};
    app.create_item_open = true;
    // The only thing that differs between the states returned for different kinds.
    app.item_form.kind = kind;
    app.item_form.channel = "default";
    return app;
}

// The tips and the pulsing create button show until the first item is created.
App awaiting_first_item(App app) {
    // Takes the state by value and returns it, so a fresh result of creating can be passed
    // straight through. As above, the value must exist before a field of it is set.
    app.getting_started = GettingStartedState{};
    app.getting_started->created_project = true;
    // Pinned to one point of the pulse, so repeated runs do not draw the button at different
    // moments.
    app.pulse_phase = 0.25f;
    return app;
}

// The build function may run several times and is copied along with its entry; the shared pointer
// makes those copies refer to one App instead of duplicating it, and const keeps a build from
// changing the state for the next one.
Entry entry(std::string name, App app) {
    auto shared = std::make_shared<const App>(std::move(app));
    return {std::move(name), {1200, 800}, [shared] {
                // The same day as today in gallery.hpp, written out; if that date moves, this one
                // has to move with it to stay in step with now.
                return app_view(*shared, Date{2026, 12, 17}, now);
            }};
}

// The whole body at once, on a card tall enough that nothing scrolls away.
Entry whole_form(std::string name, App app, bool show_tips) {
    // Here the tips are switched by the show_tips argument, so they can be asked for without a
    // getting_started value in the state.
    auto shared = std::make_shared<const App>(std::move(app));
    return {std::move(name), {560, 1080}, [shared, show_tips] {
                return wrapped_dialog(item_modal(*shared, show_tips), 500, std::nullopt,
                                      msg::CloseCreateItemModal{});
            }};
}

}  // namespace

Entries item_entries() {
    // States that need more than creating gives them are named first, then moved into the list
    // below; each is used for one entry only, since it is empty of meaning after the move.
    App titled_issue = creating(ItemType::Issue);
    titled_issue.item_form.title = "Checkout button overlaps total";
    titled_issue.item_form.priority = Priority::High;
    titled_issue.item_form.assignee = "claude";
    titled_issue.item_form.epic = "EPIC-004";
    titled_issue.item_form.labels = {"ui", "needs-design"};

    App all_labels = creating(ItemType::Issue);
    all_labels.item_form.title = "Every label chosen";
    // All four labels of the fixture, in a different order from the one creating lists them in.
    all_labels.item_form.labels = {"docs", "ui", "backend", "needs-design"};

    App bug = creating(ItemType::Bug);
    bug.item_form.title = "Cart badge shows a stale count";
    bug.item_form.expected_behaviour = "The badge counts the items in the cart";

    App large = creating(ItemType::Bug);
    large.text_size = TextSize::ExtraLarge;

    App whole_issue = creating(ItemType::Issue);
    whole_issue.item_form.labels = {"backend", "needs-design"};
    App whole_bug = creating(ItemType::Bug);
    whole_bug.item_form.title = "Cart badge shows a stale count";

    return {
        whole_form("create-issue-whole-form", std::move(whole_issue), true),
        whole_form("create-bug-whole-form", std::move(whole_bug), false),
        entry("create-epic", creating(ItemType::Epic)),
        entry("create-issue", creating(ItemType::Issue)),
        entry("create-bug", creating(ItemType::Bug)),
        entry("create-epic-tips", awaiting_first_item(creating(ItemType::Epic))),
        entry("create-issue-tips", awaiting_first_item(creating(ItemType::Issue))),
        entry("create-bug-tips", awaiting_first_item(creating(ItemType::Bug))),
        entry("create-issue-filled", std::move(titled_issue)),
        whole_form("create-issue-all-labels", std::move(all_labels), false),
        entry("create-bug-filled", std::move(bug)),
        entry("create-bug-extra-large", std::move(large)),
    };
}

}  // namespace varnolith::gallery
