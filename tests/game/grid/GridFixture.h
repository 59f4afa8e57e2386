#pragma once
// The grid's scene (GridScene.h) as a test fixture, with the log captured.
#include "GridScene.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace TestSupport {

// What stands on a cell: its id, the tank's kind and level.
struct Tank {
    int id;
    Quarvin::Ostrand::DataContainers::ETankType type;
    int lvl;
    bool operator==(const Tank&) const = default;
};
inline void PrintTo(const Tank& t, std::ostream* os) {
    *os << "{" << t.id << ", " << static_cast<int>(t.type) << ", " << t.lvl << "}";
}

class GridTest : public ::testing::Test, public GridScene {
protected:
    // Every occupied cell of the level in grid order; each must have its tank object.
    std::vector<Tank> Occupied() const {
        std::vector<Tank> tanks;
        for (const auto& cell : level->grid->cells) {
            if (cell->Level.Value() == 0) continue;
            EXPECT_TRUE(cell->tank) << "cell " << cell->id << " has its tank object";
            tanks.push_back({cell->id, cell->type, cell->Level.Value()});
        }
        return tanks;
    }
    int Warnings(const std::string& contains = "") const {
        return log.Count(Engine::LogType::Warning, contains);
    }
    int Failures() const { return log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception); }

    Engine::LogCapture log;
};

} // namespace TestSupport
