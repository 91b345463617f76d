#pragma once

// A text's content. Labels, ids, dates and most titles are short: up to 30 bytes are kept inline,
// so that a view copying them out of its model allocates nothing. Longer texts own one heap
// buffer. Same size as a std::string, so nodes do not grow.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace varnolith::ui {

class TextContent {
public:
    static constexpr std::size_t inline_capacity = 30;

    TextContent() = default;
    TextContent(std::string_view s) { assign(s); }                    // NOLINT: texts convert
    TextContent(const char* s) : TextContent(std::string_view(s)) {}  // NOLINT
    TextContent(const std::string& s) : TextContent(std::string_view(s)) {}  // NOLINT
    TextContent(const TextContent& other) { assign(other.view()); }
    TextContent(TextContent&& other) noexcept { take(other); }
    TextContent& operator=(const TextContent& other) {
        if (this != &other) *this = TextContent(other);
        return *this;
    }
    TextContent& operator=(TextContent&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~TextContent() { release(); }

    std::string_view view() const {
        if (!is_long()) return std::string_view(bytes_, static_cast<std::size_t>(tag()));
        return std::string_view(long_data(), long_size());
    }
    operator std::string_view() const { return view(); }  // NOLINT: reads as the text
    std::string str() const { return std::string(view()); }
    const char* data() const { return is_long() ? long_data() : bytes_; }
    std::size_t size() const { return view().size(); }
    bool empty() const { return size() == 0; }

    // Two texts have their own overload, and other strings match the template exactly: with one
    // overload taking a string_view, both argument orders of it would match two texts equally.
    friend bool operator==(const TextContent& a, const TextContent& b) {
        return a.view() == b.view();
    }
    template <class S>
    requires(std::is_convertible_v<const S&, std::string_view> &&
             !std::is_same_v<S, TextContent>) friend bool
    operator==(const TextContent& a, const S& b) {
        return a.view() == std::string_view(b);
    }

private:
    // Inline: the bytes, NUL-terminated, and the size in the last byte. Long: a pointer to the
    // NUL-terminated heap copy and its size in the first sixteen bytes, long_tag in the last.
    static constexpr unsigned char long_tag = 0xff;
    unsigned char tag() const { return static_cast<unsigned char>(bytes_[sizeof bytes_ - 1]); }
    bool is_long() const { return tag() == long_tag; }
    char* long_data() const {
        char* p;
        std::memcpy(&p, bytes_, sizeof p);
        return p;
    }
    std::size_t long_size() const {
        std::size_t n;
        std::memcpy(&n, bytes_ + sizeof(char*), sizeof n);
        return n;
    }
    void assign(std::string_view s) {
        if (s.size() <= inline_capacity) {
            std::memcpy(bytes_, s.data(), s.size());
            bytes_[s.size()] = '\0';
            bytes_[sizeof bytes_ - 1] = static_cast<char>(s.size());
            return;
        }
        char* heap = new char[s.size() + 1];
        std::memcpy(heap, s.data(), s.size());
        heap[s.size()] = '\0';
        const std::size_t n = s.size();
        std::memcpy(bytes_, &heap, sizeof heap);
        std::memcpy(bytes_ + sizeof heap, &n, sizeof n);
        bytes_[sizeof bytes_ - 1] = static_cast<char>(long_tag);
    }
    void take(TextContent& other) {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.bytes_[0] = '\0';
        other.bytes_[sizeof bytes_ - 1] = 0;
    }
    void release() {
        if (is_long()) delete[] long_data();
    }

    alignas(8) char bytes_[32] = {};
};
static_assert(sizeof(TextContent) == 32);

}  // namespace varnolith::ui
