/*
 * Gives the program the costing tool's entry points with the answers of a tool that is not there.
 * Most of them ignore their arguments, return a fixed value and leave the caller's buffers as they
 * were. A launch is the exception, being passed on whole to LaunchTKRGui. The version code and
 * program name sit in one state private to this code, which GetTKRVersion resets and the small
 * accessors read.
 */
#include "catalogues/tkr_link.h"

#include "helpers/instance_check.h"

namespace fer {

namespace {

struct TTkrLinkState {
    uint8_t versionCode = 0;
    QString programName;
};

// Built on first use, so it is ready even when called while other static objects are being set up.
TTkrLinkState& state()
{
    static TTkrLinkState s;
    return s;
}

} // namespace

uint8_t TkrVersionCode()
{
    return state().versionCode;
}

QString TkrProgramName()
{
    return state().programName;
}

QString TkrEngineLibraryName(uint8_t versionCode)
{
    // Code 0 and codes above 5 share the default name; it differs from that of code 1 only by its
    // capital extension, which counts in a case-sensitive comparison.
    switch (versionCode) {
    case 1: return QStringLiteral("ZAVavi.dll");
    case 2: return QStringLiteral("V2_ZAVavi.dll");
    case 3: return QStringLiteral("V3_ZAVavi.dll");
    case 4: return QStringLiteral("V4_ZAVavi.dll");
    case 5: return QStringLiteral("V5_ZAVavi_1.dll");
    default: return QStringLiteral("ZAVavi.DLL");
    }
}

QString TkrGuiLibraryNameFor(uint8_t versionCode)
{
    switch (versionCode) {
    case 1: return QStringLiteral("DWIgui.dll");
    case 2: return QStringLiteral("V2_DWIgui.dll");
    case 3: return QStringLiteral("V3_DWIgui.dll");
    case 4: return QStringLiteral("V4_DWIgui.dll");
    case 5: return QStringLiteral("V5_DWIgui_1.dll");
    default: return QStringLiteral("DWIgui.DLL");
    }
}

bool GetTKRVersion(uint8_t& Version)
{
    // This way out leaves Version and the state untouched, so the caller must have given Version a
    // value before the call.
    if (OtherInstanceRunning)
        return true;
    state().programName.clear();
    Version = 0;
    state().versionCode = Version;
    return false;
}

bool TkrEngineBound()
{
    return false;
}

int32_t ConnexionTKR(intptr_t, int32_t, const char16_t*, const char16_t*, const char16_t*, const char16_t*, int32_t,
                     char16_t*)
{
    return kTkrFail;
}

void DeConnexionTKR(const char16_t*) {}

int32_t GetListeFamillesSelonAutorisation(const char16_t*, const char16_t*, int32_t, int32_t*, int32_t, char16_t*)
{
    return kTkrFail;
}

int32_t TKRFabricantFamilleEditable(const char16_t*, const char16_t*, int32_t, int32_t)
{
    return 0;
}

int32_t DetermineMaterielTKR0(const char16_t*, TDataDWIEchange*, int32_t*)
{
    return 0;
}

int32_t TKR_DonneInfosFab_Famille_Pchar(const char16_t*, int32_t, char16_t*)
{
    return 0;
}

int32_t TKR_DonneInfosFabricant_Pchar(const char16_t*, const char16_t*, int32_t, char16_t*)
{
    return -1;
}

int32_t LaunchTKR(intptr_t owner, intptr_t application, const char16_t* appName, const char16_t* projectName,
                  const char16_t* empty, int32_t options, int32_t authorisation, int32_t recordCount,
                  const TDataDWIEchange* input, int32_t* inOutCount, TDataDWIEchange* output)
{
    // The launch lives in the interface library.
    return LaunchTKRGui(owner, application, appName, projectName, empty, options, authorisation, recordCount, input,
                        inOutCount, output);
}

// The level is added to a fixed base: level 2 gives 0x4F520002.
int32_t TkrAuthorisationNumber(int32_t level)
{
    // Any number the tool in place accepts; level 2 is the only one asked.
    return 0x4F520000 + level;
}

} // namespace fer
