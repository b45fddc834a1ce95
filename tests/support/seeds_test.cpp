/*
 * Pins how seeds_to_play turns a piece of text into a list of seeds: no text gives the usual run,
 * a lone number replaces the count, and a range includes both of its ends.
 */
#include "support/game_test.h"

namespace sudsholm {
namespace {

using testing::ElementsAreArray;

TEST(Seeds, AreTheUsualOnesOrThoseAskedFor) {
    const struct {
        const char* asked;
        std::vector<std::uint32_t> played;
    } cases[] = {
        {nullptr, {1, 2, 3}}, {"", {1, 2, 3}}, {"5", {1, 2, 3, 4, 5}}, {"0", {}}, {"4001-4003", {4001, 4002, 4003}},
        {"7-7", {7}},         {"9-8", {}}};
    for (const auto& [asked, played] : cases) {
        EXPECT_THAT(seeds_to_play({.first = 1, .count = 3}, asked), ElementsAreArray(played))
            << (asked ? asked : "unset");
    }
    // The count runs on from the usual first seed, here 0, so "2" gives 0 and 1.
    EXPECT_THAT(seeds_to_play({.first = 0, .count = 24}, "2"), ElementsAreArray({0U, 1U}));
}

TEST(Seeds, RefuseWhatIsNoNumber) {
    for (const char* asked : {"many", "12x", "-5", "3-", "1-2-3", " 4"}) {
        EXPECT_THROW(seeds_to_play({.first = 1, .count = 3}, asked), std::invalid_argument) << asked;
    }
}

}  // namespace
}  // namespace sudsholm
