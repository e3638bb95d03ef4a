#pragma once
// The link to the costing tool's engine library. The tool is a Windows
// program installed apart from the suite; on this system the probe never
// finds it, so no library is loaded, no entry point is bound and every
// forwarding call answers its "tool absent" result without doing anything.
#include "catalogues/tkr_exchange_record.h"
#include "helpers/tkr_gui_library.h"

#include <QString>
#include <cstdint>

namespace fer {

// The tool's version code (0 = no tool) and program name found by the probe.
uint8_t TkrVersionCode();
QString TkrProgramName();
// The engine library's file name for a version code ("ZAVavi.DLL" for 0).
QString TkrEngineLibraryName(uint8_t versionCode);
QString TkrGuiLibraryNameFor(uint8_t versionCode);

// The probe: true at once in a second start of the program (Version left as
// it is); otherwise the program name cleared, Version and the stored code 0,
// false. Nothing is loaded.
bool GetTKRVersion(uint8_t& Version);

// Whether an engine entry point is bound (never on this system).
bool TkrEngineBound();

// Forwarding calls; each answers its absent result while its entry point is
// not bound, leaving the buffers and records as the caller filled them.
int32_t ConnexionTKR(intptr_t window, int32_t authorisation, const char16_t* appName, const char16_t* projectName,
                     const char16_t* empty, const char16_t* language, int32_t capacity, char16_t* session);
void DeConnexionTKR(const char16_t* session);
int32_t GetListeFamillesSelonAutorisation(const char16_t* session, const char16_t* manufacturer, int32_t level,
                                          int32_t* count, int32_t capacity, char16_t* answer);
int32_t TKRFabricantFamilleEditable(const char16_t* session, const char16_t* manufacturer, int32_t family,
                                    int32_t level);
int32_t DetermineMaterielTKR0(const char16_t* session, TDataDWIEchange* record, int32_t* unused);
int32_t TKR_DonneInfosFab_Famille_Pchar(const char16_t* session, int32_t family, char16_t* answer);
int32_t TKR_DonneInfosFabricant_Pchar(const char16_t* session, const char16_t* manufacturer, int32_t family,
                                      char16_t* answer);
int32_t LaunchTKR(intptr_t owner, intptr_t application, const char16_t* appName, const char16_t* projectName,
                  const char16_t* empty, int32_t options, int32_t authorisation, int32_t recordCount,
                  const TDataDWIEchange* input, int32_t* inOutCount, TDataDWIEchange* output);

// The authorisation number handed to the tool for a level.
int32_t TkrAuthorisationNumber(int32_t level);

} // namespace fer
