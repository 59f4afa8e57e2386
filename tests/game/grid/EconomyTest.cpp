// Tank prices, purchases and the kill and reward money, and the two buy buttons that follow them.
#include "GridFixture.h"

#include "app/Configs/EconomyConfig.h"
#include "app/Configs/UiBuyBtnConfig.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/RectTransform.h"
#include "game/grid/CUiBuyBtn.h"
#include "game/grid/SUiBuyBtn.h"

namespace {

using ETankType = Quarvin::Ostrand::DataContainers::ETankType;
using Quarvin::Ostrand::DataContainers::EUpgradeBtnState;

// Runs the purchases against the real grid, economy and save managers on a twelve-cell level with
// no tanks. The tests set money and price counters straight on the saved data, and the checks
// follow at once, since purchases and prices react within the call. KillMoney and BuyButtons build
// on this fixture and start from the same empty grid.
class Economy : public TestSupport::GridTest {
protected:
    void SetUp() override {
        // Stored before StartGrid, which spawns the managers that work with the saved grid. Both
        // price counters start at 0, so the first tank of each kind costs its base price.
        Store(R"({"otPriceId":0,"aoePriceId":0,"cellData":[]})");
        StartGrid();
        LoadLevel();
    }
    // Writes into the loaded configuration asset itself. The change ends with the test, because
    // the scene's destructor unloads the assets.
    void Prices(int otBase, int otDelta, int aoeBase, int aoeDelta) {
        auto* e = config->Economy();
        e->otPriceBase = otBase;
        e->otPriceDelta = otDelta;
        e->aoePriceBase = aoeBase;
        e->aoePriceDelta = aoeDelta;
    }
    // Buys one tank of the kind through the grid and frees its cell again; the money it took.
    float BuyAndClear(ETankType type) {
        // Refilled before each purchase, so money never limits the price sequence. Whole amounts
        // of this size are exact in a float, so the difference can be compared with EXPECT_EQ.
        data->Money.Value(1000);
        std::optional<int> cell;
        // The grid picks the cell, so the test learns it from this event. The subscription must
        // exist before the command runs, and it is disposed afterwards because the lambda refers
        // to a local variable.
        auto listen = level->ItemBought.Subscribe([&](const Engine::Ref<CCell>& c) { cell = c->id; });
        type == ETankType::ot ? game->BuyOtClicked.Execute() : game->BuyAoeClicked.Execute();
        listen.Dispose();
        EXPECT_TRUE(cell.has_value());
        // Level 0 empties the cell. Without this the twelve cells would be full after twelve of
        // the forty purchases.
        if (cell) CellAt(*cell).Level.Value(0);
        return 1000 - data->Money.Value();
    }
};

TEST_F(Economy, TheFirstTwentyPricesOfEachKindGrowByTheirOwnStep) {
    // The shipped prices: ot 5 + 2 a tank bought, aoe 8 + 3.
    const std::vector<float> ot = {5,  7,  9,  11, 13, 15, 17, 19, 21, 23,
                                   25, 27, 29, 31, 33, 35, 37, 39, 41, 43};
    const std::vector<float> aoe = {8,  11, 14, 17, 20, 23, 26, 29, 32, 35,
                                    38, 41, 44, 47, 50, 53, 56, 59, 62, 65};
    // The kinds are bought in turn to show that each has its own counter. With a shared one the
    // second ot tank would cost 9 instead of 7.
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(BuyAndClear(ETankType::ot), ot[i]) << "ot tank " << i + 1;
        EXPECT_EQ(economy->GetCurAoePrice(), static_cast<int>(aoe[i])) << "unchanged by the ot purchase";
        EXPECT_EQ(BuyAndClear(ETankType::aoe), aoe[i]) << "aoe tank " << i + 1;
    }
    EXPECT_EQ(data->otPriceId.Value(), 20);
    EXPECT_EQ(data->aoePriceId.Value(), 20);
}

TEST_F(Economy, TheDefaultPricesStartAtFiveAndTheFourthCostsEight) {
    Prices(5, 1, 5, 1);
    EXPECT_EQ(economy->GetCurPrice(ETankType::ot), 5);
    // The counter holds the tanks already bought, so 3 stands for the fourth: 5 + 3 * 1 = 8. The
    // aoe price stays at 5 because its counter is still 0.
    data->otPriceId.Value(3);
    EXPECT_EQ(economy->GetCurPrice(ETankType::ot), 8);
    EXPECT_EQ(economy->GetCurPrice(ETankType::aoe), 5);
    // The kind none is a valid argument with the answer -1, while a number outside the enumeration
    // throws.
    EXPECT_EQ(economy->GetCurPrice(ETankType::none), -1);
    try {
        economy->GetCurPrice(static_cast<ETankType>(5));
        ADD_FAILURE() << "a kind outside the enumeration";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("(Parameter 'type')"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("5"), std::string::npos);
    }
}

TEST_F(Economy, MoneyEqualToThePriceIsEnoughAndAUnitLessIsNot) {
    data->Money.Value(5);
    EXPECT_TRUE(economy->IsEnoughForOt());
    data->Money.Value(4.99f);
    EXPECT_FALSE(economy->IsEnoughForOt());
    // 7.5 and 2.5 are exact in a float, so 7.5 - 5 compares equal without a tolerance. The 2.5
    // left is below the aoe price of 8.
    data->Money.Value(7.5f);
    economy->BuyOt();
    EXPECT_EQ(data->Money.Value(), 2.5f);
    EXPECT_FALSE(economy->IsEnoughForAoe());
}

struct MoneyCase {
    int cheaper;
    float mult;
    int money;
};
// GoogleTest finds this by argument-dependent lookup and uses it to name the case in its messages.
void PrintTo(const MoneyCase& c, std::ostream* os) {
    *os << c.cheaper << " x " << c.mult;
}
class KillMoney : public Economy, public ::testing::WithParamInterface<MoneyCase> {};
TEST_P(KillMoney, IsTheCheaperPriceTimesTheFactorRoundedDownInFloat) {
    // The ot tank costs 3 more, so the aoe price is the minimum here. The steps play no part while
    // both counters are 0.
    Prices(GetParam().cheaper + 3, 1, GetParam().cheaper, 1);
    EXPECT_EQ(economy->GetMinWeaponCost(), GetParam().cheaper);
    EXPECT_EQ(economy->GetMinWeaponMoney(GetParam().mult), GetParam().money);
}
// 5 * 2.3 = 11.5 gives 11, which shows the rounding down. 10 * 2.3f shows the float: the product
// rounds to exactly 23 there, while in double it would stay just below and give 22.
INSTANTIATE_TEST_SUITE_P(Factors, KillMoney,
                         ::testing::Values(MoneyCase{5, 0.3f, 1}, MoneyCase{5, 2.3f, 11},
                                           MoneyCase{10, 2.3f, 23}, MoneyCase{7, 0.3f, 2},
                                           MoneyCase{3, 0.0f, 0}));

class BuyButtons : public Economy {
protected:
    void SetUp() override {
        Economy::SetUp();
        Spawn<Quarvin::Ostrand::Systems::SUiBuyBtn>("SUiBuyBtn");
        ot = Button("Ot", ETankType::ot);
        aoe = Button("Aoe", ETankType::aoe);
        // The buttons need frames to start before the system knows them and sets their look.
        Frames(2);
    }
    // The object stays inactive until the record has its kind and all its parts, so the hooks that
    // run on activation find them set.
    CUiBuyBtn* Button(const std::string& name, ETankType type) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<Engine::RectTransform>();
        auto* record = go->AddComponent<CUiBuyBtn>();
        record->type = type;
        record->btn = go->AddComponent<Engine::Button>();
        record->bgImage = go->AddComponent<Engine::Image>();
        record->price = Part<Engine::Text>(go, "Price");
        record->iconImage = Part<Engine::Image>(go, "Icon");
        record->coinImage = Part<Engine::Image>(go, "Coin");
        go->SetActive(true);
        return record;
    }
    template <class T> T* Part(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* go = Object(name, parent);
        go->AddComponent<Engine::RectTransform>();
        return go->AddComponent<T>();
    }
    // Anything but ot reads the aoe settings, and anything but colored gives the grayscale look.
    const Quarvin::Ostrand::UiBuyBtnData& Look(ETankType type, EUpgradeBtnState state) const {
        const auto& settings =
            type == ETankType::ot ? config->UiBuyBtnConfig()->ot : config->UiBuyBtnConfig()->aoe;
        return state == EUpgradeBtnState::colored ? settings.colored : settings.grayscale;
    }
    CUiBuyBtn* ot = nullptr;
    CUiBuyBtn* aoe = nullptr;
};

TEST_F(BuyButtons, AreColoredExactlyWhileTheMoneyCoversThePriceAndACellIsFree) {
    // 8 covers the ot price of 5 and meets the aoe price exactly, so both buttons are colored.
    data->Money.Value(8);
    EXPECT_EQ(ot->state.Value(), EUpgradeBtnState::colored);
    EXPECT_TRUE(ot->btn->interactable());
    EXPECT_EQ(ot->price->text(), "5");
    EXPECT_EQ(aoe->state.Value(), EUpgradeBtnState::colored);
    EXPECT_EQ(aoe->price->text(), "8");
    EXPECT_EQ(aoe->bgImage->sprite(), Look(ETankType::aoe, EUpgradeBtnState::colored).btn);
    EXPECT_EQ(aoe->coinImage->sprite(), Look(ETankType::aoe, EUpgradeBtnState::colored).coin);
    EXPECT_EQ(aoe->price->material(), Look(ETankType::aoe, EUpgradeBtnState::colored).price.Get());

    // One below the aoe price but still above the ot price, so only the aoe button turns gray. No
    // frame is stepped: the buttons follow the money directly.
    data->Money.Value(7);
    EXPECT_EQ(aoe->state.Value(), EUpgradeBtnState::grayscale);
    EXPECT_FALSE(aoe->btn->interactable());
    EXPECT_EQ(aoe->price->material(), Look(ETankType::aoe, EUpgradeBtnState::grayscale).price.Get());
    EXPECT_EQ(ot->state.Value(), EUpgradeBtnState::colored);

    // Plenty of money again, so the lack of a free cell is the only reason left for gray buttons.
    data->Money.Value(1000);
    for (int id = 0; id < 12; ++id)
        if (id != 6) Put(id, ETankType::ot, 1);
    CellAt(6).reserved.Value(true);
    // The free cells are counted again after the flag is set, so that the reserved cell drops out.
    gridHelper->UpdateFreeCells();
    EXPECT_EQ(ot->state.Value(), EUpgradeBtnState::grayscale) << "the only empty cell is reserved";
    EXPECT_FALSE(ot->btn->interactable());
    EXPECT_EQ(aoe->state.Value(), EUpgradeBtnState::grayscale);
}

TEST_F(BuyButtons, APressBuysAndBothButtonsShowTheirNewPrices) {
    // 12 - 5 leaves 7, which is exactly the next ot price (5 + 2) but less than the 8 for an aoe
    // tank.
    data->Money.Value(12);
    ot->btn->Press();
    EXPECT_EQ(data->Money.Value(), 7.0f);
    EXPECT_EQ(data->otPriceId.Value(), 1);
    EXPECT_EQ(ot->price->text(), "7");
    EXPECT_EQ(ot->state.Value(), EUpgradeBtnState::colored);
    EXPECT_EQ(aoe->price->text(), "8");
    EXPECT_EQ(aoe->state.Value(), EUpgradeBtnState::grayscale);
    aoe->btn->Press(); // not pressable: nothing happens
    EXPECT_EQ(data->Money.Value(), 7.0f);
    EXPECT_EQ(gridHelper->GetActiveCells().size(), 1u);
}

} // namespace
