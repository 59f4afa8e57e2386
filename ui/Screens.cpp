// The screens and panels the shell shows, as the GUI pool's templates name them.
#include "ui/CheatsScreen.h"
#include "ui/GameEndScreen.h"
#include "ui/GameScreen.h"
#include "ui/RateUsScreen.h"
#include "ui/TopPanel.h"

ENGINE_REGISTER(Quarvin::Ostrand::Gui::GameScreen);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::GameEndScreen);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::RateUsScreen);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::CheatsScreen);
ENGINE_REGISTER(Quarvin::Ostrand::TopPanel);
