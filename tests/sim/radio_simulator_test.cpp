/*
 * Tests the radio simulator's serial protocol through Receive, which returns the echo of the bytes
 * it got, then any reply pieces, and a hang-up flag. Requests are answered only from the "PROGRAM"
 * handshake until "END". 0x02 asks for identification, an 'R' frame reads 16 bytes, and a 'W'
 * frame carries 16 bytes, a checksum and ACK. Reads come from the codeplug image, an info block at
 * 15104, or 0xFF for other addresses. Fault options drop, corrupt, misaddress, split or hang up on
 * chosen replies, and input split across calls is buffered until complete.
 */
#include "sim/core/radio_simulator.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace mv38::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Raw bytes of the text, with no terminator.
Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// 'R', the address high byte then low byte, then length 16.
Bytes ReadRequest(std::uint16_t address) {
    return {'R', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address), 16};
}

// The 16 data bytes count up from fill. The checksum is the low byte of the sum of address, length
// and data, leaving out the 'W'. Example: address 6464 (0x19, 0x40) with fill 0x40 gives 25 + 64 +
// 16 + 1144 = 1249, and 1249 mod 256 = 0xE1.
Bytes WriteFrame(std::uint16_t address, std::uint8_t fill) {
    Bytes frame{'W', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address), 16};
    unsigned sum = frame[1] + frame[2] + frame[3];
    for (int i = 0; i < 16; ++i) {
        frame.push_back(static_cast<std::uint8_t>(fill + i));
        sum += frame.back();
    }
    frame.push_back(static_cast<std::uint8_t>(sum));
    frame.push_back(0x06);
    return frame;
}

// Everything the radio sent after the echo of the bytes, as one byte string.
Bytes ReplyTo(RadioSimulator& radio, const Bytes& request) {
    // Skips piece 0, the echo. With no pieces, as after a hang-up, the result is empty.
    const LineOutput output = radio.Receive(request);
    Bytes reply;
    for (std::size_t i = 1; i < output.Pieces.size(); ++i) {
        reply.insert(reply.end(), output.Pieces[i].begin(), output.Pieces[i].end());
    }
    return reply;
}

// ASSERT in a void helper returns only from the helper, so the calling test goes on after a failed
// handshake.
void Connect(RadioSimulator& radio) {
    ASSERT_EQ(ReplyTo(radio, B("PROGRAM")), Bytes({'J', 'Z', 0x06}));
}

// Each byte is its address times 7, kept to 8 bits, so a reply shows which address it came from.
// Address 32 gives 224.
codeplug::CodeplugImage NumberedImage() {
    codeplug::CodeplugImage image;
    for (std::size_t a = 0; a < codeplug::address::kImageSize; ++a) {
        image.SetByte(a, static_cast<std::uint8_t>(a * 7));
    }
    return image;
}

// Each info byte equals its index, so bytes 0 to 255 read back as their offsets.
InfoBlock NumberedInfo() {
    InfoBlock info;
    for (std::size_t i = 0; i < info.size(); ++i) info[i] = static_cast<std::uint8_t>(i);
    return info;
}

TEST(RadioSimulator, EchoesEveryChunkBeforeItsReply) {
    RadioSimulator radio({}, {});
    const LineOutput output = radio.Receive(B("PROGRAM"));
    ASSERT_EQ(output.Pieces.size(), 2U);
    EXPECT_EQ(output.Pieces[0], B("PROGRAM"));
    EXPECT_EQ(output.Pieces[1], Bytes({'J', 'Z', 0x06}));
    EXPECT_FALSE(output.HangUp);
}

// Before the handshake, a read and an identification get no reply. Junk in front of "PROGRAM" is
// skipped. After END, reads are ignored again.
TEST(RadioSimulator, IgnoresEverythingBeforeTheHandshakeAndAfterTheEnd) {
    RadioSimulator radio({}, {});
    EXPECT_TRUE(ReplyTo(radio, ReadRequest(0)).empty());
    EXPECT_TRUE(ReplyTo(radio, Bytes{0x02}).empty());
    EXPECT_EQ(ReplyTo(radio, Concat({Bytes{0x11, 'P', 'R'}, B("PROGRAM")})), Bytes({'J', 'Z', 0x06}));
    EXPECT_EQ(ReplyTo(radio, B("END")), Bytes{0x06});
    EXPECT_TRUE(ReplyTo(radio, ReadRequest(0)).empty());
    EXPECT_EQ(radio.Handshakes(), 1);
    EXPECT_EQ(radio.EndRequests(), 1);
}

// One byte per call: the 3-byte handshake reply comes first, and the 22-byte read reply arrives
// only with the read's last byte. replies[7] is data byte 0 of address 32.
TEST(RadioSimulator, AnswersARequestSplitAcrossChunksOnceItIsComplete) {
    RadioSimulator radio({}, {}, NumberedImage(), NumberedInfo());
    Bytes replies;
    for (const std::uint8_t byte : Concat({B("PROGRAM"), ReadRequest(32)})) {
        const Bytes reply = ReplyTo(radio, Bytes{byte});
        replies.insert(replies.end(), reply.begin(), reply.end());
    }
    ASSERT_EQ(replies.size(), 3U + 22U);
    EXPECT_EQ(replies[3], 'W');
    EXPECT_EQ(replies[7], static_cast<std::uint8_t>(32 * 7));
    EXPECT_FALSE(radio.HasPartialInput());
}

// The reply is 'I', the model text, 0xFF, the model type, the version, two zero bytes and ACK.
TEST(RadioSimulator, IdentificationReplyCarriesModelTypeAndVersion) {
    RadioSimulator radio({.ModelText = "MV38-P", .ModelType = 2, .Version = "V100", .Password = std::nullopt}, {});
    Connect(radio);
    const Bytes reply = ReplyTo(radio, Bytes{0x02});
    const Bytes expected = Concat({B("IMV38-P"), Bytes{0xFF, 0x02}, B("V100"), Bytes{0x00, 0x00, 0x06}});
    EXPECT_EQ(reply, expected);
}

// Each reply is 'W', address, length, 16 data bytes, a checksum over bytes 1 to 19, and ACK: 22
// bytes in all. The cases cover the first and last image blocks, the first and last info blocks,
// and two erased addresses.
TEST(RadioSimulator, ReadRepliesComeFromTheImageTheInformationBlockOrErasedMemory) {
    struct Case {
        std::uint16_t address;
        std::uint8_t firstByte;
        std::uint8_t lastByte;
    };
    const Case cases[] = {
        {0, 0, static_cast<std::uint8_t>(15 * 7)},
        {12944, static_cast<std::uint8_t>(12944 * 7), static_cast<std::uint8_t>(12959 * 7)},
        {15104, 0, 15},
        {15344, 240, 255},
        {12960, 0xFF, 0xFF},
        {0x3000 + 0x1000, 0xFF, 0xFF},
    };
    RadioSimulator radio({}, {}, NumberedImage(), NumberedInfo());
    Connect(radio);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const Bytes reply = ReplyTo(radio, ReadRequest(c.address));
        ASSERT_EQ(reply.size(), 22U);
        EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 4),
                  Bytes({'W', static_cast<std::uint8_t>(c.address >> 8), static_cast<std::uint8_t>(c.address), 16}));
        EXPECT_EQ(reply[4], c.firstByte);
        EXPECT_EQ(reply[19], c.lastByte);
        unsigned sum = 0;
        for (std::size_t i = 1; i < 20; ++i) sum += reply[i];
        EXPECT_EQ(reply[20], static_cast<std::uint8_t>(sum));
        EXPECT_EQ(reply[21], 0x06);
    }
}

// With no password, the info block's own bytes show through. A shorter password is padded with
// 0xFF, and an empty one gives four 0xFF bytes.
TEST(RadioSimulator, PasswordSitsInBytesEightToElevenOfTheBlockAt3B10) {
    struct Case {
        std::optional<std::string> password;
        Bytes stored;
    };
    const Case cases[] = {
        {std::nullopt, {24, 25, 26, 27}},
        {"", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"ab", {'a', 'b', 0xFF, 0xFF}},
        {"1234", {'1', '2', '3', '4'}},
    };
    for (const Case& c : cases) {
        RadioSimulator radio({.Password = c.password}, {}, NumberedImage(), NumberedInfo());
        Connect(radio);
        const Bytes reply = ReplyTo(radio, ReadRequest(0x3B10));
        ASSERT_EQ(reply.size(), 22U);
        EXPECT_EQ(Bytes(reply.begin() + 4 + 8, reply.begin() + 4 + 12), c.stored) << c.password.value_or("none");
        EXPECT_EQ(reply[4], 16) << "the rest of the block is kept";
    }
}

// A frame is stored only with the right checksum and a trailing ACK. A good frame gets a lone ACK.
// A damaged one gets nothing, is not stored and does not appear in WriteAddresses. The erased 0xFF
// at 16 shows nothing was written.
TEST(RadioSimulator, StoresCheckedWriteFramesAndIgnoresDamagedOnes) {
    RadioSimulator radio({}, {});
    Connect(radio);
    EXPECT_EQ(ReplyTo(radio, WriteFrame(6464, 0x40)), Bytes{0x06});
    EXPECT_EQ(radio.Image().Byte(6464), 0x40);
    EXPECT_EQ(radio.Image().Byte(6479), 0x4F);

    Bytes badChecksum = WriteFrame(16, 0x10);
    badChecksum[20] ^= 0x01;
    Bytes noAck = WriteFrame(16, 0x10);
    noAck.back() = 0x00;
    EXPECT_TRUE(ReplyTo(radio, badChecksum).empty());
    EXPECT_TRUE(ReplyTo(radio, noAck).empty());
    EXPECT_EQ(radio.Image().Byte(16), 0xFF);
    EXPECT_EQ(radio.WriteAddresses(), std::vector<std::uint16_t>{6464});

    // The next good frame is still understood.
    EXPECT_EQ(ReplyTo(radio, WriteFrame(12944, 0x01)), Bytes{0x06});
    // Fill 1 plus offset 15 gives 0x10 at the block's last byte.
    EXPECT_EQ(radio.Image().Byte(12959), 0x10);
}

TEST(RadioSimulator, HandshakeMayRestartAnIdleConnection) {
    RadioSimulator radio({}, {});
    Connect(radio);
    // Both parts go in one call. A second handshake after connecting is answered again and
    // counted.
    EXPECT_EQ(ReplyTo(radio, Concat({B("PRO"), B("GRAM")})), Bytes({'J', 'Z', 0x06}));
    EXPECT_EQ(radio.Handshakes(), 2);
}

TEST(RadioSimulator, PartialInputCanBeDiscarded) {
    RadioSimulator radio({}, {});
    Connect(radio);
    // Six bytes of a write frame are held as partial input. Once they are discarded, the next read
    // is answered in full.
    EXPECT_TRUE(ReplyTo(radio, Bytes{'W', 0x00, 0x10, 16, 1, 2}).empty());
    EXPECT_TRUE(radio.HasPartialInput());
    radio.DiscardPartialInput();
    EXPECT_EQ(ReplyTo(radio, ReadRequest(0)).size(), 22U);
}

// Replies in a short session: 1 handshake, 2 identification, 3 read of 0, 4 read of 16, 5 end.
Bytes SessionReplyAt(const SimulatorFaults& faults, int n) {
    RadioSimulator radio({}, faults, NumberedImage(), NumberedInfo());
    const Bytes requests[] = {B("PROGRAM"), Bytes{0x02}, ReadRequest(0), ReadRequest(16), B("END")};
    Bytes reply;
    for (int i = 1; i <= n; ++i) reply = ReplyTo(radio, requests[i - 1]);
    return reply;
}

// DropReply 2 silences the identification, the second reply, but leaves the read of 16 intact.
// CorruptChecksum 2 and WrongAddress 2 both hit the read of 16 and not the read of 0. One adds 1
// to the checksum; the other reports address 32 while keeping the data of 16. IgnoreEnd leaves END
// unanswered.
TEST(RadioSimulator, InjectedFaultsHitOnlyTheNamedReply) {
    const Bytes goodRead16 = SessionReplyAt({}, 4);
    ASSERT_EQ(goodRead16.size(), 22U);

    EXPECT_TRUE(SessionReplyAt({.DropReply = 2}, 2).empty());
    EXPECT_EQ(SessionReplyAt({.DropReply = 2}, 4), goodRead16);

    Bytes corrupted = goodRead16;
    ++corrupted[20];
    EXPECT_EQ(SessionReplyAt({.CorruptChecksum = 2}, 4), corrupted);
    EXPECT_EQ(SessionReplyAt({.CorruptChecksum = 2}, 3).size(), 22U);

    const Bytes misaddressed = SessionReplyAt({.WrongAddress = 2}, 4);
    ASSERT_EQ(misaddressed.size(), 22U);
    EXPECT_EQ(misaddressed[2], 32);
    EXPECT_EQ(Bytes(misaddressed.begin() + 4, misaddressed.begin() + 20),
              Bytes(goodRead16.begin() + 4, goodRead16.begin() + 20));

    EXPECT_TRUE(SessionReplyAt({.IgnoreEnd = true}, 5).empty());
    EXPECT_EQ(SessionReplyAt({}, 5), Bytes{0x06});
}

TEST(RadioSimulator, NoisePrecedesTheEchoOfTheHandshakeOnly) {
    // Three noise bytes go ahead of the handshake's echo. Later echoes come unchanged.
    RadioSimulator radio({}, {.NoiseBeforeEcho = 3});
    const LineOutput handshake = radio.Receive(B("PROGRAM"));
    ASSERT_EQ(handshake.Pieces[0].size(), 10U);
    EXPECT_EQ(Bytes(handshake.Pieces[0].begin() + 3, handshake.Pieces[0].end()), B("PROGRAM"));
    EXPECT_NE(handshake.Pieces[0][0], 'P');
    EXPECT_EQ(radio.Receive(Bytes{0x02}).Pieces[0], Bytes{0x02});
}

TEST(RadioSimulator, RepliesLeaveInPiecesOfTheGivenSize) {
    // The echo stays whole. Only the reply is cut into pieces of at most five bytes.
    RadioSimulator radio({}, {.ReplyPieceSize = 5}, NumberedImage(), NumberedInfo());
    Connect(radio);
    const LineOutput output = radio.Receive(ReadRequest(0));
    ASSERT_EQ(output.Pieces.size(), 1U + 5U);  // echo, then 22 bytes as 5 + 5 + 5 + 5 + 2
    EXPECT_EQ(output.Pieces[0], ReadRequest(0));
    EXPECT_EQ(output.Pieces[5].size(), 2U);
}

// Reads and writes count as blocks; identification does not. After two blocks, the third block
// request gets no pieces and a set HangUp. From then on even a handshake gets nothing back, not
// even its echo.
TEST(RadioSimulator, HangsUpAtTheRequestAfterTheNamedBlockAndStaysSilent) {
    RadioSimulator radio({}, {.HangUpAfterBlocks = 2});
    Connect(radio);
    EXPECT_EQ(ReplyTo(radio, Bytes{0x02}).size(), 16U) << "identification is no block";
    EXPECT_EQ(ReplyTo(radio, ReadRequest(0)).size(), 22U);
    EXPECT_EQ(ReplyTo(radio, WriteFrame(16, 0)), Bytes{0x06});
    EXPECT_FALSE(radio.HungUp());
    const LineOutput third = radio.Receive(ReadRequest(32));
    EXPECT_TRUE(third.HangUp);
    EXPECT_TRUE(third.Pieces.empty());
    EXPECT_TRUE(radio.Receive(B("PROGRAM")).Pieces.empty());
}

}  // namespace
}  // namespace mv38::sim
