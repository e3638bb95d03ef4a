#pragma once
// Keeps the project window's working copy open while a walk reads and writes
// many records (each access would otherwise open and close the file); it is
// closed again at the end when it was not open before. With `mapped`, the
// records are read from a mapping of the file instead of one read call each
// (writes go to the same pages, so the reads see them): only for walks that
// never shorten the file.
#include "projectwindow/mdi_child.h"

namespace fer {

class TWorkingCopyOpen {
public:
    explicit TWorkingCopyOpen(TMDIChild& window, bool mapped = false)
        : FWindow(window), FOpened(!window.AffIsOpen() && window.OpenAff()),
          FMapped(mapped && !window.RecordView().IsOpen() && window.RecordView().Open(window.TmpFileName()))
    {
    }
    ~TWorkingCopyOpen()
    {
        if (FMapped)
            FWindow.RecordView().Close();
        if (FOpened)
            FWindow.FClose();
    }
    TWorkingCopyOpen(const TWorkingCopyOpen&) = delete;
    TWorkingCopyOpen& operator=(const TWorkingCopyOpen&) = delete;

private:
    TMDIChild& FWindow;
    bool FOpened;
    bool FMapped;
};

} // namespace fer
