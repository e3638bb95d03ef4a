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

} // namespace fer
