#pragma once

#include <string>

namespace mv38::link {

// Why a serial device could not be opened, in the terms the user acts on.
struct OpenFailure {
    enum class Kind { NotFound, PermissionDenied, Busy, Other };
    Kind What = Kind::Other;
    std::string Group;   // PermissionDenied: the group that owns the device
    std::string Detail;  // Other: what the system said
};

std::string DescribeOpenFailure(const OpenFailure& failure);

// Tells a device the user may not open from one another program holds: the system reports both
// the same way. Looks at the device's owner and mode; Detail carries the system's text for Other.
OpenFailure ClassifyPermissionFailure(const std::string& device);

}  // namespace mv38::link
