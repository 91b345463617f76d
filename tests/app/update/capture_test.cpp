// Capture sessions driven headless through the update function with screens and windows held in
// memory: listing, the countdown, late answers and saving onto the item.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "app/message/capture.hpp"
#include "app/state/capture_session.hpp"
#include "app/subscriptions/app_subscription.hpp"
#include "element_query.hpp"
#include "fake_capture_backend.hpp"
#include "items_fixture.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::test {
namespace {

// Fixed date handed to app_view, so the rendered tree does not depend on the day the tests run.
constexpr Date today{2026, 12, 17};

// The target carries its own copies of both ids of a listed screen, so a test can name a screen by
// its place in the session's list instead of spelling ids out.
CaptureTarget target_of(const CaptureMonitor& m) {
    return {CaptureTarget::Kind::Monitor, m.id, m.system_id};
}
CaptureTarget target_of(const CaptureWindow& w) {
    return {CaptureTarget::Kind::Window, w.id, w.system_id};
}

// Project with a fake capture backend and two items. The test and the app share the backend
// through one shared_ptr, so a test can change the sources or read the captured targets between
// two messages.
struct CaptureFlow : ItemsProject {
    std::shared_ptr<FakeCaptureBackend> backend = std::make_shared<FakeCaptureBackend>();

    void SetUp() override {
        ItemsProject::SetUp();
        backend->sources = two_screens_two_windows();
        d.app.capture_backend = backend;
        // One issue and one bug, so that attaching a picture can be checked on both kinds. Some
        // tests rely on PRO-1 being d.app.issues[0].
        add<Issue>("PRO-1");
        add<Bug>("PRO-2");
    }
    // Dereferences without a check, so d.app.capture must be set. Call it again after each message
    // instead of keeping the reference, because a message may replace or drop the session.
    CaptureSession& session() { return *d.app.capture; }
    // Opens a session for the item and takes the picture of the first window at once.
    void capture_now(const std::string& item_id) {
        // A delay of 0 leaves out the countdown: choosing the target leads straight to the wait
        // for the layer to go, which the last message ends by hand in place of the timer.
        d.run(msg::StartCapture{item_id, 0});
        d.run(msg::SelectCaptureTarget{target_of(session().windows[0])});
        d.run(msg::CaptureLayerHidden{});
    }
    // Two calls with the same name compare equal only while the driver's clock stands still; the
    // attachment comparisons below depend on that.
    Attachment saved_file(const char* name) {
        return Attachment{.filename = name,
                          .original_path = std::nullopt,
                          .description = "Screen capture",
                          .added_at = d.clock.now()};
    }
};

// The picker remembers its item until a session starts or the picker is cancelled. The second half
// opens it for PRO-2 while the PRO-1 session is still there.
TEST_F(CaptureFlow, StartingListsTheSourcesAndClosesTheDelayChoices) {
    d.run(msg::OpenCapturePicker{"PRO-1"});
    EXPECT_EQ(d.app.capture_picker_item, "PRO-1");
    d.run(msg::StartCapture{"PRO-1", 0});
    EXPECT_FALSE(d.app.capture_picker_item);
    ASSERT_TRUE(d.app.capture);
    EXPECT_EQ(session().item_id, "PRO-1");
    EXPECT_TRUE(session().picking);
    EXPECT_EQ(session().monitors, backend->sources.monitors);
    EXPECT_EQ(session().windows, backend->sources.windows);
    d.run(msg::OpenCapturePicker{"PRO-2"});
    d.run(msg::CancelCapturePicker{});
    EXPECT_FALSE(d.app.capture_picker_item);
}

// With a delay of 3 the countdown reads 3, 2 and 1 before the three ticks. The third tick removes
// it but takes no picture yet; that waits for CaptureLayerHidden.
TEST_F(CaptureFlow, ADelayOfThreeCapturesOnTheThirdTick) {
    d.run(msg::StartCapture{"PRO-1", 3});
    d.run(msg::SelectCaptureTarget{target_of(session().monitors[1])});
    EXPECT_FALSE(session().picking);
    ASSERT_TRUE(d.app.capture_countdown);
    for (std::uint32_t left : {3u, 2u, 1u}) {
        SCOPED_TRACE(left);
        // Asserted in each round because the next line dereferences the countdown; a countdown
        // that ended early would otherwise be read while empty.
        ASSERT_TRUE(d.app.capture_countdown);
        EXPECT_EQ(d.app.capture_countdown->seconds_left, left);
        EXPECT_TRUE(backend->captured.empty());
        EXPECT_FALSE(session().image);
        d.run(msg::CaptureCountdownTick{});
    }
    EXPECT_FALSE(d.app.capture_countdown);
    EXPECT_TRUE(backend->captured.empty()) << "taken while the countdown still showed";
    d.run(msg::CaptureLayerHidden{});
    ASSERT_EQ(backend->captured.size(), 1u);
    // Shows that the grab went to the second screen, the one chosen above, and not simply to the
    // first in the list.
    EXPECT_EQ(backend->captured[0].system_id, 72u);
    ASSERT_TRUE(session().image);
    EXPECT_EQ(session().image->width, 2560u);
    // The arrived picture clears both the target and the countdown request, so the session holds
    // no leftover order for another grab.
    EXPECT_FALSE(session().target);
    EXPECT_FALSE(session().countdown_requested);
}

TEST_F(CaptureFlow, NowCapturesWhenTheTargetIsChosen) {
    capture_now("PRO-1");
    ASSERT_EQ(backend->captured.size(), 1u);
    EXPECT_FALSE(d.app.capture_countdown);
    // The preview is filled together with the picture and holds the same bytes as its rgba data,
    // neither scaled nor reordered.
    ASSERT_TRUE(session().preview);
    EXPECT_EQ(session().preview->width, 800);
    EXPECT_EQ(session().preview->pixels, session().image->rgba);
}

TEST_F(CaptureFlow, CancelDuringTheCountdownTakesNothing) {
    d.run(msg::StartCapture{"PRO-1", 2});
    d.run(msg::SelectCaptureTarget{target_of(session().monitors[0])});
    d.run(msg::CloseCapture{});
    EXPECT_FALSE(d.app.capture);
    EXPECT_FALSE(d.app.capture_countdown);
    // These stand for ticks that were already under way when the session closed. There are as many
    // as the delay had seconds, so a countdown that survived the close would run out here and show
    // up as a capture.
    d.run(msg::CaptureCountdownTick{});
    d.run(msg::CaptureCountdownTick{});
    EXPECT_TRUE(backend->captured.empty());
}

// A delay of 1 means a single tick would finish the first countdown. Starting the PRO-2 session
// has to discard it, or that tick would move the new session on although no target was chosen in
// it.
TEST_F(CaptureFlow, ACountdownOfAReplacedSessionTakesNothing) {
    d.run(msg::StartCapture{"PRO-1", 1});
    d.run(msg::SelectCaptureTarget{target_of(session().monitors[0])});
    d.run(msg::StartCapture{"PRO-2", 0});
    d.run(msg::CaptureCountdownTick{});
    EXPECT_FALSE(d.app.capture_countdown);
    EXPECT_TRUE(backend->captured.empty());
    EXPECT_TRUE(session().picking);
}

TEST_F(CaptureFlow, LateAnswersOfAClosedSessionAreDropped) {
    d.run(msg::StartCapture{"PRO-1", 0});
    d.run(msg::SelectCaptureTarget{target_of(session().windows[0])});
    // Calling app_update directly returns the task without running it, whereas d.run would also
    // deliver its answer. Both tasks are held back here and run after the close, so their answers
    // find no session and must neither reopen one nor raise a toast.
    Task picture = app_update(d.app, msg::CaptureLayerHidden{}, d.clock);
    Task listing = app_update(d.app, msg::CaptureForItem{"PRO-2"}, d.clock);
    d.run(msg::CloseCapture{});
    d.run_task(std::move(picture));
    d.run_task(std::move(listing));
    EXPECT_FALSE(d.app.capture);
    EXPECT_TRUE(d.app.toasts.empty());
}

TEST_F(CaptureFlow, AWindowGoneSinceListingFailsCleanly) {
    d.run(msg::StartCapture{"PRO-1", 0});
    // The target comes from the session's own list, then the backend loses that window. The choice
    // is still accepted, and the missing window is noticed only when the picture is taken; this
    // closes the session and leaves an error toast.
    const CaptureTarget second = target_of(session().windows[1]);
    backend->sources.windows.pop_back();
    d.run(msg::SelectCaptureTarget{second});
    d.run(msg::CaptureLayerHidden{});
    EXPECT_FALSE(d.app.capture);
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Capture failed: Window 1 not found"});
    EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Error);
}

// The expected zoom is the smallest of 1000 / width, 700 / height and 1. For 3000 x 2000 that is
// min(0.333, 0.35, 1) = 0.333, for 600 x 1400 it is 700 / 1400 = 0.5, and 800 x 600 stays at 1
// because small pictures are not enlarged. 4100 x 100 gives about 0.244, below the 0.25 at which
// SetAnnotationZoom stops.
TEST_F(CaptureFlow, APictureOpensFittedInto1000By700) {
    struct FitCase {
        const char* name;
        std::uint32_t width, height;
        float zoom;
    };
    const FitCase cases[] = {
        {"wide_and_tall", 3000, 2000, 1000.0f / 3000},
        {"small", 800, 600, 1.0f},
        {"wide", 1400, 600, 1000.0f / 1400},
        {"tall", 600, 1400, 0.5f},
        {"wider_than_4000_below_the_control_range", 4100, 100, 1000.0f / 4100}};
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The size must be set before capture_now, since StartCapture reads the sources again.
        // Each round replaces the session of the round before.
        backend->sources.windows[0].width = c.width;
        backend->sources.windows[0].height = c.height;
        capture_now("PRO-1");
        EXPECT_FLOAT_EQ(session().zoom, c.zoom);
    }
}

TEST_F(CaptureFlow, ASaveAnswerLandsOnItsItemAfterAnotherSessionOpened) {
    capture_now("PRO-1");
    // Starts the save so that the session is marked as saving, but never runs the task; the answer
    // is sent by hand further down.
    Task save = app_update(d.app, msg::SaveScreenshot{}, d.clock);
    ASSERT_FALSE(save.is_none());
    // Read before the next capture_now, which puts a session with another serial in place. The
    // answer carries this old serial, so it must attach the file to PRO-1 and leave the PRO-2
    // session open.
    const std::uint64_t first = session().serial;
    capture_now("PRO-2");
    d.run(msg::ScreenshotSaved{first, "PRO-1", saved_file("capture-1.png")});
    EXPECT_EQ(read_issue("PRO-1").attachments,
              std::vector<Attachment>{saved_file("capture-1.png")});
    // The file on disk was checked above; this checks that the issue held in memory received the
    // same attachment.
    EXPECT_EQ(d.app.issues[0].attachments.size(), 1u);
    ASSERT_TRUE(d.app.capture);
    EXPECT_EQ(session().item_id, "PRO-2");
    EXPECT_TRUE(read_bug("PRO-2").attachments.empty());
    EXPECT_EQ(toast_texts().back(), "Screenshot saved");
}

TEST_F(CaptureFlow, ASavedScreenshotClosesItsSessionAndRecordsTheBug) {
    capture_now("PRO-2");
    const std::uint64_t serial = session().serial;
    // Here the serial is that of the open session, so the answer closes it, unlike in the test
    // before. The bug also gets the current clock time as its update time.
    d.run(msg::ScreenshotSaved{serial, "PRO-2", saved_file("capture-2.png")});
    EXPECT_FALSE(d.app.capture);
    const Bug bug = read_bug("PRO-2");
    EXPECT_EQ(bug.attachments, std::vector<Attachment>{saved_file("capture-2.png")});
    EXPECT_EQ(bug.timestamps.updated_at, d.clock.now());
    EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Success);
}

TEST_F(CaptureFlow, AScreenshotForNoIssueOrBugSaysSo) {
    // An epic can be the subject of a session but takes no attachment, so the answer still closes
    // the session and the toast tells that the picture was not attached.
    add<Epic>("PRO-3");
    capture_now("PRO-3");
    d.run(msg::ScreenshotSaved{session().serial, "PRO-3", saved_file("capture-3.png")});
    EXPECT_FALSE(d.app.capture);
    EXPECT_EQ(toast_texts(),
              std::vector<std::string>{"Screenshot saved, but no item to attach it to"});
}

TEST_F(CaptureFlow, AFailedSaveKeepsThePictureAndShapesAndAllowsSavingAgain) {
    capture_now("PRO-1");
    // Press and release make one finished arrow, so the check after the failed save can tell
    // whether shapes were lost.
    d.run(msg::SelectAnnotationTool{AnnotationTool::Arrow});
    d.run(msg::AnnotationCanvasEvent{{CanvasInput::Kind::Pressed, {1, 1}}});
    d.run(msg::AnnotationCanvasEvent{{CanvasInput::Kind::Released, {9, 9}}});
    // A file where the attachments folder goes: the writer cannot make the item's folder.
    { std::ofstream blocker(data / "attachments"); }
    d.run(msg::SaveScreenshot{});
    ASSERT_TRUE(d.app.capture);
    EXPECT_TRUE(session().image);
    EXPECT_EQ(session().shapes.size(), 1u);
    // Were saving left set, the second SaveScreenshot below would start nothing, as
    // SaveWaitsForTheSaveThatRuns shows.
    EXPECT_FALSE(session().saving);
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_TRUE(d.app.toasts[0].text.starts_with("Save failed: ")) << d.app.toasts[0].text;
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);

    // With the blocking file gone, the same session is saved again without a new capture. The
    // picture lands in a folder named after the item, below attachments.
    std::filesystem::remove(data / "attachments");
    d.run(msg::SaveScreenshot{});
    EXPECT_FALSE(d.app.capture);
    ASSERT_EQ(d.app.issues[0].attachments.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(data / "attachments" / "PRO-1" /
                                        d.app.issues[0].attachments[0].filename));
}

TEST_F(CaptureFlow, SaveWaitsForTheSaveThatRuns) {
    capture_now("PRO-1");
    // The task is kept and not run, so the session stays in its saving state and the second
    // request has to return an empty task.
    Task running = app_update(d.app, msg::SaveScreenshot{}, d.clock);
    EXPECT_FALSE(running.is_none());
    EXPECT_TRUE(session().saving);
    EXPECT_TRUE(app_update(d.app, msg::SaveScreenshot{}, d.clock).is_none());
}

TEST_F(CaptureFlow, SaveStartsNothingWithoutPictureOrProject) {
    d.run(msg::StartCapture{"PRO-1", 0});
    EXPECT_TRUE(app_update(d.app, msg::SaveScreenshot{}, d.clock).is_none());
    d.run(msg::SelectCaptureTarget{target_of(session().windows[0])});
    d.run(msg::CaptureLayerHidden{});
    // Reset only after a picture exists, so that the missing project is the one reason left for
    // not saving. Neither refusal raises a toast.
    d.app.project.reset();
    EXPECT_TRUE(app_update(d.app, msg::SaveScreenshot{}, d.clock).is_none());
    EXPECT_TRUE(d.app.toasts.empty());
}

}  // namespace
}  // namespace varnolith::test

namespace varnolith::test {
namespace {

TEST_F(CaptureFlow, AnnotationMessagesEditTheOpenSessionOnly) {
    // Without a session these messages have nothing to edit, and they must not create one.
    d.run(msg::SelectAnnotationColour{4});
    d.run(msg::UndoAnnotation{});
    EXPECT_FALSE(d.app.capture);

    capture_now("PRO-1");
    d.run(msg::SelectAnnotationColour{5});
    d.run(msg::SelectAnnotationColour{6});  // past the table: kept as it was
    EXPECT_EQ(session().colour_index, 5);
    // Values out of range are clamped, not refused: a width of 100 becomes 64 and a zoom of 0.1
    // becomes 0.25. A colour index past the table is ignored instead.
    d.run(msg::SetStrokeWidth{100});
    EXPECT_EQ(session().stroke_width, 64.0f);
    d.run(msg::SetAnnotationZoom{0.1f});
    EXPECT_EQ(session().zoom, 0.25f);

    d.run(msg::SelectAnnotationTool{AnnotationTool::Rectangle});
    d.run(msg::AnnotationCanvasEvent{{CanvasInput::Kind::Pressed, {1, 1}}});
    d.run(msg::SelectAnnotationTool{AnnotationTool::Freehand});
    EXPECT_FALSE(session().shape_in_progress) << "a new tool drops the shape being drawn";

    // Leaves one finished stroke and a second one still being drawn, so undo has to remove the
    // first without touching the second.
    d.run(msg::AnnotationCanvasEvent{{CanvasInput::Kind::Pressed, {1, 1}}});
    d.run(msg::AnnotationCanvasEvent{{CanvasInput::Kind::Released, {2, 2}}});
    d.run(msg::AnnotationCanvasEvent{{CanvasInput::Kind::Pressed, {3, 3}}});
    session().canvas_cache->commands.emplace();
    d.run(msg::UndoAnnotation{});
    EXPECT_TRUE(session().shapes.empty());
    EXPECT_TRUE(session().shape_in_progress) << "undo keeps the stroke being drawn";
    // The cache is filled by hand so that finding it empty afterwards proves the undo cleared it,
    // although no shape was left to remove.
    session().canvas_cache->commands.emplace();
    d.run(msg::UndoAnnotation{});
    EXPECT_FALSE(session().canvas_cache->commands) << "undo redraws even with no shapes";
}

TEST_F(CaptureFlow, CancellingTheTextEntryDropsThePlacedPoint) {
    capture_now("PRO-1");
    d.run(msg::SelectAnnotationTool{AnnotationTool::Text});
    // With the text tool a press places the point and opens the entry; the shape itself is added
    // only by AddTextAnnotation.
    d.run(msg::AnnotationCanvasEvent{{CanvasInput::Kind::Pressed, {5, 5}}});
    d.run(msg::AnnotationTextChanged{"typed"});
    EXPECT_EQ(session().text_input, "typed");
    d.run(msg::CancelTextAnnotation{});
    EXPECT_FALSE(session().text_entry_open);
    EXPECT_TRUE(session().text_input.empty());
    EXPECT_FALSE(session().shape_in_progress);
    // Adding after the cancel must do nothing, because both the typed text and the placed point
    // are gone.
    d.run(msg::AddTextAnnotation{});
    EXPECT_TRUE(session().shapes.empty());
}

// The picture must not show the app's own capture layer: the layer leaves the window first, a
// timer gives the window server time to repaint, and only then is the picture taken.
TEST_F(CaptureFlow, ThePictureIsTakenAfterTheLayerLeftTheWindow) {
    const struct {
        const char* name;
        std::uint32_t delay;
    } cases[] = {{"now", 0}, {"after_two_seconds", 2}};
    // A timer that answers with the grab once the window had time to repaint.
    const auto waits_for_the_layer = [](const App& app) {
        // Looks through the subscriptions the app asks for in its present state and finds the
        // timer by the message it would send, so the test does not depend on their order or on the
        // timer's length.
        for (const auto& s : app_subscription(app))
            if (const auto* timer = std::get_if<runtime::Subscription<Message>::Timer>(&s.value());
                timer && timer->message.get_if<msg::CaptureLayerHidden>())
                return true;
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The backend outlives a round, so the captures of the round before would spoil the count
        // of one below.
        backend->captured.clear();
        d.run(msg::StartCapture{"PRO-1", c.delay});
        d.run(msg::SelectCaptureTarget{target_of(session().monitors[0])});
        // With a delay of 0 the body is skipped and the layer has to be gone right after the
        // choice. With 2 the countdown text must show before each of the two ticks, and the
        // repaint timer must not run yet.
        for (std::uint32_t tick = 0; tick < c.delay; ++tick) {
            EXPECT_TRUE(Tree(app_view(d.app, today, d.clock.now())).has_text("Capturing in..."));
            EXPECT_FALSE(waits_for_the_layer(d.app));
            d.run(msg::CaptureCountdownTick{});
        }
        const Tree hidden(app_view(d.app, today, d.clock.now()));
        for (const char* text : {"Capturing in...", "Select Capture Target", "Cancel"})
            EXPECT_FALSE(hidden.has_text(text)) << text;
        EXPECT_TRUE(waits_for_the_layer(d.app));
        EXPECT_TRUE(backend->captured.empty());

        d.run(msg::CaptureLayerHidden{});
        EXPECT_EQ(backend->captured.size(), 1u);
        // The timer has to leave the subscriptions once it has answered; if it stayed, it would
        // ask for the grab again.
        EXPECT_FALSE(waits_for_the_layer(d.app));
        ASSERT_TRUE(d.app.capture);
        EXPECT_TRUE(session().image);
        EXPECT_TRUE(Tree(app_view(d.app, today, d.clock.now())).has_text("Save"));
        d.run(msg::CloseCapture{});
    }
}

}  // namespace
}  // namespace varnolith::test
