#include "mainwindow/command_line.h"

#include <QFileInfo>

namespace fer {

namespace {

const char* const kSwitches[] = {"/AFR", "/FBIM", "/C", "/TOL", "/SAVE", "/NOTIMELIMIT"};

QString switchName(const QString& item)
{
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    return eq < 0 ? item : item.left(eq);
}

bool sameProgram(const QString& item, const QString& programPath)
{
    if (item == programPath)
        return true;
    const QFileInfo a(item), b(programPath);
    return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

} // namespace

bool IsProgramSwitch(const QString& item)
{
    if (!item.startsWith(QLatin1Char('/')))
        return false;
    const QString name = switchName(item);
    for (const char* s : kSwitches)
        if (QString::compare(name, QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TCommandLine ParseCommandLine(const platform::TStringList& items, const QString& programPath)
{
    TCommandLine out;
    for (int i = 0; i < items.Count(); ++i) {
        const QString& item = items[i];
        if (item.isEmpty() || sameProgram(item, programPath))
            continue;
        if (IsProgramSwitch(item)) {
            const QString name = switchName(item).toUpper();
            const QString value = item.mid(name.size() + 1);
            if (name == QLatin1String("/AFR"))
                out.templateFile = value;
            else if (name == QLatin1String("/FBIM"))
                out.bimFile = value;
            continue;
        }
        out.files << item;
    }
    return out;
}

} // namespace fer
