// Synthesises the game's short sound effects into WAV files (16-bit mono, 44100 Hz):
//   make_sounds <output folder>
// The output is the same on every run, so the files need not be kept in version control.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A repeatable noise source, so that every build writes the same bytes.
class Noise {
public:
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<double>(_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t _state = 0x9E3779B9u;
};

Samples Render(double seconds, const std::function<double(double)>& at) {
    Samples out(static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = at(static_cast<double>(i) / Rate);
    return out;
}

// A quick rise then an exponential fall, so that no effect starts or stops with a click.
double Envelope(double t, double attack, double decay) {
    return std::min(1.0, t / attack) * std::exp(-t / decay);
}

double Triangle(double phase) {
    return 2.0 / Pi * std::asin(std::sin(phase));
}

// A tone of the given notes one after another, each `step` long; the last one rings on.
Samples Melody(const std::vector<double>& notes, double step, double total, double decay) {
    return Render(total, [&](double t) {
        const auto index = std::min(static_cast<std::size_t>(t / step), notes.size() - 1);
        const double local = t - static_cast<double>(index) * step;
        const double vibrato = index + 1 == notes.size() ? 1.0 + 0.006 * std::sin(2 * Pi * 5.5 * local) : 1.0;
        const double phase = 2 * Pi * notes[index] * vibrato * local;
        return (Triangle(phase) + 0.25 * std::sin(2 * phase)) * Envelope(local, 0.006, decay);
    });
}

Samples Click() {
    return Render(0.045, [](double t) {
        return (std::sin(2 * Pi * 1800 * t) + 0.3 * std::sin(2 * Pi * 3600 * t)) * Envelope(t, 0.001, 0.008);
    });
}

Samples Merge() {
    return Render(0.32, [](double t) {
        const double phase =
            2 * Pi * 440 * 0.3 / std::log(2.0) * (std::exp2(t / 0.3) - 1); // 440 Hz gliding up an octave
        return (std::sin(phase) + 0.35 * std::sin(2 * phase)) * Envelope(t, 0.01, 0.12);
    });
}

Samples Buy() {
    return Melody({987.77, 1318.51}, 0.08, 0.30, 0.07);
}

Samples Shot() {
    Noise noise;
    return Render(0.18, [&](double t) {
        const double thump = std::sin(2 * Pi * (120 * t - 100 * t * t)) * Envelope(t, 0.002, 0.05);
        return 0.7 * noise.Next() * Envelope(t, 0.001, 0.025) + thump;
    });
}

Samples Hit() {
    Noise noise;
    double low = 0;
    return Render(0.12, [&](double t) {
        low += 0.25 * (noise.Next() - low);
        return (low + 0.6 * std::sin(2 * Pi * 300 * t)) * Envelope(t, 0.001, 0.03);
    });
}

Samples Explosion() {
    Noise noise;
    double low = 0;
    return Render(0.9, [&](double t) {
        const double cutoff = 0.2 * std::exp(-t / 0.3) + 0.01; // the roar darkens as it fades
        low += cutoff * (noise.Next() - low);
        return (3.0 * low + 0.4 * std::sin(2 * Pi * 50 * t)) * Envelope(t, 0.005, 0.25);
    });
}

Samples Win() {
    return Melody({523.25, 659.25, 783.99, 1046.50}, 0.16, 1.1, 0.3);
}

Samples Lose() {
    return Melody({392.00, 369.99, 349.23, 329.63}, 0.25, 1.0, 0.35);
}

void Write(const std::filesystem::path& folder, const std::string& name, Samples samples) {
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? 0.8 / peak : 0;
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(samples[i] * gain * 32767));

    const auto u32 = [](std::ofstream& f, std::uint32_t v) {
        f.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24));
    };
    const auto u16 = [](std::ofstream& f, std::uint16_t v) { f.put(char(v)).put(char(v >> 8)); };
    const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    const std::filesystem::path target = folder / (name + ".wav");
    const std::filesystem::path temporary = folder / (name + ".wav.tmp");
    {
        std::ofstream f(temporary, std::ios::binary);
        f.write("RIFF", 4);
        u32(f, 36 + bytes);
        f.write("WAVEfmt ", 8);
        u32(f, 16);
        u16(f, 1); // PCM
        u16(f, 1); // mono
        u32(f, Rate);
        u32(f, Rate * 2);
        u16(f, 2);
        u16(f, 16);
        f.write("data", 4);
        u32(f, bytes);
        for (std::int16_t s : pcm)
            u16(f, static_cast<std::uint16_t>(s));
    }
    // Renamed into place so that a build running at the same time never reads half a file.
    std::filesystem::rename(temporary, target);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    Write(folder, "click", Click());
    Write(folder, "merge", Merge());
    Write(folder, "buy", Buy());
    Write(folder, "shot", Shot());
    Write(folder, "hit", Hit());
    Write(folder, "explosion", Explosion());
    Write(folder, "win", Win());
    Write(folder, "lose", Lose());
    return 0;
}
