// The rate-us prompt on the game scene: the every-fifth-level rule until the player has rated,
// the unconditional request, and one dialog per request after the manager was enabled again.
#include "GameSceneFixture.h"

#include "app/AppManagers/MRateUs.h"
#include "ui/RateUsScreen.h"

namespace {

using Quarvin::Ostrand::AppManagers::MRateUs;
using Quarvin::Ostrand::Gui::RateUsScreen;

class RateUsPrompt : public TestSupport::GameSceneTest {
protected:
    void SetUp() override { Boot(); }
    // Resolves the manager again on each call and dereferences the result at once, so it may be
    // used only while an MRateUs is registered. The restart test asserts that before its last
    // request.
    MRateUs& rateUs() const { return *Managers::Resolve<MRateUs>(); }
    std::size_t Dialogs() const { return screens().GetAll<RateUsScreen>().size(); }
};

struct RuleCase {
    int level;
    int rated;
    bool opens;
};
class RateUsRule : public RateUsPrompt, public ::testing::WithParamInterface<RuleCase> {};
// The level and the rated flag are stored before the check is executed, because the outcome rests
// on both. Level 10 opens the dialog with the flag at 0 and not with it at 1; level 0 opens none,
// though it divides by five as well.
TEST_P(RateUsRule, OpensEveryFifthLevelUntilThePlayerHasRated) {
    data()->Level.Value(GetParam().level);
    data()->RateUsClicked.Value(GetParam().rated);
    rateUs().RateUsCheck.Execute();
    EXPECT_EQ(Dialogs(), GetParam().opens ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(Levels, RateUsRule,
                         ::testing::Values(RuleCase{5, 0, true}, RuleCase{10, 0, true}, RuleCase{15, 0, true},
                                           RuleCase{0, 0, false}, RuleCase{7, 0, false},
                                           RuleCase{10, 1, false}));

TEST_F(RateUsPrompt, TheRequestOpensTheDialogWhateverTheRuleSaysAndOnceAfterARestartOfTheManager) {
    data()->RateUsClicked.Value(1);
    rateUs().RateUs.Execute();
    EXPECT_EQ(Dialogs(), 1u);
    EXPECT_TRUE(screens().GetStackLast(Quarvin::Gui::DisplayMode::DialogHideScreen));
    screens().CloseAllDialogs();
    // Gives the closed dialog a second to go, so that the count at the end comes from the second
    // request alone.
    runtime.RunFor(1.0);
    Engine::GameObject& manager = rateUs().gameObject();
    manager.SetActive(false);
    manager.SetActive(true);
    runtime.Step();
    ASSERT_TRUE(Managers::Resolve<MRateUs>()) << "registered again";
    rateUs().RateUs.Execute();
    // Two dialogs here would mean that the manager, switched off and on, answered one request
    // twice.
    EXPECT_EQ(Dialogs(), 1u);
}

} // namespace
