/*
 * Covers the ids and records of knowledge files. New files are built with a caller's time, which
 * keeps the results exact, and one of them is then added to a manifest whose pack time must move
 * along.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "models/knowledge_files.hpp"
#include "models/uuid.hpp"

namespace varnolith {
namespace {

TEST(NewUuidV4, IsARandomVersionFourUuidInLowerCase) {
    // The fixed 4 is the UUID version, and 8, 9, a or b is what the two variant bits 10 leave
    // possible for that digit.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = new_uuid_v4();
        ASSERT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    // A set keeps equal ids once, so a single repeat among the 200 would make it smaller.
    EXPECT_EQ(seen.size(), 200u);
}

TEST(NewKnowledgeFile, HasEqualTimesAndNoMediaType) {
    // The half second shows that the fraction survives in both times.
    const Timestamp now = Timestamp::from_parts({2024, 5, 1}, 12, 0, 0, 500000000);
    const KnowledgeFile file = new_knowledge_file("Style guide", "style.md", 18432, now);
    // 32 hex digits and 4 hyphens.
    EXPECT_EQ(file.id.size(), 36u);
    EXPECT_EQ(file.name, "Style guide");
    EXPECT_EQ(file.filename, "style.md");
    EXPECT_EQ(file.size_bytes, 18432u);
    EXPECT_EQ(file.created_at, now);
    EXPECT_EQ(file.updated_at, now);
    EXPECT_EQ(file.mime_type, std::nullopt);
    EXPECT_EQ(set_knowledge_file_mime_type(file, "text/markdown").mime_type, "text/markdown");
}

TEST(AddKnowledgeFileToManifest, AppendsAndMovesThePackForward) {
    const Timestamp earlier = Timestamp::from_parts({2024, 1, 1}, 0, 0, 0, 0);
    const Timestamp now = Timestamp::from_parts({2024, 5, 1}, 12, 0, 0, 0);
    KnowledgeManifest manifest;
    // Set to an older time first, so the check at the end can see it change.
    manifest.pack.updated_at = earlier;
    manifest.files = {new_knowledge_file("a", "a.md", 1, earlier)};
    add_knowledge_file_to_manifest(manifest, new_knowledge_file("b", "b.md", 2, now), now);
    ASSERT_EQ(manifest.files.size(), 2u);
    EXPECT_EQ(manifest.files[1].name, "b");
    EXPECT_EQ(manifest.pack.updated_at, now);
}

}  // namespace
}  // namespace varnolith
