#pragma once
// The costing tool's interface library, whose launch function opens the
// tool's window. The tool is a Windows program outside this suite: on this
// system the library is never found, so nothing is ever loaded and the launch
// answers "not run" (2).
#include <cstdint>

namespace fer {

constexpr int32_t kTkrFail = int32_t(0x80004005u); // E_FAIL

// The file name of the interface library ("DWIgui.DLL" until a versioned name replaces it).
const char* TkrGuiLibraryName();
void SetTkrGuiLibraryName(const char* name);

// 0 when the library is loaded and its entry points looked up, E_FAIL otherwise.
int32_t BindTKRGuiLibrary();
// True once the launch entry point is bound (never here).
bool TkrGuiLaunchBound();

// The launch function's eleven arguments passed through; 2 (nothing chosen)
// while the entry point is not bound.
int32_t LaunchTKRGui(intptr_t owner, intptr_t application, const char16_t* appName, const char16_t* projectName,
                     const char16_t* empty, int32_t options, int32_t authorisation, int32_t recordCount,
                     const void* input, int32_t* inOutCount, void* output);

} // namespace fer
