/*
 * Applies a finished drag to the items in memory and returns saves for what changed.
 * drop_dragged_item takes the drag out of the state, picks the board, flow or list-group handler
 * by the target's type and hands it one Dropping, which carries the app, the time and the records
 * to save. A handler must record an item before changing it, because the saves are built last, by
 * comparing those records with the lists. Flow order lives in the items: an item's parent is the
 * one before it, and a head is its own parent.
 */
#include "app/update/drops.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/update/item_changes.hpp"
#include "storage/layout.hpp"

namespace varnolith {
namespace {

// The items a drop changes, each once, in the order first touched, with each one's record as it
// was before the drop: the saves lay the drop's change over each file as it is then.
class DropSaves {
public:
    template <class Item>
    void before(const Item& item) {
        const auto same = [&](const WorkItem& base) {
            return work_item_type(base) == ItemKind<Item>::type && work_item_id(base) == item.id;
        };
        // Kind and ID together identify a record, so an issue and a bug sharing an ID are kept
        // apart. A later call for the same item is ignored, since the item may already carry part
        // of the change.
        if (std::none_of(bases_.begin(), bases_.end(), same)) bases_.emplace_back(item);
    }

    // One save per changed item, of its record as it now stands.
    Task tasks(App& app) const {
        if (!app.project_path || bases_.empty()) return Task::none();
        const std::filesystem::path data = data_folder(*app.project_path);
        std::vector<Task> saves;
        for (const WorkItem& base : bases_) {
            std::visit(
                [&](const auto& was) {
                    using Item = std::decay_t<decltype(was)>;
                    const Item* item = find_item(ItemKind<Item>::list(app), was.id);
                    // An item gone from its list or equal to its old record gets no save and takes
                    // no place in the write order.
                    if (!item || *item == was) return;
                    saves.push_back(ItemKind<Item>::save_task(
                        data, was, *item, app.channels,
                        tasks::queue_item_write(app.item_write_order, ItemKind<Item>::type,
                                                was.id)));
                },
                base);
        }
        return Task::batch(std::move(saves));
    }

private:
    std::vector<WorkItem> bases_;
};

struct Dropping {
    App& app;
    // One clock reading for the whole drop, so the items it stamps carry the same time.
    Timestamp now;
    DropSaves saves;

    // Called before the item changes: keeps its record as it was and stamps it.
    template <class Item>
    void touch(Item& item) {
        // The copy comes first; taken after the stamp, the old record would already hold the new
        // time.
        saves.before(item);
        item.timestamps.updated_at = now;
    }
};

// --- board columns ---

std::uint32_t count_with_status(const App& app, const std::string& status) {
    // Counted before the drop, this is the slot after the last card: positions 0, 1 and 2 give 3.
    auto has = [&](const auto& item) { return item.workflow.status == status; };
    return static_cast<std::uint32_t>(std::count_if(app.issues.begin(), app.issues.end(), has) +
                                      std::count_if(app.bugs.begin(), app.bugs.end(), has));
}

void drop_on_column(Dropping& drop, const std::string& id, const std::string& status,
                    std::uint32_t position) {
    App& app = drop.app;
    Issue* issue = find_item(app.issues, id);
    Bug* bug = find_item(app.bugs, id);
    auto place = [&](auto* item) {
        if (!item) return;
        drop.touch(*item);
        item->workflow.status = status;
        item->scheduling.position = position;
    };
    place(issue);
    place(bug);
    // The cards at and below the slot move down one; saved as they are, position only.
    auto make_room = [&](auto& list, const void* dropped) {
        for (auto& item : list) {
            // The dropped card already has the new status, so it is told apart by address;
            // otherwise it would be pushed below its own slot. Dropping at 1 among cards at 0, 1
            // and 2 leaves them at 0, 2 and 3.
            if (&item == dropped || item.workflow.status != status) continue;
            if (item.scheduling.position < position) continue;
            drop.saves.before(item);
            item.scheduling.position += 1;
        }
    };
    make_room(app.issues, issue);
    make_room(app.bugs, bug);
}

// --- flows ---

FlowPosition* flow_of(App& app, const std::string& id) {
    // Issues are searched first, so an issue hides a bug with the same ID. The result points into
    // the item's live record.
    if (Issue* issue = find_item(app.issues, id)) return &issue->scheduling.flow;
    if (Bug* bug = find_item(app.bugs, id)) return &bug->scheduling.flow;
    return nullptr;
}

// Stamps and queues the issue (else bug) with the ID after `change` moved its flow place.
template <class Change>
void set_flow(Dropping& drop, const std::string& id, Change&& change) {
    if (Issue* issue = find_item(drop.app.issues, id)) {
        drop.touch(*issue);
        change(issue->scheduling.flow);
    } else if (Bug* bug = find_item(drop.app.bugs, id)) {
        drop.touch(*bug);
        change(bug->scheduling.flow);
    }
}

void set_flow_parent(Dropping& drop, const std::string& id, std::optional<std::string> parent) {
    // The captured value can be moved out because set_flow calls this at most once.
    set_flow(drop, id, [&](FlowPosition& flow) { flow.parent = std::move(parent); });
}

void set_flow_place(Dropping& drop, const std::string& id, std::optional<std::string> flow_id,
                    std::optional<std::string> parent) {
    set_flow(drop, id, [&](FlowPosition& flow) {
        flow.id = std::move(flow_id);
        flow.parent = std::move(parent);
    });
}

// The item whose parent is `id`, other than the item itself.
std::optional<std::string> find_flow_successor(const App& app, const std::string& id) {
    auto follows = [&](const auto& item) {
        // A head is its own parent, so without the ID test it would be found as its own successor.
        return item.id != id && item.scheduling.flow.parent == id;
    };
    if (auto it = std::find_if(app.issues.begin(), app.issues.end(), follows);
        it != app.issues.end())
        return it->id;
    if (auto it = std::find_if(app.bugs.begin(), app.bugs.end(), follows); it != app.bugs.end())
        return it->id;
    return std::nullopt;
}

std::optional<std::string> head_of_flow(const App& app, const std::string& flow_id) {
    auto heads = [&](const auto& item) {
        return item.scheduling.flow.id == flow_id && item.scheduling.flow.parent == item.id;
    };
    if (auto it = std::find_if(app.issues.begin(), app.issues.end(), heads); it != app.issues.end())
        return it->id;
    if (auto it = std::find_if(app.bugs.begin(), app.bugs.end(), heads); it != app.bugs.end())
        return it->id;
    return std::nullopt;
}

// Dropping right after itself, right after its predecessor, or onto the flow it already heads
// would leave it where it is; relinking anyway could tie the chain in a knot.
bool leaves_place_unchanged(const FlowPosition& d, const std::string& d_id,
                            const FlowDropTarget& target) {
    if (target.remove_from_flow) return false;
    if (target.after_item_id)
        return *target.after_item_id == d_id || d.parent == target.after_item_id;
    return target.flow_id && d.id == target.flow_id && d.parent == d_id;
}

void drop_on_flow(Dropping& drop, const std::string& d_id, const FlowDropTarget& target) {
    App& app = drop.app;
    const FlowPosition* d = flow_of(app, d_id);
    if (!d || leaves_place_unchanged(*d, d_id, target)) return;
    const FlowPosition before = *d;

    // Closes the gap the item leaves: its successor takes over its parent. In the chain A, B, C,
    // taking B out gives C the parent A; taking A out makes B its own parent, so B is the new
    // head.
    if (const auto successor = find_flow_successor(app, d_id)) {
        if (before.parent == d_id)
            set_flow_parent(drop, *successor, *successor);
        else
            set_flow_parent(drop, *successor, before.parent);
    }
    if (target.remove_from_flow) {
        set_flow_place(drop, d_id, std::nullopt, std::nullopt);
    } else if (const auto& after = target.after_item_id) {
        // Looked up after the gap is closed and before the item is linked in, or the item itself
        // could be found as the follower. In the chain A, B, C, moving A after C gives B, C, A,
        // and moving C after A gives A, C, B.
        const auto next = find_flow_successor(app, *after);
        const FlowPosition* a = flow_of(app, *after);
        // The item joins the flow of the one it follows; where that has none, just the parent is
        // set and the item's own flow ID stays.
        if (a && a->id)
            set_flow_place(drop, d_id, a->id, *after);
        else
            set_flow_parent(drop, d_id, *after);
        if (next && *next != d_id) set_flow_parent(drop, *next, d_id);
    } else if (const auto& flow_id = target.flow_id) {
        const bool known = std::any_of(app.flows.begin(), app.flows.end(),
                                       [&](const Flow& f) { return f.id == *flow_id; });
        if (known) {
            // The old head has to be found before the item becomes its own parent, or the search
            // could return the item itself.
            const auto head = head_of_flow(app, *flow_id);
            set_flow_place(drop, d_id, *flow_id, d_id);
            if (head && *head != d_id) set_flow_parent(drop, *head, d_id);
        } else {
            // An ID that no listed flow has is treated as an item's: the dropped item becomes its
            // own parent and the item with that ID, if there is one, follows it.
            set_flow_parent(drop, d_id, d_id);
            if (*flow_id != d_id) set_flow_parent(drop, *flow_id, d_id);
        }
    }
}

// --- list groups ---

std::optional<Priority> priority_from_key(const std::string& key) {
    // The index in priority_names is used as the enumerator's value, so the two must keep the same
    // order. A key that matches no name gives none, which clears the priority.
    for (std::size_t i = 0; i < std::size(priority_names); ++i)
        if (priority_names[i] == key) return static_cast<Priority>(i);
    return std::nullopt;
}

std::optional<std::string> id_or_none(const std::string& key) {
    if (key.empty()) return std::nullopt;
    return key;
}

void drop_on_group(Dropping& drop, const std::string& id, const drop_target::ListGroup& group) {
    auto apply = [&](auto* item) {
        if (!item) return;
        drop.touch(*item);
        switch (group.field) {
            case GroupDropField::Priority:
                item->workflow.priority = priority_from_key(group.key);
                break;
            case GroupDropField::Status:
                item->workflow.status = group.key;
                break;
            case GroupDropField::Sprint:
                // For a kind without this field the line compiles to nothing, though the item has
                // been stamped already.
                if constexpr (requires { item->relationships.sprint_id; })
                    item->relationships.sprint_id = id_or_none(group.key);
                break;
            case GroupDropField::Epic:
                if constexpr (requires { item->relationships.epic_id; })
                    item->relationships.epic_id = id_or_none(group.key);
                break;
        }
    };
    apply(find_item(drop.app.issues, id));
    apply(find_item(drop.app.bugs, id));
    apply(find_item(drop.app.epics, id));
}

}  // namespace

Task drop_dragged_item(App& app, const UpdateContext& ctx) {
    if (!app.drag) return Task::none();
    DragState drag = std::move(*app.drag);
    // Moving from the optional leaves it engaged; the reset is what ends the drag, with or without
    // a target.
    app.drag.reset();
    if (!drag.target) return Task::none();

    Dropping drop{app, ctx.clock.now(), {}};
    const std::string& id = drag.item_id;
    // A drop on a column goes to its end, a drop on a card to the position given. A negative
    // position counts as 0, since the cast would turn -1 into 4294967295.
    std::visit(
        [&](const auto& target) {
            using T = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<T, drop_target::Column>)
                drop_on_column(drop, id, target.status, count_with_status(app, target.status));
            else if constexpr (std::is_same_v<T, drop_target::Item>)
                drop_on_column(drop, id, target.status,
                               static_cast<std::uint32_t>(std::max(target.position, 0)));
            else if constexpr (std::is_same_v<T, drop_target::Flow>)
                drop_on_flow(drop, id, target.target);
            else
                drop_on_group(drop, id, target);
        },
        *drag.target);
    return drop.saves.tasks(app);
}

}  // namespace varnolith
