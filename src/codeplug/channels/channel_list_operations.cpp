/*
 * Finds, appends, deletes, copies, cuts and pastes channel records in a ChannelList whose first
 * ChannelCount positions are in use, in any order. Each search and each count update goes through
 * UsedPositions, so a count read from a damaged file never reaches past the array. Copy, cut and
 * paste are built on FindChannel, AppendChannel and DeleteChannel, so the clipboard rules and the
 * position rules live in one place.
 */
#include "codeplug/channels/channel_list_operations.h"

#include <algorithm>

namespace mv38::codeplug {

namespace {

// A count read from a data file may lie outside the list; never look past its positions.
std::size_t UsedPositions(const ChannelList& list) {
    // A negative count gives 0 and one above kChannelPositions gives the list size, so callers can
    // index the array up to this value.
    return static_cast<std::size_t>(std::clamp<int>(list.ChannelCount, 0, address::kChannelPositions));
}

}  // namespace

ChannelRecord* FindChannel(ChannelList& list, int number) {
    // The non-const form reuses the const search; casting the result back is sound because the
    // list itself was passed non-const.
    return const_cast<ChannelRecord*>(FindChannel(static_cast<const ChannelList&>(list), number));
}

const ChannelRecord* FindChannel(const ChannelList& list, int number) {
    const auto end = list.Records.begin() + static_cast<std::ptrdiff_t>(UsedPositions(list));
    const auto found = std::find_if(list.Records.begin(), end,
                                    [number](const ChannelRecord& record) { return record.ChannelNumber == number; });
    // Only the first record with that number is found; a later duplicate stays hidden from every
    // operation here.
    return found == end ? nullptr : &*found;
}

bool ChannelExists(const ChannelList& list, int number) { return FindChannel(list, number) != nullptr; }

bool AppendChannel(ChannelList& list, const ChannelRecord& record) {
    const std::size_t used = UsedPositions(list);
    if (used >= list.Records.size()) return false;
    list.Records[used] = record;
    // The count is rebuilt from the clamped value, so a negative count puts the record at position
    // 0 and leaves a count of 1.
    list.ChannelCount = static_cast<std::int16_t>(used + 1);
    return true;
}

void DeleteChannel(ChannelList& list, int number) {
    const auto end = list.Records.begin() + static_cast<std::ptrdiff_t>(UsedPositions(list));
    const auto found = std::find_if(list.Records.begin(), end,
                                    [number](const ChannelRecord& record) { return record.ChannelNumber == number; });
    if (found == end) return;
    // The later records shift down by one; the old last used position keeps a leftover record but
    // falls outside the new count.
    std::move(found + 1, end, found);
    // The move leaves ChannelCount as it was, so this is the clamped count minus one.
    list.ChannelCount = static_cast<std::int16_t>(UsedPositions(list) - 1);
}

void CopyChannel(const ChannelList& list, ChannelClipboard& clipboard, int number, bool busy) {
    if (busy) return;
    clipboard.Filled = true;
    const ChannelRecord* record = FindChannel(list, number);
    // A missing or unused number still marks the clipboard filled, with InUse 0, so a later paste
    // deletes its target number.
    if (record != nullptr && record->InUse == 1) {
        clipboard.Record = *record;
    } else {
        clipboard.Record.InUse = 0;
    }
}

void CutChannel(ChannelList& list, ChannelClipboard& clipboard, int number, bool busy) {
    if (busy) return;
    CopyChannel(list, clipboard, number, busy);
    // The delete runs only when the copy found an in-use record; cutting an empty number removes
    // nothing.
    if (clipboard.Record.InUse == 1) DeleteChannel(list, number);
}

void PasteChannel(ChannelList& list, const ChannelClipboard& clipboard, int number, bool busy) {
    if (busy || !clipboard.Filled) return;
    if (clipboard.Record.InUse != 1) {
        // Pasting an absent clipboard removes the target number, the counterpart of copying an
        // empty one.
        DeleteChannel(list, number);
        return;
    }
    ChannelRecord pasted = clipboard.Record;
    pasted.ChannelNumber = static_cast<std::int16_t>(number);
    if (ChannelRecord* existing = FindChannel(list, number)) {
        *existing = pasted;
    } else {
        // When all positions are taken, AppendChannel changes nothing, so pasting onto a new
        // number then has no effect.
        AppendChannel(list, pasted);
    }
}

}  // namespace mv38::codeplug
