#pragma once
// How capable the device is, as the graphics-quality choice reads it on a first run. A desktop
// cannot be rated the way a phone's benchmark rates it, so the score is configured by whoever
// starts the game (a setting or the command line); 0, the default, means the device could not be
// rated.
namespace Engine::DeviceRating {

float AverageScore();
// Negative scores are kept at 0.
void SetScore(float score);

} // namespace Engine::DeviceRating
