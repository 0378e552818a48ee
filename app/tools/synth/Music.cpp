/*
 * Builds two looping tracks by turning chord tables and step patterns into notes and mixing them
 * into one Buffer. Bass, pad, arpeggio and tune take their pitches from the bar's chord, and note
 * times are seconds counted from the start of the track. Notes are added with wrap on, which
 * carries a tail past the end back to the start of the loop. Adding only sums samples, so levels
 * are relative until the single Normalize call, which has to come after the last note.
 */
#include "Music.h"

#include <vector>

namespace synth {

namespace {

// A chord by its root (MIDI) and whether its third is minor.
struct Chord {
    int root;
    bool minor;
};

// Roots run from 38 to 48, so the bass, an octave lower, starts from 26 to 36, and the lowest pad
// note, an octave higher, lies from 50 to 60.
constexpr Chord C{48, false}, Am{45, true}, F{41, false}, G{43, false}, Em{40, true}, Dm{38, true};

// One melody note: start and length in beats from the start of its bar, then
// the step in the chord's scale tones (0 root, 1 third, 2 fifth, 3 octave...).
struct Step {
    double beat, beats;
    int tone;
};

// Splits tone into an octave and a place in the triad, rounding the octave down below zero so that
// the index stays 0 to 2. Tone 8 on Am: octave 2, index 2, 45 + 24 + 7 = 76. Tone -1 gives octave
// (-1 - 2) / 3 = -1 and index 2, the fifth below the root.
int ChordTone(const Chord& chord, int tone) {
    const int major[] = {0, 4, 7};
    const int minor[] = {0, 3, 7};
    const int* tones = chord.minor ? minor : major;
    const int octave = tone >= 0 ? tone / 3 : (tone - 2) / 3;
    return chord.root + 12 * octave + tones[tone - 3 * octave];
}

// Leaves the rest of NoteDef at its defaults for the caller to override. Noise takes nothing from
// the pitch, so noise layers pass MIDI 0; the kick passes 0 too and must set its frequency itself.
NoteDef Voice(double start, double length, int midi, Wave wave, double gain) {
    NoteDef n;
    n.start = start;
    n.length = length;
    n.frequency = Midi(midi);
    n.wave = wave;
    n.gain = gain;
    return n;
}

// --- Race: 128 beats a minute, 32 bars of four beats = 60 s ---

constexpr double RACE_BEAT = 60.0 / 128.0;
// 4 * 0.46875 = 1.875 s, which at 16000 samples a second is exactly 30000 samples, so bars start
// on whole samples.
constexpr double RACE_BAR = 4 * RACE_BEAT;

enum class Section { Intro, Verse, Chorus, Breakdown, LastChorus };

struct Bar {
    Section section;
    Chord chord;
};

// The sections add up to 4 + 8 + 8 + 4 + 8 = 32 bars. RaceMusic sizes its buffer from this list,
// so a bar added here makes the track longer. The closing G leads back to the C that opens the
// loop.
std::vector<Bar> RaceForm() {
    std::vector<Bar> bars;
    auto add = [&](Section s, std::initializer_list<Chord> chords) {
        for (const Chord& c : chords) bars.push_back({s, c});
    };
    add(Section::Intro, {C, Am, F, G});
    add(Section::Verse, {C, Am, F, G, C, Am, Dm, G});
    add(Section::Chorus, {F, G, Em, Am, F, G, C, C});
    add(Section::Breakdown, {Am, F, C, G});
    add(Section::LastChorus, {F, G, Em, Am, F, G, C, G});
    return bars;
}

// The seed is taken by reference and moves on with each noise hit, so hits differ from bar to bar
// while the whole track stays repeatable.
void RaceDrums(Buffer& b, double at, Section s, uint32_t& seed) {
    const bool full = s == Section::Verse || s == Section::Chorus || s == Section::LastChorus;
    for (int beat = 0; beat < 4; ++beat) {
        const double t = at + beat * RACE_BEAT;
        // Intro and full sections kick on all four beats; the breakdown keeps only beats 0 and 2.
        const bool kick = full || (s == Section::Intro ? true : beat % 2 == 0);
        if (kick) {
            NoteDef k = Voice(t, 0.18, 0, Wave::Sine, s == Section::Breakdown ? 0.4 : 0.6);
            k.frequency = 150;
            k.endFrequency = 45;
            k.attack = 0.001;
            k.decay = 18;
            b.Add(k, true);
        }
        if (full && beat % 2 == 1) {
            NoteDef snare = Voice(t, 0.15, 0, Wave::Noise, 0.22);
            snare.cutoff = 4000;
            snare.decay = 20;
            snare.seed = seed++;
            b.Add(snare, true);
        }
        const int hats = s == Section::Chorus || s == Section::LastChorus ? 2 : 1;
        for (int h = 0; h < hats; ++h) {
            // One hat sits halfway through the beat. With two, the last term shifts the pair back
            // a sixteenth, so they fall at 1/4 and 1/2 of the beat, 0.117 s and 0.234 s after it.
            NoteDef hat = Voice(t + RACE_BEAT / 2 + h * RACE_BEAT / 4 - (hats - 1) * RACE_BEAT / 4, 0.04, 0, Wave::Noise,
                                s == Section::Breakdown ? 0.05 : 0.09);
            hat.cutoff = 7000;
            hat.decay = 60;
            hat.seed = seed++;
            b.Add(hat, true);
        }
    }
}

void RaceBass(Buffer& b, double at, Section s, const Chord& chord) {
    if (s == Section::Breakdown) {
        NoteDef held = Voice(at, RACE_BAR - 0.05, chord.root - 12, Wave::Triangle, 0.3);
        held.release = 0.3;
        b.Add(held, true);
        return;
    }
    // Semitones above the low root, one per eighth note: root and octave in turn, with the fifth
    // at the seventh step. An eighth lasts 0.234 s and the note 0.2 s, which leaves a short gap
    // before the next.
    const int pattern[] = {0, 12, 0, 12, 0, 12, 7, 12};
    for (int e = 0; e < 8; ++e) {
        NoteDef bass = Voice(at + e * RACE_BEAT / 2, 0.2, chord.root - 12 + pattern[e], Wave::Triangle, 0.33);
        bass.release = 0.05;
        b.Add(bass, true);
    }
}

void RacePad(Buffer& b, double at, Section s, const Chord& chord) {
    const double cutoff = s == Section::Intro ? 700 : s == Section::Breakdown ? 1800 : 1200;
    // Tones 3 to 5 are the triad one octave above the root: 60, 64 and 67 for C.
    for (int tone = 3; tone < 6; ++tone) {
        NoteDef pad = Voice(at, RACE_BAR - 0.05, ChordTone(chord, tone), Wave::Saw, s == Section::Breakdown ? 0.07 : 0.05);
        pad.attack = 0.08;
        pad.release = 0.25;
        pad.cutoff = cutoff;
        // A sweep spans a single note, so the filter opens from 700 to 1400 Hz afresh in each
        // intro bar.
        if (s == Section::Intro) pad.cutoffEnd = 1400;
        b.Add(pad, true);
    }
}

// Chorus and breakdown: a bright arpeggio in sixteenths up and down the chord.
void RaceArpeggio(Buffer& b, double at, const Chord& chord, double gain) {
    // Six steps do not divide sixteen: the figure plays twice and then four steps more, ending on
    // tone 9, and starts again at tone 6 in the next bar.
    const int order[] = {6, 7, 8, 9, 8, 7};
    for (int i = 0; i < 16; ++i) {
        NoteDef pluck = Voice(at + i * RACE_BEAT / 4, RACE_BEAT / 4, ChordTone(chord, order[i % 6]), Wave::Square, gain);
        pluck.duty = 0.25;
        pluck.cutoff = 3500;
        pluck.decay = 14;
        pluck.release = 0.02;
        b.Add(pluck, true);
    }
}

void RaceLead(Buffer& b, double at, int barInSection, Section s, const Chord& chord) {
    // Two-bar phrases; the second bar of each answers the first.
    static const std::vector<Step> verse[2] = {
        {{0, 1, 6}, {1, 1, 7}, {2, 0.5, 8}, {2.5, 0.5, 7}, {3, 1, 6}},
        {{0, 1.5, 7}, {1.5, 0.5, 6}, {2, 2, 5}},
    };
    static const std::vector<Step> chorus[2] = {
        {{0, 0.5, 8}, {0.5, 0.5, 8}, {1, 1, 9}, {2, 0.5, 8}, {2.5, 0.5, 7}, {3, 1, 8}},
        {{0, 1, 7}, {1, 0.5, 8}, {1.5, 0.5, 7}, {2, 2, 6}},
    };
    const bool isChorus = s == Section::Chorus || s == Section::LastChorus;
    const std::vector<Step>* phrases = isChorus ? chorus : verse;
    // Parity counts from the section's first bar, so a section opens with phrase 0 wherever it
    // lies in the song.
    const std::vector<Step>& phrase = phrases[barInSection % 2];
    for (const Step& step : phrase) {
        // Stopping 0.02 s early separates repeated pitches, such as the two tone 8 notes that open
        // the chorus.
        NoteDef lead = Voice(at + step.beat * RACE_BEAT, step.beats * RACE_BEAT - 0.02, ChordTone(chord, step.tone),
                             Wave::Square, isChorus ? 0.13 : 0.11);
        lead.cutoff = isChorus ? 3500 : 2600;
        lead.attack = 0.01;
        lead.release = 0.08;
        if (step.beats >= 1.5) {
            lead.vibratoDepth = 0.005;
            lead.vibratoRate = 5.5;
        }
        b.Add(lead, true);
        // The last chorus doubles the tune an octave down.
        if (s == Section::LastChorus) {
            // Copied after envelope and vibrato are set, so both voices move together.
            NoteDef low = lead;
            low.frequency /= 2;
            low.wave = Wave::Saw;
            low.gain = 0.06;
            low.cutoff = 2000;
            b.Add(low, true);
        }
    }
}

// --- Menu: 100 beats a minute, 8 bars, a plucked tune over a soft pad ---

constexpr double MENU_BEAT = 60.0 / 100.0;

}  // namespace

Buffer RaceMusic() {
    const std::vector<Bar> form = RaceForm();
    Buffer b(MUSIC_RATE, form.size() * RACE_BAR);
    uint32_t seed = 100;
    Section previous = Section::Intro;
    int barInSection = 0;
    for (size_t i = 0; i < form.size(); ++i) {
        const Bar& bar = form[i];
        // Goes back to 0 at the first bar of a section. Only the kind is compared, so two
        // neighbouring sections of the same kind would count as one.
        barInSection = i > 0 && bar.section == previous ? barInSection + 1 : 0;
        previous = bar.section;
        const double at = i * RACE_BAR;
        RaceDrums(b, at, bar.section, seed);
        RaceBass(b, at, bar.section, bar.chord);
        RacePad(b, at, bar.section, bar.chord);
        if (bar.section == Section::Chorus || bar.section == Section::LastChorus) RaceArpeggio(b, at, bar.chord, 0.035);
        if (bar.section == Section::Breakdown) RaceArpeggio(b, at, bar.chord, 0.06);
        if (bar.section != Section::Intro && bar.section != Section::Breakdown) RaceLead(b, at, barInSection, bar.section, bar.chord);
    }
    b.Normalize(0.8);
    return b;
}

Buffer MenuMusic() {
    // The chord count, the buffer length and the loop below all assume eight bars and must change
    // together.
    const Chord chords[] = {F, C, Am, G, F, C, Dm, G};
    const double bar = 4 * MENU_BEAT;
    Buffer b(MUSIC_RATE, 8 * bar);
    // Eighth-note arpeggio tones per bar, then a small tune on top every other bar.
    const int pluck[] = {3, 4, 5, 4, 6, 5, 4, 5};
    const std::vector<Step> tune[2] = {
        {{0, 1.5, 8}, {1.5, 0.5, 7}, {2, 2, 6}},
        {{0, 1, 7}, {1, 1, 6}, {2, 1, 5}, {3, 1, 6}},
    };
    for (int i = 0; i < 8; ++i) {
        const Chord& chord = chords[i];
        const double at = i * bar;
        NoteDef root = Voice(at, bar - 0.05, chord.root - 12, Wave::Sine, 0.3);
        root.attack = 0.05;
        root.release = 0.4;
        b.Add(root, true);
        for (int tone = 3; tone < 6; ++tone) {
            NoteDef pad = Voice(at, bar, ChordTone(chord, tone), Wave::Triangle, 0.05);
            pad.attack = 0.4;
            pad.release = 0.6;
            b.Add(pad, true);
        }
        for (int e = 0; e < 8; ++e) {
            // Each pluck lasts 0.9 s but the next starts after 0.3 s, so up to three ring at once.
            // The last begins at 18.9 s of 19.2 s, and its final 0.6 s wraps to the start.
            NoteDef p = Voice(at + e * MENU_BEAT / 2, MENU_BEAT * 1.5, ChordTone(chord, pluck[e]), Wave::Triangle, 0.12);
            p.attack = 0.003;
            p.decay = 5;
            p.release = 0.1;
            b.Add(p, true);
        }
        // Even bars take the first phrase and odd bars the second.
        for (const Step& step : tune[i % 2]) {
            NoteDef bell = Voice(at + step.beat * MENU_BEAT, step.beats * MENU_BEAT, ChordTone(chord, step.tone), Wave::Sine, 0.16);
            bell.attack = 0.005;
            bell.decay = 2.5;
            bell.release = 0.15;
            b.Add(bell, true);
            // An octave above the bell at a quarter of its gain, fading twice as fast, so it
            // colours mainly the strike.
            NoteDef shimmer = bell;
            shimmer.frequency *= 2;
            shimmer.gain = 0.04;
            shimmer.decay = 5;
            b.Add(shimmer, true);
        }
        // Eight seeds per bar: bar 0 uses 500 to 507 and bar 1 uses 508 to 515, so no two shaker
        // hits share a seed.
        uint32_t seed = 500 + static_cast<uint32_t>(i) * 8;
        for (int e = 0; e < 8; ++e) {
            NoteDef shaker = Voice(at + e * MENU_BEAT / 2, 0.05, 0, Wave::Noise, e % 2 ? 0.03 : 0.05);
            shaker.cutoff = 6000;
            shaker.decay = 50;
            shaker.seed = seed++;
            b.Add(shaker, true);
        }
    }
    b.Normalize(0.7);
    return b;
}

}  // namespace synth
