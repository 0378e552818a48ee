/*
 * Turns note descriptions into samples, and samples into a WAV file. For each sample of a note,
 * the waveform at the current phase passes through the low-pass if one is set, is scaled by gain
 * and envelope, and is added to what the buffer already holds. Sums may pass 1 while mixing, so
 * normalizing belongs after the last note; the writer clamps what still lies outside -1 to 1.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace synth {

namespace {

constexpr double TWO_PI = 6.283185307179586;

// A small linear congruential generator: noise that is the same everywhere.
struct Noise {
    uint32_t state;
    double Next() {
        // Unsigned arithmetic wraps at 2^32 by definition, so a seed gives the same sequence on
        // each platform. The low 8 bits, the weakest of such a generator, are dropped; the other
        // 24 map to -1 up to just under 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

double Shape(Wave wave, double phase, double duty, Noise& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(TWO_PI * phase);
        case Wave::Triangle: return 4.0 * std::fabs(phase - 0.5) - 1.0;
        case Wave::Square: return phase < duty ? 1.0 : -1.0;
        case Wave::Saw: return 2.0 * phase - 1.0;
        case Wave::Noise: return noise.Next();
    }
    return 0;
}

// Release counts back from the end of the note: with length 0.2 and release 0.05, t = 0.19 gives
// 0.01 / 0.05 = 0.2. Where attack and release overlap, the lower one wins.
double Envelope(const NoteDef& note, double t) {
    double env = 1;
    if (note.attack > 0 && t < note.attack) env = t / note.attack;
    const double left = note.length - t;
    if (note.release > 0 && left < note.release) env = std::min(env, std::max(left, 0.0) / note.release);
    if (note.decay > 0) env *= std::exp(-note.decay * t);
    return env;
}

void PutLE(std::FILE* out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), out);
}

}  // namespace

Buffer::Buffer(int rate, double seconds) : rate(rate), samples(static_cast<size_t>(std::lround(seconds * rate)), 0.0f) {}

void Buffer::Add(const NoteDef& note, bool wrap) {
    const long first = std::lround(note.start * rate);
    const long count = std::lround(note.length * rate);
    const long size = static_cast<long>(samples.size());
    Noise noise{note.seed};
    double phase = 0;
    double filtered = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Dividing by count - 1 makes the last sample reach 1, so sweeps arrive at their end
        // value.
        const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
        double frequency = note.frequency;
        if (note.endFrequency > 0) frequency *= std::pow(note.endFrequency / note.frequency, progress);
        if (note.vibratoDepth > 0) frequency *= 1.0 + note.vibratoDepth * std::sin(TWO_PI * note.vibratoRate * t);
        double value = Shape(note.wave, phase, note.duty, noise);
        // Adding up the phase step by step keeps the wave continuous while the frequency moves.
        phase += frequency / rate;
        phase -= std::floor(phase);
        if (note.cutoff > 0) {
            const double end = note.cutoffEnd > 0 ? note.cutoffEnd : note.cutoff;
            const double cutoff = note.cutoff * std::pow(end / note.cutoff, progress);
            const double alpha = 1.0 - std::exp(-TWO_PI * cutoff / rate);
            filtered += alpha * (value - filtered);
            value = filtered;
        }
        long at = first + i;
        if (at >= size) {
            // Positions only grow, so without wrap no later sample can land in the buffer.
            if (!wrap) break;
            at %= size;
        }
        samples[static_cast<size_t>(at)] += static_cast<float>(value * note.gain * Envelope(note, t));
    }
}

void Buffer::Normalize(double peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // A silent or empty buffer stays as it is, since there is no peak to divide by.
    if (loudest <= 0) return;
    const float scale = static_cast<float>(peak) / loudest;
    for (float& s : samples) s *= scale;
}

bool WriteWav(const std::string& path, const Buffer& buffer, std::string& reason) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        reason = "cannot open it for writing";
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(buffer.Samples().size() * 2);
    const uint32_t rate = static_cast<uint32_t>(buffer.Rate());
    std::fputs("RIFF", out);
    // 36 = 4 for WAVE, 8 + 16 for the format chunk and 8 for the data chunk's header.
    PutLE(out, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", out);
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);         // PCM
    PutLE(out, 1, 2);         // mono
    PutLE(out, rate, 4);
    PutLE(out, rate * 2, 4);  // bytes per second
    PutLE(out, 2, 2);         // bytes per frame
    PutLE(out, 16, 2);        // bits per sample
    std::fputs("data", out);
    PutLE(out, dataBytes, 4);
    for (float s : buffer.Samples()) {
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutLE(out, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xFFFF, 2);
    }
    // Read before fclose, which ends the stream. fclose is checked too, as buffered bytes may fail
    // only then.
    const bool failed = std::ferror(out) != 0;
    if (std::fclose(out) != 0 || failed) {
        reason = "writing it failed";
        return false;
    }
    return true;
}

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

}  // namespace synth
