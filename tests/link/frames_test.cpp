/*
 * Checks the exact bytes the frame helpers build and accept: a read request, a data frame with its
 * checksum and trailing acknowledgement, the parser's refusal of damaged frames, and the field
 * layout of an identification reply.
 */
#include "link/frames.h"

#include <gtest/gtest.h>

namespace mv38::link {
namespace {

TEST(Frames, ReadRequestSendsTheAddressHighByteFirst) {
    // Address 0x3B10 goes out as 0x3B and then 0x10, followed by the length 16, which is also
    // 0x10.
    EXPECT_EQ(ReadRequest(0x3B10, 16), (Bytes{0x52, 0x3B, 0x10, 0x10}));
}

TEST(Frames, DataFrameChecksumCoversAddressLengthAndDataModulo256) {
    Bytes data(16, 0xF0);
    data[0] = 0x01;
    const Bytes frame = DataFrame(0x1940, data);
    // The layout is four header bytes, sixteen data bytes, a checksum at index 20 and the
    // acknowledgement at index 21.
    ASSERT_EQ(frame.size(), kDataFrameLength);
    EXPECT_EQ(frame[0], 'W');
    EXPECT_EQ(frame[1], 0x19);
    EXPECT_EQ(frame[2], 0x40);
    EXPECT_EQ(frame[3], 16);
    // 0x19 + 0x40 + 0x10 + 0x01 + 15 x 0xF0 = 0xE7A, kept modulo 256.
    EXPECT_EQ(frame[20], 0x7A);
    EXPECT_EQ(frame[21], kAck);
}

TEST(Frames, ParseDataFrameAcceptsOnlyAWholeCheckedFrame) {
    const Bytes data{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const Bytes frame = DataFrame(6464, data);
    const auto parsed = ParseDataFrame(frame);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Address, 6464);
    EXPECT_EQ(Bytes(parsed->Data.begin(), parsed->Data.end()), data);

    // Each copy breaks one thing (the checksum, the final acknowledgement, the length, or the
    // command byte), and the parser must refuse all four.
    Bytes wrongChecksum = frame;
    ++wrongChecksum[20];
    Bytes noAck = frame;
    noAck[21] = 0x00;
    Bytes shortened(frame.begin(), frame.end() - 1);
    Bytes wrongCommand = frame;
    wrongCommand[0] = 'R';
    for (const Bytes& bad : {wrongChecksum, noAck, shortened, wrongCommand}) EXPECT_FALSE(ParseDataFrame(bad));
}

TEST(Frames, IdentificationReplyPlacesItsFields) {
    const Bytes reply = IdentificationReply("MV38-P", 1, "V100");
    // After the command byte come the model text, 0xFF, the model type, the version text and zero
    // padding, sixteen bytes in all.
    EXPECT_EQ(reply, (Bytes{'I', 'M', 'V', '3', '8', '-', 'P', 0xFF, 0x01, 'V', '1', '0', '0', 0x00, 0x00, 0x06}));
}

}  // namespace
}  // namespace mv38::link
