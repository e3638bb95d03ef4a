#pragma once
// The command line of Pravelo: file names to open and switches written as
// name=value ("/AFR", "/FBIM", "/C", "/TOL", "/SAVE", "/NOTIMELIMIT"). File
// paths start with "/" here too, so only the known switch names count as
// switches.
#include "platform/rtl/string_list.h"

#include <QString>
#include <QStringList>

namespace fer {

// True when the item is one of the program's switches ("/AFR=x", "/c=Y" ...).
bool IsProgramSwitch(const QString& item);

struct TCommandLine {
    QStringList files;    // in the order given
    QString templateFile; // /AFR
    QString bimFile;      // /FBIM
};

// Reads a command line as a list (program path first): items that are the
// program's own path or switches are not files.
TCommandLine ParseCommandLine(const platform::TStringList& items, const QString& programPath);

// The value of a switch ("/TOL=0.5" -> "0.5"; names compared without regard
// to case, double quotes around the value removed); empty when absent.
QString SwitchValue(const platform::TStringList& items, const QString& name);
// The batch comparison mode: "/C" equals "Y" (any case).
bool IsModeCompare(const platform::TStringList& items);
// Nobody answers the program's dialogs: a batch comparison run, or a start
// on a platform without a screen ("offscreen", "minimal").
bool IsUnattendedRun(const QStringList& arguments, const QString& platformName);
// Nobody sees what the program shows: a batch comparison run on a platform
// without a screen. Its windows need not paint.
bool IsUnwatchedRun(const QStringList& arguments, const QString& platformName);
// The comparison threshold of "/TOL" in percent: "." and "," both read as the
// decimal separator; 0 when the text is not a number.
double ReadTolerance(const QString& text);
// The differences file of a batch comparison: next to the project, its name
// with ".afr" replaced by "~2.afr" (any case); empty when the file is not a
// project (".afr").
QString DifferencesFileName(const QString& projectFile);
// Relative file names of a command line made absolute against `folder`
// (switch values too); the program path and other switches are kept.
QStringList AbsoluteCommandLine(const QStringList& arguments, const QString& folder);

} // namespace fer
