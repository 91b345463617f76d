#pragma once

// A terminal's screen: libvterm's parser and grid with the scrollback it pushes out, the
// terminal's colours, and the keys, pastes and mouse turned into bytes for the process.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/terminal.hpp"

struct VTerm;
struct VTermScreen;

namespace varnolith {

class TerminalScreen {
public:
    static constexpr std::size_t scrollback_limit = 5000;

    TerminalScreen(int rows, int cols, std::function<void(std::string_view)> to_process);
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;
    ~TerminalScreen();

    // Takes the program's output; answers the last title it set, if any.
    std::optional<std::string> feed(std::string_view bytes);
    void input(const ui::TerminalInput& input);
    // Text as pasted: line ends become carriage returns, bracketed when the program asked.
    void paste(std::string_view text);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    ui::TerminalCell cell(int row, int col) const;
    bool cursor_at(int& row, int& col) const;
    ui::Color background() const;
    std::string text(int row, int col, int end_row, int end_col) const;
    // The visible text of one row of the live screen, trailing blanks dropped.
    std::string row_text(int row) const;
    std::size_t scrollback_size() const { return scrollback_.size(); }
    int scroll_offset() const { return offset_; }

    void set_damage_listener(const void* owner, std::function<void()> listener);
    void clear_damage_listener(const void* owner);

    // libvterm's callbacks.
    void on_damage() { damaged_ = true; }
    void on_title(std::string title) { title_ = std::move(title); }
    void on_cursor_visible(bool visible) { cursor_visible_ = visible; }
    void on_mouse_mode(int mode) { mouse_mode_ = mode; }
    void push_line(int cols, const void* cells);
    bool pop_line(int cols, void* cells);
    void send_to_process(std::string_view bytes) { to_process_(bytes); }

private:
    void notify();
    void resize(int rows, int cols);
    void scroll(int lines);

    struct Cells;
    VTerm* vt_;
    VTermScreen* screen_;
    int rows_, cols_;
    std::function<void(std::string_view)> to_process_;
    std::deque<std::vector<ui::TerminalCell>> scrollback_;  // oldest first
    int offset_ = 0;                                        // lines scrolled back
    bool damaged_ = false;
    bool cursor_visible_ = true;
    int mouse_mode_ = 0;  // what the program asked to hear of the mouse; 0: nothing
    std::optional<std::string> title_;
    std::map<const void*, std::function<void()>> listeners_;
};

}  // namespace varnolith
