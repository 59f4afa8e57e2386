#pragma once
// The level progression events of the analytics service: start (Fight pressed), complete and fail
// (the round's end), each with the level number the player sees (the 0-based index + 1) as its
// progression text. With LogToConsole, each also logs "[GA]: Start -> 3".
class GameAnalyticsHelper {
public:
    class Track {
    public:
        inline static bool LogToConsole = true;

        static void LevelStart(int level);
        static void LevelCompleted(int level);
        static void LevelFailed(int level);
    };
};
