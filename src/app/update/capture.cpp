/*
 * Takes a screenshot for an item, lets the user annotate it and saves it. Opening a session lists
 * the sources; picking a target marks the session as grabbing, at once or when a countdown ends,
 * and `CaptureLayerHidden` then starts the capture. `ScreenCaptured` puts the picture into the
 * session, the annotation arms edit the shapes over it, and `SaveScreenshot` hands both to a task
 * whose result `ScreenshotSaved` records. The steps share `app.capture`, which can be closed or
 * replaced between two messages, so they check it before use.
 */
#include <cmath>
#include <memory>
#include <utility>

#include "app/message/capture.hpp"
#include "app/state/app.hpp"
#include "app/state/capture_annotation.hpp"
#include "app/state/widget_ids.hpp"
#include "app/tasks/capture_tasks.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/item_changes.hpp"
#include "app/update/screenshot_record.hpp"

namespace varnolith::update {
namespace {

// Replaces any open session by a new one for the item and lists what can be captured.
Task open_capture(App& app, std::string item_id) {
    app.capture = std::make_unique<CaptureSession>();
    app.capture->item_id = std::move(item_id);
    // The counter grows with each session, so a late save result can be matched: a save begun in
    // session 1 does not close session 2.
    app.capture->serial = ++app.capture_sessions_opened;
    return tasks::list_capture_sources(app.capture_backend);
}

// The countdown is kept outside the session, so it has to be cleared too, or it would go on
// counting with no session to grab for.
void close_capture(App& app) {
    app.capture.reset();
    app.capture_countdown.reset();
}

// Runs `change` on the open session; every annotation message is dropped while none is open.
template <class Change>
Task with_session(App& app, Change&& change) {
    if (app.capture) change(*app.capture);
    return Task::none();
}

// Scrolls the offcanvas content vertically only, and needs no open session.
Task on(App&, msg::WheelScrolled m, const UpdateContext&) {
    return Task::scroll_by(std::string(ids::offcanvas_content), 0, m.delta);
}

Task on(App& app, msg::OpenCapturePicker m, const UpdateContext&) {
    // Only remembers the item; no session exists until `StartCapture`.
    app.capture_picker_item = std::move(m.item_id);
    return Task::none();
}

Task on(App& app, msg::CancelCapturePicker, const UpdateContext&) {
    app.capture_picker_item.reset();
    return Task::none();
}

Task on(App& app, msg::StartCapture m, const UpdateContext&) {
    app.capture_picker_item.reset();
    // The session must be opened before the delay is set, because opening replaces the session and
    // would lose the two countdown fields.
    Task listing = open_capture(app, std::move(m.item_id));
    if (m.delay_seconds != 0) {
        app.capture->countdown_requested = true;
        app.capture->countdown_seconds = m.delay_seconds;
    }
    return listing;
}

Task on(App& app, msg::CaptureForItem m, const UpdateContext&) {
    return open_capture(app, std::move(m.item_id));
}

Task on(App& app, msg::MonitorsListed m, const UpdateContext&) {
    // A listing that arrives after the session was closed is dropped.
    return with_session(app, [&](CaptureSession& s) {
        s.monitors = std::move(m.monitors);
        s.windows = std::move(m.windows);
    });
}

Task on(App& app, msg::SelectCaptureTarget m, const UpdateContext&) {
    if (!app.capture) return Task::none();
    CaptureSession& s = *app.capture;
    s.picking = false;
    s.target = m.target;
    // The flag is read and cleared in one step, so a requested delay serves a single pick. With a
    // delay of 3 the countdown starts at 3; without one the grab is due at once.
    if (!std::exchange(s.countdown_requested, false))
        s.grabbing = true;
    else
        app.capture_countdown = CaptureCountdown{s.item_id, s.countdown_seconds};
    return Task::none();
}

Task on(App& app, msg::CaptureCountdownTick, const UpdateContext&) {
    if (!app.capture_countdown) return Task::none();
    // The countdown never shows 0: from 3, the first two ticks give 2 and 1, and the third ends it
    // and goes on to the grab.
    if (app.capture_countdown->seconds_left > 1) {
        app.capture_countdown->seconds_left -= 1;
        return Task::none();
    }
    app.capture_countdown.reset();
    // A countdown that outlived its session, or whose session has no target, ends without a
    // capture.
    if (!app.capture || !app.capture->target) return Task::none();
    CaptureSession& s = *app.capture;
    s.countdown_requested = false;
    s.picking = false;
    // This only marks the grab as due. The capture starts in `CaptureLayerHidden`, once the layer
    // is out of the picture.
    s.grabbing = true;
    return Task::none();
}

// The layer went first: taken now, the picture shows what the user saw under it.
Task on(App& app, msg::CaptureLayerHidden, const UpdateContext&) {
    if (!app.capture || !app.capture->grabbing) return Task::none();
    CaptureSession& s = *app.capture;
    // Cleared first, so a second report of the hidden layer does not start a second capture.
    s.grabbing = false;
    if (!s.target) return Task::none();
    // The target is taken out of the session, so it too is used just once.
    const CaptureTarget target = *std::exchange(s.target, std::nullopt);
    return tasks::capture_target(app.capture_backend, target);
}

Task on(App& app, msg::ScreenCaptured m, const UpdateContext& ctx) {
    if (!m.result) {
        // A failed capture leaves no picture to annotate, so the whole session is closed.
        app.capture.reset();
        notify(app, ctx, "Capture failed: " + m.result.error(), ToastLevel::Error);
        return Task::none();
    }
    return with_session(app, [&](CaptureSession& s) {
        const CapturedImage& picture = **m.result;
        // The preview is for display; the captured picture itself is kept in `image` for the save
        // task.
        s.preview = std::make_shared<const ui::RgbaImage>(
            ui::RgbaImage{int(picture.width), int(picture.height), picture.rgba});
        s.zoom = capture_fit_zoom(picture.width, picture.height);
        // Moved last, because `picture` is read through this pointer in the steps above.
        s.image = std::move(*m.result);
    });
}

Task on(App& app, msg::CloseCapture, const UpdateContext&) {
    close_capture(app);
    return Task::none();
}

Task on(App& app, msg::SaveScreenshot, const UpdateContext& ctx) {
    const auto data = open_data_folder(app);
    // Saving needs a picture and an open data folder. The `saving` flag turns away a second
    // request while the first is still running.
    if (!app.capture || !app.capture->image || app.capture->saving || !data) return Task::none();
    CaptureSession& s = *app.capture;
    s.saving = true;
    // The serial, item ID, picture and shapes go along with the request, so the task does not
    // depend on the session staying open.
    return tasks::save_screenshot({.session = s.serial,
                                   .hidden_folder = *data,
                                   .item_id = s.item_id,
                                   .image = s.image,
                                   .shapes = s.shapes,
                                   .now = ctx.clock.now()});
}

// The picture lands on the item it was taken for, whichever session is open now; only the
// session that was saved closes.
Task on(App& app, msg::ScreenshotSaved m, const UpdateContext& ctx) {
    const bool same_session = app.capture && app.capture->serial == m.session;
    // Cleared before the result is looked at: after a failure the session stays open with its
    // shapes, and the user can save again.
    if (same_session) app.capture->saving = false;
    if (!m.result) {
        notify(app, ctx, std::move(m.result.error()), ToastLevel::Error);
        return Task::none();
    }
    // The picture is already stored by now, so a missing item changes the wording of the message
    // but not its success level.
    const bool recorded = record_screenshot(app, ctx, m.item_id, *m.result);
    if (same_session) app.capture.reset();
    notify(app, ctx,
           recorded ? "Screenshot saved" : "Screenshot saved, but no item to attach it to",
           ToastLevel::Success);
    return Task::none();
}

Task on(App& app, msg::SelectAnnotationTool m, const UpdateContext&) {
    return with_session(app, [&](CaptureSession& s) {
        s.tool = m.tool;
        // A shape half drawn with the previous tool is dropped, not carried over to the new one.
        s.shape_in_progress.reset();
    });
}

Task on(App& app, msg::SelectAnnotationColour m, const UpdateContext&) {
    return with_session(app, [&](CaptureSession& s) {
        // An index beyond the palette is ignored and the current colour stays.
        if (m.index < ANNOTATION_COLOURS.size()) s.colour_index = m.index;
    });
}

Task on(App& app, msg::SetStrokeWidth m, const UpdateContext&) {
    return with_session(app, [&](CaptureSession& s) {
        // A width that fails the check is ignored, so the session keeps its last accepted one.
        if (auto width = checked_stroke_width(m.width)) s.stroke_width = *width;
    });
}

Task on(App& app, msg::AnnotationCanvasEvent m, const UpdateContext&) {
    return with_session(app, [&](CaptureSession& s) { handle_annotation_input(s, m.input); });
}

Task on(App& app, msg::AnnotationTextChanged m, const UpdateContext&) {
    return with_session(app, [&](CaptureSession& s) { s.text_input = std::move(m.text); });
}

Task on(App& app, msg::AddTextAnnotation, const UpdateContext&) {
    return with_session(app, [](CaptureSession& s) { commit_text_annotation(s); });
}

Task on(App& app, msg::CancelTextAnnotation, const UpdateContext&) {
    return with_session(app, [](CaptureSession& s) {
        // Cancelling closes the entry, empties the typed text and drops the shape begun for it;
        // finished shapes stay.
        s.text_entry_open = false;
        s.text_input.clear();
        s.shape_in_progress.reset();
    });
}

Task on(App& app, msg::SetAnnotationZoom m, const UpdateContext&) {
    return with_session(app, [&](CaptureSession& s) { s.zoom = clamp_annotation_zoom(m.zoom); });
}

Task on(App& app, msg::UndoAnnotation, const UpdateContext&) {
    return with_session(app, [](CaptureSession& s) {
        // Calling `pop_back` on an empty vector is undefined behaviour, so undo with no shapes
        // must skip it.
        if (!s.shapes.empty()) s.shapes.pop_back();
        forget_drawn_shapes(s);
    });
}

Task on(App& app, msg::ClearAnnotations, const UpdateContext&) {
    return with_session(app, [](CaptureSession& s) {
        // Nothing is kept for undo: `UndoAnnotation` only takes the last shape off this list, so
        // cleared shapes cannot be brought back.
        s.shapes.clear();
        forget_drawn_shapes(s);
    });
}

}  // namespace

// Returns none when `message` holds no capture struct; otherwise the struct is moved into its `on`
// arm and that arm's task comes back.
std::optional<Task> area(AreaTag<msg::capture::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::capture::Any>(message,
                                         [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
