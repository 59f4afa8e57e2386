// The developers' cheat pieces, which carry no behaviour in this game.
#include "ui/CheatFoldouts.h"
#include "ui/CheatItemView.h"
#include "ui/CheatMenu.h"
#include "ui/CheatsScreen.h"

#include "engine/assets/Serialization.h"

ENGINE_SERIALIZABLE(std::vector<std::string>);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::CheatsScreen);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::CheatMenu);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::CheatItemView);
ENGINE_REGISTER(CheatFoldouts);
