/*
 * Builds a small dialog with three tabs and checks which tab is selected, how each one looks and
 * which page callbacks have run. Each tab entry pairs a tab with a scene object and a method name,
 * so a selection travels from a button press or a direct call through the manager to a method that
 * records its page. The fixture fills private fields through the type descriptions, as content
 * would, and activates the dialog once the entries are complete. Tests then read two records: the
 * row of looks, and the list of pages shown.
 */
#include "GuiFixture.h"

#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gui/Controllers/Elements/DialogTab.h"
#include "gui/Data/TabCallbackEntry.h"
#include "gui/DialogTabsManager.h"
#include "gui/GuiEffect.h"

#include <string>
#include <vector>

namespace GuiTests {

// What the tabs' callbacks open: each page is a method that content names.
class TabPages : public Engine::Behaviour {
    ENGINE_TYPE(TabPages, Engine::Behaviour)
public:
    // One entry for each callback run, in order, so a repeated or a missing run shows up as well
    // as a wrong one.
    std::vector<std::string> shown;
    static void Describe(Engine::TypeBuilder<TabPages>& type) {
        // The strings are the names that a callback entry is matched against. The methods can stay
        // private because their addresses are taken inside the class.
        type.Method("ShowShop", &TabPages::ShowShop).Method("ShowBag", &TabPages::ShowBag);
    }

private:
    void ShowShop() { shown.push_back("shop"); }
    void ShowBag() { shown.push_back("bag"); }
};
ENGINE_REGISTER(TabPages);

} // namespace GuiTests

namespace {

using namespace GuiTests;
using Engine::GameObject;
using Quarvin::Gui::DialogTabsManager;
using Quarvin::Gui::Controllers::Elements::DialogTab;
using Quarvin::Gui::Data::ActionEntry;
using Quarvin::Gui::Data::TabCallbackEntry;

// A field of a record, as content fills it.
template <class V, class R> V& FieldOf(R& record, const char* name) {
    return *static_cast<V*>(R::StaticType().FindField(name)->address(&record));
}

// A dialog with three tabs; the third names a method that the pages do not have.
class Tabs : public TestSupport::FrameworkTest {
protected:
    Tabs() {
        // The scene's GuiEffect supplies the material that disabled tabs are drawn with; Greyed
        // compares against the address of this same member.
        Spawn<Quarvin::Utils::GuiEffect::GuiEffect>("GuiEffect",
                                                    [this](auto& e) { e.desaturateMaterial = &grey; });
        dialog = GameObject::Create("dialog");
        // The dialog stays inactive while it is put together, so the manager is not activated with
        // a half-filled list of tabs.
        dialog->SetActive(false);
        pages = dialog->AddComponent<TabPages>();
        manager = dialog->AddComponent<DialogTabsManager>();
        auto& entries = *static_cast<std::vector<TabCallbackEntry>*>(
            DialogTabsManager::StaticType().FindField("_tabCallbacks")->address(manager));
        for (const char* method : {"ShowShop", "ShowBag", "ShowNothing"}) {
            TabCallbackEntry entry;
            entry.Tab = MakeTab(method);
            auto& callback = FieldOf<ActionEntry>(entry, "_callback");
            // The target is the dialog object and not its TabPages component; binding has to find
            // the component that has the method.
            FieldOf<Engine::Ref<Engine::Object>>(callback, "_target") = dialog;
            FieldOf<std::string>(callback, "_method") = method;
            entries.push_back(entry);
            tabs.push_back(entry.Tab.TryGet());
        }
        dialog->SetActive(true);
    }
    DialogTab* MakeTab(const std::string& name) {
        GameObject* object = GameObject::Create(name, &dialog->transform());
        object->AddComponent<Engine::Image>();
        auto* button = object->AddComponent<Engine::Button>();
        auto* tab = object->AddComponent<DialogTab>();
        GameObject* on = GameObject::Create("on", &object->transform());
        on->AddComponent<Engine::Image>();
        GameObject* off = GameObject::Create("off", &object->transform());
        off->AddComponent<Engine::Image>();
        GameObject::Create("label", &off->transform())->AddComponent<Engine::Text>();
        SetField(*tab, "_button", Engine::Ref<Engine::Button>(button));
        SetField(*tab, "_selectedView", Engine::Ref<GameObject>(on));
        SetField(*tab, "_deselectedView", Engine::Ref<GameObject>(off));
        return tab;
    }
    // "S" selected, "-" deselected, "x" disabled; lower case when the button is locked.
    std::string Row() const {
        std::string row;
        for (const DialogTab* tab : tabs) {
            const bool on = tab->transform().Find("on")->gameObject().activeSelf();
            EXPECT_NE(on, tab->transform().Find("off")->gameObject().activeSelf()) << "one look at a time";
            const char c = !tab->Enabled() ? 'x' : on ? 'S' : '-';
            row += tab->Button()->interactable() ? c : static_cast<char>(std::tolower(c));
        }
        return row;
    }
    bool Greyed(const DialogTab& tab) const {
        return tab.transform().Find("off")->gameObject().GetComponent<Engine::Image>()->material() == &grey;
    }

    Engine::Material grey;
    GameObject* dialog;
    TabPages* pages;
    DialogTabsManager* manager;
    std::vector<DialogTab*> tabs;
};

TEST_F(Tabs, InitSelectsTheFirstTabAndRunsItsCallbackEveryTime) {
    EXPECT_EQ(Errors("no method \"ShowNothing\" to bind on GuiTests.TabPages"), 0)
        << "the scene object stands for its component that has the method";
    // The error is there before Init is called: names are bound during set-up, not at the first
    // selection.
    EXPECT_EQ(Errors("ActionEntry: no method \"ShowNothing\""), 1) << "reported when bound";
    manager->Init();
    EXPECT_EQ(Row(), "s--");
    EXPECT_EQ(manager->SelectedTab(), 0);
    EXPECT_EQ(pages->shown, std::vector<std::string>{"shop"});
    manager->Init();
    EXPECT_EQ(pages->shown, (std::vector<std::string>{"shop", "shop"})) << "Init forgets the selection";
    EXPECT_EQ(manager->Tabs(), tabs);
}

TEST_F(Tabs, ATapOnATabSelectsItAndATapOnTheSelectedOneDoesNothing) {
    manager->Init();
    tabs[1]->Button()->Press();
    EXPECT_EQ(Row(), "-s-");
    tabs[0]->Button()->Press();
    // Goes round the locked button to reach the manager's own check for a repeat; without that
    // check "shop" would be recorded a third time.
    manager->OnTabSelected(
        &tabs[0]->gameObject()); // the locked button cannot be tapped; the call runs nothing
    EXPECT_EQ(pages->shown, (std::vector<std::string>{"shop", "bag", "shop"}));
    EXPECT_EQ(Row(), "s--");
}

TEST_F(Tabs, ADisabledTabIsGreyedAndLockedAndComesBackWhenEnabled) {
    manager->Init();
    tabs[0]->Enabled(false);
    EXPECT_EQ(Row(), "x--");
    EXPECT_TRUE(Greyed(*tabs[0]));
    EXPECT_EQ(tabs[0]->transform().Find("off/label")->gameObject().GetComponent<Engine::Text>()->color(),
              (Engine::Color{0.25f, 0.25f, 0.25f, 1}))
        << "its label darkened";
    tabs[0]->Enabled(true);
    EXPECT_FALSE(Greyed(*tabs[0]));
    // Enabling does not bring the selection back, so no tab is selected until the press below.
    EXPECT_EQ(Row(), "---");
    tabs[0]->Button()->Press();
    EXPECT_EQ(Row(), "s--") << "selecting it again is not taken for a repeat";
    EXPECT_EQ(pages->shown, (std::vector<std::string>{"shop", "shop"}));
}

TEST_F(Tabs, AnUnboundCallbackOrAnObjectThatIsNoTabChangesNothingAmiss) {
    manager->Init(1);
    // The selection moves to position 2 even though no callback can run, so the record of pages
    // still ends with "bag" from Init.
    tabs[2]->Button()->Press();
    EXPECT_EQ(Row(), "--s") << "selected, though its callback was not found";
    EXPECT_EQ(pages->shown, std::vector<std::string>{"bag"});
    // The dialog is a real object without a DialogTab, and the next call passes null; both must
    // leave the selection at 2.
    manager->OnTabSelected(dialog);
    manager->OnTabSelected(nullptr);
    EXPECT_EQ(manager->SelectedTab(), 2);
    EXPECT_EQ(Failures(), 1) << "only the unbound name, when bound";
}

struct IndexCase {
    int asked;
    int selected;
};
class TabIndex : public Tabs, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(TabIndex, InitKeepsThePositionInsideTheList) {
    manager->Init(GetParam().asked);
    EXPECT_EQ(manager->SelectedTab(), GetParam().selected);
}

// With three tabs the positions run from 0 to 2: 3 and 99 come back as 2, and -1 as 0.
INSTANTIATE_TEST_SUITE_P(Positions, TabIndex,
                         ::testing::Values(IndexCase{0, 0}, IndexCase{2, 2}, IndexCase{3, 2},
                                           IndexCase{-1, 0}, IndexCase{99, 2}));

// Uses no fixture, so it needs a runtime of its own before it creates objects. With no entries
// there is no position to clamp to, and -1 stands for no selection.
TEST(TabsWithoutEntries, InitSelectsNothing) {
    Engine::Runtime runtime;
    auto* manager = GameObject::Create("empty")->AddComponent<DialogTabsManager>();
    manager->Init(0);
    EXPECT_EQ(manager->SelectedTab(), -1);
    EXPECT_TRUE(manager->Tabs().empty());
}

} // namespace
