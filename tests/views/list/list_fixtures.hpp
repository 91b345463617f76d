#pragma once

// Small records for the list's tests: an item is its id and title, plus what a case sets.

#include <string>
#include <vector>

#include "app/state/app.hpp"

namespace varnolith::test {

inline Issue make_issue(std::string id, std::string title = "Issue", std::string status = "todo") {
    Issue i;
    i.id = std::move(id);
    i.title = std::move(title);
    i.workflow.status = std::move(status);
    return i;
}
inline Bug make_bug(std::string id, std::string title = "Bug", std::string status = "todo") {
    Bug b;
    b.id = std::move(id);
    b.title = std::move(title);
    b.workflow.status = std::move(status);
    return b;
}
inline Epic make_epic(std::string id, std::string title = "Epic", std::string status = "active") {
    Epic e;
    e.id = std::move(id);
    e.title = std::move(title);
    e.workflow.status = std::move(status);
    return e;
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

template <class Item>
std::vector<std::string> ids_of(const std::vector<const Item*>& items) {
    std::vector<std::string> ids;
    for (const Item* i : items) ids.push_back(i->id);
    return ids;
}

template <class Item>
std::vector<const Item*> pointers_to(const std::vector<Item>& items) {
    std::vector<const Item*> out;
    for (const Item& i : items) out.push_back(&i);
    return out;
}

using Ids = std::vector<std::string>;

}  // namespace varnolith::test
