// The capture layer read as data: the picker's rows, the countdown, the palette, the toolbar and
// the preview with its canvas.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/message/capture.hpp"
#include "element_query.hpp"
#include "style_text.hpp"
#include "views/capture/annotation_palette.hpp"
#include "views/capture/annotation_toolbar.hpp"
#include "views/capture/capture_preview.hpp"
#include "views/capture/capture_view.hpp"

namespace varnolith::test {
namespace {

// The system ids 71 and 72 differ from the list positions 0 and 1, so a message that mixed up the
// two numbers would not compare equal.
CaptureSession picking_session() {
    CaptureSession s;
    s.item_id = "PQ-1";
    s.monitors = {{"DELL U2720Q", 0, 3840, 2160, false, 71}, {"eDP-1", 1, 1920, 1200, true, 72}};
    return s;
}

// Four zero bytes per pixel. The cast widens the first factor, so the whole product is computed in
// size_t and not in 32 bits.
std::shared_ptr<const CapturedImage> picture(std::uint32_t width, std::uint32_t height) {
    return std::make_shared<const CapturedImage>(
        CapturedImage{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)});
}

// A session past the picker, with a 40 by 30 picture but no preview image. Tests that need the
// picture drawn have to set the preview themselves.
CaptureSession annotating_session(float zoom = 1.0f) {
    CaptureSession s;
    s.item_id = "PQ-1";
    s.picking = false;
    s.image = picture(40, 30);
    s.zoom = zoom;
    return s;
}

Message select(CaptureTarget::Kind kind, std::uint32_t id, std::uint64_t system_id) {
    return msg::SelectCaptureTarget{{kind, id, system_id}};
}

// The primary mark follows the monitor's flag and not its position: the second row carries it
// here, while the first shows just its name and size.
TEST(CapturePicker, MonitorRowsNameThePrimaryScreen) {
    const Tree tree(capture_view(picking_session(), TextSize::Medium, std::nullopt));
    EXPECT_TRUE(tree.has_text("Select Capture Target"));
    EXPECT_EQ(pressed(tree, "DELL U2720Q - 3840x2160"),
              select(CaptureTarget::Kind::Monitor, 0, 71));
    EXPECT_EQ(pressed(tree, "eDP-1 (Primary) - 1920x1200"),
              select(CaptureTarget::Kind::Monitor, 1, 72));
    EXPECT_TRUE(tree.has_text("Windows")) << "the label shows with no windows";
    EXPECT_EQ(pressed(tree, "Cancel"), std::optional<Message>(msg::CloseCapture{}));
}

// The label is "app - " plus the title, and the prefix counts towards the limit of 60. A longer
// label keeps its first 57 characters and gains three dots, so it ends up at 60 again: for the 61
// character label of window 1 that is 6 + 51 + 3.
TEST(CapturePicker, OffersTheFirst20WindowsWithLabelsCutPast60Characters) {
    CaptureSession session = picking_session();
    for (std::uint32_t i = 0; i < 25; ++i)
        session.windows.push_back({"Window " + std::to_string(i), "app", i, 800, 600, 100 + i});
    session.windows[0].title = std::string(54, 'a');             // "app - " + 54: exactly 60
    session.windows[1].title = std::string(55, 'b');             // 61
    session.windows[2].title = "\u00E9" + std::string(54, 'c');  // 61 characters, 62 bytes
    const Tree tree(capture_view(session, TextSize::Medium, std::nullopt));
    EXPECT_EQ(pressed(tree, "app - " + std::string(54, 'a')),
              select(CaptureTarget::Kind::Window, 0, 100));
    EXPECT_EQ(pressed(tree, "app - " + std::string(51, 'b') + "..."),
              select(CaptureTarget::Kind::Window, 1, 101));
    // The accented letter takes two bytes but counts as one character, so 6 + 1 + 50 = 57 are
    // kept. A cut by bytes would leave only 49 of the letter c and could split a character in two.
    EXPECT_TRUE(tree.has_text("app - \u00E9" + std::string(50, 'c') + "..."));
    // Positions 0 to 19 make up the 20 rows on offer, so window 19 is the last one and window 20
    // must be absent.
    EXPECT_EQ(pressed(tree, "app - Window 19"), select(CaptureTarget::Kind::Window, 19, 119));
    EXPECT_FALSE(tree.has_text("app - Window 20"));
}

// The countdown needs three things at once: picking is over, a target is set, and a number of
// seconds is passed in. The exact text list also proves that no picker rows remain on screen.
TEST(CaptureCountdown, ShowsTheSecondsLeftOnceATargetWaits) {
    CaptureSession session = picking_session();
    session.picking = false;
    session.target = CaptureTarget{CaptureTarget::Kind::Monitor, 0, 71};
    const Tree tree(capture_view(session, TextSize::Medium, 3u));
    EXPECT_EQ(tree.texts(), (std::vector<std::string>{"Capturing in...", "3", "Cancel"}));
    EXPECT_EQ(pressed(tree, "Cancel"), std::optional<Message>(msg::CloseCapture{}));
    // Indexed by the numeric value of TextSize, so the entries must stay in the order of its
    // enumerators.
    const float sizes[] = {60, 72, 84, 93};
    for (TextSize size :
         {TextSize::Small, TextSize::Medium, TextSize::Large, TextSize::ExtraLarge}) {
        SCOPED_TRACE(int(size));
        const Tree scaled(capture_view(session, size, 3u));
        EXPECT_EQ(scaled.find_text("3")->get<ui::TextProps>().size, sizes[int(size)]);
    }
    // Seconds alone are not enough: without a target the countdown disappears even though 3 is
    // still passed in.
    session.target.reset();
    EXPECT_FALSE(Tree(capture_view(session, TextSize::Medium, 3u)).has_text("Capturing in..."));
}

// The 13 buttons are 7 tools followed by 6 colour swatches. The first loop relies on the buttons,
// the icons and the AnnotationTool values sharing one order, and the second finds colour i at
// button 7 + i.
TEST(AnnotationPalette, TheSelectedToolAndColourStandOut) {
    CaptureSession session = annotating_session();
    session.tool = AnnotationTool::Arrow;
    session.colour_index = 5;
    const Tree tree(annotation_tool_palette(session));
    const auto buttons = tree.of_kind(ui::Kind::Button);
    ASSERT_EQ(buttons.size(), 13u);
    const auto icons = tree.of_kind(ui::Kind::Svg);
    ASSERT_EQ(icons.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto tool = AnnotationTool(i);
        EXPECT_EQ(pressed(buttons[i]), std::optional<Message>(msg::SelectAnnotationTool{tool}));
        EXPECT_TRUE(icons[i]->get<ui::SvgProps>().handle.data) << "drawn in the program";
        // The tint comes from the style function, so a theme has to be supplied to read it. Just
        // the selected tool's icon is white; the other six are grey.
        const ui::Color tint = *icons[i]->get<ui::SvgProps>().style(ui::Theme::dark()).color;
        EXPECT_EQ(colour_text(tint), tool == AnnotationTool::Arrow ? "#FFFFFF" : "#B3B3B3");
    }
    // Each entry is border colour and width. Colour 5 is selected, so the last swatch has the 2
    // wide border and the rest have 1.
    const char* borders[] = {"#EB3D3D/1", "#F2C40F/1", "#26AD61/1",
                             "#3378F5/1", "#1A1A1A/1", "#FFFFFF/2"};
    for (std::uint8_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(int(i));
        const ui::Node* swatch = buttons[7 + i];
        EXPECT_EQ(pressed(swatch), std::optional<Message>(msg::SelectAnnotationColour{i}));
        const ui::ButtonStyle style =
            swatch->get<ui::ButtonProps>().style(ui::Theme::light(), ui::ButtonStatus::Hovered);
        EXPECT_EQ(colour_text(style.border.color) + "/" + number(style.border.width), borders[i]);
    }
}

// A step is 0.1 and its result is clamped to 0.25 to 3.0. A fitted zoom may start below that
// range: from 0.195, minus gives 0.095, which is raised to 0.25, so this button enlarges the
// picture there. Plus gives 0.295, already inside the range. The label shows 19%, not 20%.
TEST(AnnotationToolbar, ZoomStepsStayWithinTheirRange) {
    const struct {
        const char* name;
        float zoom;
        const char* label;
        float minus, plus;
    } cases[] = {{"actual_size", 1.0f, "100%", 0.9f, 1.1f},
                 {"smallest", 0.25f, "25%", 0.25f, 0.35f},
                 {"largest", 3.0f, "300%", 2.9f, 3.0f},
                 {"fitted_below_the_range", 0.195f, "19%", 0.25f, 0.295f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tree tree(annotation_toolbar(annotating_session(c.zoom), TextSize::Medium));
        EXPECT_TRUE(tree.has_text(c.label));
        EXPECT_FLOAT_EQ(pressed(tree, "-")->get_if<msg::SetAnnotationZoom>()->zoom, c.minus);
        EXPECT_FLOAT_EQ(pressed(tree, "+")->get_if<msg::SetAnnotationZoom>()->zoom, c.plus);
    }
}

TEST(AnnotationToolbar, ActionsSendTheirMessagesAndSaveWaitsForARunningSave) {
    CaptureSession session = annotating_session();
    Tree tree(annotation_toolbar(session, TextSize::Medium));
    EXPECT_EQ(pressed(tree, "Undo"), std::optional<Message>(msg::UndoAnnotation{}));
    EXPECT_EQ(pressed(tree, "Clear"), std::optional<Message>(msg::ClearAnnotations{}));
    EXPECT_EQ(pressed(tree, "Cancel"), std::optional<Message>(msg::CloseCapture{}));
    EXPECT_EQ(pressed(tree, "Save"), std::optional<Message>(msg::SaveScreenshot{}));
    // While a save is running the button yields no message at all, so a second press cannot start
    // another save.
    session.saving = true;
    EXPECT_FALSE(pressed(Tree(annotation_toolbar(session, TextSize::Medium)), "Save"));
}

// The count check does not stop the test, so an empty result returns null and the caller must
// assert the pointer before using it.
const ui::Node* only(const Tree& tree, ui::Kind kind) {
    const auto nodes = tree.of_kind(kind);
    EXPECT_EQ(nodes.size(), 1u);
    return nodes.empty() ? nullptr : nodes[0];
}

// The canvas lies over the picture, so both need the same size or strokes would land beside the
// pixels they mark. At zoom 0.5 a 1600 by 900 picture gives 800 by 450. The preview's pixel data
// is empty here because only its dimensions matter.
TEST(CapturePreview, PictureAndCanvasShareTheZoomedSize) {
    CaptureSession session = annotating_session(0.5f);
    session.image = picture(1600, 900);
    session.preview = std::make_shared<const ui::RgbaImage>(ui::RgbaImage{1600, 900, {}});
    const Tree tree(capture_preview(session));
    for (ui::Kind kind : {ui::Kind::Image, ui::Kind::Canvas}) {
        const ui::Node* node = only(tree, kind);
        ASSERT_TRUE(node);
        EXPECT_EQ(node->width, ui::Fixed(800));
        EXPECT_EQ(node->height, ui::Fixed(450));
    }
    // Two waiting states are told apart: a captured image without its preview shows "Loading...",
    // and no image at all shows "Capturing...".
    EXPECT_TRUE(Tree(capture_preview(annotating_session())).has_text("Loading..."));
    CaptureSession waiting = annotating_session();
    waiting.image.reset();
    EXPECT_EQ(Tree(capture_preview(waiting)).texts(), std::vector<std::string>{"Capturing..."});
}

// Canvas positions are divided by the zoom before they are sent: (200, 100) at zoom 2 becomes
// (100, 50). That point lies outside the 40 by 30 picture and is still sent unchanged, so the
// canvas itself does no clamping.
TEST(CapturePreview, TheCanvasSendsImagePixels) {
    const Tree tree(capture_preview(annotating_session(2.0f)));
    const ui::Node* canvas = only(tree, ui::Kind::Canvas);
    ASSERT_TRUE(canvas);
    const auto& props = canvas->get<ui::CanvasProps>();
    const struct {
        // A reference into the canvas node's properties, so the tree has to outlive this table.
        const std::function<ui::AnyMessage(ui::Point)>& handler;
        CanvasInput::Kind kind;
    } handlers[] = {{props.on_press, CanvasInput::Kind::Pressed},
                    {props.on_move, CanvasInput::Kind::Moved},
                    {props.on_release, CanvasInput::Kind::Released}};
    for (const auto& h : handlers) {
        SCOPED_TRACE(int(h.kind));
        const ui::AnyMessage any = h.handler({200, 100});
        const Message* sent = any.get<Message>();
        ASSERT_TRUE(sent);
        EXPECT_EQ(*sent, Message(msg::AnnotationCanvasEvent{{h.kind, {100, 50}}}));
    }
}

TEST(CaptureView, TheTextEntryRowSendsTextAddAndCancel) {
    CaptureSession session = annotating_session();
    session.text_entry_open = true;
    session.text_input = "Hi";
    const Tree tree(capture_view(session, TextSize::Large, std::nullopt));
    const ui::Node* input = tree.of_kind(ui::Kind::TextInput).at(0);
    const auto& props = input->get<ui::TextInputProps>();
    EXPECT_EQ(props.placeholder, "Enter text...");
    EXPECT_EQ(props.value, "Hi");
    EXPECT_FLOAT_EQ(props.size, 13.8f);
    EXPECT_EQ(typed(input, "Hi!"), std::optional<Message>(msg::AnnotationTextChanged{"Hi!"}));
    EXPECT_EQ(pressed(tree, "Add"), std::optional<Message>(msg::AddTextAnnotation{}));
    // Two buttons are labelled "Cancel" while the text row is open, so a lookup by label could not
    // tell them apart. Collecting their messages in tree order shows that the row's button comes
    // before the toolbar's and closes just the text entry, while the other closes the whole
    // capture.
    const auto cancels = tree.descendants(nullptr);
    std::vector<Message> cancel_messages;
    for (const ui::Node* n : cancels)
        if (n->kind == ui::Kind::Button && Tree::text_of(*n->children.at(0)) == "Cancel")
            cancel_messages.push_back(*pressed(n));
    EXPECT_EQ(cancel_messages,
              (std::vector<Message>{msg::CancelTextAnnotation{}, msg::CloseCapture{}}));
}

}  // namespace
}  // namespace varnolith::test
