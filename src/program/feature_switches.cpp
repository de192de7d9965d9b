/*
 * Reads and writes the feature switches as an eight-byte little-endian record at the start of
 * Setting.ini in the program folder. Reading decodes the record into the switches and then zeroes
 * them all; writing overwrites only the first eight bytes and keeps what follows.
 */
#include "program/feature_switches.h"

#include <array>
#include <fstream>

namespace mv38::program {
namespace {

constexpr std::size_t kRecordSize = 8;

std::filesystem::path SwitchFile(const base::AppState& app) { return app.ProgramFolder / "Setting.ini"; }

}  // namespace

void ReadFeatureSwitches(base::AppState& app) {
    const std::filesystem::path file = SwitchFile(app);
    std::ifstream stream(file, std::ios::binary);
    // A missing file is created empty and the switches are left alone.
    if (!stream) {
        // Opening the file for records creates it, as the exit step expects to find it.
        std::ofstream create(file, std::ios::binary | std::ios::app);
    } else {
        std::array<char, kRecordSize> record{};
        // A file shorter than eight bytes fails the read and decodes nothing.
        if (stream.read(record.data(), record.size())) {
            for (std::size_t i = 0; i < app.FeatureSwitches.size(); ++i) {
                const auto low = static_cast<std::uint8_t>(record[2 * i]);
                const auto high = static_cast<std::uint8_t>(record[2 * i + 1]);
                // Low byte first: bytes 0x34, 0x12 give 0x1234.
                app.FeatureSwitches[i] = static_cast<std::int16_t>(low | (high << 8));
            }
        }
    }
    // Runs on every path, so whatever was read, each switch ends at 0.
    app.FeatureSwitches.fill(0);
}

void WriteFeatureSwitches(const base::AppState& app) {
    const std::filesystem::path file = SwitchFile(app);
    std::array<char, kRecordSize> record{};
    for (std::size_t i = 0; i < app.FeatureSwitches.size(); ++i) {
        const auto bits = static_cast<std::uint16_t>(app.FeatureSwitches[i]);
        record[2 * i] = static_cast<char>(bits & 0xFF);
        record[2 * i + 1] = static_cast<char>(bits >> 8);
    }
    // The first record is overwritten in place; anything after it stays.
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    // The in-and-out open fails on a missing file; trunc then creates it.
    if (!stream) stream.open(file, std::ios::binary | std::ios::out | std::ios::trunc);
    if (!stream) return;
    stream.write(record.data(), record.size());
}

}  // namespace mv38::program
