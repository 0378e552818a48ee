/*
 * Renders the short effects and puts them in one table with the two music tracks. Each effect
 * allocates a buffer, mixes a few notes into it and normalizes last, so the note gains set only
 * the balance between layers. Notes are added without wrap, so a buffer must be long enough for
 * its last note or the tail is cut. The table holds function pointers, so a sound is rendered only
 * when its make is called.
 */
#include "Sounds.h"

#include "Music.h"

namespace synth {

namespace {

// Takes hertz, where Voice in Music.cpp takes a MIDI number. Noise ignores the pitch, so the noise
// layers pass 1.
NoteDef Note(double start, double length, double frequency, Wave wave, double gain) {
    NoteDef n;
    n.start = start;
    n.length = length;
    n.frequency = frequency;
    n.wave = wave;
    n.gain = gain;
    return n;
}

// --- Keys ---

Buffer KeyClick() {
    Buffer b(RATE, 0.06);
    NoteDef tick = Note(0, 0.02, 1, Wave::Noise, 0.5);
    tick.attack = 0.0005;
    tick.release = 0.015;
    tick.cutoff = 6000;
    tick.seed = 3;
    b.Add(tick);
    NoteDef blip = Note(0, 0.045, 2400, Wave::Sine, 0.4);
    blip.endFrequency = 1800;
    blip.attack = 0.001;
    blip.decay = 80;
    b.Add(blip);
    b.Normalize(0.7);
    return b;
}

Buffer ConfirmKey() {
    Buffer b(RATE, 0.24);
    NoteDef low = Note(0, 0.08, 660, Wave::Triangle, 0.5);
    low.attack = 0.002;
    low.release = 0.03;
    b.Add(low);
    // Enters 0.01 s before the low note ends, so the two overlap. 990 / 660 = 3 / 2, a fifth up.
    NoteDef high = Note(0.07, 0.16, 990, Wave::Triangle, 0.5);
    high.decay = 10;
    high.release = 0.05;
    b.Add(high);
    NoteDef shine = Note(0.07, 0.1, 1980, Wave::Square, 0.08);
    shine.duty = 0.25;
    shine.cutoff = 4000;
    b.Add(shine);
    b.Normalize(0.75);
    return b;
}

// --- Verdicts ---

Buffer RightAnswer() {
    Buffer b(RATE, 0.95);
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        // Each bell starts 0.07 s after the one before, and its length shrinks to match, so that
        // all four end together at 0.95 s.
        const double start = 0.07 * i;
        const double f = Midi(notes[i]);
        NoteDef bell = Note(start, 0.95 - start, f, Wave::Sine, 0.35);
        bell.decay = 5;
        bell.release = 0.1;
        b.Add(bell);
        NoteDef second = Note(start, 0.95 - start, 2 * f, Wave::Sine, 0.1);
        second.decay = 8;
        b.Add(second);
        // The highest partial is 3 * 2093 = 6279 Hz, for note 96. That is under half the sample
        // rate, 11025 Hz; a partial above that would fold back to a wrong pitch.
        NoteDef third = Note(start, 0.5, 3 * f, Wave::Sine, 0.04);
        third.decay = 12;
        b.Add(third);
    }
    b.Normalize(0.8);
    return b;
}

Buffer WrongAnswer() {
    Buffer b(RATE, 0.5);
    for (double start : {0.0, 0.26}) {
        NoteDef buzz = Note(start, 0.22, 150, Wave::Square, 0.3);
        buzz.endFrequency = 130;
        buzz.cutoff = 1800;
        buzz.release = 0.04;
        b.Add(buzz);
        // Starts and ends 5 Hz above the buzz, so the two beat against each other about five times
        // a second.
        NoteDef rasp = Note(start, 0.22, 155, Wave::Saw, 0.25);
        rasp.endFrequency = 135;
        rasp.cutoff = 1500;
        rasp.release = 0.04;
        b.Add(rasp);
    }
    b.Normalize(0.75);
    return b;
}

// --- Race ---

Buffer PlankLaid() {
    Buffer b(RATE, 0.25);
    NoteDef body = Note(0, 0.25, 220, Wave::Sine, 0.6);
    body.endFrequency = 110;
    body.attack = 0.001;
    body.decay = 25;
    b.Add(body);
    NoteDef wood = Note(0, 0.2, 440, Wave::Triangle, 0.2);
    wood.endFrequency = 300;
    wood.decay = 40;
    b.Add(wood);
    NoteDef knock = Note(0, 0.03, 1, Wave::Noise, 0.4);
    knock.cutoff = 3000;
    knock.attack = 0.0005;
    knock.release = 0.025;
    knock.seed = 7;
    b.Add(knock);
    b.Normalize(0.8);
    return b;
}

Buffer KnockDown() {
    Buffer b(RATE, 0.7);
    NoteDef thump = Note(0, 0.5, 120, Wave::Sine, 0.8);
    thump.endFrequency = 40;
    thump.attack = 0.002;
    thump.decay = 6;
    b.Add(thump);
    NoteDef crash = Note(0, 0.3, 1, Wave::Noise, 0.5);
    crash.cutoff = 2500;
    crash.cutoffEnd = 400;
    crash.decay = 10;
    crash.seed = 11;
    b.Add(crash);
    NoteDef fall = Note(0.05, 0.6, 500, Wave::Triangle, 0.25);
    // Ends at 0.65 s, inside the 0.7 s buffer, so its release is heard in full.
    fall.endFrequency = 150;
    fall.release = 0.2;
    b.Add(fall);
    b.Normalize(0.85);
    return b;
}

// --- Endings ---

void Brass(Buffer& b, double start, double length, int midi, double gain, bool held) {
    NoteDef saw = Note(start, length, Midi(midi), Wave::Saw, gain);
    saw.cutoff = 2500;
    saw.attack = 0.01;
    // The release lies inside the length: a held note of 1 s starts to fade at 0.6 s.
    saw.release = held ? 0.4 : 0.05;
    if (held) {
        saw.vibratoDepth = 0.006;
        saw.vibratoRate = 5.5;
    }
    b.Add(saw);
    // Copied after the vibrato is set, so both layers waver together and stay in tune.
    NoteDef edge = saw;
    edge.wave = Wave::Square;
    edge.duty = 0.3;
    edge.gain = gain * 0.5;
    edge.cutoff = 3000;
    b.Add(edge);
}

Buffer Win() {
    Buffer b(RATE, 2.0);
    Brass(b, 0.00, 0.15, 67, 0.25, false);
    Brass(b, 0.15, 0.15, 72, 0.25, false);
    Brass(b, 0.30, 0.15, 76, 0.25, false);
    Brass(b, 0.45, 0.35, 79, 0.25, false);
    Brass(b, 0.85, 0.15, 76, 0.25, false);
    // The closing chord: the top note leads at 0.25 and the two below support it at 0.15. All
    // three run to 2.0 s, the end of the buffer.
    Brass(b, 1.00, 1.00, 79, 0.25, true);
    Brass(b, 1.00, 1.00, 76, 0.15, true);
    Brass(b, 1.00, 1.00, 72, 0.15, true);
    b.Normalize(0.85);
    return b;
}

Buffer Failure() {
    Buffer b(RATE, 1.6);
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const double start = 0.3 * i;
        // The last note starts at 0.9 s and lasts 0.7 s, which fills the 1.6 s exactly, so making
        // it longer needs a longer buffer.
        NoteDef voice = Note(start, last ? 0.7 : 0.28, Midi(notes[i]), Wave::Triangle, 0.4);
        voice.release = last ? 0.5 : 0.05;
        if (last) {
            voice.vibratoDepth = 0.012;
            voice.vibratoRate = 4;
        }
        b.Add(voice);
        NoteDef reed = voice;
        reed.wave = Wave::Square;
        reed.gain = 0.08;
        reed.cutoff = 900;
        b.Add(reed);
    }
    b.Normalize(0.8);
    return b;
}

// --- Pages ---

Buffer Swish(double cutoffFrom, double cutoffTo, double attack, double release, uint32_t seed) {
    Buffer b(RATE, 0.35);
    NoteDef air = Note(0, 0.35, 1, Wave::Noise, 0.6);
    air.cutoff = cutoffFrom;
    air.cutoffEnd = cutoffTo;
    // In both uses attack and release add up to 0.35 s, the full length, so the sound swells to
    // one peak and falls with no level stretch.
    air.attack = attack;
    air.release = release;
    air.seed = seed;
    b.Add(air);
    b.Normalize(0.6);
    return b;
}

Buffer PageIn() { return Swish(400, 5000, 0.2, 0.15, 21); }
Buffer PageOut() { return Swish(5000, 400, 0.05, 0.3, 22); }

}  // namespace

const std::vector<Sound>& GameSounds() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The order here is also the order of listing and writing.
    static const std::vector<Sound> sounds = {
        {"KeyClick", KeyClick},   {"ConfirmKey", ConfirmKey}, {"RightAnswer", RightAnswer}, {"WrongAnswer", WrongAnswer},
        {"PlankLaid", PlankLaid}, {"KnockDown", KnockDown},   {"Win", Win},                 {"Failure", Failure},
        {"PageIn", PageIn},       {"PageOut", PageOut},       {"RaceMusic", RaceMusic},       {"MenuMusic", MenuMusic},
    };
    return sounds;
}

}  // namespace synth
