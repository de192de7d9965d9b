#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace mv38::codeplug {
class CodeplugImage;
struct ChannelList;
}  // namespace mv38::codeplug

namespace mv38::link {

// Inclusive on both ends.
struct AddressRange {
    std::int32_t Start = 0;
    std::int32_t End = 0;
    bool operator==(const AddressRange&) const = default;
};

class RangeList {
public:
    explicit RangeList(std::size_t capacity) : capacity_(capacity) {}

    // A range that starts one past the end of the last one extends it; a full list takes no more.
    void Add(AddressRange range);

    // Sorts, merges ranges that touch or overlap, and shrinks each to whole blocks, dropping what
    // is left empty: a block either travels whole or not at all.
    void Normalise(std::int32_t blockLength);

    void Clear() { ranges_.clear(); }
    const std::vector<AddressRange>& Ranges() const { return ranges_; }

private:
    std::size_t capacity_;
    std::vector<AddressRange> ranges_;
};

enum class BlockMapMode { None, Include, Skip };

// Decides which block follows which. Include mode walks only the included ranges (the channel
// bitmaps a read fetches first); skip mode steps over the skipped ranges; mode None takes every
// address as it is.
class BlockMap {
public:
    static constexpr std::size_t kIncludeCapacity = 16;
    static constexpr std::size_t kSkipCapacity = 501;

    BlockMap();

    BlockMapMode Mode = BlockMapMode::None;
    RangeList IncludeList{kIncludeCapacity};
    RangeList SkipList{kSkipCapacity};

    // The address to request for p; no value in include mode once every included range is behind p.
    std::optional<std::int32_t> Map(std::int32_t address) const;
};

// The blocks a read skips once the bitmaps are in: the unused range, the slots of the channels the
// present-bitmap leaves out, and the bitmaps already read.
RangeList ReadSkipList(const codeplug::CodeplugImage& image, const RangeList& includeList);

// The blocks a write skips: the unused range and the slots of channels that have no record.
RangeList WriteSkipList(const codeplug::ChannelList& channels);

// The number of blocks of the image that travel with this skip list.
int ProgressTotal(const RangeList& skipList);

}  // namespace mv38::link
