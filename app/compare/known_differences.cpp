/*
 * Keeps the accepted field names and their comments in memory and exchanges them with the history
 * file. Load splits the file at the line "~EndFile~" into Items and Comments, and Save writes them
 * back in that order. Comments stays a flat list of lines, where a line holding "=" starts a
 * field's block, and Comment and StoreComment both find a block's end by that sign.
 */
#include "compare/known_differences.h"

#include "compare/dump_text.h"
#include "platform/files/open_file.h"
#include "platform/rtl/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fer {

QString TKnownDifferences::HistoryFolder(const QString& configFolder)
{
    QString folder = QDir::fromNativeSeparators(configFolder);
    while (folder.endsWith(QLatin1Char('/')) && folder.size() > 1)
        folder.chop(1);
    // "/data/Cfg/" gives "/data/Cfg", the test ignoring case, and "/data" gives "/data/cfg".
    if (folder.toLower().contains(QLatin1String("/cfg")))
        return folder;
    return folder + QStringLiteral("/cfg");
}

QString TKnownDifferences::HistoryFile(const QString& folder)
{
    QString f = folder;
    while (f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f + QLatin1Char('/') + QLatin1String(kFileName);
}

bool TKnownDifferences::Load(const QString& path)
{
    // Emptied before the file is opened, so a failed load leaves nothing of an earlier one.
    Items.clear();
    Comments.clear();
    QFile f(path);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    QStringList lines;
    for (const QByteArray& raw : bytes.split('\n')) {
        QByteArray line = raw;
        if (line.endsWith('\r'))
            line.chop(1);
        QString text;
        text.reserve(line.size());
        for (const char c : std::as_const(line))
            text.append(platform::cp1252ToUnicode(static_cast<unsigned char>(c)));
        lines << text;
    }
    // The text after the last line end is a line only when it is not empty.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const qsizetype end = lines.indexOf(QStringLiteral("~EndFile~"));
    const qsizetype count = end < 0 ? lines.size() : end;
    for (qsizetype i = 0; i < count; ++i) {
        const QString& l = lines.at(i);
        // "<IB" becomes the name "IB", checked; the name is cut to 255 characters.
        if (l.contains(QLatin1Char('<')))
            Items.append({l.mid(1).left(255), true});
        else
            Items.append({l, false});
    }
    // Without the marker every line was taken as a name and Comments stays empty.
    if (end >= 0)
        Comments = lines.mid(end + 1);
    return true;
}

bool TKnownDifferences::Save(const QString& path) const
{
    if (!QFileInfo(path).isFile())
        return false;
    TDumpText text;
    for (const TKnownDifference& item : Items) {
        if (item.checked)
            text.put('<');
        text.text(item.name.trimmed());
        text.endLine();
    }
    text.ascii("~EndFile~");
    text.endLine();
    for (const QString& line : Comments) {
        text.text(line);
        text.endLine();
    }
    return text.writeTo(path);
}

int TKnownDifferences::IndexOf(const QString& name) const
{
    // The case of letters counts, and the first of two equal names wins.
    for (int i = 0; i < Items.size(); ++i)
        if (Items.at(i).name == name)
            return i;
    return -1;
}

bool TKnownDifferences::IsEliminated(const QString& name) const
{
    const int i = IndexOf(name);
    return i >= 0 && Items.at(i).checked;
}

QStringList TKnownDifferences::Comment(const QString& name) const
{
    QStringList out;
    // The whole line must match, so "IB=" is not found in "IBC=".
    const qsizetype at = Comments.indexOf(name + QLatin1Char('='));
    if (at < 0)
        return out;
    for (qsizetype i = at + 1; i < Comments.size() && !Comments.at(i).contains(QLatin1Char('=')); ++i)
        out << Comments.at(i);
    return out;
}

void TKnownDifferences::StoreComment(const QString& name, const QStringList& lines)
{
    // An empty text leaves the stored comment as it is.
    if (lines.isEmpty() || IndexOf(name) < 0)
        return;
    const QString head = name + QLatin1Char('=');
    qsizetype at = Comments.indexOf(head);
    if (at < 0) {
        Comments << head;
        at = Comments.size() - 1;
    }
    // Each removal moves the next line up to at + 1, so the index stays fixed. With the head at 4
    // and old lines at 5 and 6, position 5 is removed twice, and the next field's head comes to 5
    // and stops the loop.
    while (at + 1 < Comments.size() && !Comments.at(at + 1).contains(QLatin1Char('=')))
        Comments.removeAt(at + 1);
    // The new lines go in directly after the head, in their order, pushing later blocks down. A
    // line holding "=" would end the block early when read back, so callers must pass none.
    for (qsizetype i = 0; i < lines.size(); ++i)
        Comments.insert(at + 1 + i, lines.at(i));
}

} // namespace fer
