/*
 * Runs program output through libvterm and turns widget input into bytes for the process. feed
 * writes to the parser, whose callbacks run inside that call: they record title, cursor, mouse
 * mode and damage, and move lines into and out of the scrollback; notify then tells the listeners
 * if anything was damaged. Input goes the other way: libvterm encodes keys and mouse events and
 * hands the bytes to on_output, which passes them to to_process_. Readers count rows from the top
 * of the view, so offset_ decides whether a cell comes from the scrollback or from the live grid.
 */
#include "platform/terminal/terminal_screen.hpp"

#include <vterm.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace varnolith {
namespace {

using ui::terminal_input::Special;

constexpr std::uint32_t foreground = 0xd8d8d8;
constexpr std::uint32_t background_rgb = 0x181818;
constexpr std::array<std::uint32_t, 16> palette = {
    0x181818, 0xac4242, 0x90a959, 0xf4bf75, 0x6a9fb5, 0xaa759f, 0x75b5aa, 0xd8d8d8,
    0x6b6b6b, 0xc55555, 0xaac474, 0xfeca88, 0x82b8c8, 0xc28cb8, 0x93d3c3, 0xf8f8f8};

VTermColor rgb(std::uint32_t value) {
    VTermColor c;
    vterm_color_rgb(&c, static_cast<std::uint8_t>(value >> 16),
                    static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value));
    return c;
}

// The conversion rewrites its argument in place, hence the copy. Indexed and default colours are
// resolved here, so a converted cell holds plain RGB.
ui::Color to_color(const VTermScreen* screen, VTermColor c) {
    vterm_screen_convert_color_to_rgb(screen, &c);
    return ui::Color::from_hex((std::uint32_t{c.rgb.red} << 16) |
                               (std::uint32_t{c.rgb.green} << 8) | c.rgb.blue);
}

ui::TerminalCell convert(const VTermScreen* screen, const VTermScreenCell& in) {
    ui::TerminalCell out;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && in.chars[i]; ++i)
        out.chars[i] = static_cast<char32_t>(in.chars[i]);
    out.width = static_cast<std::uint8_t>(std::max<int>(in.width, 1));
    out.fg = to_color(screen, in.fg);
    out.bg = to_color(screen, in.bg);
    // Reverse video is settled by swapping the colours here; whoever draws the cell needs no flag
    // for it.
    if (in.attrs.reverse) std::swap(out.fg, out.bg);
    out.bold = in.attrs.bold;
    out.italic = in.attrs.italic;
    out.underline = in.attrs.underline != 0;
    out.strike = in.attrs.strike;
    return out;
}

VTermModifier modifiers(const ui::Modifiers& m) {
    int mod = VTERM_MOD_NONE;
    if (m.shift) mod |= VTERM_MOD_SHIFT;
    // The command modifier reaches the program as Ctrl, and option as Alt.
    if (m.command) mod |= VTERM_MOD_CTRL;
    if (m.option) mod |= VTERM_MOD_ALT;
    return static_cast<VTermModifier>(mod);
}

VTermKey vterm_key(Special key) {
    switch (key) {
        case Special::Enter:
            return VTERM_KEY_ENTER;
        case Special::Tab:
            return VTERM_KEY_TAB;
        case Special::Backspace:
            return VTERM_KEY_BACKSPACE;
        case Special::Escape:
            return VTERM_KEY_ESCAPE;
        case Special::Up:
            return VTERM_KEY_UP;
        case Special::Down:
            return VTERM_KEY_DOWN;
        case Special::Left:
            return VTERM_KEY_LEFT;
        case Special::Right:
            return VTERM_KEY_RIGHT;
        case Special::Insert:
            return VTERM_KEY_INS;
        case Special::Delete:
            return VTERM_KEY_DEL;
        case Special::Home:
            return VTERM_KEY_HOME;
        case Special::End:
            return VTERM_KEY_END;
        case Special::PageUp:
            return VTERM_KEY_PAGEUP;
        case Special::PageDown:
            return VTERM_KEY_PAGEDOWN;
        default:
            break;
    }
    // Any key without a case above is taken for a function key. This relies on the function keys
    // standing in order from F1 in Special: F1 gives 1, the next one 2.
    return static_cast<VTermKey>(
        VTERM_KEY_FUNCTION(static_cast<int>(key) - static_cast<int>(Special::F1) + 1));
}

// UTF-8 to code points; a broken sequence gives U+FFFD.
std::vector<std::uint32_t> code_points(std::string_view text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte matches no pattern and gives 0.
        const int len = b < 0x80         ? 1
                        : (b >> 5) == 6  ? 2
                        : (b >> 4) == 14 ? 3
                        : (b >> 3) == 30 ? 4
                                         : 0;
        // A bad first byte, or a sequence cut off by the end of the text, uses up a single byte,
        // and decoding goes on with the next one.
        if (len == 0 || i + static_cast<std::size_t>(len) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits. For 0xC3 0xA9 it is 0x7F >> 2 = 0x1F, which leaves 3;
        // shifted by 6 and joined with 0x29 that makes 0xE9.
        std::uint32_t cp = len == 1 ? b : b & (0x7Fu >> len);
        for (std::size_t k = 1; k < static_cast<std::size_t>(len); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Each further byte carries six bits under the 0x80 marker, and the first byte carries the rest
// with the length. 0x20AC takes the three-byte branch and becomes E2 82 AC.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The user pointer is the `this` registered in the constructor, so the object has to stay at one
// address for as long as vt_ lives.
TerminalScreen& self(void* user) { return *static_cast<TerminalScreen*>(user); }

int on_damage(VTermRect, void* user) {
    self(user).on_damage();
    return 1;
}
int on_moverect(VTermRect, VTermRect, void* user) {
    self(user).on_damage();
    return 1;
}
int on_movecursor(VTermPos, VTermPos, int, void* user) {
    self(user).on_damage();
    return 1;
}
int on_settermprop(VTermProp prop, VTermValue* value, void* user) {
    if (prop == VTERM_PROP_TITLE && value->string) self(user).on_title(value->string);
    if (prop == VTERM_PROP_CURSORVISIBLE) self(user).on_cursor_visible(value->boolean != 0);
    if (prop == VTERM_PROP_MOUSE) self(user).on_mouse_mode(value->number);
    // A property change counts as damage even if no cell changed; otherwise hiding the cursor
    // alone would not reach the listeners.
    self(user).on_damage();
    return 1;
}
int on_pushline(int cols, const VTermScreenCell* cells, void* user) {
    self(user).push_line(cols, cells);
    return 1;
}
int on_popline(int cols, VTermScreenCell* cells, void* user) {
    // 0 tells libvterm that there is no saved line to bring back.
    return self(user).pop_line(cols, cells) ? 1 : 0;
}
void on_output(const char* bytes, std::size_t len, void* user) {
    self(user).send_to_process(std::string_view(bytes, len));
}

const VTermScreenCallbacks screen_callbacks = {
    .damage = on_damage,
    .moverect = on_moverect,
    .movecursor = on_movecursor,
    .settermprop = on_settermprop,
    .bell = nullptr,
    .resize = nullptr,
    .sb_pushline = on_pushline,
    .sb_popline = on_popline,
};

}  // namespace

TerminalScreen::TerminalScreen(int rows, int cols, std::function<void(std::string_view)> to_process)
    : vt_(vterm_new(rows, cols)),
      screen_(vterm_obtain_screen(vt_)),
      rows_(rows),
      cols_(cols),
      to_process_(std::move(to_process)) {
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, on_output, this);
    VTermState* state = vterm_obtain_state(vt_);
    const VTermColor fg = rgb(foreground), bg = rgb(background_rgb);
    vterm_state_set_default_colors(state, &fg, &bg);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const VTermColor c = rgb(palette[i]);
        vterm_state_set_palette_color(state, static_cast<int>(i), &c);
    }
    vterm_screen_set_callbacks(screen_, &screen_callbacks, this);
    // Damage is merged and held back until it is flushed, which is why feed and resize flush
    // before they notify.
    vterm_screen_set_damage_merge(screen_, VTERM_DAMAGE_SCROLL);
    vterm_screen_enable_altscreen(screen_, 1);
    // The screen must be reset before use; doing it last lets it start with the colours, callbacks
    // and alternate screen already set up.
    vterm_screen_reset(screen_, 1);
}

// The screen and state belong to vt_ and are freed with it.
TerminalScreen::~TerminalScreen() { vterm_free(vt_); }

std::optional<std::string> TerminalScreen::feed(std::string_view bytes) {
    // Cleared first, so the answer holds only a title set by these bytes; on_title overwrites, so
    // the last of several wins.
    title_.reset();
    vterm_input_write(vt_, bytes.data(), bytes.size());
    // The flush delivers the merged damage to on_damage. Without it notify could find damaged_
    // still false and skip the redraw.
    vterm_screen_flush_damage(screen_);
    notify();
    return std::exchange(title_, std::nullopt);
}

// Scroll, resize and mouse events return early and leave the scroll position to their own rules;
// what remains is keyboard input and pastes, which first bring the view back to the live screen.
void TerminalScreen::input(const ui::TerminalInput& input) {
    namespace in = ui::terminal_input;
    if (const auto* s = std::get_if<in::Scroll>(&input)) return scroll(s->lines);
    if (const auto* r = std::get_if<in::Resize>(&input)) return resize(r->rows, r->cols);
    if (const auto* m = std::get_if<in::Mouse>(&input)) {
        if (mouse_mode_ == VTERM_PROP_MOUSE_NONE) return;  // a selection, not the program's
        // The button call carries no position, so the move has to come first. Button 0 is a plain
        // move.
        vterm_mouse_move(vt_, m->row, m->col, modifiers(m->modifiers));
        if (m->button) vterm_mouse_button(vt_, m->button, m->pressed, modifiers(m->modifiers));
        return;
    }
    if (offset_ != 0) scroll(-offset_);  // typing returns to the live screen
    if (const auto* k = std::get_if<in::KeyPress>(&input))
        vterm_keyboard_key(vt_, vterm_key(k->key), modifiers(k->modifiers));
    else if (const auto* t = std::get_if<in::Typed>(&input))
        for (std::uint32_t c : code_points(t->text))
            vterm_keyboard_unichar(vt_, c, modifiers(t->modifiers));
    else if (const auto* p = std::get_if<in::Paste>(&input))
        paste(p->text);
}

void TerminalScreen::paste(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    // Of a "\r\n" pair the first character is skipped and the second becomes the carriage return,
    // so "a\r\nb" is sent as "a\rb", with one line end and not two.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line += text[i] == '\n' ? '\r' : text[i];
    }
    // The start and end calls send the brackets only if the program turned that mode on. The text
    // itself goes straight to the process, between them, and is not encoded as keys.
    vterm_keyboard_start_paste(vt_);
    to_process_(line);
    vterm_keyboard_end_paste(vt_);
}

void TerminalScreen::resize(int rows, int cols) {
    if (rows < 1 || cols < 1 || (rows == rows_ && cols == cols_)) return;
    // The new size is stored before vterm_set_size, which may call push_line or pop_line while it
    // runs.
    rows_ = rows;
    cols_ = cols;
    vterm_set_size(vt_, rows, cols);
    vterm_screen_flush_damage(screen_);
    notify();
}

void TerminalScreen::scroll(int lines) {
    // Positive lines go back into the history. The offset stays between 0, the live screen, and
    // the number of saved lines: with 10 saved and offset 8, a scroll by 5 ends at 10.
    const int next = std::clamp(offset_ + lines, 0, static_cast<int>(scrollback_.size()));
    if (next == offset_) return;
    offset_ = next;
    // libvterm knows nothing of the offset and reports no damage for it, so it is marked by hand.
    damaged_ = true;
    notify();
}

void TerminalScreen::push_line(int cols, const void* cells) {
    const auto* in = static_cast<const VTermScreenCell*>(cells);
    int used = cols;
    while (used > 0 && in[used - 1].chars[0] == 0) --used;  // blanks at the end are not kept
    std::vector<ui::TerminalCell> line;
    line.reserve(static_cast<std::size_t>(used));
    for (int i = 0; i < used; ++i) line.push_back(convert(screen_, in[i]));
    // Saved lines can be shorter than the screen is wide; cell and pop_line fill in the missing
    // end.
    scrollback_.push_back(std::move(line));
    if (scrollback_.size() > scrollback_limit) scrollback_.pop_front();
    // While the user is scrolled back, the offset grows with each new line so that the view stays
    // on the same text. It is bounded after the oldest line may have been dropped, by the final
    // size.
    if (offset_ > 0) offset_ = std::min<int>(offset_ + 1, static_cast<int>(scrollback_.size()));
}

bool TerminalScreen::pop_line(int cols, void* cells) {
    if (scrollback_.empty()) return false;
    auto* out = static_cast<VTermScreenCell*>(cells);
    const std::vector<ui::TerminalCell>& line = scrollback_.back();
    VTermState* state = vterm_obtain_state(vt_);
    VTermColor fg, bg;
    vterm_state_get_default_colors(state, &fg, &bg);
    // All cols cells must be filled. Characters and widths come from the saved line, cut if it is
    // longer than the row; beyond its end come blanks of width 1. Colours are the defaults
    // throughout.
    for (int i = 0; i < cols; ++i) {
        VTermScreenCell c{};
        c.width = 1;
        c.fg = fg;
        c.bg = bg;
        if (static_cast<std::size_t>(i) < line.size()) {
            for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL; ++k)
                c.chars[k] = line[static_cast<std::size_t>(i)].chars[k];
            c.width = static_cast<char>(line[static_cast<std::size_t>(i)].width);
        }
        out[i] = c;
    }
    scrollback_.pop_back();
    // One line fewer is left to scroll back over, and cell needs offset_ to stay within the
    // scrollback's size.
    offset_ = std::min<int>(offset_, static_cast<int>(scrollback_.size()));
    return true;
}

ui::TerminalCell TerminalScreen::cell(int row, int col) const {
    // With offset_ 3, rows 0 to 2 show the last three saved lines, row 0 being the one at size -
    // 3, and row 3 shows row 0 of the live grid.
    if (row < offset_) {
        const auto& line =
            scrollback_[scrollback_.size() - static_cast<std::size_t>(offset_ - row)];
        if (col >= 0 && static_cast<std::size_t>(col) < line.size())
            return line[static_cast<std::size_t>(col)];
        ui::TerminalCell blank;
        blank.fg = ui::Color::from_hex(foreground);
        blank.bg = ui::Color::from_hex(background_rgb);
        return blank;
    }
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{row - offset_, col}, &c);
    return convert(screen_, c);
}

bool TerminalScreen::cursor_at(int& row, int& col) const {
    // The cursor belongs to the live screen, so none is reported while scrolled back; row and col
    // are then left untouched.
    if (!cursor_visible_ || offset_ != 0) return false;
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    row = pos.row;
    col = pos.col;
    return true;
}

ui::Color TerminalScreen::background() const { return ui::Color::from_hex(background_rgb); }

// end_row is included, end_col is not. From row 1, column 5 to row 2, column 3 it takes row 1 from
// column 5 on, a line end, then columns 0 to 2 of row 2. Trailing blanks are dropped from every
// row but the last, where they may be part of the selection.
std::string TerminalScreen::text(int row, int col, int end_row, int end_col) const {
    std::string out;
    for (int r = row; r <= end_row && r < rows_; ++r) {
        const int from = r == row ? col : 0;
        const int to = r == end_row ? end_col : cols_;
        std::string line;
        for (int c = from; c < to && c < cols_; ++c) {
            const ui::TerminalCell cell = this->cell(r, c);
            if (cell.chars[0] == 0) {
                line += ' ';
                continue;
            }
            for (char32_t ch : cell.chars) {
                if (!ch) break;
                append_utf8(line, ch);
            }
            // A wide character also covers the next column, which would otherwise add text of its
            // own.
            if (cell.width > 1) ++c;
        }
        if (r != end_row) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            line += '\n';
        }
        out += line;
    }
    return out;
}

std::string TerminalScreen::row_text(int row) const {
    // text keeps the blanks of its last row, so they are trimmed here. Rows count as in cell, with
    // offset_ applied.
    std::string line = text(row, 0, row, cols_);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

void TerminalScreen::set_damage_listener(const void* owner, std::function<void()> listener) {
    // Each owner has one listener; setting another replaces it.
    listeners_[owner] = std::move(listener);
}
void TerminalScreen::clear_damage_listener(const void* owner) { listeners_.erase(owner); }

void TerminalScreen::notify() {
    // The flag is cleared before the listeners run, so damage raised by one of them is kept for
    // the next notify. The loop walks the map itself: a listener must not remove its own entry
    // from within the call.
    if (!std::exchange(damaged_, false)) return;
    for (auto& [owner, listener] : listeners_) listener();
}

}  // namespace varnolith
