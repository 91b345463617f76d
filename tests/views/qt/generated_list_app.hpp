/*
 * Builds an App whose content depends only on the item count, so two calls with the same count
 * give equal lists and a drawing can be compared with another. Each index picks the item's kind
 * and its fields by remainders with different divisors, which mixes set, unset and unknown values
 * across neighbouring rows. Issues and bugs share one filling step, while epics are built apart
 * and skip it. Once the items exist, the epics' groups are marked expanded; callers then adjust
 * the returned App.
 */
#pragma once

// A project of many items held in memory, every card field in use somewhere: labels with and
// without records, sprints, assignees, blocked items, progress, due dates, efforts, long titles.

#include <string>

#include "app/state/app.hpp"

namespace varnolith::test {

inline App generated_list_app(std::size_t count) {
    App app;
    app.labels = {Label{"l1", "UI", "#8B5CF6", {}}, Label{"l2", "Backend", "#10B981", {}},
                  Label{"l3", "Performance", "#F59E0B", {}}};
    app.sprints = {Sprint{"s1", "Sprint 12", Date{2027, 3, 1}, Date{2027, 3, 14}, true},
                   Sprint{"s2", "Sprint 11", std::nullopt, Date{2027, 2, 28}, false}};
    app.channels = {Channel{"c1", "Default", "default", "#3B82F6", {}, 0},
                    Channel{"c2", "Mobile", "mobile", "#EC4899", {}, 1}};
    app.assignees = {
        Assignee{"u1", "Émile Martin", AssigneeType::Person, std::nullopt, "emile", true},
        Assignee{"u2", "Codex", AssigneeType::AiAgent, std::string("AI"), "codex", true}};
    static const char* statuses[] = {"backlog", "todo", "in-progress", "review", "in_progress"};
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string title = i % 7 == 0 ? "A rather long title that will not fit in the space "
                                               "the card gives it, so it is cut at the edge " +
                                                   n
                                             : "Item number " + n;
        // In each ten, indexes 0 to 5 become issues, 6 to 8 bugs and 9 an epic, so 150 items give
        // 90, 45 and 15. Ids use the index plus one: index 9 is EPIC-10.
        if (i % 10 == 9) {
            Epic e;
            e.id = "EPIC-" + n;
            e.title = "Epic " + n;
            e.workflow.status = i % 20 == 9 ? "active" : "draft";
            if (i % 30 == 9) e.workflow.priority = Priority::High;
            if (i % 20 == 9) e.labels = {"l1", "gone", "l2"};
            e.relationships.channel_id = i % 3 ? "c1" : "c2";
            app.epics.push_back(std::move(e));
            continue;
        }
        const auto fill = [&](auto& item) {
            item.title = title;
            item.workflow.status = statuses[i % 5];
            if (i % 4) item.workflow.priority = static_cast<Priority>(i % 4);
            if (i % 3 == 0) item.labels = {"l1", "l3", "missing"};
            // Runs after the line above and replaces its labels: index 33 matches both and keeps
            // only the label without a record.
            if (i % 11 == 0) item.labels = {"missing"};
            if (i % 5 == 2 || i % 5 == 4) item.workflow.current_progress = "wiring things up";
            if (i % 9 == 0) item.relationships.blocked_by = {"PQ-1"};
            if (i % 4 == 1) item.relationships.sprint_id = i % 8 == 1 ? "s1" : "s2";
            if (i % 6) item.relationships.channel_id = i % 3 ? "c1" : "c2";
            // The value matches the fifth field of the Assignee records, not "u1" or "u2". Index 1
            // in each ten is an issue and index 6 a bug, so each kind gets its own assignee.
            if (i % 5 == 1) item.people.assignee_id = i % 10 == 1 ? "emile" : "codex";
            if (i % 8 == 3)
                item.scheduling.due_date =
                    Date::from_days_since_epoch(20'500 + std::int64_t(i % 12));
        };
        if (i % 10 < 6) {
            Issue issue;
            issue.id = "PQ-" + n;
            fill(issue);
            // Points to the epic that closes the same ten: index 23 gives EPIC-30, made at index
            // 29. A count that stops before that index leaves the issue with an epic id that has
            // no record.
            if (i % 2) issue.relationships.epic_id = "EPIC-" + std::to_string((i / 10) * 10 + 10);
            if (i % 3 == 1) issue.scheduling.estimated_effort = static_cast<EstimatedEffort>(i % 3);
            app.issues.push_back(std::move(issue));
        } else {
            Bug bug;
            bug.id = "BUG-" + n;
            fill(bug);
            app.bugs.push_back(std::move(bug));
        }
    }
    // Done after the loop because the epics are complete only then.
    for (const Epic& e : app.epics) app.expanded_list_groups.insert(e.id);
    app.expanded_list_groups.insert("");
    return app;
}

}  // namespace varnolith::test
