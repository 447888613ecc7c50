/*
 * Synthesises the game's sound effects and music from small tables of numbers and packs them into
 * two archives. An effect's recipe goes through Render, which computes one sample at a time from
 * oscillators, filtered noise and envelopes; a tune is composed bar by bar from a scale, a chord
 * progression and seeded random choices, its notes summed into a stereo buffer. Both end in ToPcm,
 * which scales the loudest sample to a chosen level, so only the proportions between the parts of
 * one sound matter before that. The noise is seeded from the effect or track number, which makes
 * runs repeatable.
 */
#include "tools/sample/SampleSound.h"

#include "tools/datakit/SoundWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sample {
namespace {

// Written out here because the standard headers do not promise a constant for pi.
constexpr double kPi = 3.14159265358979323846;
// The sample rate as a double, so that divisions by it give fractions of a second and not whole
// numbers.
constexpr double kRate = kSoundRate;

// ---- building blocks ----

// A seeded generator of our own: the same numbers on every machine.
class Noise {
public:
    // The multiplier spreads neighbouring seeds far apart. The 1 keeps seed 0 from giving state 0,
    // from which the shifts and xors below could never get away.
    explicit Noise(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    double Next() // -1 .. 1
    {
        // One xorshift step on 32 bits. The three shift widths belong together: other combinations
        // can have a much shorter period.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // A state of 1 gives just above -1 and the largest state just below 1, so 1 itself is not
        // reached. The melody relies on that when it turns a draw into one of three chord tones.
        return double(m_state) / 2147483648.0 - 1.0;
    }

private:
    uint32_t m_state;
};

// A one-pole low-pass filter.
struct LowPass {
    // The last output, carried from sample to sample; a filter must therefore serve one stream of
    // samples only.
    double y = 0;
    double Step(double x, double cutoff)
    {
        // The share of the gap to the input that is closed in one sample: near 0 for a low cutoff,
        // near 1 for a high one. It is worked out anew on each call, so the cutoff may glide
        // during a sound.
        double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
        y += a * (x - y);
        return y;
    }
};

// Plain enum, so that a shape can sit among the doubles of an Effect and in the int of a Tune.
enum Shape { kSine, kSquare, kSaw, kTriangle };

double Wave(int shape, double phase) // phase in turns
{
    // Keeps the fraction of a turn only, also for negative phases: 2.75 and -0.25 both give 0.75.
    double p = phase - std::floor(phase);
    switch (shape) {
    case kSquare: return p < 0.5 ? 0.6 : -0.6;
    case kSaw: return 0.7 * (2.0 * p - 1.0);
    // Runs from -1 at phase 0 through 0 at a quarter to 1 at the half, then back down. The square
    // and the saw peak at 0.6 and 0.7 instead of 1.
    case kTriangle: return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    default: return std::sin(2.0 * kPi * p);
    }
}

// Rises in `attack` seconds, then sinks by `decay` (e-folds over the length).
double Envelope(double t, double length, double attack, double decay)
{
    // An attack of 0 starts at full strength and avoids dividing by zero.
    double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // Falls from 1 to 0 over the last 10 ms. Past the end it turns negative, which the max below
    // holds at silence.
    double tail = std::min(1.0, (length - t) / 0.01); // no click at the end
    return rise * std::exp(-decay * t / length) * std::max(0.0, tail);
}

// Glides by equal ratios and not equal steps, so the pitch falls or rises evenly to the ear: from
// 220 to 110 Hz it passes 155.6 Hz at half time, not 165. Both ends must be above zero.
double Sweep(double from, double to, double t, double length) { return from * std::pow(to / from, t / length); }

// Reads numbers separated by spaces; a null text gives an empty list. The text may hold only
// integers, lone dashes and spaces, because strtol does not advance over anything else and the
// loop would not end.
std::vector<int> ParseNotes(const char* text)
{
    std::vector<int> notes;
    for (const char* p = text; p && *p;) {
        while (*p == ' ')
            ++p;
        if (!*p)
            break;
        // A dash alone is a rest, while "-2" has a digit after it and goes on to strtol as a
        // negative note.
        if (*p == '-' && (p[1] == ' ' || p[1] == 0)) {
            // Far above any semitone in the tables, so it cannot be taken for a note. Render tests
            // for the same number.
            notes.push_back(1000); // a rest
            ++p;
            continue;
        }
        char* end = nullptr;
        notes.push_back(int(std::strtol(p, &end, 10)));
        p = end;
    }
    return notes;
}

// Joins the end of a loop to its start: the `overlap` samples past the loop
// are faded into its beginning.
std::vector<double> CloseLoop(std::vector<double> s, size_t loop)
{
    // The samples past the loop point; they must be no more than the loop itself, as they are
    // mixed into its first part.
    size_t overlap = s.size() - loop;
    for (size_t i = 0; i < overlap; ++i) {
        // At i = 0 the weight is 0 and the result is s[loop], the very sample that follows s[loop
        // - 1], so the jump from the end back to the start is smooth. The weight then moves over
        // to the loop's own beginning.
        double w = double(i) / double(overlap);
        s[i] = s[i] * w + s[loop + i] * (1.0 - w);
    }
    s.resize(loop);
    return s;
}

// Scales so that the loudest sample lands on `peak` of full range: 0.4 gives 13107 of 32767. The
// peak must not exceed 1, or the result no longer fits 16 bits.
std::vector<int16_t> ToPcm(const std::vector<double>& s, double peak)
{
    // A tiny floor in place of 0, so that pure silence does not divide by zero.
    double top = 1e-9;
    for (double v : s)
        top = std::max(top, std::fabs(v));
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = int16_t(std::lrint(s[i] / top * peak * 32767.0));
    return out;
}

// ---- the effects ----

enum class Fx {
    Blip,   // a tone sweeping from a to b Hz; c the shape
    Notes,  // the notes (semitones above a Hz), c seconds each; d the shape
    Boom,   // a low tone falling from a Hz, with noise (amount b, low-passed at c Hz)
    Hiss,   // noise low-passed from a to b Hz, with a tone of c Hz under it (0: none)
    Ring,   // struck metal: partials a, a×b, a×b×1.5 Hz; c noise in the strike
    Creak,  // a buzzing tone of a Hz wobbling b times a second
    Bed,    // noise low-passed at a Hz, swelling b times a second by depth c; a hum of d Hz (0: none)
    Pulses, // b pips a second of a tone from a to a×c Hz, mixed with noise d
    Tune,   // a phrase of notes over a Hz, c seconds each; d the shape (loops whole)
};

// One recipe. What a to d mean depends on the kind, as listed at Fx; unused ones are 0.
struct Effect {
    // Also the sign that the effect exists: EffectUse hands it out, and a null one makes
    // SynthesiseEffect return nothing.
    const char* use;
    Fx kind;
    // 0 for a Tune, whose length follows from its notes.
    double seconds;
    double a, b, c, d;
    bool loop;
    // Needed by Notes and Tune, with at least one note in it; null for the other kinds.
    const char* notes;
};

// Indexed by effect number.
const Effect kEffects[kEffectCount] = {
    /* 0 */ {"notice chime: a report; the sample of the effect level", Fx::Notes, 0.3, 880, 0, 0.12, kSine, false, "0 7"},
    /* 1 */ {"good news: an item gained, a success; the sample of effects switched on", Fx::Notes, 0.45, 523, 0, 0.09, kTriangle, false, "0 4 7 12"},
    /* 2 */ {"refusal buzz: not allowed, bad news, a disabled tab", Fx::Blip, 0.35, 220, 110, kSquare, 0, false, nullptr},
    /* 3 */ {"blades clash in a melee", Fx::Ring, 0.45, 1800, 1.41, 0.6, 0, false, nullptr},
    /* 4 */ {"musket shot of a marksman", Fx::Boom, 0.35, 400, 0.9, 6000, 0, false, nullptr},
    /* 5 */ {"cannon fires: a low boom", Fx::Boom, 1.2, 90, 0.5, 900, 0, false, nullptr},
    /* 6 */ {"a shell hits a hull: wood cracks", Fx::Hiss, 0.4, 3000, 300, 140, 0, false, nullptr},
    /* 7 */ {"the crowd cheers", Fx::Pulses, 1.2, 600, 9, 1.3, 0.7, false, nullptr},
    /* 8 */ {"victory at sea: fanfare", Fx::Notes, 0.9, 392, 0, 0.14, kSquare, false, "0 4 7 12 7 12"},
    /* 9 */ {"a coin clinks (coin game)", Fx::Ring, 0.25, 3200, 1.5, 0.1, 0, false, nullptr},
    /* 10 */ {"gold pours: a reward paid", Fx::Pulses, 0.8, 3000, 22, 1.2, 0.3, false, nullptr},
    /* 11 */ {"a special move: whoosh", Fx::Hiss, 0.35, 800, 5000, 0, 0, false, nullptr},
    /* 12 */ {"a door opens", Fx::Creak, 0.5, 180, 6, 0, 0, false, nullptr},
    /* 13 */ {"a door shuts", Fx::Boom, 0.3, 140, 0.6, 1500, 0, false, nullptr},
    /* 14 */ {"cursor tick: the focus moves", Fx::Blip, 0.03, 2400, 2400, kSine, 0, false, nullptr},
    /* 15 */ {"decide click", Fx::Blip, 0.06, 1500, 900, kSquare, 0, false, nullptr},
    /* 16 */ {"cancel blip", Fx::Blip, 0.12, 700, 350, kTriangle, 0, false, nullptr},
    /* 17 */ {"the sails fill: square rig set", Fx::Hiss, 0.6, 1500, 400, 0, 0, false, nullptr},
    /* 18 */ {"the helm creaks", Fx::Creak, 0.5, 120, 3, 0, 0, false, nullptr},
    /* 19 */ {"the anchor chain rattles", Fx::Pulses, 0.9, 2000, 18, 0.8, 0.8, false, nullptr},
    /* 20 */ {"the ship's bell", Fx::Ring, 1.0, 1200, 2.76, 0.2, 0, false, nullptr},
    /* 21 */ {"a whirlwind howls (loop)", Fx::Bed, 2.5, 900, 0.8, 0.7, 650, true, nullptr},
    /* 22 */ {"a splash over the side", Fx::Hiss, 0.5, 4000, 500, 0, 0, false, nullptr},
    /* 23 */ {"battle drums: the fight begins", Fx::Pulses, 1.3, 80, 6, 0.5, 0.3, false, nullptr},
    /* 24 */ {"a shell falls into the sea", Fx::Hiss, 0.7, 2500, 250, 90, 0, false, nullptr},
    /* 25 */ {"a blow lands: thud", Fx::Boom, 0.18, 160, 0.4, 1200, 0, false, nullptr},
    /* 26 */ {"a ship sinks: groan and gurgle", Fx::Creak, 1.5, 70, 1.5, 0, 0, false, nullptr},
    /* 27 */ {"the hull crashes: ram, reef or ice", Fx::Boom, 0.9, 60, 0.9, 2500, 0, false, nullptr},
    /* 28 */ {"thunder rolls", Fx::Boom, 1.5, 45, 1.0, 400, 0, false, nullptr},
    /* 29 */ {"a wave breaks over the deck", Fx::Hiss, 1.0, 1800, 200, 0, 0, false, nullptr},
    /* 30 */ {"a sea creature groans (loop)", Fx::Bed, 3.0, 200, 0.4, 0.5, 55, true, nullptr},
    /* 31 */ {"dolphins chirp (loop)", Fx::Pulses, 2.0, 4500, 3, 1.6, 0.05, true, nullptr},
    /* 32 */ {"the siren sings (loop)", Fx::Tune, 0, 660, 0, 0.3, kSine, true, "0 3 7 3 0 -2 0 3"},
    /* 33 */ {"rain falls (loop)", Fx::Bed, 2.5, 6000, 0.4, 0.2, 0, true, nullptr},
    /* 34 */ {"a blizzard blows (loop)", Fx::Bed, 2.5, 1400, 0.8, 0.8, 900, true, nullptr},
    /* 35 */ {"thunder cracks after the lightning", Fx::Boom, 1.0, 120, 1.0, 5000, 0, false, nullptr},
    /* 36 */ {"storm: wind and waves (loop)", Fx::Bed, 3.0, 700, 0.33, 0.9, 0, true, nullptr},
    /* 37 */ {"gulls cry", Fx::Pulses, 0.9, 1400, 3, 0.7, 0, false, nullptr},
    /* 38 */ {"footsteps on planks", Fx::Pulses, 1.0, 150, 4, 0.8, 0.6, false, nullptr},
    /* 39 */ {"shipwrights hammer: the remodelling takes days", Fx::Pulses, 1.2, 900, 3, 1.0, 0.5, false, nullptr},
    /* 40 */ {"a page turns", Fx::Hiss, 0.15, 5000, 2500, 0, 0, false, nullptr},
    /* 41 */ {"a quill scratches", Fx::Pulses, 0.6, 5000, 12, 1.1, 0.8, false, nullptr},
    /* 42 */ {"a bale of goods is set down", Fx::Boom, 0.25, 110, 0.7, 800, 0, false, nullptr},
    /* 43 */ {"the till rings: a trade settled", Fx::Ring, 0.6, 2100, 1.33, 0.1, 0, false, nullptr},
    /* 44 */ {"a flag is raised", Fx::Hiss, 0.5, 300, 1500, 0, 0, false, nullptr},
    /* 45 */ {"a heavy strike", Fx::Boom, 0.3, 200, 0.8, 3000, 0, false, nullptr},
    /* 46 */ {"a knock at the door", Fx::Pulses, 0.5, 300, 5, 0.9, 0.5, false, nullptr},
    /* 47 */ {"triumph horns: a town taken, a home port won", Fx::Notes, 0.8, 294, 0, 0.2, kSaw, false, "0 5 9 12"},
    /* 48 */ {"a comrade joins: warm chord", Fx::Notes, 0.45, 440, 0, 0.15, kSine, false, "0 4 7"},
    /* 49 */ {"a discovery: jingle", Fx::Notes, 0.4, 659, 0, 0.08, kTriangle, false, "0 2 4 7 12"},
    /* 50 */ {"a site is found: gong", Fx::Ring, 1.6, 180, 2.3, 0.3, 0, false, nullptr},
    /* 51 */ {"a new sea opens: rising fanfare", Fx::Notes, 0.75, 330, 0, 0.15, kSquare, false, "0 7 12 16 19"},
    /* 52 */ {"a sword is drawn", Fx::Hiss, 0.4, 2000, 8000, 3000, 0, false, nullptr},
    /* 53 */ {"a pistol is cocked", Fx::Pulses, 0.2, 2500, 10, 1.0, 0.9, false, nullptr},
    /* 54 */ {"a letter is sealed", Fx::Boom, 0.15, 300, 0.3, 2000, 0, false, nullptr},
    /* 55 */ {"the clock strikes: a day passes", Fx::Ring, 1.2, 600, 2.0, 0.1, 0, false, nullptr},
    /* 56 */ {"a home port is lost: the bell tolls", Fx::Ring, 1.6, 220, 2.76, 0.1, 0, false, nullptr},
    /* 57 */ {"game over: lament", Fx::Notes, 1.5, 330, 0, 0.3, kSine, false, "0 -2 -4 -5 -9"},
    /* 58 */ {"harbour: lapping water (loop)", Fx::Bed, 3.0, 800, 0.33, 0.5, 0, true, nullptr},
    /* 59 */ {"market crowd (loop)", Fx::Pulses, 2.0, 500, 7, 1.2, 0.8, true, nullptr},
    /* 60 */ {"open sea breeze (loop)", Fx::Bed, 3.0, 500, 0.33, 0.6, 0, true, nullptr},
    /* 61 */ {"timbers creak at anchor (loop)", Fx::Bed, 3.0, 300, 0.66, 0.4, 95, true, nullptr},
    /* 62 */ {"calm sea swell (loop)", Fx::Bed, 4.0, 350, 0.25, 0.8, 0, true, nullptr},
    /* 63 */ {"festival drums (loop)", Fx::Pulses, 2.0, 110, 4, 0.6, 0.4, true, nullptr},
    /* 64 */ {"the tavern song (loop)", Fx::Tune, 0, 294, 0, 0.25, kSquare, true, "0 4 7 4 5 9 7 -"},
    /* 65 */ {"palace fanfare (loop)", Fx::Tune, 0, 392, 0, 0.3, kSaw, true, "0 4 7 12 7 4"},
    /* 66 */ {"rats scurry (loop)", Fx::Pulses, 1.5, 3500, 14, 1.5, 0.6, true, nullptr},
    /* 67 */ {"a campfire crackles (loop)", Fx::Pulses, 2.0, 1200, 9, 1.0, 1.0, true, nullptr},
    /* 68 */ {"water drips in a cave (loop)", Fx::Pulses, 2.0, 1700, 1.5, 1.6, 0, true, nullptr},
    /* 69 */ {"a chapel choir hums (loop)", Fx::Tune, 0, 220, 0, 0.75, kSine, true, "0 4 7 4"},
    /* 70 */ {"jungle insects (loop)", Fx::Pulses, 2.0, 5500, 25, 1.0, 0.1, true, nullptr},
    /* 71 */ {"the ship's bell, one stroke", Fx::Ring, 1.4, 1050, 2.76, 0.15, 0, false, nullptr},
    /* 72 */ {"oars pull in rhythm (loop)", Fx::Pulses, 2.0, 250, 1.5, 0.7, 0.8, true, nullptr},
    /* 73 */ {"a heartbeat of suspense (loop)", Fx::Pulses, 1.6, 55, 1.25, 0.8, 0.1, true, nullptr},
    /* 74 */ {"desert wind (loop)", Fx::Bed, 3.0, 2500, 0.33, 0.7, 0, true, nullptr},
    /* 75 */ {"the sailors celebrate (loop)", Fx::Tune, 0, 330, 0, 0.2, kTriangle, true, "0 2 4 5 7 5 4 2"},
    /* 76 */ {"a strike flashes (duel)", Fx::Blip, 0.3, 3000, 200, kSaw, 0, false, nullptr},
    /* 77 */ {"night crickets (loop)", Fx::Pulses, 2.0, 4200, 6, 1.0, 0, true, nullptr},
};

// Computes the raw samples of one effect, at no fixed level. The oscillators add up phase sample
// by sample where the pitch moves, because a sine of frequency times time would jump or bend
// wrongly once the frequency changes.
std::vector<double> Render(const Effect& e, uint32_t seed)
{
    Noise noise(seed);
    double seconds = e.seconds;
    std::vector<int> notes = ParseNotes(e.notes);
    // Eight notes of 0.25 seconds, as in the tavern song, make a loop of 2 seconds.
    if (e.kind == Fx::Tune)
        seconds = double(notes.size()) * e.c;
    size_t loopLength = size_t(seconds * kRate);
    // Noise-like loops are made a little longer and closed over the overlap.
    bool overlapped = e.loop && e.kind == Fx::Bed;
    // A quarter of a second more is rendered for CloseLoop to fold back, so a bed of 2.5 seconds
    // is computed as 2.75. Other loops need none: notes fade out at their ends, and a pulse train
    // ends in the gap after a pip.
    size_t length = loopLength + (overlapped ? size_t(0.25 * kRate) : 0);
    std::vector<double> s(length);
    LowPass lp, lp2;
    double phase = 0;

    // A looping swell or pulse train must fit a whole number of times.
    double rate = e.b;
    // 0.33 swells a second over 3 seconds are 0.99, rounded to 1 whole swell, so the rate becomes
    // 1/3. At least one is kept, as a rate of 0 would make the pulse period infinite. One-shots
    // keep the rate they were given.
    if (e.loop && (e.kind == Fx::Bed || e.kind == Fx::Pulses))
        rate = std::max(1.0, std::round(e.b * seconds)) / seconds;

    for (size_t i = 0; i < length; ++i) {
        double t = double(i) / kRate;
        double v = 0;
        switch (e.kind) {
        case Fx::Blip:
            phase += Sweep(e.a, e.b, t, seconds) / kRate;
            v = Wave(int(e.c), phase) * Envelope(t, seconds, 0.002, 3);
            break;
        case Fx::Notes:
        case Fx::Tune: {
            // Held to the last note, which so takes up any time left after the phrase. With an
            // empty list the subtraction would wrap round.
            size_t n = std::min(notes.size() - 1, size_t(t / e.c));
            double nt = t - double(n) * e.c;
            // In a rest v stays 0 and the phase stands still.
            if (notes[n] != 1000) {
                double f = e.a * std::pow(2.0, notes[n] / 12.0);
                phase += f / kRate;
                // In a one-shot the last note rings to the end: with two notes of 0.12 seconds in
                // 0.3, the second lasts 0.18. In a looping tune each note keeps the same length,
                // so the beat holds across the seam.
                double len = e.kind == Fx::Tune ? e.c : (n + 1 == notes.size() ? seconds - double(n) * e.c : e.c);
                v = Wave(int(e.d), phase) * Envelope(nt, len, 0.005, e.kind == Fx::Tune ? 1.5 : 2.5);
            }
            break;
        }
        case Fx::Boom: {
            // Falls to a third of its starting pitch: the cannon goes from 90 to 30 Hz.
            phase += Sweep(e.a, e.a / 3, t, seconds) / kRate;
            double body = std::sin(2 * kPi * phase) * Envelope(t, seconds, 0.003, 5);
            double burst = lp.Step(noise.Next(), e.c) * Envelope(t, seconds, 0.001, 9);
            // More noise means less tone: at b = 0.5 the body counts 0.75 and the burst 1.5. The
            // factor 3 makes up for the strength the low-pass takes out of the noise.
            v = body * (1 - e.b * 0.5) + burst * e.b * 3;
            break;
        }
        case Fx::Hiss: {
            // The cutoff moves while the filter keeps its state, so the hiss darkens or brightens
            // without steps.
            v = lp.Step(noise.Next(), Sweep(e.a, e.b, t, seconds)) * 3 * Envelope(t, seconds, 0.01, 3);
            if (e.c > 0) {
                phase += e.c / kRate;
                v += 0.3 * std::sin(2 * kPi * phase) * Envelope(t, seconds, 0.005, 4);
            }
            break;
        }
        case Fx::Ring: {
            double env = Envelope(t, seconds, 0.001, 4);
            // The pitches are fixed, so time alone gives the phase. The ship's bell has partials
            // at 1200, 3312 and 4968 Hz; the highest has a decay of its own and dies first, as in
            // real metal.
            v = (std::sin(2 * kPi * e.a * t) + 0.5 * std::sin(2 * kPi * e.a * e.b * t) +
                 0.25 * std::sin(2 * kPi * e.a * e.b * 1.5 * t) * std::exp(-8 * t)) * env;
            // The strike's noise has its own fast decay: after 0.1 seconds less than a hundredth
            // of it is left.
            v += e.c * noise.Next() * std::exp(-t / 0.02);
            break;
        }
        case Fx::Creak: {
            // The pitch swings by a fifth either way: 180 Hz moves between 144 and 216.
            double f = e.a * (1 + 0.2 * std::sin(2 * kPi * e.b * t));
            phase += f / kRate;
            // Loudness moves between 0.2 and 1 at 2.3 times the wobble's speed. As that is not a
            // whole multiple, pitch and loudness do not repeat in step.
            double grain = 0.6 + 0.4 * std::sin(2 * kPi * e.b * 2.3 * t);
            v = lp.Step(Wave(kSaw, phase), 1200) * 2 * grain * Envelope(t, seconds, 0.08, 1.5);
            break;
        }
        case Fx::Bed: {
            // Moves between 1 and 1 - c, so a depth of 0.7 sinks to 0.3. The fitted rate makes the
            // swell in the overlap match the one at the loop's start.
            double swell = 1 - e.c * (0.5 + 0.5 * std::sin(2 * kPi * rate * t));
            // Two filters in a row cut the highs more steeply than one; the factor 4 restores the
            // level.
            v = lp2.Step(lp.Step(noise.Next(), e.a), e.a) * 4 * swell;
            if (e.d > 0) {
                phase += e.d * (1 + 0.01 * std::sin(2 * kPi * rate * t)) / kRate;
                v += 0.25 * std::sin(2 * kPi * phase) * swell;
            }
            break;
        }
        case Fx::Pulses: {
            // Each period is a pip in its first 30 hundredths and silence after it. At 3 pips a
            // second the dolphins chirp for 0.1 seconds, rising from 4500 to 7200 Hz.
            double period = 1.0 / rate;
            double pt = std::fmod(t, period);
            double pip = period * 0.3;
            if (pt < pip) {
                phase += Sweep(e.a, e.a * e.c, pt, pip) / kRate;
                double env = Envelope(pt, pip, 0.002, 4);
                v = ((1 - e.d) * std::sin(2 * kPi * phase) + e.d * lp.Step(noise.Next(), e.a * 2)) * env;
            } else {
                // Each pip then begins at the same point of its wave, however long the one before
                // it was.
                phase = 0;
            }
            break;
        }
        }
        s[i] = v;
    }
    if (overlapped)
        s = CloseLoop(std::move(s), loopLength);
    return s;
}

// ---- the tunes ----

struct Tune {
    const char* use;
    int root;      // MIDI note of the key
    int mode;      // index into kModes
    int bpm;
    int lead;      // Shape
    // Index into kProgressions.
    int progression;
    bool drums;
};

// Semitones above the key note for the seven degrees of each scale. The composer counts an octave
// as seven degrees, so a mode must have exactly seven, in rising order.
const int kModes[][7] = {
    {0, 2, 4, 5, 7, 9, 11},  // major
    {0, 2, 3, 5, 7, 8, 10},  // minor
    {0, 2, 3, 5, 7, 9, 10},  // dorian
    {0, 2, 4, 5, 7, 9, 10},  // mixolydian
    {0, 1, 3, 5, 7, 8, 10},  // phrygian
    {0, 2, 3, 5, 7, 8, 11},  // harmonic minor
};

// Chord roots (scale degrees) of the four bars.
const int kProgressions[][4] = {{0, 3, 4, 0}, {0, 5, 3, 4}, {0, 6, 5, 4}, {0, 3, 0, 4}, {0, 4, 5, 3}};

// Indexed by track - 2.
const Tune kTunes[kLastTrack - kFirstTrack + 1] = {
    /* 2 */ {"the opening", 62, 0, 96, kSaw, 1, false},
    /* 3 */ {"the prologue of a tale", 57, 1, 80, kTriangle, 2, false},
    /* 4 */ {"sea area 0 (and any sea outside the seven)", 64, 3, 120, kSquare, 0, true},
    /* 5 */ {"sea area 1", 60, 0, 112, kTriangle, 4, true},
    /* 6 */ {"sea area 2 (also the photo studio)", 67, 2, 104, kSquare, 3, true},
    /* 7 */ {"sea area 3", 62, 1, 108, kSaw, 2, true},
    /* 8 */ {"sea area 4", 65, 0, 126, kTriangle, 1, true},
    /* 9 */ {"sea area 5", 59, 4, 100, kSquare, 0, true},
    /* 10 */ {"sea area 6", 63, 3, 116, kTriangle, 4, true},
    /* 11 */ {"towns of cultures 0-3 and any other", 67, 0, 100, kTriangle, 0, false},
    /* 12 */ {"towns of cultures 4-7", 62, 3, 92, kSquare, 3, false},
    /* 13 */ {"towns of cultures 8, 9 and 12", 64, 2, 88, kSine, 1, false},
    /* 14 */ {"towns of cultures 10 and 11 (also the item museum)", 60, 4, 84, kTriangle, 2, false},
    /* 15 */ {"towns of culture 13", 66, 5, 96, kSaw, 0, false},
    /* 16 */ {"towns of cultures 14 and 15", 61, 0, 104, kSine, 4, false},
    /* 17 */ {"towns of cultures 16 and 17", 69, 1, 90, kSquare, 1, false},
    /* 18 */ {"towns of culture 18", 58, 2, 98, kTriangle, 3, false},
    /* 19 */ {"towns of cultures 19 and 20 (also the bonus gallery)", 65, 3, 94, kSine, 2, false},
    /* 20 */ {"a sea battle", 57, 1, 144, kSaw, 2, true},
    /* 21 */ {"a sea battle against a great foe", 55, 5, 152, kSquare, 4, true},
    /* 22 */ {"the title", 62, 0, 88, kTriangle, 1, false},
    /* 23 */ {"events: a heartfelt scene", 60, 1, 72, kSine, 3, false},
    /* 24 */ {"events: danger near", 52, 4, 132, kSaw, 0, true},
    /* 25 */ {"an ending", 60, 0, 76, kTriangle, 2, false},
};

// Note 69 is 440 Hz and twelve notes double the pitch, so 57 gives 220 Hz.
double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Adds a note into a circular stereo buffer, so a note ringing past the end
// of the loop sounds at its start.
void AddNote(std::vector<double>& mix, size_t start, size_t length, double hz, int shape, double gain, double pan)
{
    // The buffer holds left and right in turn, so it has half as many frames as numbers. It must
    // not be empty, as positions are taken modulo this count.
    size_t frames = mix.size() / 2;
    double phase = 0;
    double seconds = double(length) / kRate;
    for (size_t i = 0; i < length; ++i) {
        double t = double(i) / kRate;
        phase += hz / kRate;
        double v = Wave(shape, phase) * Envelope(t, seconds, 0.008, 1.8) * gain;
        size_t at = (start + i) % frames;
        // Adds to what is there, so notes may overlap; sums above 1 do no harm before ToPcm. Pan 0
        // is left and 1 right: 0.65 puts 35 hundredths left and 65 right.
        mix[2 * at] += v * (1 - pan);
        mix[2 * at + 1] += v * pan;
    }
}

} // namespace

// Null for a number outside the table, which SynthesiseEffect uses as its range check.
const char* EffectUse(int effect)
{
    return effect >= 0 && effect < kEffectCount ? kEffects[effect].use : nullptr;
}

// Null outside the music tracks, and the range check of SynthesiseTune likewise.
const char* TrackUse(int track)
{
    return track >= kFirstTrack && track <= kLastTrack ? kTunes[track - kFirstTrack].use : nullptr;
}

// Gives one channel of samples, or none for an unknown effect. The seed is the effect number plus
// one, so changing one recipe leaves the noise of the others alone.
std::vector<int16_t> SynthesiseEffect(int effect)
{
    if (!EffectUse(effect))
        return {};
    const Effect& e = kEffects[effect];
    std::vector<double> s = Render(e, uint32_t(effect) + 1);
    // Loops are left out, because a fade at each end would be heard as a gap every time round.
    if (!e.loop) {
        // A one-shot starts and ends at silence, whatever its recipe leaves there.
        size_t in = std::min(s.size(), size_t(0.001 * kRate)), out = std::min(s.size(), size_t(0.005 * kRate));
        // 1 ms in and 5 ms out, each shortened when the sound itself is shorter. The first and the
        // last sample become exactly 0.
        for (size_t i = 0; i < in; ++i)
            s[i] *= double(i) / double(in);
        for (size_t i = 0; i < out; ++i)
            s[s.size() - 1 - i] *= double(i) / double(out);
    }
    // Loops are set lower than one-shots.
    return ToPcm(s, e.loop ? 0.4 : 0.55);
}

// Gives stereo samples, left and right in turn, or none for an unknown track. The random draws
// come from a single stream, so adding, dropping or reordering a draw changes everything composed
// after it.
std::vector<int16_t> SynthesiseTune(int track)
{
    if (!TrackUse(track))
        return {};
    const Tune& tune = kTunes[track - kFirstTrack];
    Noise rng(uint32_t(track) * 977u);
    const int* scale = kModes[tune.mode];
    auto degreeNote = [&](int degree) { // degree may run past the octave either way
        // Rounds down for negative degrees too, where plain division would round towards zero:
        // degree -1 gives octave -1 and scale entry 6, the note just below the key. Degree 9 gives
        // octave 1 and entry 2.
        int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        return tune.root + 12 * octave + scale[degree - 7 * octave];
    };
    // Cut to whole samples once, and every position is a multiple of it, so the parts cannot drift
    // apart. At 96 beats a minute it is 0.3125 seconds, a bar 2.5 and the piece 10.
    size_t eighth = size_t(kRate * 60.0 / tune.bpm / 2);
    size_t bar = 8 * eighth;
    std::vector<double> mix(2 * 4 * bar);

    int degree = 0;
    for (int b = 0; b < 4; ++b) {
        int chord = kProgressions[tune.progression][b];
        // Bass: the chord's root on each beat, an octave and more below.
        for (int beat = 0; beat < 4; ++beat) {
            // The third beat takes the fifth above the root. In the opening's first bar that is
            // degree 4, 62 + 7 - 24 = 45, or 110 Hz.
            int note = degreeNote(chord + (beat == 2 ? 4 : 0)) - 24;
            AddNote(mix, size_t(b) * bar + size_t(beat) * 2 * eighth, 2 * eighth, MidiHz(note), kTriangle, 0.35, 0.65);
        }
        // Melody: chord tones on the strong eighths, steps between them.
        for (int slot = 0; slot < 8;) {
            // About three notes in ten are one eighth long, the others two.
            int len = rng.Next() > 0.4 ? 1 : 2;
            // A long note in the last slot would run into the next bar.
            if (slot + len > 8)
                len = 1;
            // The note that closes the piece goes to the key note an octave up and is never a
            // rest, so the tune comes home before it loops.
            bool last = b == 3 && slot + len >= 8;
            if (last) {
                degree = 7;
            } else if (slot % 4 == 0) {
                // The middle term is 0, 2 or 4: the chord's root, third or fifth. The 7 is added
                // when the melody is already in the upper octave, so it stays there instead of
                // dropping back at each chord.
                degree = chord + 2 * int((rng.Next() + 1) * 1.5) + (degree >= 7 ? 7 : 0);
            } else {
                // Rounds to -2 to 2, and a 0 is turned into one step up so that the melody moves
                // on. The clamp keeps it within two octaves, and also brings down a chord tone
                // that went above 13.
                int step = int(std::lround(rng.Next() * 2));
                degree = std::clamp(degree + (step == 0 ? 1 : step), 0, 13);
            }
            // About one note in eight is left out, but not the first of a bar. The degree has
            // moved all the same, so the next note goes on from the one not heard.
            bool rest = !last && slot != 0 && rng.Next() > 0.75;
            if (!rest)
                AddNote(mix, size_t(b) * bar + size_t(slot) * eighth, size_t(len) * eighth, MidiHz(degreeNote(degree)),
                        tune.lead, 0.3, 0.35);
            slot += len;
        }
        // The hats draw from the same random stream as the melody, so their length, and with it
        // the sample rate and the tempo, affects the notes of the following bars.
        if (tune.drums) {
            for (int slot = 0; slot < 8; ++slot) {
                size_t at = size_t(b) * bar + size_t(slot) * eighth;
                // Kick on slots 0 and 4, hat on the odd ones; 2 and 6 stay free.
                if (slot % 4 == 0) {
                    AddNote(mix, at, eighth, 55, kSine, 0.5, 0.5); // kick
                } else if (slot % 2 == 1) {
                    // A new filter for each hat, so nothing carries over from the one before.
                    LowPass lp;
                    size_t frames = mix.size() / 2;
                    for (size_t i = 0; i < eighth / 3; ++i) { // hat: a short burst of bright noise
                        double n = rng.Next();
                        // The noise minus its low-passed part leaves the highs. The burst stops
                        // after a third of an eighth, when the decay has brought it down to about
                        // 2 hundredths.
                        double v = (n - lp.Step(n, 4000)) * 0.25 * std::exp(-double(i) / (eighth / 12.0));
                        mix[2 * ((at + i) % frames)] += v;
                        mix[2 * ((at + i) % frames) + 1] += v;
                    }
                }
            }
        }
    }
    return ToPcm(mix, 0.45);
}

// An entry's place in the archive is its effect number, so entries go in table order without gaps.
// The sounds have one channel.
bool WriteSoundEffects(SampleContext& ctx)
{
    std::vector<datakit::Bytes> entries;
    for (int effect = 0; effect < kEffectCount; ++effect)
        entries.push_back(datakit::BuildWav(SynthesiseEffect(effect), 1, kSoundRate));
    return ctx.WriteLw2("SE.tv4", entries);
}

bool WriteMusic(SampleContext& ctx)
{
    // Entry 0 stands for track 1, the data track of the disc: it has no music.
    std::vector<datakit::Bytes> entries(1);
    // With the empty entry in front, track n lands at entry n - 1. A track that cannot be encoded
    // ends the run before anything is written, since a skipped one would shift all that follow.
    for (int track = kFirstTrack; track <= kLastTrack; ++track) {
        datakit::Bytes ogg;
        if (!datakit::EncodeVorbis(SynthesiseTune(track), 2, kSoundRate, 0.2f, ogg)) {
            ctx.Fail("BGM.tv4: cannot encode track " + std::to_string(track));
            return false;
        }
        entries.push_back(std::move(ogg));
    }
    return ctx.WriteLw2("BGM.tv4", entries);
}

} // namespace sample
