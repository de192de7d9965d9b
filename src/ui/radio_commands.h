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

    // Set by the main window: a read replaced the records; device information waits to be shown.
    std::function<void()> RecordsReplaced;
    std::function<void()> DeviceInfoReady;
};

}  // namespace mv38::ui
