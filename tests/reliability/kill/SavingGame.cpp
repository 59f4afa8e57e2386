// The game headless, changing its saved data every frame until it is killed: the kill test's
// victim. Each frame n it sets, through the game's own managers, the rounds played, the wins and
// the grid's ot price counter to n (the grid saves its counter in its "gridData" text),
// so that a store read after a kill holds one frame's values throughout, or it is torn.
//
//   saving_game DATA_FOLDER paced|unpaced
//
// It prints "start N" once booted (N: the frame read from the store), then after every frame
// "N D": N the frame made, D the newest frame the store's flush report says is on disk. Paced,
// a frame waits for its own write, as at the game's frame rate, where a write takes a fraction of
// a frame; unpaced, frames run as fast as they can and the writer keeps up as it may.
#include "app/AppManagers/MData.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "game/grid/MSaveLoad.h"
#include "session/GameSession.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[2], "paced") != 0 && std::strcmp(argv[2], "unpaced") != 0)) {
        std::fprintf(stderr, "usage: saving_game DATA_FOLDER paced|unpaced\n");
        return 2;
    }
    const bool paced = std::strcmp(argv[2], "paced") == 0;
    Engine::Debug::LogEnabled(false);
    std::string error;
    Reliability::GameSession session(argv[1], error);
    if (!error.empty()) {
        std::fprintf(stderr, "saving_game: %s\n", error.c_str());
        return 1;
    }
    auto* data = session.data();
    auto* saveLoad = session.saveLoad();
    Engine::PlayerPrefs::Save(); // what the boot itself changed is on disk before frame counting starts
    const int start = data->RoundsPlayed.Value();
    std::printf("start %d\n", start);
    std::fflush(stdout);
    // changesAt[k]: the store's change count once frame start + k was made.
    std::vector<std::uint64_t> changesAt{Engine::PlayerPrefs::Store().Flushed().changes};
    for (int frame = start + 1;; ++frame) {
        data->RoundsPlayed.Value(frame);
        data->WinsAmount.Value(frame);
        data->otPriceId.Value(frame);
        saveLoad->SaveGridData();
        session.Step();
        if (paced) Engine::PlayerPrefs::Save();
        changesAt.push_back(Engine::PlayerPrefs::Store().Flushed().changes);
        const std::uint64_t onDisk = Engine::PlayerPrefs::Store().Flushed().onDisk;
        std::size_t k = changesAt.size() - 1;
        while (k > 0 && changesAt[k] > onDisk)
            --k;
        std::printf("%d %d\n", frame, start + static_cast<int>(k));
        std::fflush(stdout);
    }
}
