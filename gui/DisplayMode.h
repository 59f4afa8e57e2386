#pragma once
// How a controller enters the screen stack. The numbers are fixed: scene and template settings
// store them. Modes 2 to 5 are the dialog modes, 1 the screen mode; Persistent is neither.
#include <cstdint>

namespace Quarvin::Gui {

enum class DisplayMode : std::int32_t {
    Persistent = 0,        // appended on top; never hidden or closed by other shows
    Screen = 1,            // closes the other screens; placed below the first persistent panel
    DialogAddFront = 2,    // hides the other dialogs; appended; backdrop
    DialogCloseOthers = 3, // hides, then closes the other dialogs; appended; backdrop
    DialogHideScreen = 4,  // hides the screens and the other dialogs; appended; backdrop
    Dialog = 5,            // appended over the dialogs shown, which stay visible; backdrop
};

} // namespace Quarvin::Gui
