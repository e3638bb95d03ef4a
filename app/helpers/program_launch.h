#pragma once
// Starting an outside program without waiting for it: the program's path and
// its argument list (never a shell command line), a start that fails told
// in French with the reason.
#include <QString>
#include <QStringList>

class QObject;
class QProcess;

namespace fer {

// Starts `program` and hands back its running process, deleted once it
// ends (the caller may end it earlier). Null when it did not start: `error`
// then says why ("Impossible de lancer …").
QProcess* StartProgram(const QString& program, const QStringList& arguments, QString& error);
// Starts `program` as a process of its own that outlives this one; false
// when it did not start, `error` saying why.
bool StartDetachedProgram(const QString& program, const QStringList& arguments, QString& error);

} // namespace fer
