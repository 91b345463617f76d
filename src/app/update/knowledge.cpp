/*
 * Handles knowledge packs: listing them, editing one in a form, adding files, and deleting after a
 * confirmation. A handler changes the app's state at once and returns a task for the storage work;
 * the outcome comes back as another message, which notifies and, on success, asks for a fresh
 * listing. The handlers here never patch the pack list themselves, they replace it whole when a
 * listing arrives. The storage tasks are all given `app.knowledge_lock`, and a generation counter
 * lets only the newest listing in.
 */
#include <memory>
#include <utility>

#include "app/message/knowledge.hpp"
#include "app/state/app.hpp"
#include "app/tasks/knowledge_tasks.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/knowledge_reload.hpp"
#include "models/text_helpers.hpp"
#include "storage/project_summaries.hpp"
#include "storage/storage_error.hpp"

namespace varnolith::update {
namespace {

// The pointer leads into `app.knowledge_packs`, so it must not be kept past the next listing,
// which replaces that vector.
const KnowledgeManifest* find_knowledge_pack_by_id(const App& app, const std::string& id) {
    for (const KnowledgeManifest& manifest : app.knowledge_packs)
        if (manifest.pack.id == id) return &manifest;
    return nullptr;
}

// Stores the text of a form field as typed; checks such as the one for an empty name wait until
// the form is submitted.
Task set(std::string& field, std::string text) {
    field = std::move(text);
    return Task::none();
}

// A success notice and a fresh listing, or the error notification.
Task answer(App& app, const UpdateContext& ctx, const std::optional<std::string>& error,
            const char* success, const char* failure) {
    if (error) {
        notify(app, ctx, failure + *error, ToastLevel::Error);
        // After a failure the packs are not listed again, so the app keeps showing the listing it
        // had.
        return Task::none();
    }
    notify(app, ctx, success, ToastLevel::Success);
    return reload_knowledge_packs(app);
}

Task on(App& app, msg::KnowledgePacksLoaded m, const UpdateContext& ctx) {
    // An answer for another project, or overtaken by a later listing, says nothing current.
    if (app.project_path != m.project || m.generation != app.knowledge_list_generation)
        return Task::none();
    // A failed listing is told but keeps the packs that were loaded before it.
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
    // Without a path the form keeps its earlier file or typed text.
    if (!m.path) return Task::none();
    KnowledgeFileForm& form = app.knowledge_file_form;
    // A chosen file replaces whatever was typed: it brings its own name and content.
    form.source_name = file_name_text(*m.path).value_or("unknown");
    // The path is moved only now because the name above is still read from it.
    form.source_path = std::move(m.path);
    form.file_name.clear();
    form.content.clear();
    return Task::none();
}

Task on(App& app, msg::KnowledgePackSaved m, const UpdateContext& ctx) {
    return answer(app, ctx, m.error, "Knowledge pack saved", "Failed to save knowledge pack: ");
}

Task on(App& app, msg::KnowledgePackDeleted m, const UpdateContext& ctx) {
    // Only a successful delete clears the selection; after a failure the pack stays selected.
    if (!m.error) app.selected_knowledge_pack.reset();
    return answer(app, ctx, m.error, "Knowledge pack deleted", "Failed to delete knowledge pack: ");
}

Task on(App& app, msg::KnowledgeFileAdded m, const UpdateContext& ctx) {
    return answer(app, ctx, m.error, "File added to knowledge pack", "Failed to save file: ");
}

Task on(App& app, msg::KnowledgeFileDeleted m, const UpdateContext& ctx) {
    return answer(app, ctx, m.error, "File deleted", "Failed to delete file: ");
}

Task on(App& app, msg::SelectKnowledgePack m, const UpdateContext&) {
    app.selected_knowledge_pack = std::move(m.pack_id);
    return Task::none();
}

Task on(App& app, msg::OpenKnowledgePackModal m, const UpdateContext&) {
    // No ID asks for a new pack, and its form is given the channel selected at the moment.
    if (!m.pack_id) {
        open_new_knowledge_pack_form(app.knowledge_pack_form, app.selected_channel_id);
        return Task::none();
    }
    // An ID that the current listing does not hold leaves the form untouched.
    if (const KnowledgeManifest* manifest = find_knowledge_pack_by_id(app, *m.pack_id))
        open_edit_knowledge_pack_form(app.knowledge_pack_form, *manifest);
    return Task::none();
}

Task on(App& app, msg::CloseKnowledgePackModal, const UpdateContext&) {
    reset_knowledge_pack_form(app.knowledge_pack_form);
    return Task::none();
}

Task on(App& app, msg::KnowledgePackNameChanged m, const UpdateContext&) {
    return set(app.knowledge_pack_form.name, std::move(m.text));
}
Task on(App& app, msg::KnowledgePackDescriptionChanged m, const UpdateContext&) {
    return set(app.knowledge_pack_form.description, std::move(m.text));
}
Task on(App& app, msg::KnowledgePackTagsChanged m, const UpdateContext&) {
    return set(app.knowledge_pack_form.tags_text, std::move(m.text));
}

Task on(App& app, msg::SaveKnowledgePack, const UpdateContext& ctx) {
    // A name of nothing but white space is not saved, and the form keeps what was typed.
    if (trim_unicode(app.knowledge_pack_form.name).empty()) return Task::none();
    // The pack and the answer to whether it is new both come from the form, so they must be read
    // before the reset below.
    KnowledgePack pack = knowledge_pack_from_form(app.knowledge_pack_form, ctx.clock.now());
    const bool is_new = !app.knowledge_pack_form.editing_id;
    reset_knowledge_pack_form(app.knowledge_pack_form);
    if (!app.project_path) return Task::none();
    return tasks::save_knowledge_pack_task(*app.project_path, std::move(pack), is_new, app.channels,
                                           ctx.clock.now(), app.knowledge_lock);
}

Task on(App& app, msg::DeleteKnowledgePackRequested m, const UpdateContext&) {
    const KnowledgeManifest* manifest = find_knowledge_pack_by_id(app, m.pack_id);
    // A pack missing from the listing can still be deleted; the question then just says "this
    // pack".
    const std::string name = manifest ? manifest->pack.name : std::string("this pack");
    // The dialog holds the delete as a finished message. Nothing is removed until that message is
    // dispatched and reaches the handler below.
    show_confirm_dialog(app.confirm_dialog, "Delete Knowledge Pack",
                        "Are you sure you want to delete \"" + name +
                            "\" and all its files? This cannot be undone.",
                        std::make_shared<const Message>(msg::DeleteKnowledgePack{m.pack_id}));
    return Task::none();
}

Task on(App& app, msg::DeleteKnowledgePack m, const UpdateContext&) {
    // The project is looked at again here, since time passes between the question and the
    // confirmation.
    if (!app.project_path) return Task::none();
    return tasks::delete_knowledge_pack_task(*app.project_path, std::move(m.pack_id),
                                             app.knowledge_lock);
}

Task on(App& app, msg::OpenKnowledgeUpload m, const UpdateContext&) {
    open_knowledge_file_modal(app.knowledge_file_form, std::move(m.pack_id));
    return Task::none();
}

Task on(App& app, msg::CloseKnowledgeUpload, const UpdateContext&) {
    reset_knowledge_file_form(app.knowledge_file_form);
    return Task::none();
}

Task on(App& app, msg::UploadFileNameChanged m, const UpdateContext&) {
    return set(app.knowledge_file_form.file_name, std::move(m.text));
}
Task on(App& app, msg::UploadContentChanged m, const UpdateContext&) {
    return set(app.knowledge_file_form.content, std::move(m.text));
}

Task on(App& app, msg::ClearUploadFile, const UpdateContext&) {
    clear_selected_upload_file(app.knowledge_file_form);
    return Task::none();
}

Task on(App& app, msg::SubmitKnowledgeUpload, const UpdateContext& ctx) {
    KnowledgeFileForm& form = app.knowledge_file_form;
    // The next line dereferences `pack_id` without a test of its own, so this check has to cover
    // it.
    if (!can_add_knowledge_file(form)) return Task::none();
    std::string pack_id = *form.pack_id;
    // `form` refers to the state that the reset clears, so everything the tasks need is taken out
    // of it first.
    std::optional<std::filesystem::path> source = std::move(form.source_path);
    std::string name = std::move(form.file_name);
    std::string content = std::move(form.content);
    reset_knowledge_file_form(form);
    if (!app.project_path) return Task::none();
    // A picked file wins over typed text: it is imported from its path, and the name and content
    // are used only when there is no such path.
    if (source)
        return tasks::import_knowledge_file_task(*app.project_path, std::move(pack_id),
                                                 std::move(*source), app.channels, ctx.clock.now(),
                                                 app.knowledge_lock);
    return tasks::add_knowledge_text_file_task(*app.project_path, std::move(pack_id),
                                               std::move(name), std::move(content), app.channels,
                                               ctx.clock.now(), app.knowledge_lock);
}

Task on(App& app, msg::ViewKnowledgeFile m, const UpdateContext& ctx) {
    notify(app, ctx, "Viewing file: " + m.file_id + " in pack " + m.pack_id, ToastLevel::Info);
    return Task::none();
}

Task on(App& app, msg::DeleteKnowledgeFileRequested m, const UpdateContext&) {
    // This wording remains unless the listing holds both the pack and the file.
    std::string name = "this file";
    if (const KnowledgeManifest* manifest = find_knowledge_pack_by_id(app, m.pack_id))
        for (const KnowledgeFile& file : manifest->files)
            if (file.id == m.file_id) name = file.name;
    // The question is built from `name` and not from `m`, so moving the IDs out of `m` in the last
    // argument cannot spoil it, in whatever order the arguments are evaluated.
    show_confirm_dialog(
        app.confirm_dialog, "Delete File",
        "Are you sure you want to delete \"" + name + "\" from this pack? This cannot be undone.",
        std::make_shared<const Message>(
            msg::DeleteKnowledgeFile{std::move(m.pack_id), std::move(m.file_id)}));
    return Task::none();
}

Task on(App& app, msg::DeleteKnowledgeFile m, const UpdateContext& ctx) {
    if (!app.project_path) return Task::none();
    return tasks::remove_knowledge_file_task(*app.project_path, std::move(m.pack_id),
                                             std::move(m.file_id), app.channels, ctx.clock.now(),
                                             app.knowledge_lock);
}

}  // namespace

Task reload_knowledge_packs(App& app) {
    if (!app.project_path) return Task::none();
    // Raising the counter makes a listing that is still running stale at once. With the counter at
    // 4 this request carries 5, and an answer that comes in later with 4 is dropped by the
    // KnowledgePacksLoaded handler.
    return tasks::list_knowledge_packs_task(*app.project_path, ++app.knowledge_list_generation,
                                            app.knowledge_lock);
}

std::optional<Task> area(AreaTag<msg::knowledge::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::knowledge::Any>(message,
                                           [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
