#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace mv38::codeplug {

// Removes trailing blanks, then cuts the text before its first NUL. The one way a value is read
// out of a fixed-width record text.
std::string CleanFixedText(std::string_view text);

// A record text of exactly N bytes in the 8-bit code page (GBK), blank padded, NUL allowed.
// It holds the bytes of the data file unchanged, so a value that ends early with a NUL keeps
// whatever follows the NUL.
template <std::size_t N>
struct FixedText {
    std::array<char, N> bytes{};

    FixedText() { bytes.fill(' '); }
    FixedText(std::string_view value) { Assign(value); }  // NOLINT: records are filled from texts

    // Copies the value and pads it with blanks; a longer value is cut to N bytes.
    void Assign(std::string_view value) {
        // Built aside first: the value may be a view of this very text.
        std::array<char, N> assigned;
        assigned.fill(' ');
        for (std::size_t i = 0; i < N && i < value.size(); ++i) assigned[i] = value[i];
        bytes = assigned;
    }
    FixedText& operator=(std::string_view value) {
        Assign(value);
        return *this;
    }

    std::string_view Raw() const { return {bytes.data(), N}; }
    std::string Clean() const { return CleanFixedText(Raw()); }
    static constexpr std::size_t Size() { return N; }

    bool operator==(const FixedText&) const = default;
};

template <std::size_t N>
std::string CleanFixedText(const FixedText<N>& text) {
    return text.Clean();
}

}  // namespace mv38::codeplug
