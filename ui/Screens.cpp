// The screens the shell shows that have no behaviour of their own yet, as the GUI pool's
// templates name them.
#include "ui/GameEndScreen.h"
#include "ui/GameScreen.h"

ENGINE_REGISTER(Quarvin::Ostrand::Gui::GameScreen);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::GameEndScreen);
