#include "screens/interstitial.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

class Garden : public GameTest {
protected:
    Garden() { player.open(Activity::garden); }

    void play_up_to(const std::string& move) { sudsholm::play_up_to(player, garden_solution(), move); }
};

TEST_F(Garden, PlaysToTheEnd) {
    for_each_banner(Activity::garden, garden_solution(), [this] {
        EXPECT_TRUE(player.is_in<Loading_AD>());
        EXPECT_EQ(Check_level, Activity::garden);
    });
}

TEST_F(Garden, RecoversFromRandomInput) {
    expect_recovery_from_random_input(Activity::garden, garden_solution());
}

}  // namespace
}  // namespace sudsholm
