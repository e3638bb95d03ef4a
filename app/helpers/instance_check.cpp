/*
 * Lets the first start of the program listen for later ones and keeps the command line they send.
 * CheckOtherInstance creates the shared object and must run before the text can be fetched or
 * cleared; CloseInstanceCheck destroys it. BuildCommandLine writes the text in the quoting that
 * GetInstanceCmdLine reads back as comma text.
 */
#include "helpers/instance_check.h"

#include "helpers/program_identity.h"
#include "platform/instance/single_instance.h"
#include "platform/paths/install_layout.h"

#include <QFileInfo>
#include <memory>

namespace fer {

bool OtherInstanceRunning = false;

namespace {

std::unique_ptr<platform::SingleInstance>& instance()
{
    static std::unique_ptr<platform::SingleInstance> p;
    return p;
}

QString quoted(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

bool needsQuotes(const QString& s)
{
    // An empty argument needs quotes, or nothing would mark its place in the line.
    if (s.isEmpty())
        return true;
    for (QChar c : s)
        if (c.unicode() <= ' ' || c == QLatin1Char(',') || c == QLatin1Char('"'))
            return true;
    return false;
}

} // namespace

InstanceNotifier& instanceNotifier()
{
    static InstanceNotifier n;
    return n;
}

QString InstanceBlockName() { return QFileInfo(platform::programFilePath()).fileName() + VersionKey; }

QString BuildCommandLine(const QStringList& arguments)
{
    QStringList parts;
    // The arguments /opt/app, x y and z give "/opt/app" "x y" z.
    for (int i = 0; i < arguments.size(); ++i)
        parts << ((i == 0 || needsQuotes(arguments.at(i))) ? quoted(arguments.at(i)) : arguments.at(i));
    return parts.join(QLatin1Char(' '));
}

bool CheckOtherInstance(const QStringList& arguments)
{
    // The old object goes first; otherwise it would still exist while a new one of the same name
    // is set up.
    CloseInstanceCheck();
    instance() = std::make_unique<platform::SingleInstance>(InstanceBlockName());
    const bool second = instance()->handOverOrListen(BuildCommandLine(arguments));
    if (!second)
        QObject::connect(instance().get(), &platform::SingleInstance::commandLineReceived, &instanceNotifier(),
                         &InstanceNotifier::InstanceMessage);
    OtherInstanceRunning = second;
    return second;
}

void GetInstanceCmdLine(platform::TStringList* list)
{
    if (!list)
        return;
    // The list is emptied even when no check is active, so it holds no stale arguments. The
    // pending text itself stays until ClearInstanceCmdLine.
    list->Clear();
    if (instance())
        list->SetCommaText(instance()->pendingText());
}

void ClearInstanceCmdLine()
{
    if (instance())
        instance()->clearPending();
}

void CloseInstanceCheck() { instance().reset(); }

} // namespace fer
