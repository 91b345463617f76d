/*
 * Creates items with shared defaults and fills them step by step. A new record passes by value
 * through the setters, each returning it for the next call, so steps can be chained in any order.
 * The last function turns typed text into the separate steps that a bug stores.
 */
#include "app/state/item_builders.hpp"

#include <utility>

#include "models/text_helpers.hpp"

namespace varnolith {
namespace {

constexpr const char* default_status = "backlog";

// One template serves all three kinds, which works because each has a title, a workflow status and
// timestamps under the same names. A kind without them would not compile.
template <class Item>
Item fresh(std::string title, Timestamp now) {
    Item item;
    item.title = std::move(title);
    item.workflow.status = default_status;
    item.timestamps.created_at = now;
    item.timestamps.updated_at = now;
    return item;
}

}  // namespace

Issue new_issue(std::string title, Timestamp now) { return fresh<Issue>(std::move(title), now); }
Bug new_bug(std::string title, Timestamp now) { return fresh<Bug>(std::move(title), now); }
Epic new_epic(std::string title, Timestamp now) { return fresh<Epic>(std::move(title), now); }

// The steps differ only in the member they set; each is one line on purpose.
#define VARNOLITH_SETTER(Item, name, member)  \
    Item name(Item item, std::string value) { \
        item.member = std::move(value);       \
        return item;                          \
    }

// A caller that passes a named record keeps its own unchanged and must use the returned one;
// moving the record in avoids the copy. Calling the same setter twice keeps the last value.
VARNOLITH_SETTER(Issue, issue_with_id, id)
VARNOLITH_SETTER(Issue, issue_with_description, description)
VARNOLITH_SETTER(Issue, issue_with_assignee, people.assignee_id)
VARNOLITH_SETTER(Issue, issue_with_reporter, people.reporter_id)
VARNOLITH_SETTER(Issue, issue_with_sprint, relationships.sprint_id)
VARNOLITH_SETTER(Issue, issue_with_channel, relationships.channel_id)
VARNOLITH_SETTER(Issue, issue_with_epic, relationships.epic_id)
VARNOLITH_SETTER(Bug, bug_with_id, id)
VARNOLITH_SETTER(Bug, bug_with_description, description)
VARNOLITH_SETTER(Bug, bug_with_assignee, people.assignee_id)
VARNOLITH_SETTER(Bug, bug_with_reporter, people.reporter_id)
VARNOLITH_SETTER(Bug, bug_with_sprint, relationships.sprint_id)
VARNOLITH_SETTER(Bug, bug_with_channel, relationships.channel_id)
VARNOLITH_SETTER(Bug, bug_with_expected_behaviour, bug_details.expected_behaviour)
VARNOLITH_SETTER(Bug, bug_with_actual_behaviour, bug_details.actual_behaviour)
VARNOLITH_SETTER(Epic, epic_with_id, id)
VARNOLITH_SETTER(Epic, epic_with_description, description)
VARNOLITH_SETTER(Epic, epic_with_reporter, people.reporter_id)
VARNOLITH_SETTER(Epic, epic_with_channel, relationships.channel_id)

#undef VARNOLITH_SETTER

Issue issue_with_label(Issue issue, std::string label_id) {
    // Unlike the setters above, this appends: repeated calls collect labels in call order, and a
    // duplicate is not filtered out.
    issue.labels.push_back(std::move(label_id));
    return issue;
}

Bug bug_with_step(Bug bug, std::string step) {
    // Also appends, so the steps must be passed in the order they are to be read.
    bug.bug_details.steps_to_reproduce.push_back(std::move(step));
    return bug;
}

Attachment new_attachment(std::string filename, Timestamp now) {
    Attachment attachment;
    attachment.filename = std::move(filename);
    attachment.added_at = now;
    return attachment;
}

std::vector<std::string> bug_steps_from_text(std::string_view text) {
    std::vector<std::string> steps;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Each turn removes one line from the front, which ends the loop. Without a further line
        // break the line takes all that remains and the text becomes empty.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = trim_unicode(line);  // also drops the carriage return of a CRLF line
        // Finds the first character that is not a digit, dot or closing bracket. For "1. Open
        // page" that is index 2, and trimming the rest gives "Open page".
        const auto numbering = line.find_first_not_of("0123456789.)");
        // Nothing else was found, so the line is blank or only numbering such as "12." and adds no
        // step.
        if (numbering == std::string_view::npos) continue;
        line = trim_unicode(line.substr(numbering));
        if (!line.empty()) steps.emplace_back(line);
    }
    return steps;
}

}  // namespace varnolith
