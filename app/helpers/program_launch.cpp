#include "helpers/program_launch.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace fer {

namespace {

// A started program shows within this time; a program that cannot be
// executed is refused at once.
constexpr int kStartTimeoutMs = 10000;

QString StartFailure(const QString& program, const QString& reason)
{
    const QString name = QFileInfo(program).fileName();
    const QFileInfo file(program);
    QString why;
    if (program.isEmpty())
        why = QStringLiteral("aucun programme n'est indiqué");
    else if (file.isAbsolute() && !file.exists())
        why = QStringLiteral("le fichier %1 est introuvable").arg(QDir::toNativeSeparators(program));
    else if (file.isAbsolute() && (!file.isFile() || !file.isExecutable()))
        why = QStringLiteral("le fichier %1 n'est pas un programme exécutable").arg(QDir::toNativeSeparators(program));
    else
        why = QStringLiteral("le système n'a pas pu le démarrer (%1)").arg(reason);
    return QStringLiteral("Impossible de lancer %1 : %2.").arg(name.isEmpty() ? program : name, why);
}

} // namespace

QProcess* StartProgram(const QString& program, const QStringList& arguments, QString& error)
{
    error.clear();
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->start();
    if (!process->waitForStarted(kStartTimeoutMs)) {
        error = StartFailure(program, process->errorString());
        process->kill();
        delete process;
        return nullptr;
    }
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return process;
}

bool StartDetachedProgram(const QString& program, const QStringList& arguments, QString& error)
{
    error.clear();
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return true;
    error = StartFailure(program, process.errorString());
    return false;
}

} // namespace fer
