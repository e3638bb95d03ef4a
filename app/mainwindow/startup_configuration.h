#pragma once
// The start-up configuration: the trace level and the program's language.
#include <QString>

namespace fer {

// "TraceLevel" under HKCU <ProductRegKey>\<VersionKey>\Options (0 when absent).
extern int TraceLevel;
// The program's language (three letters, "FRA" when none is chosen).
extern QString ProgramLanguage;

// Does nothing in a second start.
void StartupConfigurationInit();
// The registry key of the program's options: <ProductRegKey>\<VersionKey>\Options.
QString OptionsRegKey();

} // namespace fer
