#pragma once

#include <string>

namespace mv38::link {

// Why a serial device could not be opened, in the terms the user acts on.
struct OpenFailure {
    enum class Kind { NotFound, PermissionDenied, GroupWithoutAccess, Busy, Other };
    Kind What = Kind::Other;
    std::string Group;   // PermissionDenied, GroupWithoutAccess: the group that owns the device
    std::string Detail;  // Other: what the system said; Busy: the lock that says so, when there is one
    std::string Owner = {};  // GroupWithoutAccess: the user that owns the device
};

std::string DescribeOpenFailure(const OpenFailure& failure);

// Tells a device the user may not open from one another program holds: the system reports both
// the same way. Looks at the device's owner and mode; Detail carries the system's text for Other.
OpenFailure ClassifyPermissionFailure(const std::string& device);

// A device the user may not open, by its mode bits and the names of its owner and group (empty
// when unknown): joining the group helps only when the group may both read and write it.
OpenFailure PermissionFailure(unsigned mode, const std::string& owner, const std::string& group);

}  // namespace mv38::link
