#include "game/battle/STank.h"

ENGINE_REGISTER(Quarvin::Pavrel::Systems::STank);
