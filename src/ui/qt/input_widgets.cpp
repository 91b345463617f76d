/*
 * Wraps a native QLineEdit or QTextEdit and keeps it in step with the node in both directions. The
 * first on_apply creates the control; each apply then pushes text, font and colors into it, while
 * the user's changes come back through Qt signals and are published. updating_ is raised while the
 * code itself changes text or formats, so that those signals are not taken for typing. shown_
 * holds the editor text last applied or reported, against which changes are compared and offsets
 * computed. Editor offsets are UTF-8 bytes in the state and UTF-16 units in Qt, so they are
 * converted on the way in and out.
 */
#include "ui/qt/input_widgets.hpp"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

#include "ui/qt/fonts.hpp"
#include "ui/qt/paint.hpp"
#include "ui/qt/surface.hpp"
#include "ui/theme/widgets.hpp"

namespace varnolith::ui::qt {
namespace {

// Byte offset in UTF-8 of a UTF-16 position.
std::size_t byte_offset(const QString& text, int pos) {
    // In "aéb", position 2 gives byte 3, because é takes two bytes in UTF-8.
    return static_cast<std::size_t>(QStringView(text).left(pos).toUtf8().size());
}
int utf16_offset(const std::string& text, std::size_t bytes) {
    // The inverse: 3 bytes of "aéb" give position 2. An offset past the end is clamped to the end
    // of the text.
    return static_cast<int>(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(bytes, text.size())))
            .size());
}

// Reports whether the editor used a key, so unused keys reach the shortcuts.
template <class Base>
class ReportingEditor final : public Base {
public:
    ReportingEditor(Surface& surface, QWidget* parent, std::function<void()> submit)
        : Base(parent), surface_(surface), submit_(std::move(submit)) {
        this->setProperty("varnolith_input", true);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if constexpr (std::is_same_v<Base, QLineEdit>) {
            // Enter doesn't reach QLineEdit, so its own returnPressed signal isn't sent;
            // submitting goes through submit_ alone.
            if (enter) {
                if (submit_) submit_();
                e->accept();
            } else {
                Base::keyPressEvent(e);
            }
        } else if (enter && !this->isReadOnly() &&
                   !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            // Qt's own Return in an empty paragraph with a line height of its own only resets
            // that paragraph's format: the line break the user typed would be lost.
            QTextCursor cursor = this->textCursor();
            // The new paragraph copies the current one's format, so it keeps the fixed line height
            // set by apply_line_height.
            cursor.insertBlock();
            this->setTextCursor(cursor);
            this->ensureCursorVisible();
            e->accept();
        } else {
            Base::keyPressEvent(e);
        }
        // Comes after the editor has had its turn, since only then does the accepted flag tell
        // whether it used the key.
        surface_.report_key(e, e->isAccepted());
    }
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        // The frame is painted by the parent, whose style depends on this control's focus, so the
        // parent has to repaint.
        if (this->parentWidget()) this->parentWidget()->update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        if (this->parentWidget()) this->parentWidget()->update();
    }

private:
    Surface& surface_;
    std::function<void()> submit_;
};

// InputWidget paints the background and border beneath the native control, whose own fill would
// otherwise cover them.
void make_transparent(QWidget* w) {
    w->setAttribute(Qt::WA_TranslucentBackground);
    w->setAutoFillBackground(false);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Window, Qt::transparent);
    w->setPalette(pal);
}

}  // namespace

InputWidget::InputWidget(Surface& surface, QWidget* parent) : NodeWidget(surface, parent) {}

// Stores a line's selection under the node's id, where take_kept_selection looks it up. Without an
// id there is no key to store it under.
void InputWidget::hand_over() const {
    // An editor's cursor and selection live in the state; a line's only here.
    auto* line = qobject_cast<QLineEdit*>(native_);
    if (!line || node_->id.empty()) return;
    const int cursor = line->cursorPosition();
    // Qt gives the two ends of a selection but not which one is the anchor: it is the end where
    // the cursor isn't. A selection from 2 to 5 with the cursor at 2 has its anchor at 5.
    const int anchor = !line->hasSelectedText()           ? cursor
                       : line->selectionStart() == cursor ? line->selectionEnd()
                                                          : line->selectionStart();
    surface_.keep(node_->id, KeptState{.selection = std::pair(anchor, cursor)});
}

// Works on a line only and must run after its text is set, because the kept positions are checked
// against the text's length.
void InputWidget::take_kept_selection() {
    auto kept = node_->id.empty() ? std::nullopt : surface_.take_kept(node_->id);
    if (!kept || !kept->selection) return;
    auto* line = static_cast<QLineEdit*>(native_);
    const int length = static_cast<int>(line->text().size());
    const auto [anchor, cursor] = *kept->selection;
    if (anchor > length || cursor > length) return;  // another text now
    line->setCursorPosition(anchor);
    // A negative step count moves backward while selecting: anchor 5 and cursor 2 start at 5 and
    // go back 3, so the cursor ends on the same side as before.
    line->cursorForward(true, cursor - anchor);
}

// A missing handler means disabled, which wins over focus, and focus wins over hovering.
// apply_line and apply_editor use this for text colors and paintEvent for the frame, so both
// follow one status.
TextInputStyle InputWidget::style() const {
    const bool editable = kind() == Kind::TextInput ? bool(node_->get<TextInputProps>().on_input)
                                                    : bool(node_->get<TextEditorProps>().on_action);
    const TextInputStatus status = !editable                        ? TextInputStatus::Disabled
                                   : native_ && native_->hasFocus() ? TextInputStatus::Focused
                                   : hovered()                      ? TextInputStatus::Hovered
                                                                    : TextInputStatus::Active;
    const auto& fn = kind() == Kind::TextInput ? node_->get<TextInputProps>().style
                                               : node_->get<TextEditorProps>().style;
    return fn ? fn(surface_.theme(), status)
              : theme::text_input::standard(surface_.theme(), status);
}

// A line's value is left out because a line is one row high whatever it holds. An editor's text
// counts, since it decides the number of rows.
bool InputWidget::layout_changed(const Node& prev, const Node& next) const {
    if (next.kind == Kind::TextInput)
        return prev.get<TextInputProps>().size != next.get<TextInputProps>().size ||
               prev.get<TextInputProps>().line_height != next.get<TextInputProps>().line_height;
    const auto &a = prev.get<TextEditorProps>(), &b = next.get<TextEditorProps>();
    return a.content.text() != b.content.text() || a.size != b.size ||
           a.line_height != b.line_height || !(a.font == b.font);
}

// The line height is a factor of the text size: size 14 with 1.5 gives 21 pixels. Valid for
// editors only.
float InputWidget::editor_line_px() const {
    const auto& p = node_->get<TextEditorProps>();
    return p.size * p.line_height;
}

// Qt's plain-text layout ignores line heights; the rich-text one keeps them per paragraph, and a
// new paragraph takes the format of the one it was split from, so setting it once per text holds.
void InputWidget::apply_line_height() {
    auto* edit = static_cast<QTextEdit*>(native_);
    QTextDocument* doc = edit->document();
    const bool undo = doc->isUndoRedoEnabled();
    // Qt also clears the undo stack when undo is switched off, which is why apply_editor calls
    // this only after a new text or a new line height and not on each apply.
    doc->setUndoRedoEnabled(false);  // not an edit the user could undo
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(editor_line_px(), QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(format);
    doc->setUndoRedoEnabled(undo);
    // Remembered so that apply_editor can tell when the line height has changed.
    formatted_line_px_ = editor_line_px();
}

// The lines a paragraph wrapped to, kept on the paragraph: a keystroke in a long text counts the
// paragraph it changed again, not all of them.
struct CountedLines final : QTextBlockUserData {
    int revision = -1;
    // measure asks for a width of at least 1, so these zeros match no request and a new record is
    // counted on first use.
    float width = 0, size = 0;
    Font font{};
    int lines = 1;
};

// The lines the editor's text takes at `width`, long paragraphs wrapped as the editor wraps them.
int InputWidget::wrapped_lines(float width) const {
    const auto& p = node_->get<TextEditorProps>();
    const QTextDocument* doc = static_cast<QTextEdit*>(native_)->document();
    // The font and the wrap mode must stay those of the native editor, or the count and the lines
    // on screen drift apart.
    const QFont font = make_font(p.font, p.size);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // The cast relies on this method being the one that sets user data on the editor's
        // paragraphs.
        auto* counted = static_cast<CountedLines*>(block.userData());
        if (!counted) {
            counted = new CountedLines;
            block.setUserData(counted);  // the paragraph owns it
        }
        // These are the inputs that decide the wrapping: the paragraph's text, the width, the text
        // size and the font. If none has changed, the stored count is used.
        if (counted->revision != block.revision() || counted->width != width ||
            counted->size != p.size || !(counted->font == p.font)) {
            QTextLayout layout(block.text(), font);
            layout.setTextOption(option);
            layout.beginLayout();
            int in_block = 0;
            // createLine returns an invalid line once the text is used up. Each line needs its
            // width set before the next is created, since that decides where the next one starts.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                ++in_block;
            }
            layout.endLayout();
            counted->revision = block.revision();
            counted->width = width;
            counted->size = p.size;
            counted->font = p.font;
            counted->lines = std::max(1, in_block);
        }
        // One short paragraph, an empty one and one wrapping to 3 lines add up to 5.
        lines += counted->lines;
    }
    return std::max(1, lines);
}

// Tells whether the view moved: at either end the bar clamps the value and the answer is false. At
// 21 pixels a line, 2 lines scroll by 42.
bool InputWidget::scroll_lines(float lines) {
    auto* edit = qobject_cast<QTextEdit*>(native_);
    if (!edit) return false;
    QScrollBar* bar = edit->verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before + qRound(lines * editor_line_px()));
    return bar->value() != before;
}

// For an editor, on_apply must have run first, because the lines are counted in the native
// document.
Size InputWidget::measure(const layout::Limits& limits) {
    float size = 0, line_height = 0;
    int lines = 1;
    if (kind() == Kind::TextInput) {
        size = node_->get<TextInputProps>().size,
        line_height = node_->get<TextInputProps>().line_height;
    } else {
        size = node_->get<TextEditorProps>().size,
        line_height = node_->get<TextEditorProps>().line_height;
        // An editor that takes the height of its text counts the lines its paragraphs wrap to
        // at the width it gets; a sized one needs no count.
        if (node_->height.kind() == Length::Kind::Shrink) {
            // The width is settled before the height, because the height depends on where the text
            // wraps. Padding is taken off next, as resizeEvent does when placing the editor.
            const float width = limits.width(node_->width).resolve(node_->width, Shrink, {}).width;
            lines = wrapped_lines(std::max(1.0f, width - node_->padding.horizontal()));
        } else {
            lines = std::max(1, static_cast<QTextEdit*>(native_)->document()->blockCount());
        }
    }
    // The content asks for no width of its own. Three lines of size 14 at 1.5 take 63 in height,
    // plus padding.
    const Size content{0, std::ceil(float(lines) * size * line_height) + node_->padding.vertical()};
    return layout::leaf(limits, node_->width, node_->height, content);
}

void InputWidget::resizeEvent(QResizeEvent* event) {
    const Padding& p = node_->padding;
    // A resize can arrive before the first apply, when there is no native control yet.
    if (!native_) return;
    native_->setGeometry(
        QRectF(p.left, p.top, float(width()) - p.horizontal(), float(height()) - p.vertical())
            .toRect());
    // An editor is made at a default size and placed later: the view it scrolled to while that
    // small would leave its first line cut at the top.
    auto* edit = qobject_cast<QTextEdit*>(native_);
    // Runs once, so later resizes leave the user's scroll position alone. A null event is
    // on_apply's own call right after creation, which comes too early to count as placing. Going
    // to the top first means the view then moves down only as far as the cursor needs.
    if (edit && event && !placed_ && snapped() && laid_out_size().width > 0) {
        placed_ = true;
        edit->verticalScrollBar()->setValue(0);
        edit->ensureCursorVisible();
    }
}

// Scrolls an editor by whole pixels and tells whether it moved, so a dy of 0.4 rounds to 0 and
// gives false. Horizontal movement is ignored.
bool InputWidget::take_wheel(float, float dy) {
    auto* edit = qobject_cast<QTextEdit*>(native_);
    if (!edit || dy == 0) return false;
    QScrollBar* bar = edit->verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before + static_cast<int>(std::lround(dy)));
    return bar->value() != before;
}

void InputWidget::on_apply(const Node* prev) {
    // The control is created here and not in the constructor because the kind is known only once a
    // node is applied. Later applies reuse it.
    if (!native_) {
        if (kind() == Kind::TextInput) {
            // The callbacks look up node_ when they run, so they use the handlers of the node
            // applied last, not those present at creation.
            auto* line = new ReportingEditor<QLineEdit>(surface_, this, [this] {
                surface_.publish(node_->get<TextInputProps>().on_submit);
            });
            line->setFrame(false);
            // textEdited reports the user's edits and, unlike textChanged, not those made by
            // setText.
            QObject::connect(line, &QLineEdit::textEdited, this, [this](const QString& text) {
                const auto& on_input = node_->get<TextInputProps>().on_input;
                if (on_input && !updating_) surface_.publish(on_input(text.toStdString()));
            });
            native_ = line;
        } else {
            auto* edit = new ReportingEditor<QTextEdit>(surface_, this, {});
            // Pasted text arrives plain, so foreign formats don't mix with the one set for the
            // whole text.
            edit->setAcceptRichText(false);
            edit->setFrameShape(QFrame::NoFrame);
            // The editor scrolls by wheel, cursor and task without a bar of its own: a native
            // bar would ignore the theme, and one shown while an editor as high as its text is
            // still small would narrow its lines and wrap them otherwise than they were counted.
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setTabChangesFocus(true);
            // Qt's default margin would shift the text from the padding and narrow the lines below
            // the width wrapped_lines counts with.
            edit->document()->setDocumentMargin(0);
            QObject::connect(
                edit->document(), &QTextDocument::contentsChange, this,
                [this](int from, int removed, int added) { report_edit(from, removed, added); });
            QObject::connect(edit, &QTextEdit::cursorPositionChanged, this,
                             [this] { report_cursor(); });
            QObject::connect(edit, &QTextEdit::selectionChanged, this, [this] { report_cursor(); });
            native_ = edit;
        }
        make_transparent(native_);
        // A text edit draws in a viewport widget of its own, which must be see-through as well.
        if (auto* area = qobject_cast<QTextEdit*>(native_)) make_transparent(area->viewport());
        native_->show();
        resizeEvent(nullptr);
    }
    if (kind() == Kind::TextInput) {
        apply_line(node_->get<TextInputProps>());
        // Needed for a new widget only, and after apply_line has set the text the positions refer
        // to.
        if (!prev) take_kept_selection();
    } else {
        apply_editor(node_->get<TextEditorProps>());
    }
    update();
}

void InputWidget::apply_line(const TextInputProps& p) {
    auto* line = static_cast<QLineEdit*>(native_);
    const QString value = QString::fromStdString(p.value);
    // Compared first: setting the same text would move the cursor while the user types.
    if (line->text() != value) {
        updating_ = true;
        line->setText(value);
        updating_ = false;
    }
    line->setPlaceholderText(QString::fromStdString(p.placeholder));
    line->setReadOnly(!p.on_input);
    line->setEchoMode(p.secure ? QLineEdit::Password : QLineEdit::Normal);
    line->setFont(make_font(p.font, p.size));
    const TextInputStyle s = style();
    // Starts from the current palette, which keeps the transparent fills set by make_transparent.
    QPalette pal = line->palette();
    pal.setColor(QPalette::Text, to_qcolor(s.value));
    pal.setColor(QPalette::PlaceholderText, to_qcolor(s.placeholder));
    pal.setColor(QPalette::Highlight, to_qcolor(s.selection));
    pal.setColor(QPalette::HighlightedText, to_qcolor(s.value));
    line->setPalette(pal);
}

void InputWidget::apply_editor(const TextEditorProps& p) {
    auto* edit = static_cast<QTextEdit*>(native_);
    bool reformat = editor_line_px() != formatted_line_px_;
    // Compared with shown_, which report_edit already updated while the user typed. When the state
    // comes back with that same text, nothing is replaced and the cursor stays put.
    if (p.content.text() != shown_) {
        // Setting plain text drops the paragraphs' formats, so the line height must be applied
        // again.
        reformat = true;
        // The state changed the text itself: show it with the state's cursor.
        updating_ = true;
        edit->setPlainText(QString::fromStdString(p.content.text()));
        shown_ = p.content.text();
        QTextCursor cursor(edit->document());
        // The anchor goes first and the cursor is then moved with the anchor kept, which preserves
        // the selection's direction: anchor 5 and cursor 2 select 2 to 5 with the cursor at 2.
        cursor.setPosition(utf16_offset(shown_, p.content.anchor()));
        cursor.setPosition(utf16_offset(shown_, p.content.cursor()), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        updating_ = false;
    }
    edit->setPlaceholderText(QString::fromStdString(p.placeholder));
    edit->setReadOnly(!p.on_action);
    edit->setFont(make_font(p.font, p.size));
    // Format changes raise contentsChange just as typing does, hence the guard around the call.
    if (reformat) {
        updating_ = true;  // a format, not an edit
        apply_line_height();
        updating_ = false;
    }
    const TextInputStyle s = style();
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Text, to_qcolor(s.value));
    pal.setColor(QPalette::PlaceholderText, to_qcolor(s.placeholder));
    pal.setColor(QPalette::Highlight, to_qcolor(s.selection));
    pal.setColor(QPalette::HighlightedText, to_qcolor(s.value));
    edit->setPalette(pal);
}

// Turns Qt's change into a byte range of the old text and its replacement. Replacing é in "aéb"
// with x arrives as from 1, removed 1, added 1 and becomes bytes 1 to 3 with "x".
void InputWidget::report_edit(int from, int removed, int added) {
    if (updating_) return;
    const auto& on_action = node_->get<TextEditorProps>().on_action;
    const QString before = QString::fromStdString(shown_);
    const QString after = static_cast<QTextEdit*>(native_)->toPlainText();
    // Both offsets refer to the old text, so they are computed before shown_ is overwritten. Qt
    // can count the closing paragraph mark as removed, which would reach past the text, so the end
    // is clamped.
    editor::Edit edit{
        byte_offset(before, from),
        byte_offset(before, static_cast<int>(std::min<qsizetype>(from + removed, before.size()))),
        after.mid(from, added).toStdString()};
    // Stored before publishing, so that a node returning with this text compares equal in
    // apply_editor.
    shown_ = after.toStdString();
    // The changed text may wrap to a different number of lines, which changes the height of an
    // editor that fits its text.
    mark_layout_dirty();
    if (on_action) surface_.publish(on_action(EditorAction{std::move(edit)}));
}

// Publishes the selection as byte offsets into shown_: in "aéb", anchor 0 and position 2 become 0
// and 3. Without a selection both offsets are the same.
void InputWidget::report_cursor() {
    if (updating_) return;
    const auto& on_action = node_->get<TextEditorProps>().on_action;
    if (!on_action) return;
    const QTextCursor c = static_cast<QTextEdit*>(native_)->textCursor();
    const QString text = QString::fromStdString(shown_);
    surface_.publish(on_action(EditorAction{
        editor::Select{byte_offset(text, c.anchor()), byte_offset(text, c.position())}}));
}

// Focus goes to the native control, which receives the keys. Before the first apply there is none,
// and the call does nothing.
void InputWidget::take_focus() {
    if (native_) native_->setFocus(Qt::OtherFocusReason);
}

// Draws just the background and border; the transparent native control on top draws the text,
// selection and cursor.
void InputWidget::paintEvent(QPaintEvent*) {
    const TextInputStyle s = style();
    QPainter painter(this);
    paint_box(painter, QRectF(rect()), s.background, s.border);
}

}  // namespace varnolith::ui::qt
