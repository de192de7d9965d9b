/*
 * Randomised round trips between a channel list and the codeplug image through EncodeChannelRegion
 * and DecodeChannelRegion. A fixed-seed Mersenne Twister makes every run draw the same 300 rounds.
 * One test builds valid lists, encodes them into a zeroed image, scrambles the fields the decoder
 * takes from the list already in place, then decodes and checks the count, ascending number order
 * and every record against AsDecoded. The other test fills the image with valid slot bytes,
 * decodes, re-encodes into a zeroed image and compares the channel area and the TRF slot byte for
 * byte. Both tests work through the context built from the shared ProgramState, whose
 * Config.Channels and Image the codec reads and writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "codeplug/channels/channel_codec.h"
#include "program/program_state.h"

namespace mv38::codeplug {
namespace {

constexpr int kRounds = 300;
const std::string kNameCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ- ";

class ChannelRoundTrip : public ::testing::Test {
protected:
    // A fixed seed means that a failing round number, printed in each assertion, names the same
    // data on every run.
    std::mt19937 random{20240611};
    program::ProgramState state;
    // The context comes from state, so encoding reads state.Config.Channels into state.Image and
    // decoding goes the other way.
    CodecContext context = state.Codecs();

    // Both bounds are inclusive.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    std::string Digits(std::size_t count) {
        std::string digits;
        for (std::size_t i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + Uniform(0, 9)));
        return digits;
    }
    std::string Name() {
        std::string name;
        const int length = Uniform(0, 6);
        // kNameCharacters has 38 characters, so indices 0 to 37 cover all of them.
        for (int i = 0; i < length; ++i) name.push_back(kNameCharacters[static_cast<std::size_t>(Uniform(0, 37))]);
        return name;
    }
    // Packs two decimal digits as BCD with the first in the high nibble, so 4 and 7 give 0x47.
    std::uint8_t Bcd() { return static_cast<std::uint8_t>(Uniform(0, 9) << 4 | Uniform(0, 9)); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Uniform(0, 255)); }

    ChannelRecord ValidRecord(int number) {
        ChannelRecord r;
        r.ChannelNumber = static_cast<std::int16_t>(number);
        r.InUse = 1;
        // Only numbers up to 200 may have scan-add set; the VFO and TRF records always hold 0.
        r.ScanAdd = static_cast<std::int16_t>(number <= 200 ? Uniform(0, 1) : 0);
        r.RxFrequency = "0" + Digits(8);
        // Trailing blanks of the transmit field stand for zeros.
        r.TxValue = Chance(0.5) ? "0" + Digits(8) : "0" + Digits(static_cast<std::size_t>(Uniform(0, 7)));
        // The TRF record always gets Shift 3, while other numbers take any value from 0 to 3.
        r.Shift = static_cast<std::int16_t>(number == address::kTrfNumber ? 3 : Uniform(0, 3));
        r.Step = static_cast<std::int16_t>(Uniform(0, 8));
        r.Power = static_cast<std::int16_t>(Uniform(0, 3));
        r.Reverse = static_cast<std::int16_t>(Uniform(0, 1));
        r.TxForbid = static_cast<std::int16_t>(Uniform(0, 1));
        r.Talkaround = static_cast<std::int16_t>(Uniform(0, 1));
        r.Bandwidth = static_cast<std::int16_t>(Uniform(0, 3));
        r.TxToneType = static_cast<std::int16_t>(Uniform(0, 3));
        r.RxToneType = static_cast<std::int16_t>(Uniform(0, 3));
        r.DtmfCode = static_cast<std::int16_t>(Uniform(0, 15));
        r.TxCtcss = static_cast<std::int16_t>(Uniform(0, 255));
        r.RxCtcss = static_cast<std::int16_t>(Uniform(0, 255));
        // DCS codes and the user tone span the whole 16-bit range, so any value must survive the
        // trip.
        r.TxDcs = static_cast<std::int16_t>(Uniform(-32768, 32767));
        r.RxDcs = static_cast<std::int16_t>(Uniform(-32768, 32767));
        r.BusyLock = static_cast<std::int16_t>(Uniform(0, 255));
        r.DtmfPttId = static_cast<std::int16_t>(Uniform(0, 15));
        r.FiveTonePttId = static_cast<std::int16_t>(Uniform(0, 15));
        r.SquelchMode = static_cast<std::int16_t>(Uniform(0, 255));
        r.OptSignal = static_cast<std::int16_t>(Uniform(0, 255));
        r.TwoToneCode = static_cast<std::int16_t>(Uniform(0, 255));
        r.FiveToneCode = static_cast<std::int16_t>(Uniform(0, 255));
        r.Name = Name();
        r.UserCtcss = static_cast<std::int16_t>(Uniform(-32768, 32767));
        r.Scramble = static_cast<std::int16_t>(Uniform(0, 1));
        for (auto& byte : r.ReservedTail) byte = Byte();
        return r;
    }

    ChannelList ValidList() {
        // Each round picks an empty, sparse, half-full or full set of memory channels.
        const double density = std::vector<double>{0.0, 0.05, 0.5, 1.0}[static_cast<std::size_t>(Uniform(0, 3))];
        std::vector<int> numbers;
        for (int n = 1; n <= 200; ++n) {
            if (Chance(density)) numbers.push_back(n);
        }
        // VFOs and TRF always have a record: an empty slot of theirs reads back as a channel on 0 MHz.
        for (int n = 201; n <= 203; ++n) numbers.push_back(n);
        // Shuffling leaves positions out of number order; the decode test then expects the numbers
        // back in ascending order.
        std::shuffle(numbers.begin(), numbers.end(), random);
        ChannelList list;
        // ChannelCount is used as the index before it is incremented, so the records fill
        // positions 0 upward and the count ends at the list size, at most 203.
        for (int n : numbers) list.Records[static_cast<std::size_t>(list.ChannelCount++)] = ValidRecord(n);
        return list;
    }

    // The slot's bytes of a record that decodes and encodes back unchanged.
    void PutValidSlot(std::size_t slot, bool trf) {
        // The range is written through, so each assignment below lands in the image.
        auto bytes = state.Image.Range(slot, 32);
        // Bytes 0 to 7 hold BCD digit pairs and byte 8 is zero.
        for (std::size_t i = 0; i < 8; ++i) bytes[i] = Bcd();
        bytes[8] = 0;
        // Masking with 0x9F clears bits 5 and 6; a TRF slot additionally gets its two low bits
        // set.
        bytes[9] = static_cast<std::uint8_t>(Byte() & 0x9F);
        if (trf) bytes[9] |= 0x03;
        // Only the low nibble of byte 10 may be set.
        bytes[10] = static_cast<std::uint8_t>(Byte() & 0x0F);
        for (std::size_t i = 11; i < 24; ++i) bytes[i] = Byte();
        // Name bytes 24 to 29 take only characters from the name alphabet.
        for (std::size_t i = 24; i < 30; ++i) bytes[i] = static_cast<std::uint8_t>(kNameCharacters[static_cast<std::size_t>(Uniform(0, 37))]);
        bytes[30] = Byte();
        bytes[31] = Byte();
    }

    void FillValidImage() {
        state.Image.Fill(0);
        // In one round out of five every memory slot is filled; otherwise about 30 percent are.
        const double density = Chance(0.2) ? 1.0 : 0.3;
        for (int n = 1; n <= 200; ++n) {
            if (!Chance(density)) continue;
            PutValidSlot(ChannelSlotAddress(n), false);
            // Channel n owns bit (n - 1) % 8 of byte (n - 1) / 8; for n = 10 that is bit 1 of byte
            // 1.
            const std::size_t byte = static_cast<std::size_t>(n - 1) / 8;
            const unsigned bit = static_cast<unsigned>(n - 1) % 8;
            state.Image.SetBit(address::kPresentBitmap + byte, bit);
            // The scan-add bit is set only for present channels, and for about half of them.
            if (Chance(0.5)) state.Image.SetBit(address::kScanAddBitmap + byte, bit);
        }
        // A VFO or TRF slot is always read as present, so each holds a record here.
        for (int n = 201; n <= 203; ++n) PutValidSlot(ChannelSlotAddress(n), n == address::kTrfNumber);
    }
};

// What a decoded record holds of an encoded one: Step and the reserved tail come from the list
// position, a short name ends with a NUL.
ChannelRecord AsDecoded(ChannelRecord original, const ChannelRecord& position) {
    // The values come from the record that held this position before decoding, which the test has
    // scrambled.
    original.Step = position.Step;
    original.ReservedTail = position.ReservedTail;
    std::string name = original.Name.Clean();
    if (name.size() < 6) name.push_back('\0');
    original.Name = name;
    // The transmit text is cleaned and padded with '0' to 9 characters, so 0435 becomes 043500000.
    std::string tx = CleanFixedText(original.TxValue.Raw());
    tx.append(9 - tx.size(), '0');
    original.TxValue = tx;
    return original;
}

TEST_F(ChannelRoundTrip, DecodingAnEncodedListGivesItsRecordsBackInNumberOrder) {
    for (int round = 0; round < kRounds; ++round) {
        const ChannelList original = ValidList();
        state.Config.Channels = original;
        state.Image.Fill(0);
        // The image is zeroed first, so only what the encoder writes is there to decode.
        EncodeChannelRegion(context);

        // Scrambling every position, including those past the count, shows that Step and the tail
        // come from the position and not from the encoded bytes.
        for (auto& record : state.Config.Channels.Records) {
            record.Step = static_cast<std::int16_t>(Uniform(0, 8));
            record.ReservedTail.fill(Byte());
        }
        const ChannelList before = state.Config.Channels;
        DecodeChannelRegion(context);
        const ChannelList& decoded = state.Config.Channels;

        ASSERT_EQ(decoded.ChannelCount, original.ChannelCount) << "round " << round;
        for (std::size_t p = 0; p < static_cast<std::size_t>(decoded.ChannelCount); ++p) {
            const ChannelRecord& record = decoded.Records[p];
            if (p > 0) {
                // Numbers must rise strictly, so a duplicate number also fails.
                ASSERT_LT(decoded.Records[p - 1].ChannelNumber, record.ChannelNumber);
            }
            // The source record is looked up by number among the original positions, because
            // decoding reorders them.
            const auto source = std::find_if(original.Records.begin(), original.Records.begin() + original.ChannelCount,
                                             [&](const ChannelRecord& r) { return r.ChannelNumber == record.ChannelNumber; });
            ASSERT_NE(source, original.Records.begin() + original.ChannelCount);
            ASSERT_EQ(record, AsDecoded(*source, before.Records[p])) << "round " << round << " channel " << record.ChannelNumber;
        }
    }
}

TEST_F(ChannelRoundTrip, EncodingADecodedImageGivesTheSameChannelBytes) {
    for (int round = 0; round < kRounds; ++round) {
        FillValidImage();
        const CodeplugImage original = state.Image;
        DecodeChannelRegion(context);
        // Re-encoding into a zeroed image means that any byte the encoder fails to write shows up
        // as a difference.
        state.Image.Fill(0);
        EncodeChannelRegion(context);

        const auto same = [&](std::size_t from, std::size_t length) {
            const auto a = original.Range(from, length);
            const auto b = state.Image.Range(from, length);
            return std::equal(a.begin(), a.end(), b.begin());
        };
        // Bytes from 0 up to kOptionsFirst, and the 32-byte TRF slot, must match the image that
        // was decoded.
        ASSERT_TRUE(same(0, address::kOptionsFirst)) << "round " << round;
        ASSERT_TRUE(same(address::kTrfSlot, 32)) << "round " << round;
    }
}

}  // namespace
}  // namespace mv38::codeplug
