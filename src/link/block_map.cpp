/*
 * Builds the address range lists that decide which image blocks the radio link transfers.
 * RangeList collects ranges and merges one that touches the last range added. Normalise sorts,
 * merges and shrinks ranges to whole blocks. ReadSkipList and WriteSkipList build skip lists from
 * the image's present bitmap or from the channel list. BlockMap::Map moves an address forward past
 * skipped ranges or to the next included one, and ProgressTotal counts the blocks left to
 * transfer.
 */
#include "link/block_map.h"

#include <algorithm>
#include <array>

#include "codeplug/channels/channel_record.h"
#include "codeplug/image/address_map.h"
#include "codeplug/image/codeplug_image.h"

namespace mv38::link {
namespace {

namespace address = codeplug::address;

constexpr std::int32_t kBlock = static_cast<std::int32_t>(address::kBlockSize);
constexpr AddressRange kUnusedRange{static_cast<std::int32_t>(address::kUnusedRange),
                                    static_cast<std::int32_t>(address::kUnusedRange + address::kUnusedRangeSize - 1)};

// Channel numbers start at 1, and slot n covers (n-1)·slotSize..n·slotSize-1. So channel 1 starts
// at address 0, and channel 2 starts at slotSize.
AddressRange ChannelSlot(int number) {
    const auto start = static_cast<std::int32_t>((number - 1) * address::kChannelSlotSize);
    return {start, start + static_cast<std::int32_t>(address::kChannelSlotSize) - 1};
}

}  // namespace

void RangeList::Add(AddressRange range) {
    // Only a range starting right after the last one is merged here. Overlapping or out-of-order
    // ranges stay separate until Normalise, and once capacity_ is reached further ranges are
    // dropped silently.
    if (!ranges_.empty() && range.Start == ranges_.back().End + 1) {
        ranges_.back().End = range.End;
        return;
    }
    if (ranges_.size() < capacity_) ranges_.push_back(range);
}

void RangeList::Normalise(std::int32_t blockLength) {
    std::sort(ranges_.begin(), ranges_.end(),
              [](const AddressRange& a, const AddressRange& b) { return a.Start < b.Start; });
    std::vector<AddressRange> merged;
    for (const AddressRange& range : ranges_) {
        // Ranges that overlap or touch are joined. Example: [0,15] and [16,31] become [0,31].
        if (!merged.empty() && range.Start <= merged.back().End + 1)
            merged.back().End = std::max(merged.back().End, range.End);
        else
            merged.push_back(range);
    }
    ranges_.clear();
    for (AddressRange range : merged) {
        // Round the start up and the end down to block boundaries (addresses are never negative).
        range.Start = (range.Start + blockLength - 1) / blockLength * blockLength;
        range.End = (range.End + 1) / blockLength * blockLength - 1;
        if (range.End >= range.Start) ranges_.push_back(range);
    }
}

// The include list starts as the span from the present bitmap to the end of the scan-add bitmap.
BlockMap::BlockMap() {
    IncludeList.Add({static_cast<std::int32_t>(address::kPresentBitmap),
                     static_cast<std::int32_t>(address::kScanAddBitmap + address::kBitmapBlockSize - 1)});
}

std::optional<std::int32_t> BlockMap::Map(std::int32_t p) const {
    switch (Mode) {
        case BlockMapMode::None: return p;
        // Relies on the include ranges being in ascending order. An address before a range jumps
        // to that range's start, and one past the last range gives nullopt.
        case BlockMapMode::Include:
            for (const AddressRange& range : IncludeList.Ranges()) {
                if (p >= range.Start && p <= range.End) return p;
                if (range.Start >= p) return range.Start;
            }
            return std::nullopt;
        // Makes a single jump past the enclosing skip range. Because Normalise merges touching
        // ranges, End+1 never lands inside another skip range.
        case BlockMapMode::Skip:
            for (const AddressRange& range : SkipList.Ranges())
                if (p >= range.Start && p <= range.End) return range.End + 1;
            return p;
    }
    return p;
}

RangeList ReadSkipList(const codeplug::CodeplugImage& image, const RangeList& includeList) {
    RangeList skip(BlockMap::kSkipCapacity);
    skip.Add(kUnusedRange);
    // The present flag of channel n is bit (n-1)%8 of byte (n-1)/8. For example, channel 10 is bit
    // 1 of the bitmap's second byte.
    for (int n = 1; n <= static_cast<int>(address::kMemoryChannelCount); ++n)
        if (!image.Bit(address::kPresentBitmap + (n - 1) / 8, (n - 1) % 8)) skip.Add(ChannelSlot(n));
    // The include list's ranges are skipped as well during this pass.
    for (const AddressRange& range : includeList.Ranges()) skip.Add(range);
    skip.Normalise(kBlock);
    return skip;
}

RangeList WriteSkipList(const codeplug::ChannelList& channels) {
    // Indexed directly by channel number, so element 0 is never used.
    std::array<bool, address::kMemoryChannelCount + 1> hasRecord{};
    const int count = std::clamp<int>(channels.ChannelCount, 0, address::kChannelPositions);
    for (int position = 0; position < count; ++position) {
        const int number = channels.Records[position].ChannelNumber;
        // Numbers outside 1..kMemoryChannelCount are ignored, and their slots stay skipped.
        if (number >= 1 && number <= static_cast<int>(address::kMemoryChannelCount)) hasRecord[number] = true;
    }
    RangeList skip(BlockMap::kSkipCapacity);
    skip.Add(kUnusedRange);
    for (int n = 1; n <= static_cast<int>(address::kMemoryChannelCount); ++n)
        if (!hasRecord[n]) skip.Add(ChannelSlot(n));
    skip.Normalise(kBlock);
    return skip;
}

int ProgressTotal(const RangeList& skipList) {
    // Counts the blocks in the image. For a 12960-byte image of 16-byte blocks, as the export
    // describes, this gives (12944/16)+1 = 810.
    int total = static_cast<int>((address::kImageSize - address::kBlockSize) / address::kBlockSize) + 1;
    // Normalise left every skip range block-aligned, so each division here is exact.
    for (const AddressRange& range : skipList.Ranges()) total -= (range.End - range.Start + 1) / kBlock;
    return total;
}

}  // namespace mv38::link
