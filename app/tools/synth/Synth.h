#pragma once
// A small additive synthesiser: notes of a few waveforms with envelopes,
// pitch sweeps and a sweeping low-pass, mixed into a float buffer. Same
// input, same samples: the noise comes from our own seeded generator.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One note. Times in seconds, frequencies in hertz.
struct NoteDef {
    double start = 0;
    double length = 0.1;
    double frequency = 440;
    // The pitch glides exponentially to this by the end; 0 = no glide.
    double endFrequency = 0;
    Wave wave = Wave::Sine;
    // Peak amplitude, 0 to 1.
    double gain = 0.5;
    // Linear rise at the start and fall at the end.
    double attack = 0.005;
    double release = 0.02;
    // Exponential fade per second on top of the envelope; 0 = none.
    double decay = 0;
    // Square waves: share of the period spent high.
    double duty = 0.5;
    // Vibrato depth (fraction of the frequency) and rate.
    double vibratoDepth = 0;
    double vibratoRate = 5;
    // One-pole low-pass cutoff, sweeping to cutoffEnd; 0 = open.
    double cutoff = 0;
    double cutoffEnd = 0;
    // Noise generator seed, so that two noises differ.
    uint32_t seed = 1;
};

class Buffer {
public:
    Buffer(int rate, double seconds);

    int Rate() const { return rate; }
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
    // Mixes a note in. With `wrap`, what runs past the end comes in again at
    // the start, so that a loop has no seam.
    void Add(const NoteDef& note, bool wrap = false);
    // Scales so that the loudest sample is `peak`.
    void Normalize(double peak);
    const std::vector<float>& Samples() const { return samples; }

private:
    int rate;
    std::vector<float> samples;
};

// Writes 16-bit PCM mono; false with a reason when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& buffer, std::string& reason);

// Hertz of a note by its MIDI number (69 = A4 = 440 Hz).
double Midi(int note);

}  // namespace synth
