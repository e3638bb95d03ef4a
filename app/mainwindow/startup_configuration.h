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
// The start-up trace file (written when TraceLevel is above 0): Pravelo_trace.txt
// in the user's data folder.
QString StartupTraceFile();
// The registry key of the program's options: <ProductRegKey>\<VersionKey>\Options.
QString OptionsRegKey();

} // namespace fer
