#pragma once
// Keeps the project window's working copy open while a walk reads and writes
// many records (each access would otherwise open and close the file); it is
// closed again at the end when it was not open before.
#include "projectwindow/mdi_child.h"

namespace fer {

class TWorkingCopyOpen {
public:
    explicit TWorkingCopyOpen(TMDIChild& window) : FWindow(window), FOpened(!window.AffIsOpen() && window.OpenAff()) {}
    ~TWorkingCopyOpen()
    {
        if (FOpened)
            FWindow.FClose();
    }
    TWorkingCopyOpen(const TWorkingCopyOpen&) = delete;
    TWorkingCopyOpen& operator=(const TWorkingCopyOpen&) = delete;

private:
    TMDIChild& FWindow;
    bool FOpened;
};

} // namespace fer
