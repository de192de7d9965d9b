#pragma once

#include "codeplug/alert_block.h"
#include "codeplug/dtmf_record.h"
#include "codeplug/five_tone_record.h"
#include "codeplug/option_record.h"
#include "codeplug/scan_block.h"
#include "codeplug/two_tone_record.h"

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
