// A keystroke in a long multi-line editor: the edit, its report and the layout after it. An
// editor as high as its text counts its wrapped lines again; one of fixed height does not.

#include <QTextCursor>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <string>

#include "ui/element.hpp"
#include "ui/qt/input_widgets.hpp"
#include "ui/qt/surface.hpp"

namespace {

using namespace varnolith::ui;

struct Msg {
    bool operator==(const Msg&) const = default;
};

// Paragraphs of about 90 characters: two lines each at the editor's width.
std::string paragraphs(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Paragraph " + std::to_string(i) +
                " of a long note, with enough words to wrap onto a second line.\n";
    return text;
}

void keystroke(benchmark::State& state, bool as_high_as_text) {
    qt::Surface surface;
    surface.resize(600, 800);
    auto editor = text_editor<Msg>(EditorContent(paragraphs(int(state.range(0)))))
                      .id("note")
                      .on_action([](EditorAction) { return Msg{}; });
    if (!as_high_as_text) editor.height(400);
    surface.show_view(Element<Msg>(scrollable<Msg>(std::move(editor))).share());
    auto* edit =
        qobject_cast<QTextEdit*>(static_cast<qt::InputWidget*>(surface.find_id("note"))->native());
    QTextCursor cursor(edit->document());
    for (auto _ : state) {
        cursor.insertText("x");
        surface.relayout();
    }
}

}  // namespace

static void KeystrokeAsHighAsText(benchmark::State& state) { keystroke(state, true); }
BENCHMARK(KeystrokeAsHighAsText)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

static void KeystrokeFixedHeight(benchmark::State& state) { keystroke(state, false); }
BENCHMARK(KeystrokeFixedHeight)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
