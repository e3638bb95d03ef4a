/*
 * Turns help requests into something to display: a command and its data become an action, a
 * context number a page file, a popup number a text cut from a file. ShowHelpContext forwards to
 * the one installed handler; the lookups share no state with it and need no handler.
 */
#include "services/help_requests.h"

#include "platform/files/open_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdint>

namespace fer {

namespace {

THelpHandler& handler()
{
    // Built on first use, so it is ready even for a caller running during static initialisation.
    static THelpHandler installed;
    return installed;
}

} // namespace

void SetHelpHandler(THelpHandler h) { handler() = std::move(h); }

void ShowHelpContext(int context)
{
    if (handler())
        handler()(kHelpDisplayContext, context);
}

THelpAction HelpActionFor(int command, qint64 data)
{
    THelpAction a;
    const int n = int(data);
    switch (command) {
    case 1:
    case 15:
        // For example, 0 gives Contents, 999 Popup and 1000 Topic.
        a.kind = n < 1 ? THelpAction::Contents : n > 999 ? THelpAction::Topic : THelpAction::Popup;
        a.number = n < 1 ? 0 : n;
        break;
    case 8:
    case 14:
        a.kind = THelpAction::Popup;
        a.number = n;
        break;
    case 3: a.kind = THelpAction::Contents; break;
    case 13:
        a.kind = THelpAction::PopupPosition;
        // The int16_t cast restores the sign: data 0xFFF60014 gives x = 20 and y = -10.
        a.x = int(int16_t(uint16_t(quint64(data) & 0xFFFF)));
        a.y = int(int16_t(uint16_t((quint64(data) >> 16) & 0xFFFF)));
        break;
    case 16:
    case 17:
    case 257:
        a.kind = THelpAction::Keyword;
        a.number = n;
        break;
    default: break;
    }
    return a;
}

QString PopupHelpText(const QString& fileName, int number)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !platform::OpenFile(file, QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    QStringList lines;
    bool inTopic = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String(".topic"), Qt::CaseInsensitive)) {
            // The next ".topic" line ends the wanted text, so of duplicate numbers only the first
            // is read.
            if (inTopic)
                break;
            bool ok = false;
            // A failed toInt returns 0, so without `ok` a malformed line would match number 0.
            inTopic = line.mid(6).trimmed().toInt(&ok) == number && ok;
            continue;
        }
        if (inTopic)
            lines << line;
    }
    return lines.join(QLatin1Char('\n')).trimmed();
}

QString HelpPageFile(const QString& folder, int context)
{
    if (folder.isEmpty())
        return QString();
    const QDir dir(folder);
    if (context > 0) {
        const QString page = dir.filePath(QString::number(context) + QStringLiteral(".html"));
        if (QFileInfo(page).isFile())
            return page;
    }
    const QString contents = dir.filePath(QStringLiteral("index.html"));
    return QFileInfo(contents).isFile() ? contents : QString();
}

} // namespace fer
