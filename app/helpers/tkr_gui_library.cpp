#include "helpers/tkr_gui_library.h"

#include <string>

namespace fer {

namespace {

std::string& libraryName()
{
    static std::string name = "DWIgui.DLL";
    return name;
}

// The four entry points of the library; none is ever bound on this system.
struct TGuiEntryPoints {
    void* LaunchTKR = nullptr;
    void* CloseDWI = nullptr;
    void* ChangeHwndAppelant = nullptr;
    void* GetSelectionInfos = nullptr;
};

TGuiEntryPoints& entryPoints()
{
    static TGuiEntryPoints points;
    return points;
}

} // namespace

const char* TkrGuiLibraryName()
{
    return libraryName().c_str();
}

void SetTkrGuiLibraryName(const char* name)
{
    libraryName() = name ? name : "";
}

int32_t BindTKRGuiLibrary()
{
    // The entry points are cleared first; the library is a Windows one, found
    // neither on the search path nor in the common program files folder: it is
    // not looked for, and nothing is loaded.
    entryPoints() = TGuiEntryPoints{};
    return kTkrFail;
}

bool TkrGuiLaunchBound()
{
    return entryPoints().LaunchTKR != nullptr;
}

int32_t LaunchTKRGui(intptr_t, intptr_t, const char16_t*, const char16_t*, const char16_t*, int32_t, int32_t, int32_t,
                     const void*, int32_t*, void*)
{
    // Not bound: the tool did not run and the output record is left alone.
    return 2;
}

} // namespace fer
