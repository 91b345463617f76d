/*
 * Exercises a result type that holds either a value or an error: reading each side, copying,
 * moving, assigning and comparing. The value side is a type that counts its living instances, so a
 * missed or repeated destruction shows as a count other than zero.
 */
#include "base/result.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace varnolith {
namespace {

// Counts the instances alive, so a test sees every one built is destroyed exactly once.
struct Counted {
    static inline int alive = 0;
    std::string text;
    explicit Counted(std::string t) : text(std::move(t)) { ++alive; }
    Counted(const Counted& other) : text(other.text) { ++alive; }
    // A moved-from object still exists and will run its destructor, so the new one counts as one
    // more.
    Counted(Counted&& other) noexcept : text(std::move(other.text)) { ++alive; }
    // Assignment neither creates nor ends an object, so the count stays as it is.
    Counted& operator=(const Counted&) = default;
    Counted& operator=(Counted&&) noexcept = default;
    ~Counted() { --alive; }
    bool operator==(const Counted&) const = default;
};

using R = Result<Counted, std::string>;

R value(const char* text) { return Counted(text); }
R error(const char* text) { return Unexpected(std::string(text)); }

TEST(Result, HoldsOneSideAndThrowsWhenTheOtherIsRead) {
    R ok = value("v");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->text, "v");
    EXPECT_THROW((void)ok.error(), std::logic_error);

    R failed = error("e");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "e");
    EXPECT_THROW((void)failed.value(), std::logic_error);
    EXPECT_EQ(failed.value_or(Counted("fallback")).text, "fallback");
}

TEST(Result, CopiesMovesAndAssignsAcrossSidesWithoutLeakingOrDoubleFreeing) {
    struct Case {
        const char* name;
        bool from_value;
        bool to_value;
    };
    // Assigning across sides has to destroy what the target held and build the other kind in its
    // place; assigning within one side does not.
    const Case cases[] = {
        {"value over value", true, true},
        {"error over value", false, true},
        {"value over error", true, false},
        {"error over error", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            R source = c.from_value ? value("from") : error("from");
            R target = c.to_value ? value("to") : error("to");
            target = source;
            EXPECT_EQ(target, source);
            R moved_into = c.to_value ? value("to") : error("to");
            // From here on `target` is moved from and not read again; comparisons use `source`,
            // which was only copied.
            moved_into = std::move(target);
            EXPECT_EQ(moved_into, source);
            EXPECT_EQ(moved_into.has_value(), c.from_value);
            R copy(moved_into);
            R moved(std::move(copy));
            EXPECT_EQ(moved, source);
            // Going through a reference keeps compilers from warning about a plain
            // self-assignment.
            const R& same = moved;
            moved = same;  // assigning a result to itself keeps it
            EXPECT_EQ(moved, source);
        }
        // All results of the inner block are gone by now. A count above zero means a leak, one
        // below zero a double destruction.
        EXPECT_EQ(Counted::alive, 0);
    }
}

TEST(Result, ComparesSideThenValue) {
    EXPECT_EQ(value("a"), value("a"));
    EXPECT_NE(value("a"), value("b"));
    // The texts are equal, so only the side can make these two differ.
    EXPECT_NE(value("a"), error("a"));
    EXPECT_EQ(error("a"), error("a"));
}

}  // namespace
}  // namespace varnolith
