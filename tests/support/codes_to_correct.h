#pragma once

#include <string_view>

#include "codeplug/channels/channel_record.h"
#include "codeplug/configuration.h"

namespace mv38::testing {

// Codes the program corrects before they reach the radio: tone codes out of their range on the
// sides whose tone type uses them, and a one-digit DTMF identity. Beside them stand codes that
// stay as they are: out of range on a side whose tone is off, and on a record not in use.
inline codeplug::Configuration ConfigurationWithCodesToCorrect() {
    auto channel = [](int number, const char* rx) {
        codeplug::ChannelRecord record = codeplug::DefaultChannel(number);
        record.InUse = 1;
        record.RxFrequency = rx;
        return record;
    };
    codeplug::Configuration config;
    codeplug::ChannelRecord& first = config.Channels.Records[0];
    first = channel(1, "043550000");
    first.RxToneType = 1;
    first.RxCtcss = 60;
    first.TxToneType = 2;
    first.TxDcs = 2000;
    codeplug::ChannelRecord& second = config.Channels.Records[1];
    second = channel(2, "043562500");
    second.RxToneType = 2;
    second.RxDcs = -1;
    second.TxToneType = 0;
    second.TxCtcss = 70;
    second.TxDcs = 3000;
    codeplug::ChannelRecord& unused = config.Channels.Records[2];
    unused = channel(3, "043575000");
    unused.InUse = 0;
    unused.RxToneType = 1;
    unused.RxCtcss = 99;
    config.Channels.ChannelCount = 3;
    config.Settings.Dtmf.IdCode = "7";
    return config;
}

// The configuration above with its tone codes corrected field by field.
inline codeplug::Configuration ToneCodesCorrectedByHand() {
    codeplug::Configuration config = ConfigurationWithCodesToCorrect();
    config.Channels.Records[0].RxCtcss = 0;
    config.Channels.Records[0].TxDcs = 0;
    config.Channels.Records[1].RxDcs = 0;
    return config;
}

// ... and with the identity the radio receives as well.
inline codeplug::Configuration AllCodesCorrectedByHand() {
    codeplug::Configuration config = ToneCodesCorrectedByHand();
    config.Settings.Dtmf.IdCode = std::string_view("007\0", 4);
    return config;
}

}  // namespace mv38::testing
