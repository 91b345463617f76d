/*
 * Decides for each key event whether the watched widget gets it and what the surface is told. The
 * filter sorts widgets by their dynamic properties into terminals, inputs and the rest, translates
 * the event into our own key and modifiers, and reports it as captured or ignored. Its result
 * works as in Qt's event filters: true ends the event here, false lets Qt deliver it. A press that
 * an input may use goes on unreported, because the input reports that one itself.
 */
#include "ui/qt/key_router.hpp"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include <array>

#include "ui/qt/node_widget.hpp"
#include "ui/qt/surface.hpp"

namespace varnolith::ui::qt {
namespace {

// A null widget gives false, and so does one without the property, since an unset property reads
// as an invalid QVariant.
bool is_input(const QWidget* w) { return w && w->property("varnolith_input").toBool(); }
bool is_terminal(const QWidget* w) { return w && w->property("varnolith_terminal").toBool(); }

// Ctrl chords an input uses itself; every other Ctrl chord is a shortcut.
bool editing_chord(const QKeyEvent& e) {
    // Standard keys rather than key codes, so that matches() follows the platform's bindings. With
    // the usual ones Ctrl+C is found here and stays with the input, while Ctrl+S is not and
    // becomes a shortcut.
    static constexpr std::array chords{QKeySequence::Copy,
                                       QKeySequence::Cut,
                                       QKeySequence::Paste,
                                       QKeySequence::Undo,
                                       QKeySequence::Redo,
                                       QKeySequence::SelectAll,
                                       QKeySequence::MoveToNextWord,
                                       QKeySequence::MoveToPreviousWord,
                                       QKeySequence::SelectNextWord,
                                       QKeySequence::SelectPreviousWord,
                                       QKeySequence::DeleteStartOfWord,
                                       QKeySequence::DeleteEndOfWord,
                                       QKeySequence::MoveToStartOfDocument,
                                       QKeySequence::MoveToEndOfDocument,
                                       QKeySequence::SelectStartOfDocument,
                                       QKeySequence::SelectEndOfDocument};
    for (auto chord : chords)
        if (e.matches(chord)) return true;
    return false;
}

}  // namespace

// Shift+Tab arrives from Qt as Backtab and becomes Tab; the Shift is told by the modifiers alone.
// Letters come from the key code because text() holds a control character under Ctrl: Key_C gives
// 'a' + 2, so "c", whatever modifiers are held.
Key to_key(const QKeyEvent& e) {
    const int k = e.key();
    switch (k) {
        case Qt::Key_Escape:
            return {NamedKey::Escape, {}};
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return {NamedKey::Enter, {}};
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return {NamedKey::Tab, {}};
        case Qt::Key_Backspace:
            return {NamedKey::Backspace, {}};
        case Qt::Key_Delete:
            return {NamedKey::Delete, {}};
        case Qt::Key_Up:
            return {NamedKey::ArrowUp, {}};
        case Qt::Key_Down:
            return {NamedKey::ArrowDown, {}};
        case Qt::Key_Left:
            return {NamedKey::ArrowLeft, {}};
        case Qt::Key_Right:
            return {NamedKey::ArrowRight, {}};
        case Qt::Key_Home:
            return {NamedKey::Home, {}};
        case Qt::Key_End:
            return {NamedKey::End, {}};
        case Qt::Key_PageUp:
            return {NamedKey::PageUp, {}};
        case Qt::Key_PageDown:
            return {NamedKey::PageDown, {}};
        case Qt::Key_Space:
            return {NamedKey::Space, " "};
        default:
            break;
    }
    // Letters as typed without Shift; other printable keys by the character they carry.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return {std::nullopt, std::string(1, char('a' + (k - Qt::Key_A)))};
    if (k > Qt::Key_Space && k <= Qt::Key_AsciiTilde)
        return {std::nullopt, std::string(1, char(k))};
    // The text can be empty, as for a Shift pressed alone.
    return {std::nullopt, e.text().toStdString()};
}

// On macOS Qt reports the Command key as ControlModifier and the Control key as MetaModifier, so
// `command` is Command there and Ctrl elsewhere.
Modifiers to_modifiers(const QKeyEvent& e) {
    const auto m = e.modifiers();
    return {.command = m.testFlag(Qt::ControlModifier),
            .shift = m.testFlag(Qt::ShiftModifier),
            .control = m.testFlag(Qt::MetaModifier),
            .option = m.testFlag(Qt::AltModifier)};
}

bool KeyRouter::filter(QWidget* watched, QKeyEvent* e) {
    const bool press = e->type() == QEvent::KeyPress;
    auto report = [&](EventStatus status) {
        if (press)
            surface_.emit_event(event::KeyPressed{to_key(*e), to_modifiers(*e)}, status);
        else
            surface_.emit_event(event::KeyReleased{to_key(*e), to_modifiers(*e)}, status);
    };
    if (is_terminal(watched)) {
        // A terminal takes every key, Tab, Escape and Ctrl chords included, except the
        // application's own shortcuts, which the application is offered first.
        if (!press) {
            report(EventStatus::Captured);
            return false;
        }
        // Ctrl+Shift+C and Ctrl+Shift+V go straight to the terminal and are not offered to the
        // application.
        const bool own_chord = e->modifiers().testFlag(Qt::ShiftModifier) &&
                               (e->key() == Qt::Key_C || e->key() == Qt::Key_V);
        // The order of the tests matters: a key without Ctrl is never offered, and the terminal
        // loses a chord only when offer_key() returns true.
        return e->modifiers().testFlag(Qt::ControlModifier) && !own_chord &&
               surface_.offer_key(event::KeyPressed{to_key(*e), to_modifiers(*e)});
    }
    if (!is_input(watched)) {
        // Keys reach our own widgets only when an input passed them up: reported there already.
        if (watched == &surface_) report(EventStatus::Ignored);
        // Used up even when nothing was reported, so that the key does not travel on through the
        // parents.
        return true;
    }
    if (!press) {
        report(EventStatus::Captured);
        return false;
    }
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    // Returning true also keeps Qt from moving the focus on Tab or typing a tab into an editor.
    // Ctrl+Enter is no editing chord, so it ends here as a shortcut too.
    if (tab || (e->modifiers().testFlag(Qt::ControlModifier) && !editing_chord(*e))) {
        report(EventStatus::Ignored);
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        // The focus leaves the field before the report and the field's own message go out.
        surface_.setFocus(Qt::OtherFocusReason);
        report(EventStatus::Captured);
        // A field may ask for more than losing the focus (a query field closes its panel).
        const auto* field = dynamic_cast<const NodeWidget*>(watched->parentWidget());
        // The watched widget is Qt's editor, and its parent is the node widget that holds the
        // properties. A parent of another kind just loses the focus.
        if (field && field->kind() == Kind::TextInput)
            surface_.publish(field->node().get<TextInputProps>().on_escape);
        return true;
    }
    return false;  // the input reports whether it used the key
}

}  // namespace varnolith::ui::qt
