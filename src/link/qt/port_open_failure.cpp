/*
 * Turns the reasons a serial device would not open into messages the user can act on.
 * ClassifyPermissionFailure checks the device with access and stat to tell a busy device, a
 * missing one and a permission problem apart. It then hands the mode bits and the owner and group
 * names to PermissionFailure, which decides whether joining the group would help.
 * DescribeOpenFailure renders each kind as text, falling back to Detail for Other.
 */
#include "link/qt/port_open_failure.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace mv38::link {

std::string DescribeOpenFailure(const OpenFailure& failure) {
    switch (failure.What) {
        case OpenFailure::Kind::NotFound:
            return "no such device";
        case OpenFailure::Kind::PermissionDenied:
            // Without a group name no group can be named to join.
            if (failure.Group.empty()) return "permission denied";
            return "permission denied; the device belongs to group \"" + failure.Group +
                   "\", and membership in that group grants access (for example: sudo usermod -aG " +
                   failure.Group + " $USER, then log in again)";
        case OpenFailure::Kind::GroupWithoutAccess: {
            std::string text = "permission denied; the device is not accessible to its group";
            if (!failure.Group.empty()) text += " \"" + failure.Group + "\"";
            text += ", so joining that group does not help";
            if (!failure.Owner.empty()) {
                text += "; the device belongs to \"" + failure.Owner + "\", who can give access to it";
            }
            return text;
        }
        case OpenFailure::Kind::Busy:
            if (failure.Detail.empty()) return "the port is busy: another program holds it";
            return "the port is busy: another program holds it (" + failure.Detail + ")";
        case OpenFailure::Kind::Other:
            // Other leaves the switch and shows the system's own text.
            break;
    }
    return failure.Detail;
}

OpenFailure ClassifyPermissionFailure(const std::string& device) {
    // When the user may read and write the device, the mode cannot be what refused the open, so
    // another program is taken to hold it.
    if (access(device.c_str(), R_OK | W_OK) == 0) return {OpenFailure::Kind::Busy, "", ""};
    // The device path does not exist.
    if (errno == ENOENT) return {OpenFailure::Kind::NotFound, "", ""};
    struct stat status {};
    // Without stat there is neither owner nor mode to look at, so only a bare permission failure
    // is reported.
    if (stat(device.c_str(), &status) != 0) return {OpenFailure::Kind::PermissionDenied, "", ""};
    const passwd* owner = getpwuid(status.st_uid);
    // Either lookup gives null for an id with no name; the name is then passed on as empty.
    const group* ownerGroup = getgrgid(status.st_gid);
    return PermissionFailure(status.st_mode, owner ? owner->pw_name : "", ownerGroup ? ownerGroup->gr_name : "");
}

OpenFailure PermissionFailure(unsigned mode, const std::string& owner, const std::string& group) {
    const unsigned groupReadWrite = S_IRGRP | S_IWGRP;
    // Example: mode 0660 has both group bits, so joining the group helps; 0640 lacks group write
    // and gives GroupWithoutAccess with the owner named.
    if ((mode & groupReadWrite) == groupReadWrite) return {OpenFailure::Kind::PermissionDenied, group, ""};
    return {OpenFailure::Kind::GroupWithoutAccess, group, "", owner};
}

}  // namespace mv38::link
