/*
 * Decides whether the live configuration differs from the snapshot. Copies of each record are
 * normalised by cleaning texts, cutting counted digit strings to their count and zeroing the step
 * and reserved tail; plain == then compares the copies. IsModified tries whole-value comparisons
 * and the channel count first, then matches channels by position or by number, then compares the
 * normalised settings records.
 */
#include "files/modified_check.h"

#include <algorithm>

#include "codeplug/configuration.h"

namespace mv38::files {
namespace {

using namespace codeplug;

// Each record is brought into the form in which two records that differ only in what the check
// ignores become equal; the comparison itself is then plain equality.

template <std::size_t N>
void Clean(FixedText<N>& text) {
    // Replaces the stored text with its cleaned reading, so texts that differ only in padding
    // compare equal.
    text = text.Clean();
}

template <std::size_t N>
void KeepCounted(FixedText<N>& text, int count) {
    // The count is clamped to 0..N. Example: digits "12345" with count 3 become "123". A count of
    // -1 gives an empty text, and a count above N keeps all N characters.
    const auto used = static_cast<std::size_t>(std::clamp<int>(count, 0, static_cast<int>(N)));
    text = text.Raw().substr(0, used);
}

template <std::size_t N>
void Normalize(DtmfCode<N>& code) {
    KeepCounted(code.Digits, code.Count);
}

ChannelRecord Normalized(ChannelRecord record) {
    // The step and reserved tail are zeroed in both copies, so they can never make a channel count
    // as changed.
    record.Step = 0;
    record.ReservedTail = {};
    Clean(record.RxFrequency);
    Clean(record.TxValue);
    Clean(record.Name);
    return record;
}

DtmfRecord Normalized(DtmfRecord record) {
    for (auto& code : record.DtmfCodes) Normalize(code);
    Normalize(record.ExtraCode1);
    Normalize(record.ExtraCode2);
    Normalize(record.ExtraCode3);
    Normalize(record.ExtraCode4);
    Clean(record.IdCode);
    return record;
}

TwoToneRecord Normalized(TwoToneRecord record) {
    for (TwoToneEntry& entry : record.TwoToneList) Clean(entry.Name);
    return record;
}

// A call code keeps only the digits its DigitCount covers, plus its cleaned name.
void Normalize(CallCodeRecord& code) {
    KeepCounted(code.Digits, code.DigitCount);
    Clean(code.Name);
}

FiveToneRecord Normalized(FiveToneRecord record) {
    // The self ID is cut to SelfIdLength the same way as the other counted codes.
    KeepCounted(record.SelfId, record.SelfIdLength);
    for (InfoCodeRecord& code : record.InfoCodes) {
        KeepCounted(code.Digits, code.DigitCount);
        Clean(code.Name);
    }
    Normalize(record.PttIdBegin);
    Normalize(record.PttIdEnd);
    for (CallCodeRecord& code : record.CallList) Normalize(code);
    return record;
}

OptionRecord Normalized(OptionRecord record) {
    Clean(record.PowerOnPassword);
    Clean(record.PowerOnText);
    return record;
}

CommBookList Normalized(CommBookList list) {
    for (CommBookEntry& entry : list.Entries) {
        Clean(entry.CallId);
        Clean(entry.CallName);
    }
    return list;
}

// Normalized takes its argument by value, so both records are copied and neither caller's record
// is altered.
template <typename Record>
bool SameRecord(const Record& live, const Record& saved) {
    return Normalized(live) == Normalized(saved);
}

// Every channel of the snapshot has its equal among the live channels, found at the same
// position or, when the list was reordered, by its number.
bool SameChannels(const ChannelList& live, const ChannelList& saved) {
    // Only the snapshot's used positions are walked. IsModified has already checked that both
    // ChannelCounts are equal.
    const int used = std::clamp<int>(saved.ChannelCount, 0, address::kChannelPositions);
    const auto liveBegin = live.Records.begin();
    const auto liveEnd = liveBegin + used;
    for (int position = 0; position < used; ++position) {
        const ChannelRecord& savedRecord = saved.Records[static_cast<std::size_t>(position)];
        // Fast path: the live record at the same position carries the same number.
        auto match = liveBegin + position;
        if (match->ChannelNumber != savedRecord.ChannelNumber) {
            // Example: saved numbers [1,2,3] and live [2,1,3]. At position 0, live holds 2, so
            // number 1 is searched and found at index 1. The search covers only the used live
            // positions.
            match = std::find_if(liveBegin, liveEnd, [&](const ChannelRecord& record) {
                return record.ChannelNumber == savedRecord.ChannelNumber;
            });
            // A saved channel number absent from the live list means a channel was removed or
            // renumbered.
            if (match == liveEnd) return false;
        }
        if (!SameRecord(*match, savedRecord)) return false;
    }
    return true;
}

}  // namespace

bool IsModified(const Configuration& live, const FileSnapshot& saved) {
    // Tone tips, and later scan and alert, are compared whole, with no normalisation.
    if (live.ToneTips != saved.ToneTips) return true;
    if (live.Channels.ChannelCount != saved.Channels.ChannelCount) return true;
    if (!SameChannels(live.Channels, saved.Channels)) return true;
    const SettingsGroup& liveSettings = live.Settings;
    const SettingsGroup& savedSettings = saved.Settings;
    return !SameRecord(liveSettings.Dtmf, savedSettings.Dtmf) ||
           !SameRecord(liveSettings.TwoTone, savedSettings.TwoTone) ||
           !SameRecord(liveSettings.FiveTone, savedSettings.FiveTone) ||
           !SameRecord(liveSettings.Options, savedSettings.Options) ||
           !SameRecord(live.CommBook, saved.CommBook) || liveSettings.Scan != savedSettings.Scan ||
           liveSettings.Alert != savedSettings.Alert;
}

}  // namespace mv38::files
