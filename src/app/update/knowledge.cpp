#include <utility>

#include "app/message/knowledge.hpp"
#include "app/state/app.hpp"
#include "app/tasks/knowledge_tasks.hpp"
#include "app/update/context.hpp"
#include "storage/project_summaries.hpp"
#include "storage/storage_error.hpp"

namespace varnolith::update {
namespace {

Task on(App& app, msg::KnowledgePacksLoaded m, const UpdateContext& ctx) {
    if (!m.result) {
        notify(app, ctx, "Failed to load knowledge packs: " + m.result.error(), ToastLevel::Error);
        return Task::none();
    }
    app.knowledge_packs = std::move(*m.result);
    return Task::none();
}

Task on(App&, msg::ChooseUploadFile, const UpdateContext&) {
    return tasks::pick_upload_file_task();
}

Task on(App& app, msg::UploadFilePicked m, const UpdateContext&) {
    if (!m.path) return Task::none();
    KnowledgeFileForm& form = app.knowledge_file_form;
    // A chosen file replaces whatever was typed: it brings its own name and content.
    form.source_name = file_name_text(*m.path).value_or("unknown");
    form.source_path = std::move(m.path);
    form.file_name.clear();
    form.content.clear();
    return Task::none();
}

}  // namespace

Task area(App& app, msg::knowledge::Any message, const UpdateContext& ctx) {
    return std::visit([&](auto&& m) { return on(app, std::move(m), ctx); }, std::move(message));
}

}  // namespace varnolith::update
