#pragma once
// The points where a second analytics service would hear of the player's level: it is not part of
// this game, so each call does nothing.
class DevToDevHelper {
public:
    class Track {
    public:
        static void PlayerLevel(int /*level*/) {}
        static void LevelStart(int /*level*/) {}
        static void LevelFail(int /*level*/) {}
    };
    class EventNames {
    public:
        inline static const char* const Level_start = "Level_start";
        inline static const char* const Level_fail = "Level_fail";
    };
};
