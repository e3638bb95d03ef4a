/*
 * Splits the program's start arguments into files to open and name=value switches, and derives the
 * run mode, tolerance and output name from them. IsProgramSwitch is the common gate: parsing,
 * value lookup and path rewriting ask it whether an item starting with "/" is a switch or a path.
 * The functions keep no state, but ParseCommandLine looks at the disk to recognise the program's
 * own path, so its result also depends on what exists there.
 */
#include "mainwindow/command_line.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

namespace {

const char* const kSwitches[] = {"/AFR", "/FBIM", "/C", "/TOL", "/SAVE", "/NOTIMELIMIT"};

// An item without "=" is its own name, so the callers' mid(size + 1) then starts past the end and
// yields an empty value.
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
    // canonicalFilePath is empty for a missing file, so without the exists tests two different
    // missing paths would count as the same program.
    return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

} // namespace

bool IsProgramSwitch(const QString& item)
{
    if (!item.startsWith(QLatin1Char('/')))
        return false;
    // The whole name must match: "/c=Y" gives "/c" and is a switch, while "/Cables/a.afr" stays
    // whole and is a path.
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
        // A command line handed over by a start from another installation
        // begins with that program: never a file to open.
        if (i == 0 && QFileInfo(item).fileName() == QFileInfo(programPath).fileName() && QFileInfo(item).isExecutable())
            continue;
        if (IsProgramSwitch(item)) {
            const QString name = switchName(item).toUpper();
            const QString value = item.mid(name.size() + 1);
            // When /AFR or /FBIM is repeated the last one wins here, while SwitchValue stops at
            // the first. The other switches leave no trace in the result.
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

QString SwitchValue(const platform::TStringList& items, const QString& name)
{
    for (int i = 0; i < items.Count(); ++i) {
        QString item = items[i];
        // Quotes may enclose the whole item or only the value, so a pair is stripped in both
        // places; the length test keeps a lone quote from passing as a pair.
        if (item.size() >= 2 && item.startsWith(QLatin1Char('"')) && item.endsWith(QLatin1Char('"')))
            item = item.mid(1, item.size() - 2);
        if (!IsProgramSwitch(item) || QString::compare(switchName(item), name, Qt::CaseInsensitive) != 0)
            continue;
        QString value = item.mid(switchName(item).size() + 1);
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

bool IsModeCompare(const platform::TStringList& items)
{
    return QString::compare(SwitchValue(items, QStringLiteral("/C")), QLatin1String("Y"), Qt::CaseInsensitive) == 0;
}

bool IsUnattendedRun(const QStringList& arguments, const QString& platformName)
{
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal"))
        return true;
    return arguments.size() > 1 && IsModeCompare(platform::TStringList(arguments));
}

bool IsUnwatchedRun(const QStringList& arguments, const QString& platformName)
{
    const bool noScreen = platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal");
    return noScreen && arguments.size() > 1 && IsModeCompare(platform::TStringList(arguments));
}

// Thousands separators are not understood: "1,5" gives 1.5, but "1,234.5" becomes "1.234.5", fails
// to parse and gives 0.
double ReadTolerance(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

QString DifferencesFileName(const QString& projectFile)
{
    const QFileInfo info(projectFile);
    const QString name = info.fileName();
    if (!name.endsWith(QLatin1String(".afr"), Qt::CaseInsensitive))
        return {};
    // "/p/Plan.AFR" gives "/p/Plan~2.afr": the last four characters are cut and the new ending is
    // in lower case.
    return info.absolutePath() + QLatin1Char('/') + name.left(name.size() - 4) + QStringLiteral("~2.afr");
}

QStringList AbsoluteCommandLine(const QStringList& arguments, const QString& folder)
{
    const QDir base(folder);
    const auto absolute = [&](const QString& name) {
        // An empty name stays empty; otherwise "/AFR=" would turn into the folder itself.
        return name.isEmpty() || QDir::isAbsolutePath(name) ? name : QDir::cleanPath(base.absoluteFilePath(name));
    };
    QStringList out;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (i == 0) {
            out << a;
            continue;
        }
        // Tested before the plain file case: "/AFR=x.afr" starts with "/" and would count as an
        // absolute path, leaving its relative value untouched.
        if (IsProgramSwitch(a)) {
            const QString name = switchName(a);
            if (QString::compare(name, QLatin1String("/AFR"), Qt::CaseInsensitive) == 0 ||
                QString::compare(name, QLatin1String("/FBIM"), Qt::CaseInsensitive) == 0)
                out << name + QLatin1Char('=') + absolute(a.mid(name.size() + 1));
            else
                out << a;
            continue;
        }
        out << absolute(a);
    }
    return out;
}

} // namespace fer
