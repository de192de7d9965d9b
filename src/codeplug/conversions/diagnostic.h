#pragma once

#include <utility>
#include <vector>

namespace mv38::codeplug {

// What a check has to tell the user about a value it replaced or could not read. The check only
// returns it: a window shows it as a message box, the command-line tool prints it, a batch
// collects it.
enum class Diagnostic {
    OutOfBand,   // text 2001 with the warning icon: a frequency outside the band was replaced
    NotNumeric,  // "Not IsNumeric": a record frequency that is not a number counts as blank
};

// A checked value with what its check has to tell, in the order the user hears it.
template <typename T>
struct Checked {
    T Value{};
    std::vector<Diagnostic> Diagnostics{};

    // The value of a check made on the way; what it has to tell comes after what is here already.
    template <typename U>
    U Take(Checked<U> inner) {
        Diagnostics.insert(Diagnostics.end(), inner.Diagnostics.begin(), inner.Diagnostics.end());
        return std::move(inner.Value);
    }

    bool operator==(const Checked&) const = default;
};

}  // namespace mv38::codeplug
