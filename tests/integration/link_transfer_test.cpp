/*
 * Runs whole read, write and device-information transfers against a simulator process and checks
 * the bytes, records and messages each one leaves behind. RadioImage builds what the simulated
 * radio holds, with a marker byte wherever SlotTravels says no block is sent. ImageAfterRead turns
 * those same places to zero, so a stray marker in a read image, or a changed marker after a write,
 * shows a block that should not have travelled. The LinkTransfer fixture wires a Transfers object
 * to scripted prompts, a serial port with an empty catalog and a reply timer, and Run starts one
 * transfer and waits for the Ended hook.
 */
#include "link/transfers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/language_texts.h"
#include "codeplug/codeplug_passes.h"
#include "link/link_texts.h"
#include "link/qt/reply_timer.h"
#include "link/qt/serial_link_port.h"
#include "link/serial_ports.h"
#include "program/program_state.h"
#include "simulator_process.h"
#include "support/sample_configuration.h"
#include "support/scripted_prompts.h"

namespace mv38::link {
namespace {

using testing::ConfigurationWithChannels;
using testing::SimulatorProcess;
using testing::WaitUntil;

constexpr std::uint8_t kMarker = 0xEE;  // radio bytes a transfer must never touch

// The port needs a catalog; this one lists nothing, so the tests reach the simulator only through
// its path.
class NoPorts : public PortCatalog {
public:
    std::vector<NumberedPort> ListPorts() const override { return {}; }
};

// Decides, per byte address, whether that byte is sent. The unused range never is, and it is
// tested first so it wins over the rules below. Everything from kVfo1Slot up always is. Below
// that, the byte belongs to channel address / kChannelSlotSize + 1, which travels only if a
// counted record carries that number. For example, address 2 * kChannelSlotSize + 5 belongs to
// channel 3.
bool SlotTravels(std::size_t address, const codeplug::Configuration& config) {
    if (address >= codeplug::address::kUnusedRange &&
        address < codeplug::address::kUnusedRange + codeplug::address::kUnusedRangeSize) {
        return false;
    }
    if (address >= codeplug::address::kVfo1Slot) return true;
    const int channel = static_cast<int>(address / codeplug::address::kChannelSlotSize) + 1;
    // Only the first ChannelCount records are searched, so a number left in a record past the
    // count does not make its slot travel.
    for (int i = 0; i < config.Channels.ChannelCount; ++i) {
        if (config.Channels.Records[static_cast<std::size_t>(i)].ChannelNumber == channel) return true;
    }
    return false;
}

// The radio's memory for a configuration: what the encoder makes of it, with the marker wherever
// no block travels (absent channels and the unused range).
codeplug::CodeplugImage RadioImage(const codeplug::Configuration& config) {
    codeplug::CodeplugImage image = testing::EncodedImage(config);
    for (std::size_t a = 0; a < codeplug::address::kImageSize; ++a) {
        if (!SlotTravels(a, config)) image.SetByte(a, kMarker);
    }
    return image;
}

// What a read of that radio leaves in the image: the travelling blocks, zero elsewhere.
codeplug::CodeplugImage ImageAfterRead(const codeplug::CodeplugImage& radio, const codeplug::Configuration& config) {
    codeplug::CodeplugImage image = radio;
    for (std::size_t a = 0; a < codeplug::address::kImageSize; ++a) {
        if (!SlotTravels(a, config)) image.SetByte(a, 0);
    }
    return image;
}


class LinkTransfer : public ::testing::Test {
protected:
    LinkTransfer() {
        state.App.ProgramFolder = MV38_BINARY_DIR;
        transfers.Hooks.Ended = [this](TransferKind, bool success) {
            ended = true;
            succeeded = success;
        };
    }

    // Starts the transfer and waits for its end; says whether it succeeded.
    bool Run(bool (Transfers::*start)(const std::string&), const SimulatorProcess& simulator) {
        // Cleared first, so flags left by an earlier run in the same test cannot satisfy the wait.
        ended = false;
        succeeded = false;
        // A start that refuses returns false at once, without waiting for an Ended call that would
        // never come.
        if (!(transfers.*start)(simulator.Path())) return false;
        EXPECT_TRUE(WaitUntil([this] { return ended; })) << "the transfer never ended";
        return succeeded;
    }

    QStringList SimulatorWithImage(const codeplug::CodeplugImage& image, const QString& name) {
        // Writes the whole image to a temporary file and passes its path after --image.
        return {"--image", files.Write(name, image.All())};
    }

    std::string Text(std::int32_t key) const { return base::GetLangText(state.App, key); }

    // The records a read of the radio must produce, from the records held before it.
    codeplug::Configuration DecodedFrom(const codeplug::CodeplugImage& image, const codeplug::Configuration& before) {
        // A separate state keeps the decode away from the fixture's state. Copying App and
        // starting from before give the decode the same texts and earlier records that the read
        // itself works on.
        program::ProgramState expected;
        expected.App = state.App;
        expected.Config = before;
        expected.Image = image;
        codeplug::CodecContext context = expected.Codecs();
        codeplug::DecodeAll(context);
        return expected.Config;
    }

    testing::TemporaryFiles files;
    program::ProgramState state;
    testing::ScriptedPrompts prompts;
    NoPorts catalog;
    // Members are built in declaration order, so catalog, state, prompts, port and timer all exist
    // before transfers receives them; moving transfers above them would hand it unbuilt objects.
    SerialLinkPort port{catalog};
    ReplyTimer timer;
    Transfers transfers{state.ForTransfers(), prompts, port, timer};
    bool ended = false;
    bool succeeded = false;
};

TEST_F(LinkTransfer, FullReadBringsEveryTravellingBlockAndReplacesTheRecords) {
    // The radio and the program hold different channel sets, so the result shows whether the read
    // image, rather than the earlier records, decides what remains.
    const codeplug::Configuration radioConfig = ConfigurationWithChannels({1, 2, 64, 150, 200});
    const codeplug::CodeplugImage radio = RadioImage(radioConfig);
    SimulatorProcess simulator(SimulatorWithImage(radio, "full_read.img"));
    ASSERT_TRUE(simulator.Started());
    const codeplug::Configuration before = ConfigurationWithChannels({7, 8});
    state.Config = before;

    ASSERT_TRUE(Run(&Transfers::StartReadTransfer, simulator));
    // Equality with ImageAfterRead means every travelling block arrived and no marker byte did.
    EXPECT_EQ(state.Image, ImageAfterRead(radio, radioConfig));
    EXPECT_EQ(state.Config, DecodedFrom(ImageAfterRead(radio, radioConfig), before));
    EXPECT_EQ(prompts.Texts().back(), Text(text::kReadDone));
    // A finished read is expected to leave progress at 99, while the write below ends at 100.
    EXPECT_EQ(prompts.progress.back(), 99);
}

TEST_F(LinkTransfer, FullWriteLeavesTheRadioHoldingWhatTheEncoderProduced) {
    codeplug::CodeplugImage untouched;
    // A radio holding nothing but marker bytes shows afterwards exactly which bytes the write
    // changed.
    untouched.Fill(kMarker);
    const QString saved = files.Write("full_write_saved.img", {});
    QStringList arguments = SimulatorWithImage(untouched, "full_write.img");
    // --save gives the simulator a file for its memory, which is compared after the simulator has
    // stopped.
    arguments << "--save" << saved;
    SimulatorProcess simulator(arguments);
    ASSERT_TRUE(simulator.Started());
    // All channels except 5, 77 and 200, so the slots of those three must still hold the marker
    // afterwards.
    state.Config = ConfigurationWithChannels(testing::AllChannelsExcept({5, 77, 200}));

    ASSERT_TRUE(Run(&Transfers::StartWriteTransfer, simulator));
    ASSERT_TRUE(simulator.Stop());
    const codeplug::CodeplugImage expected = RadioImage(state.Config);
    EXPECT_EQ(testing::ReadImageFile(saved), expected);
    // The program's own image holds the full encoding, including the places never sent to the
    // radio.
    EXPECT_EQ(state.Image, testing::EncodedImage(state.Config));
    EXPECT_EQ(prompts.Texts().back(), Text(text::kWriteDone));
    EXPECT_EQ(prompts.progress.back(), 100);
}

TEST_F(LinkTransfer, InformationReadFillsTheDeviceInformationWithoutAPasswordStep) {
    // Every byte starts as 0xFF. The serial number goes at offset 32 and ends in a zero byte, and
    // the bytes at offsets 11 and 12 are the ones the expected firmware text V1.05 comes from.
    std::array<std::uint8_t, 256> info{};
    info.fill(0xFF);
    const std::string serial = "SN-0042";
    std::copy(serial.begin(), serial.end(), info.begin() + 32);
    info[32 + serial.size()] = 0x00;
    info[11] = 0x01;
    info[12] = 0x05;
    SimulatorProcess simulator({"--info", files.Write("info.bin", info), "--password", "ab"});
    ASSERT_TRUE(simulator.Started());
    // The simulator is told the password ab, and the block it sends back carries it at offset 24,
    // padded with 0xFF. This copy is made after the file was written, so it changes only the
    // expected bytes.
    std::copy_n("ab\xFF\xFF", 4, info.begin() + 24);

    ASSERT_TRUE(Run(&Transfers::StartDeviceInfoRead, simulator));
    EXPECT_EQ(state.DeviceBlock.Bytes, info);
    EXPECT_EQ(codeplug::CleanFixedText(state.Device.SerialNumber), serial);
    EXPECT_EQ(state.Device.RfFirmware, "V1.05");
    EXPECT_EQ(prompts.passwordQuestions, 0);
}

// Each fault of the radio or the line, and how the read ends: faults that cost one reply are
// overcome by a resend, a missing end acknowledgement is no failure, and a line that drops ends
// in the Retry/Cancel prompt (answered Cancel) and a failed read that leaves the records alone.
TEST_F(LinkTransfer, ReadEndsAsEachInjectedFaultRequires) {
    struct Case {
        QStringList fault;
        bool succeeds;
    };
    // --drop-reply 1 loses the very first reply and still succeeds; --hang-up-after 10 is the only
    // case expected to fail.
    const Case cases[] = {
        {{"--drop-reply", "6"}, true},         {{"--corrupt-checksum", "4"}, true},
        {{"--wrong-address", "4"}, true},      {{"--noise-before-echo", "5"}, true},
        {{"--reply-pieces", "4"}, true},       {{"--ignore-end"}, true},
        {{"--hang-up-after", "10"}, false},    {{"--drop-reply", "1"}, true},
    };
    const codeplug::Configuration radioConfig = ConfigurationWithChannels({3, 4});
    const codeplug::CodeplugImage radio = RadioImage(radioConfig);
    const codeplug::Configuration before = ConfigurationWithChannels({9});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.join(' ').toStdString());
        SimulatorProcess simulator(SimulatorWithImage(radio, "fault.img") + c.fault);
        ASSERT_TRUE(simulator.Started());
        // The fixture lives across the loop, so the records, the shown messages and the scripted
        // answers are reset for each case.
        state.Config = before;
        prompts.messages.clear();
        prompts.answers = {base::MessageAnswer::Ok, base::MessageAnswer::Cancel};

        EXPECT_EQ(Run(&Transfers::StartReadTransfer, simulator), c.succeeds);
        if (c.succeeds) {
            EXPECT_EQ(state.Image, ImageAfterRead(radio, radioConfig));
            EXPECT_EQ(prompts.Texts().back(), Text(text::kReadDone));
        } else {
            EXPECT_EQ(state.Config, before);
            const std::vector<std::string> shown = prompts.Texts();
            // The checks need at least three texts and look at the last two: the no-reply message,
            // then the failure message.
            ASSERT_GE(shown.size(), 3U);
            EXPECT_EQ(shown[shown.size() - 2], Text(text::kNoReply));
            EXPECT_EQ(shown.back(), Text(text::kReadFailed));
        }
    }
}

TEST_F(LinkTransfer, AWriteWhoseLineDropsFailsAndSaysSo) {
    SimulatorProcess simulator({"--hang-up-after", "20"});
    ASSERT_TRUE(simulator.Started());
    state.Config = ConfigurationWithChannels({1});
    prompts.answers = {base::MessageAnswer::Ok, base::MessageAnswer::Cancel};

    EXPECT_FALSE(Run(&Transfers::StartWriteTransfer, simulator));
    EXPECT_EQ(prompts.Texts().back(), Text(text::kWriteFailed));
}

TEST_F(LinkTransfer, RadioPasswordMustBeEnteredExactly) {
    struct Case {
        std::optional<std::string> entered;
        bool succeeds;
    };
    // A trailing blank after ab is accepted, a change of letter case is not, and nullopt stands
    // for a cancelled question.
    const Case cases[] = {{"ab", true}, {"ab ", true}, {"AB", false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered.value_or("(cancelled)"));
        SimulatorProcess simulator({"--password", "ab"});
        ASSERT_TRUE(simulator.Started());
        // Clearing the stored password makes each case ask again, which the check for exactly one
        // question relies on.
        state.App.EnteredPassword.clear();
        const codeplug::Configuration before = state.Config;
        prompts.passwords = {c.entered};
        prompts.passwordQuestions = 0;

        EXPECT_EQ(Run(&Transfers::StartReadTransfer, simulator), c.succeeds);
        EXPECT_EQ(prompts.passwordQuestions, 1);
        if (!c.succeeds) {
            EXPECT_EQ(state.Config, before);
        }
    }
}

TEST_F(LinkTransfer, AnotherModelEndsTheReadWithItsMessage) {
    SimulatorProcess simulator({"--model", "MV99-Q"});
    ASSERT_TRUE(simulator.Started());
    const codeplug::Configuration before = state.Config;

    EXPECT_FALSE(Run(&Transfers::StartReadTransfer, simulator));
    const std::vector<std::string> shown = prompts.Texts();
    ASSERT_GE(shown.size(), 2U);
    // The mismatch message comes from the built-in texts, not the language texts, and it comes
    // just before the read-failed message.
    EXPECT_EQ(shown[shown.size() - 2], base::BuiltIn(base::BuiltInText::ModelMismatch, state.App));
    EXPECT_EQ(shown.back(), Text(text::kReadFailed));
    EXPECT_EQ(state.Config, before);
}

}  // namespace
}  // namespace mv38::link
