/*
 * Builds one app state with an issue open in the editor and five attachments, and offers it as two
 * entries that differ only in text size. Each entry holds a callback that rebuilds the state and
 * passes it to app_view with the fixed today and now, so the two share no data.
 */
#include <string>
#include <utility>

#include "app/state/app.hpp"
#include "gallery.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::gallery {
namespace {

Attachment attached(std::string name) {
    Attachment a;
    a.filename = std::move(name);
    return a;
}

// An issue open in the editor with pasted, captured and chosen files.
App with_attachments(TextSize size) {
    App app;
    app.projects.push_back({.path = "/home/dev/shop", .name = "Acme Storefront"});
    app.project = ProjectFile{};
    app.project->project.name = "Acme Storefront";
    app.project_path = "/home/dev/shop";
    app.active_view = ActiveView::List;
    app.text_size = size;
    Issue issue;
    issue.id = "ACME-21";
    issue.title = "Receipt totals round the wrong way";
    issue.workflow.status = "todo";
    // The fourth name repeats the first one's stamp with a -2 suffix, and the last has spaces and
    // parentheses.
    issue.attachments = {attached("paste-20261217-091502.png"),
                         attached("capture-20261217-091544.png"), attached("rounding-trace.log"),
                         attached("paste-20261217-091502-2.png"),
                         attached("customer receipt (scanned).pdf")};
    app.issues.push_back(std::move(issue));
    // Must equal the id of the issue pushed above. The title is set by hand as well, because
    // nothing here copies it from the issue.
    app.editing_item_id = "ACME-21";
    app.editor_title = "Receipt totals round the wrong way";
    return app;
}

}  // namespace

Entries attachment_entries() {
    const auto entry = [](std::string name, TextSize size) {
        return Entry{std::move(name), {1200, 1300}, [size] {
                         return app_view(with_attachments(size), today, now);
                     }};
    };
    return {entry("attachments-issue", TextSize::Medium),
            entry("attachments-issue-large", TextSize::ExtraLarge)};
}

}  // namespace varnolith::gallery
