/*
 * Makers for the records used by the list's tests, and two helpers that go between vectors of
 * items and the pointer lists that filtering and grouping work with. Issues, bugs and epics are
 * built by make_item, and the other records are filled in directly.
 */
#pragma once

// Small records for the list's tests: an item is its id and title, plus what a case sets.

#include <string>
#include <vector>

#include "app/state/app.hpp"
#include "titled_item.hpp"

namespace varnolith::test {

// The status is stored as given without a check, so tests can pass ids that no status list knows,
// such as "shipped".
template <class Item>
Item make_item(std::string id, std::string title, std::string status) {
    Item i = titled<Item>(std::move(id), std::move(title));
    i.workflow.status = std::move(status);
    return i;
}
inline Issue make_issue(std::string id, std::string title = "Issue", std::string status = "todo") {
    return make_item<Issue>(std::move(id), std::move(title), std::move(status));
}
inline Bug make_bug(std::string id, std::string title = "Bug", std::string status = "todo") {
    return make_item<Bug>(std::move(id), std::move(title), std::move(status));
}
inline Epic make_epic(std::string id, std::string title = "Epic", std::string status = "active") {
    return make_item<Epic>(std::move(id), std::move(title), std::move(status));
}
inline Sprint make_sprint(std::string id, std::string name, bool active = true) {
    Sprint s;
    s.id = std::move(id);
    s.name = std::move(name);
    s.active = active;
    return s;
}
inline Assignee make_assignee(std::string id, std::string name, std::string alias) {
    Assignee a;
    a.id = std::move(id);
    a.name = std::move(name);
    a.alias = std::move(alias);
    return a;
}
inline Label make_label(std::string id, std::string name, std::string colour = "#FF0000") {
    Label l;
    l.id = std::move(id);
    l.name = std::move(name);
    l.colour = std::move(colour);
    return l;
}
inline Channel make_channel(std::string id, std::string name, std::string colour = "#10B981") {
    Channel c;
    c.id = std::move(id);
    c.name = std::move(name);
    c.colour = std::move(colour);
    return c;
}

// Keeps order and repeats, so tests can compare both. The pointers must not be null.
template <class Item>
std::vector<std::string> ids_of(const std::vector<const Item*>& items) {
    std::vector<std::string> ids;
    for (const Item* i : items) ids.push_back(i->id);
    return ids;
}

// The pointers lead into the given vector. It must outlive them and must not grow meanwhile, since
// growing can move its items; a temporary would leave them dangling at once.
template <class Item>
std::vector<const Item*> pointers_to(const std::vector<Item>& items) {
    std::vector<const Item*> out;
    for (const Item& i : items) out.push_back(&i);
    return out;
}

using Ids = std::vector<std::string>;

}  // namespace varnolith::test
