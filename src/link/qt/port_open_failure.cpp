#include "link/qt/port_open_failure.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace mv38::link {

std::string DescribeOpenFailure(const OpenFailure& failure) {
    switch (failure.What) {
        case OpenFailure::Kind::NotFound:
            return "no such device";
        case OpenFailure::Kind::PermissionDenied:
            if (failure.Group.empty()) return "permission denied";
            return "permission denied; the device belongs to group \"" + failure.Group +
                   "\", and membership in that group grants access (for example: sudo usermod -aG " +
                   failure.Group + " $USER, then log in again)";
        case OpenFailure::Kind::Busy:
            return "the port is busy: another program holds it";
        case OpenFailure::Kind::Other:
            break;
    }
    return failure.Detail;
}

OpenFailure ClassifyPermissionFailure(const std::string& device) {
    if (access(device.c_str(), R_OK | W_OK) == 0) return {OpenFailure::Kind::Busy, "", ""};
    if (errno == ENOENT) return {OpenFailure::Kind::NotFound, "", ""};
    OpenFailure failure{OpenFailure::Kind::PermissionDenied, "", ""};
    struct stat status {};
    if (stat(device.c_str(), &status) == 0) {
        if (const group* owner = getgrgid(status.st_gid)) failure.Group = owner->gr_name;
    }
    return failure;
}

}  // namespace mv38::link
