/*
 * Drives the link's transfers against the fixture's TestRadio. Each test starts a read, write or
 * device-information transfer and lets radio.Serve answer every request the fake port carries. It
 * then checks which block addresses travelled, what the radio's memory or the program state holds,
 * and which prompts, progress values and end reports appeared. The fixture supplies radio, port,
 * prompts, state, transfers and ended, which gets one pair of kind and success for each finished
 * transfer. Starts that are refused, cancelled or fail to encode must send nothing. The
 * BlockMapping tests call BlockMap, RangeList and the skip lists directly, with no port.
 */
#include "link/transfers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codeplug/channels/channel_codec.h"
#include "codeplug/channels/channel_list_operations.h"
#include "codeplug/codeplug_passes.h"
#include "codeplug/conversions/band_versions.h"
#include "codeplug/image/address_map.h"
#include "files/data_file.h"
#include "files/modified_check.h"
#include "link/frames.h"
#include "link/link_texts.h"
#include "link_fixture.h"
#include "support/codes_to_correct.h"

namespace mv38::link {
namespace {

using testing::LinkFixture;
namespace address = codeplug::address;

// Clears the whole presence bitmap, then sets one bit for each listed channel. Channel n is bit (n
// - 1) % 8 of byte (n - 1) / 8, so channel 1 is bit 0 of byte 0 and channel 10 is bit 1 of byte 1.
// Without the clearing, the 0xFF the TestRadio fills its memory with would mark every channel
// present.
void SetOnlyPresentChannels(testing::TestRadio& radio, const std::vector<int>& numbers) {
    std::fill_n(radio.memory.begin() + address::kPresentBitmap, address::kBitmapBlockSize, 0x00);
    for (int n : numbers) radio.memory[address::kPresentBitmap + (n - 1) / 8] |= 1 << ((n - 1) % 8);
}

// Builds an in-use record with a fixed transmit value and name; only the number and the receive
// frequency vary between tests.
codeplug::ChannelRecord Channel(std::int16_t number, const char* rxFrequency) {
    codeplug::ChannelRecord record;
    record.ChannelNumber = number;
    record.InUse = 1;
    record.RxFrequency = rxFrequency;
    record.TxValue = "000000000";
    record.Name = "CH";
    return record;
}

// The read fetches the password block first, then the four bitmap blocks 6464 to 6512 under the
// include mode, then walks the image in address order. With only channel 1 present, its two blocks
// at 0 and 16 travel and 32 to 6399 is skipped.
TEST_F(LinkFixture, ReadAsksForTheBitmapsFirstThenOnlyPresentChannels) {
    SetOnlyPresentChannels(radio, {1});
    ASSERT_TRUE(transfers.StartReadTransfer("3"));
    radio.Serve(port);
    const std::vector<std::uint16_t> expectedStart{kPasswordBlockAddress, 6464, 6480, 6496, 6512, 0, 16,
                                                   6400, 6416, 6432, 6448, 6528, 6544};
    // More reads follow than the thirteen listed: the 389 blocks ProgressTotal gives for an
    // all-absent bitmap, plus channel 1's two.
    ASSERT_GT(radio.reads.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::uint16_t>(radio.reads.begin(), radio.reads.begin() + expectedStart.size()),
              expectedStart);
    for (std::uint16_t a : radio.reads) {
        EXPECT_FALSE(a >= 32 && a <= 6399) << a;
        EXPECT_FALSE(a >= 12528 && a <= 12799) << a;
    }
    // The last block asked for is 12944, and the end request follows it.
    EXPECT_EQ(radio.reads.back(), 12944);
    // Order is checked from the sixth read on, after the password and bitmap reads that come out
    // of address order.
    EXPECT_TRUE(std::is_sorted(radio.reads.begin() + 5, radio.reads.end()));
    EXPECT_EQ(LastSent(), Bytes(kEndRequest.begin(), kEndRequest.end()));
    // One block for each slot that travels, the bitmaps counted once, the password block apart.
    EXPECT_EQ(radio.reads.size(), 1u + 4u + 2u + 389u);
    EXPECT_EQ(ended, (std::vector<std::pair<TransferKind, bool>>{{TransferKind::ReadConfiguration, true}}));
}

// The TestRadio's memory starts as 0xFF, so every presence bit is set and all channel blocks
// travel. ProgressTotal counts 789 blocks, as SkipListsAndTheirTotals derives for a full bitmap.
// The password block and the four bitmap blocks are read on top of that count.
TEST_F(LinkFixture, FullReadCountsToNinetyNinePercentNeverAHundred) {
    ASSERT_TRUE(transfers.StartReadTransfer("3"));
    radio.Serve(port);
    EXPECT_EQ(transfers.ProgressTotal(), 789);
    EXPECT_EQ(radio.reads.size(), 1u + 4u + 789u);
    ASSERT_FALSE(prompts.progress.empty());
    EXPECT_EQ(prompts.progress.front(), 0);
    // A read's progress starts at 0, never falls and stops at 99; afterwards progressOpen is back
    // at 0.
    EXPECT_EQ(prompts.progress.back(), 99);
    EXPECT_TRUE(std::is_sorted(prompts.progress.begin(), prompts.progress.end()));
    EXPECT_EQ(prompts.progressTitles, std::vector<std::string>{BuiltIn(base::BuiltInText::ProgressTitleRead)});
    EXPECT_EQ(prompts.progressOpen, 0);
}

// With no channels the write skips the 400 slot blocks from 0 to 6399 and the 17 blocks from 12528
// to 12799. 810 - 400 - 17 = 393 is both the progress total and the number of blocks written,
// starting at kVfo1Slot.
TEST_F(LinkFixture, WriteOfAnEmptyListSendsNoSlotAndReachesAHundredPercent) {
    state.Config.Channels.ChannelCount = 0;
    ASSERT_TRUE(transfers.StartWriteTransfer("3"));
    radio.Serve(port);
    EXPECT_EQ(transfers.ProgressTotal(), 810 - 400 - 17);
    EXPECT_EQ(radio.writes.front(), address::kVfo1Slot);
    EXPECT_EQ(radio.writes.size(), 393u);
    for (std::uint16_t a : radio.writes) EXPECT_FALSE(a < 6400 || (a >= 12528 && a <= 12799)) << a;
    // The bitmaps travel, all zero.
    EXPECT_TRUE(std::all_of(radio.memory.begin() + address::kPresentBitmap,
                            radio.memory.begin() + address::kPresentBitmap + 64, [](auto b) { return b == 0; }));
    // Unlike a read, a finished write reports 100 and ends with the write-done text.
    EXPECT_EQ(prompts.progress.back(), 100);
    EXPECT_EQ(prompts.progressTitles, std::vector<std::string>{BuiltIn(base::BuiltInText::ProgressTitleWrite)});
    EXPECT_EQ(prompts.Texts().back(), Text(text::kWriteDone));
}

// The records are given as 5 before 1, yet the slot writes come in address order. Channel n's
// 32-byte slot starts at (n - 1) * 32, so channel 1 sends 0 and 16 and channel 5 sends 128 and
// 144.
TEST_F(LinkFixture, WriteSendsTheEncodedImageAndAReadBringsTheChannelsBack) {
    auto& channels = state.Config.Channels;
    channels.Records[0] = Channel(5, "043012500");
    channels.Records[1] = Channel(1, "014652000");
    channels.ChannelCount = 2;
    ASSERT_TRUE(transfers.StartWriteTransfer("3"));
    radio.Serve(port);
    ASSERT_EQ(ended.size(), 1u);
    ASSERT_TRUE(ended[0].second);
    // Each block sent equals the same 16 bytes of state.Image, so the write encodes into the image
    // and sends from it.
    for (std::uint16_t a : radio.writes)
        EXPECT_TRUE(std::equal(radio.memory.begin() + a, radio.memory.begin() + a + 16, state.Image.All().begin() + a))
            << a;
    std::vector<std::uint16_t> slotWrites;
    std::copy_if(radio.writes.begin(), radio.writes.end(), std::back_inserter(slotWrites), [](auto a) { return a < 6400; });
    EXPECT_EQ(slotWrites, (std::vector<std::uint16_t>{0, 16, 128, 144}));

    // A second Transfers, with a fresh state and its own prompts, port and timer, reads the same
    // radio back, so the round trip passes only through the radio's memory. Records numbered above
    // 200 are left out, and sorting removes any dependence on record order.
    program::ProgramState fresh;
    fresh.App = testing::AppStateWithLanguage();
    testing::ScriptedPrompts freshPrompts;
    testing::FakePort freshPort;
    testing::ManualTimer freshTimer;
    Transfers reader(fresh.ForTransfers(), freshPrompts, freshPort, freshTimer);
    ASSERT_TRUE(reader.StartReadTransfer("3"));
    radio.Serve(freshPort);
    EXPECT_EQ(freshPrompts.Texts().back(), base::GetLangText(fresh.App, text::kReadDone));
    const auto& read = fresh.Config.Channels;
    std::vector<std::pair<int, std::string>> got;
    for (int i = 0; i < read.ChannelCount; ++i)
        if (read.Records[i].ChannelNumber <= 200)
            got.emplace_back(read.Records[i].ChannelNumber, read.Records[i].RxFrequency.Clean());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{1, "014652000"}, {5, "043012500"}}));
}

// A radio of model type 0 answers the identify request. The completed read makes that type, its
// band text and its band table current. It also starts an untitled new.dat with a new snapshot, so
// the file reads as unmodified.
TEST_F(LinkFixture, CompletedReadTakesTheRadiosBandAndStartsAnUntitledFile) {
    radio.modelType = 0;
    state.File.Untitled = false;
    state.File.DataFileName = "/home/user/old.dat";
    state.Config.Channels.Records[0] = Channel(3, "043012500");
    state.Config.Channels.ChannelCount = 1;
    files::TakeSnapshot(state.DataFile());
    int refreshed = 0;
    // The hook must fire once, while only the read confirmation has been shown, so the records are
    // refreshed before the success message.
    transfers.Hooks.RecordsReplaced = [&] {
        ++refreshed;
        EXPECT_EQ(prompts.messages.size(), 1u) << "the records are shown before the success message";
    };
    ASSERT_TRUE(transfers.StartReadTransfer("3"));
    radio.Serve(port);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(state.App.ModelType, 0);
    EXPECT_EQ(state.App.BandText, codeplug::BandTextForType(0));
    EXPECT_EQ(state.App.Bands.RxHigh[1], 148.0);
    EXPECT_TRUE(state.File.Untitled);
    EXPECT_EQ(state.File.DataFileName, "new.dat");
    EXPECT_FALSE(files::IsModified(state.Config, state.File.Snapshot));
    EXPECT_EQ(prompts.Texts().back(), Text(text::kReadDone));
}

TEST_F(LinkFixture, CompletedReadCorrectsToneCodesBeforeTheSnapshot) {
    // The radio holds channels 1 and 2 with their codes as entered, uncorrected.
    const codeplug::Configuration entered = testing::ConfigurationWithCodesToCorrect();
    SetOnlyPresentChannels(radio, {1, 2});
    codeplug::CodeplugImage slots;
    // Each record is encoded into a scratch image, and only its slot is copied into the radio's
    // memory.
    for (std::size_t position = 0; position < 2; ++position) {
        const codeplug::ChannelRecord& record = entered.Channels.Records[position];
        const std::size_t slot = codeplug::ChannelSlotAddress(record.ChannelNumber);
        codeplug::EncodeChannelSlot(record, slots, slot);
        std::ranges::copy(slots.Range(slot, address::kChannelSlotSize), radio.memory.begin() + slot);
    }
    ASSERT_TRUE(transfers.StartReadTransfer("3"));
    radio.Serve(port);
    ASSERT_EQ(ended, (std::vector<std::pair<TransferKind, bool>>{{TransferKind::ReadConfiguration, true}}));

    // The tone codes read back match the hand-corrected ones, and the file is unmodified, so the
    // correction happens before the snapshot is taken.
    const codeplug::Configuration corrected = testing::ToneCodesCorrectedByHand();
    for (std::size_t position = 0; position < 2; ++position) {
        const codeplug::ChannelRecord& expected = corrected.Channels.Records[position];
        const codeplug::ChannelRecord* read = codeplug::FindChannel(state.Config.Channels, expected.ChannelNumber);
        ASSERT_NE(read, nullptr) << expected.ChannelNumber;
        EXPECT_EQ(read->RxCtcss, expected.RxCtcss) << expected.ChannelNumber;
        EXPECT_EQ(read->TxCtcss, expected.TxCtcss) << expected.ChannelNumber;
        EXPECT_EQ(read->RxDcs, expected.RxDcs) << expected.ChannelNumber;
        EXPECT_EQ(read->TxDcs, expected.TxDcs) << expected.ChannelNumber;
    }
    EXPECT_FALSE(files::IsModified(state.Config, state.File.Snapshot));
}

// The codes are corrected only in what reaches the radio. state.Config still equals the copy taken
// before the write and stays unmodified.
TEST_F(LinkFixture, WriteSendsCorrectedCodesAndLeavesTheConfigurationUnmodified) {
    state.Config = testing::ConfigurationWithCodesToCorrect();
    files::TakeSnapshot(state.DataFile());
    const codeplug::Configuration before = state.Config;
    ASSERT_TRUE(transfers.StartWriteTransfer("3"));
    radio.Serve(port);
    ASSERT_EQ(ended, (std::vector<std::pair<TransferKind, bool>>{{TransferKind::WriteConfiguration, true}}));
    EXPECT_EQ(radio.memory[12], 0);  // receive CTCSS 60 of channel 1
    EXPECT_EQ(std::vector<std::uint8_t>(radio.memory.begin() + 6870, radio.memory.begin() + 6873),
              (std::vector<std::uint8_t>{0, 0, 7}));
    EXPECT_EQ(state.Config, before);
    EXPECT_FALSE(files::IsModified(state.Config, state.File.Snapshot));
}

// Address 6528 lies outside the skipped ranges of a full read, so the read asks for it and gets no
// reply. The transfer stays in LinkState::Transfer until Silence(3), after which it has failed.
// The first scripted answer confirms the read; the second cancels the next question.
TEST_F(LinkFixture, FailedReadLeavesRecordsAndFileAlone) {
    state.Config.Channels.Records[0] = Channel(3, "043012500");
    state.Config.Channels.ChannelCount = 1;
    state.File.Untitled = false;
    files::TakeSnapshot(state.DataFile());
    state.Config.Channels.Records[0].Name = "EDITED";
    const codeplug::Configuration before = state.Config;
    const base::BandTable bands = state.App.Bands;
    radio.modelType = 0;
    radio.silentAt = 6528;
    prompts.answers = {base::MessageAnswer::Ok, base::MessageAnswer::Cancel};
    ASSERT_TRUE(transfers.StartReadTransfer("3"));
    radio.Serve(port);
    ASSERT_EQ(transfers.State(), LinkState::Transfer);
    Silence(3);
    // Nothing of the failed read is taken over: the unsaved edit, model type 1, the band table and
    // the titled file all stay, and the file still reads as modified.
    EXPECT_EQ(state.Config, before);
    EXPECT_EQ(state.App.ModelType, 1);
    EXPECT_EQ(state.App.Bands, bands);
    EXPECT_FALSE(state.File.Untitled);
    EXPECT_TRUE(files::IsModified(state.Config, state.File.Snapshot));
    EXPECT_EQ(prompts.Texts().back(), Text(text::kReadFailed));
    EXPECT_EQ(ended, (std::vector<std::pair<TransferKind, bool>>{{TransferKind::ReadConfiguration, false}}));
}

// The device-information read asks for exactly 16 consecutive blocks from kDeviceInfoFirst. It
// reads no password block and asks no password question, though the radio holds a password. The
// hook expects RfFirmware "V1.05", built from bytes 11 and 12, to be set when it fires. The serial
// number's seven characters at offset 32 end at the zero in byte 39.
TEST_F(LinkFixture, DeviceInformationReadTakesSixteenBlocksWithoutPassword) {
    radio.SetPassword({'1', '2', '3', '4'});
    radio.memory[kDeviceInfoFirst + 11] = 0x01;
    radio.memory[kDeviceInfoFirst + 12] = 0x05;
    std::ranges::copy(std::string("SN-0042"), radio.memory.begin() + kDeviceInfoFirst + 32);
    radio.memory[kDeviceInfoFirst + 39] = 0x00;
    int shown = 0;
    transfers.Hooks.DeviceInfoReady = [&] {
        ++shown;
        EXPECT_EQ(state.Device.RfFirmware, "V1.05");
    };
    ASSERT_TRUE(transfers.StartDeviceInfoRead("3"));
    radio.Serve(port);
    std::vector<std::uint16_t> expected;
    for (int i = 0; i < 16; ++i) expected.push_back(static_cast<std::uint16_t>(kDeviceInfoFirst + 16 * i));
    EXPECT_EQ(radio.reads, expected);
    EXPECT_EQ(prompts.passwordQuestions, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(codeplug::CleanFixedText(state.Device.SerialNumber), "SN-0042");
    EXPECT_TRUE(std::equal(state.DeviceBlock.Bytes.begin(), state.DeviceBlock.Bytes.end(),
                           radio.memory.begin() + kDeviceInfoFirst));
    // A device-information read shows neither messages nor progress.
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(prompts.progress.empty());
    EXPECT_EQ(ended, (std::vector<std::pair<TransferKind, bool>>{{TransferKind::ReadDeviceInfo, true}}));
}

// While one transfer runs, each further start is refused with the transfer-running text, without
// reopening the port or sending. Once the running transfer has ended, a new start is accepted.
TEST_F(LinkFixture, SecondTransferIsRefusedWhileOneRuns) {
    ASSERT_TRUE(transfers.StartDeviceInfoRead("3"));
    const auto sent = port.sent;
    EXPECT_FALSE(transfers.StartReadTransfer("3"));
    EXPECT_FALSE(transfers.StartWriteTransfer("3"));
    EXPECT_FALSE(transfers.StartDeviceInfoRead("3"));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>(3, Text(text::kTransferRunning)));
    EXPECT_EQ(port.openedNames.size(), 1u);
    EXPECT_EQ(port.sent, sent);
    EXPECT_EQ(transfers.Kind(), TransferKind::ReadDeviceInfo);
    radio.Serve(port);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_TRUE(transfers.StartReadTransfer("3"));
}

// A failed open shows the port-fault text, then CR LF, the device path, a colon and the reason.
// The port is asked for the name given to the start, and the transfer neither runs nor reports an
// end.
TEST_F(LinkFixture, PortThatWillNotOpenNamesTheDeviceAndTheReason) {
    port.openResult = PortResult::Failure(
        "/dev/ttyUSB0", "permission denied; the device belongs to group dialout, and membership in it grants access");
    EXPECT_FALSE(transfers.StartReadTransfer("7"));
    EXPECT_EQ(port.openedNames, std::vector<std::string>{"7"});
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{Text(text::kPortFault) +
                                                        "\r\n/dev/ttyUSB0: permission denied; the device belongs to "
                                                        "group dialout, and membership in it grants access"});
    EXPECT_TRUE(port.sent.empty());
    EXPECT_FALSE(transfers.Running());
    EXPECT_TRUE(ended.empty());
}

// Cancel on the confirmation stops before the port opens. The byte set to 7 survives the cancelled
// write, so encoding into the image only follows a confirmation.
TEST_F(LinkFixture, CancelledConfirmationSendsNothing) {
    state.Image.SetByte(100, 7);
    prompts.answers = {base::MessageAnswer::Cancel, base::MessageAnswer::Cancel};
    EXPECT_FALSE(transfers.StartReadTransfer("3"));
    EXPECT_FALSE(transfers.StartWriteTransfer("3"));
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{BuiltIn(base::BuiltInText::ReadConfirmation),
                                                         BuiltIn(base::BuiltInText::WriteConfirmation)}));
    EXPECT_EQ(prompts.messages[0].buttons, base::MessageButtons::OkCancel);
    EXPECT_TRUE(port.sent.empty());
    EXPECT_FALSE(port.open);
    EXPECT_EQ(state.Image.Byte(100), 7);
    EXPECT_FALSE(transfers.Running());
}

// A channel the radio cannot hold stops the write before anything is sent. The window gets the
// step's message alone; a program that sets the hook hears the detail instead.
TEST_F(LinkFixture, WriteWhoseEncodeFailsSendsNothingAndTellsTheStep) {
    // Channel 17's receive frequency holds a non-decimal character, so encoding fails after the
    // confirmation is accepted.
    auto& channels = state.Config.Channels;
    channels.Records[0] = Channel(3, "043012500");
    channels.Records[1] = Channel(17, "04A500000");
    channels.ChannelCount = 2;

    EXPECT_FALSE(transfers.StartWriteTransfer("3"));
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, BuiltIn(base::BuiltInText::WriteConfirmation));
    EXPECT_EQ(prompts.messages[1].text, "SetCommDataByFrequencyError");
    EXPECT_EQ(prompts.messages[1].icon, base::MessageIcon::None);
    EXPECT_EQ(prompts.messages[1].buttons, base::MessageButtons::Ok);
    EXPECT_TRUE(port.sent.empty());
    EXPECT_FALSE(port.open);
    EXPECT_FALSE(transfers.Running());
    EXPECT_TRUE(prompts.progressTitles.empty());
    EXPECT_TRUE(ended.empty());

    // With EncodeFailed set, the hook receives the step message and detail, and the window shows
    // only the confirmation.
    prompts.messages.clear();
    std::vector<codeplug::EncodeResult> told;
    transfers.Hooks.EncodeFailed = [&told](const codeplug::EncodeResult& result) { told.push_back(result); };
    EXPECT_FALSE(transfers.StartWriteTransfer("3"));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{BuiltIn(base::BuiltInText::WriteConfirmation)});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].StepMessage, "SetCommDataByFrequencyError");
    EXPECT_EQ(told[0].Detail, "channel 17: receive frequency \"04A500000\" is not decimal");
    EXPECT_TRUE(port.sent.empty());
}

// Include mode walks the bitmap blocks. 0 maps to the first one, 6464; addresses inside are kept;
// 6528, past the last, gives nullopt to mark their end.
TEST(BlockMapping, IncludeModeWalksTheBitmapsThenReportsTheirEnd) {
    BlockMap map;
    map.Mode = BlockMapMode::Include;
    EXPECT_EQ(map.Map(0), 6464);
    EXPECT_EQ(map.Map(6480), 6480);
    EXPECT_EQ(map.Map(6512), 6512);
    EXPECT_EQ(map.Map(6528), std::nullopt);
}

// In skip mode an address inside a range moves to the first address after it: 32 and 6399 both
// give 6400, and 12528 gives 12800. In None mode every address maps to itself.
TEST(BlockMapping, SkipModeStepsOverOneRange) {
    BlockMap map;
    map.Mode = BlockMapMode::Skip;
    map.SkipList.Add({32, 6399});
    map.SkipList.Add({12528, 12799});
    EXPECT_EQ(map.Map(16), 16);
    EXPECT_EQ(map.Map(32), 6400);
    EXPECT_EQ(map.Map(6399), 6400);
    EXPECT_EQ(map.Map(12528), 12800);
    map.Mode = BlockMapMode::None;
    EXPECT_EQ(map.Map(32), 32);
}

// Normalise keeps only whole 16-byte blocks. 112 is the first multiple of 16 at or after 100, and
// the block 192..207 would run past 200, so 100..200 keeps 112..191.
TEST(BlockMapping, NormaliseSortsMergesAndKeepsWholeBlocks) {
    RangeList list(501);
    list.Add({100, 200});    // shrinks to 112..191
    list.Add({0, 31});
    list.Add({32, 63});      // extends the last range to 0..63
    list.Add({64, 70});      // merged by the normalising only, then cut back to 0..63
    list.Add({300, 310});    // no whole block: dropped
    list.Normalise(16);
    EXPECT_EQ(list.Ranges(), (std::vector<AddressRange>{{0, 63}, {112, 191}}));
}

// The bitmap-filled image leaves only the bitmap blocks and 12528..12799 skipped, 789 blocks; the
// image as constructed totals 400 fewer. For the write, channels 1 and 200 keep 0..31 and
// 6368..6399, so 32..6367 is skipped: 6336 / 16 = 396 blocks, and 272 / 16 = 17 for the other
// range.
TEST(BlockMapping, SkipListsAndTheirTotals) {
    codeplug::CodeplugImage image;
    BlockMap map;
    EXPECT_EQ(ProgressTotal(ReadSkipList(image, map.IncludeList)), 389);
    for (std::size_t i = 0; i < 25; ++i) image.SetByte(address::kPresentBitmap + i, 0xFF);
    const RangeList all = ReadSkipList(image, map.IncludeList);
    EXPECT_EQ(all.Ranges(), (std::vector<AddressRange>{{6464, 6527}, {12528, 12799}}));
    EXPECT_EQ(ProgressTotal(all), 789);

    codeplug::ChannelList channels;
    channels.Records[0].ChannelNumber = 200;
    channels.Records[1].ChannelNumber = 1;
    channels.Records[2].ChannelNumber = 2;  // beyond ChannelCount: not a record
    channels.ChannelCount = 2;
    const RangeList write = WriteSkipList(channels);
    EXPECT_EQ(write.Ranges(), (std::vector<AddressRange>{{32, 6367}, {12528, 12799}}));
    EXPECT_EQ(ProgressTotal(write), 810 - 396 - 17);
}

}  // namespace
}  // namespace mv38::link
