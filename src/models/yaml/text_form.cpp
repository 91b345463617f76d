#include "models/yaml/text_form.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "models/yaml/scalar.hpp"

namespace varnolith::yaml {
namespace {

// One code point of valid UTF-8 at `i`; its length goes to `length` (0 when invalid).
char32_t decode(std::string_view s, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char b0 = byte(0);
    length = 0;
    if (b0 < 0x80) {
        length = 1;
        return b0;
    }
    std::size_t n = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0)
        n = 2, cp = b0 & 0x1F, min = 0x80;
    else if ((b0 & 0xF0) == 0xE0)
        n = 3, cp = b0 & 0x0F, min = 0x800;
    else if ((b0 & 0xF8) == 0xF0)
        n = 4, cp = b0 & 0x07, min = 0x10000;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    length = n;
    return cp;
}

// Calls f(code_point, offset) for each code point of valid UTF-8.
template <class F>
void for_each_code_point(std::string_view s, F&& f) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t length = 0;
        const char32_t cp = decode(s, i, length);
        f(cp, i);
        i += length ? length : 1;
    }
}

// What the reader accepts unescaped inside a scalar.
bool is_printable(char32_t c) {
    return c == 0x0A || (c >= 0x20 && c <= 0x7E) || c == 0x85 || (c >= 0xA0 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD && c != 0xFEFF) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Line breaks besides '\n' that the reader folds or normalises.
bool is_other_break(char32_t c) { return c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029; }

bool is_indicator(char c) {
    constexpr std::string_view indicators = "-?:,[]{}#&*!|>'\"%@`";
    return indicators.find(c) != std::string_view::npos;
}

// Booleans, and words that YAML 1.1 tools read as booleans: quoted so that every parser keeps
// them text.
bool is_yaml11_word(std::string_view t) {
    constexpr std::array<std::string_view, 24> words = {
        "y",  "Y",   "yes", "Yes", "YES", "n", "N",    "no",   "No",   "NO",    "on",    "On",
        "ON", "off", "Off", "OFF", "<<",  "=", "true", "True", "TRUE", "false", "False", "FALSE"};
    return std::find(words.begin(), words.end(), t) != words.end();
}

// Digit runs that other YAML tools read as numbers, dates or times (007, 1_000, 2025-03-01,
// 12:30, 0o17, 0xFF): quoted although our reader keeps some of them text.
bool looks_numeric(std::string_view t) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string_view body = t;
    if (body.size() > 1 && (body[0] == '+' || body[0] == '-')) body.remove_prefix(1);
    if (body.size() > 1 && body[0] == '.') body.remove_prefix(1);
    if (body.empty() || !digit(body[0])) return false;
    if (body.size() > 2 && body[0] == '0' &&
        (body[1] == 'x' || body[1] == 'X' || body[1] == 'o' || body[1] == 'b')) {
        return body.substr(2).find_first_not_of("0123456789abcdefABCDEF_") ==
               std::string_view::npos;
    }
    return body.find_first_not_of("0123456789_.:+-eE") == std::string_view::npos;
}

bool has_breaks_only_newline_and_printable(std::string_view t) {
    bool ok = true;
    for_each_code_point(t, [&](char32_t c, std::size_t) {
        if (c != '\t' && (!is_printable(c) || is_other_break(c))) ok = false;
    });
    return ok;
}

// A multi-line text reads back exactly from a literal block when it holds only printable
// characters, tabs and '\n', and at least one line has characters (blank-only texts have no
// indentation to detect). Lines of spaces directly before the end would be taken for the
// block's own trailing blank lines, so they go double-quoted too.
bool fits_literal(std::string_view t) {
    if (t.find('\n') == std::string_view::npos) return false;
    if (!has_breaks_only_newline_and_printable(t)) return false;
    if (t.find_first_not_of('\n') == std::string_view::npos) return false;
    const std::size_t content_end = t.find_last_not_of('\n');
    const std::size_t last_line = t.rfind('\n', content_end);
    const std::string_view last =
        t.substr(last_line == std::string_view::npos ? 0 : last_line + 1,
                 content_end + 1 - (last_line == std::string_view::npos ? 0 : last_line + 1));
    return last.find_first_not_of(" \t") != std::string_view::npos;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Documents are mostly ASCII: those bytes need no decoding.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        decode(text, i, length);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool fits_plain(std::string_view t) {
    if (t.empty()) return false;
    if (is_indicator(t[0]) || t[0] == ' ' || t.back() == ' ' || t.back() == ':') return false;
    if (t.starts_with("...")) return false;
    if (t.find(": ") != std::string_view::npos || t.find(" #") != std::string_view::npos)
        return false;
    bool ok = true;
    for_each_code_point(t, [&](char32_t c, std::size_t) {
        if (c == '\n' || c == '\t' || !is_printable(c) || is_other_break(c)) ok = false;
    });
    return ok;
}

bool keeps_plain(std::string_view t) {
    if (fits_plain(t)) return true;
    const bool indicator_then_text = t.size() >= 2 && (t[0] == '-' || t[0] == '?' || t[0] == ':') &&
                                     t[1] != ' ' && t[1] != '\t' && !t.starts_with("---");
    return indicator_then_text && fits_plain("a" + std::string(t.substr(1)));
}

TextForm choose_text_form(std::string_view text, bool as_key) {
    // Most texts are keys, ids and words: a letter first and only these characters can be
    // nothing but text unless they are one of the reserved words.
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!text.empty() && letter(text[0]) && text.back() != ' ' &&
        text.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./ ") ==
            std::string_view::npos) {
        const bool reserved = is_null_characters(text) || is_yaml11_word(text);
        return reserved ? TextForm::DoubleQuoted : TextForm::Plain;
    }
    if (fits_plain(text) && classify_plain(text).kind == PlainScalar::Kind::Text &&
        !is_yaml11_word(text) && !looks_numeric(text))
        return TextForm::Plain;
    if (!as_key && fits_literal(text)) return TextForm::Literal;
    return TextForm::DoubleQuoted;
}

void append_double_quoted(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += '"';
    std::size_t copied = 0;  // printable runs are copied in one go
    for_each_code_point(text, [&](char32_t c, std::size_t at) {
        const char* escape = nullptr;
        switch (c) {
            case '"':
                escape = "\\\"";
                break;
            case '\\':
                escape = "\\\\";
                break;
            case '\0':
                escape = "\\0";
                break;
            case '\t':
                escape = "\\t";
                break;
            case '\n':
                escape = "\\n";
                break;
            case '\r':
                escape = "\\r";
                break;
            case 0x1B:
                escape = "\\e";
                break;
            case 0x85:
                escape = "\\N";
                break;
            case 0x2028:
                escape = "\\L";
                break;
            case 0x2029:
                escape = "\\P";
                break;
            default:
                if (is_printable(c)) return;
        }
        out.append(text.substr(copied, at - copied));
        std::size_t length = 0;
        decode(text, at, length);
        copied = at + length;
        if (escape) {
            out += escape;
            return;
        }
        const bool small = c <= 0xFF;
        const bool medium = c <= 0xFFFF;
        out += small ? "\\x" : medium ? "\\u" : "\\U";
        for (int shift = small ? 4 : medium ? 12 : 28; shift >= 0; shift -= 4)
            out += hex[(c >> shift) & 0xF];
    });
    out.append(text.substr(copied));
    out += '"';
}

void append_literal(std::string& out, std::string_view text, std::size_t indent) {
    out += '|';
    const std::size_t first = text.find_first_not_of('\n');
    if (text[first] == ' ' || text[first] == '\t') out += '2';
    const std::size_t trailing = text.size() - 1 - text.find_last_not_of('\n');
    out += trailing == 0 ? "-" : trailing == 1 ? "" : "+";
    out += '\n';
    std::string_view rest = text.substr(0, text.size() - trailing);
    const std::string pad(indent, ' ');
    while (true) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!line.empty()) out.append(pad).append(line);
        out += '\n';
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    out.append(trailing > 1 ? trailing - 1 : 0, '\n');
}

namespace {

constexpr std::string_view standard_prefix = "tag:yaml.org,2002:";

// What a tag shorthand's suffix may hold unescaped: the URI characters without '!', ',', '[',
// ']' and '%', which would end it or start an escape.
bool is_tag_char(char c) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return alnum || std::string_view("-_;/?:@&=+$.~*'()").find(c) != std::string_view::npos;
}

bool is_shorthand_suffix(std::string_view suffix) {
    return !suffix.empty() && std::all_of(suffix.begin(), suffix.end(), is_tag_char);
}

}  // namespace

void append_tag(std::string& out, std::string_view tag) {
    if (tag == "!") {
        out += '!';  // the non-specific tag: a scalar that is text whatever it looks like
    } else if (tag.starts_with(standard_prefix) &&
               is_shorthand_suffix(tag.substr(standard_prefix.size()))) {
        out += "!!";
        out += tag.substr(standard_prefix.size());
    } else if (tag.starts_with('!') && is_shorthand_suffix(tag.substr(1))) {
        out += tag;
    } else {
        constexpr char hex[] = "0123456789ABCDEF";
        out += "!<";
        for (const char c : tag) {
            if (is_tag_char(c) || c == '!' || c == ',' || c == '[' || c == ']') {
                out += c;
            } else {
                const auto byte = static_cast<unsigned char>(c);
                out += '%';
                out += hex[byte >> 4];
                out += hex[byte & 0xF];
            }
        }
        out += '>';
    }
}

}  // namespace varnolith::yaml
