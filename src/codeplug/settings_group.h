#pragma once

#include "codeplug/dtmf/dtmf_record.h"
#include "codeplug/five_tone/five_tone_record.h"
#include "codeplug/five_tone/two_tone_record.h"
#include "codeplug/options/alert_block.h"
#include "codeplug/options/option_record.h"
#include "codeplug/options/scan_block.h"

namespace mv38::codeplug {

// The record sets other than channels, in the order the data file stores them.
struct SettingsGroup {
    DtmfRecord Dtmf;
    TwoToneRecord TwoTone;
    FiveToneRecord FiveTone;
    OptionRecord Options;
    ScanBlock Scan;
    AlertBlock Alert;

    bool operator==(const SettingsGroup&) const = default;
};

}  // namespace mv38::codeplug
