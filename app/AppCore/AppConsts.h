#pragma once
// The names the start-up uses: the game scene and the loading label's text.
namespace Quarvin::Ostrand::AppCore {

class AppConsts {
public:
    inline static const char* const GameProd = "GameProd";
    inline static const char* const Loading = "Loading";
};

} // namespace Quarvin::Ostrand::AppCore
