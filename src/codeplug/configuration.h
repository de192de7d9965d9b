#pragma once

#include <cstdint>

#include "codeplug/channels/channel_record.h"
#include "codeplug/conversions/fixed_text.h"
#include "codeplug/dtmf/comm_book.h"
#include "codeplug/options/fm_channel_list.h"
#include "codeplug/options/tone_tips_block.h"
#include "codeplug/settings_group.h"

namespace mv38::codeplug {

// The whole editable configuration of one radio: what a data file holds, what a read replaces and
// what a write sends. A plain value; editors copy the part they edit and assign it back on OK.
struct Configuration {
    FixedText<8> ModelText{"MV38-P"};
    std::int16_t ModelType = 1;
    FixedText<4> VersionText{"V100"};
    SettingsGroup Settings;
    std::int16_t Spare = 0;
    FmChannelList FmChannels;
    CommBookList CommBook;
    ToneTipsBlock ToneTips;
    ChannelList Channels;

    bool operator==(const Configuration&) const = default;
};

}  // namespace mv38::codeplug
