#pragma once

namespace mv38::base {

// The serial ports present on this machine, by number; the serial-port layer implements it.
class PortDirectory {
public:
    virtual ~PortDirectory() = default;
    virtual bool PortExists(int portNumber) const = 0;
    // The number of the first port present, 0 when there is none.
    virtual int FirstPort() const = 0;
};

}  // namespace mv38::base
