#pragma once

#include <functional>

namespace mv38::ui {

// The three transfers with the radio, started from the menu and the toolbar.
class RadioCommands {
public:
    virtual ~RadioCommands() = default;
    virtual void ReadRadio() = 0;
    virtual void WriteRadio() = 0;
    virtual void ReadDeviceInfo() = 0;

    // Device information waits to be shown (set by the main window).
    std::function<void()> DeviceInfoReady;
};

}  // namespace mv38::ui
