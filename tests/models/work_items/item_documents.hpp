#pragma once

// Builds small work-item documents around the keys a test case is about, and checks outcomes.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"
#include "read_helpers.hpp"

namespace varnolith::test {

enum class ItemKind { Issue, Bug, Epic };
// Short names for the tables of cases.
inline constexpr ItemKind I = ItemKind::Issue;
inline constexpr ItemKind B = ItemKind::Bug;
inline constexpr ItemKind E = ItemKind::Epic;

// A document of `kind` with its required keys and `extra` (lines indented by two spaces, from
// line 4 on). The required timestamps come last unless `extra` writes its own.
inline std::string item_with(ItemKind kind, std::string_view extra) {
    const char* key = kind == ItemKind::Issue ? "issue" : kind == ItemKind::Bug ? "bug" : "epic";
    std::string text = std::string(key) + ":\n  id: A-1\n  title: t\n" + std::string(extra);
    if (!text.ends_with('\n')) text += '\n';
    if (extra.find("timestamps:") == std::string_view::npos)
        text +=
            "  timestamps: {created_at: 2024-01-15T10:30:00Z, updated_at: 2024-01-15T10:30:00Z}\n";
    return text;
}

inline std::string read_item(ItemKind kind, std::string_view extra) {
    const std::string text = item_with(kind, extra);
    switch (kind) {
        case ItemKind::Issue:
            return read_outcome<IssueFile>(text);
        case ItemKind::Bug:
            return read_outcome<BugFile>(text);
        case ItemKind::Epic:
            return read_outcome<EpicFile>(text);
    }
    return {};
}

// `expected` is either a whole outcome "error: ..." or dump lines that must appear, in order and
// together, in the dump of a successful read.
inline void expect_outcome(const std::string& outcome, std::string_view expected) {
    if (expected.starts_with("error: ")) {
        EXPECT_EQ(outcome, expected);
        return;
    }
    ASSERT_TRUE(outcome.starts_with("ok\n")) << outcome;
    EXPECT_NE(outcome.find("\n" + std::string(expected)), std::string::npos) << "expected lines:\n"
                                                                             << expected << "in:\n"
                                                                             << outcome;
}

// One row of the block tables: the keys written under the item and what must come out.
struct BlockCase {
    const char* name;
    ItemKind kind;
    std::string_view extra;
    std::string_view expected;
};

// The block tables are instantiated in their own files against this one test.
class BlockReading : public testing::TestWithParam<BlockCase> {};

}  // namespace varnolith::test
