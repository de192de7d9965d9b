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

    // A read replaced the records (the main window follows the document instead); device
    // information waits to be shown (set by the main window).
    std::function<void()> RecordsReplaced;
    std::function<void()> DeviceInfoReady;
};

}  // namespace mv38::ui
