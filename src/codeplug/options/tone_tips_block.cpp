/*
 * Supplies the built-in roger beeps and serializes the tone sets. Each set packs as 14
 * frequency-and-length pairs followed by RecycleTimes and InterTime, all 16-bit: 60 bytes a set,
 * 480 for the eight.
 */
#include "codeplug/options/tone_tips_block.h"

#include <vector>

namespace mv38::codeplug {

namespace {

// Cycles the pattern until count tones are taken, cutting the last pass short: a two-tone pattern
// with count 7 ends on the first tone, giving four beeps and three gaps.
std::vector<Tone> Repeated(std::initializer_list<Tone> pattern, std::size_t count) {
    std::vector<Tone> tones;
    while (tones.size() < count)
        for (const Tone& tone : pattern)
            if (tones.size() < count) tones.push_back(tone);
    return tones;
}

}  // namespace

void DefaultToneTips(ToneTipsBlock& block) {
    const std::vector<Tone> builtIn[] = {
        Repeated({{210, 10}, {0, 10}}, 7),  // four 2100 Hz beeps of 100 ms
        Repeated({{80, 4}, {0, 4}}, 14),
        Repeated({{170, 3}, {90, 3}}, 7),
        {{64, 6}, {94, 6}, {134, 6}, {163, 6}, {192, 6}},  // rising run 640 Hz to 1920 Hz
        Repeated({{150, 20}, {70, 20}}, 6),
    };
    for (std::size_t set = 0; set < std::size(builtIn); ++set) {
        ToneSet& target = block.Sets[set];
        target.RecycleTimes = 1;
        target.InterTime = 0;
        // Every built-in run is at most 14 tones, the length of Tones, and RecycleTimes 1 plays
        // the run once.
        for (std::size_t i = 0; i < builtIn[set].size(); ++i) target.Tones[i] = builtIn[set][i];
    }
}

void WritePacked(PackedWriter& writer, const ToneTipsBlock& block) {
    for (const ToneSet& set : block.Sets) {
        for (const Tone& tone : set.Tones) {
            writer.I16(tone.Frequency);
            writer.I16(tone.Length);
        }
        writer.I16(set.RecycleTimes);
        writer.I16(set.InterTime);
    }
}

void ReadPacked(PackedReader& reader, ToneTipsBlock& block) {
    for (ToneSet& set : block.Sets) {
        for (Tone& tone : set.Tones) {
            tone.Frequency = reader.I16();
            tone.Length = reader.I16();
        }
        set.RecycleTimes = reader.I16();
        set.InterTime = reader.I16();
    }
}

}  // namespace mv38::codeplug
