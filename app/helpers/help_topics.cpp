/*
 * Keeps the lines of one help file in a process-wide list and builds a topic's text from them on
 * request. LoadHelpTopics fills the list, GetHelpTopicText scans it from the top at each call, and
 * ClearHelpTopics drops it; a lookup before loading or after clearing gives an empty text.
 */
#include "helpers/help_topics.h"

#include "platform/rtl/text_encoding.h"

#include <memory>

namespace fer {

namespace {

std::unique_ptr<QStringList>& memo()
{
    static std::unique_ptr<QStringList> lines;
    return lines;
}

bool isTopicLine(const QString& line) { return line.startsWith(QLatin1String(".Topic"), Qt::CaseInsensitive); }

} // namespace

void LoadHelpTopics(QWidget* mainWindow, const QString& fileName)
{
    Q_UNUSED(mainWindow);
    // The old list is replaced before reading, so a failed load leaves no topics of an earlier
    // file.
    memo() = std::make_unique<QStringList>();
    QString text;
    if (!fileName.isEmpty() && platform::readTextFile(fileName, text)) {
        // Pairs go first: replacing lone "\r" first would turn each "\r\n" into two line ends.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        *memo() = text.split(QLatin1Char('\n'));
        if (!memo()->isEmpty() && memo()->last().isEmpty())
            memo()->removeLast();
    }
}

void ClearHelpTopics() { memo().reset(); }

int TopicNumberOfLine(const QString& line)
{
    int start = line.size();
    while (start > 0 && line.at(start - 1).unicode() >= '0' && line.at(start - 1).unicode() <= '9')
        --start;
    // ".Topic 12" stops at the blank and gives 12; digits too large for an int also give 0.
    if (start == line.size() || start == 0)
        return 0;
    bool ok = false;
    const int n = line.mid(start).toInt(&ok);
    return ok ? n : 0;
}

QString GetHelpTopicText(int n)
{
    if (!memo() || memo()->isEmpty())
        return QString();
    const QStringList& lines = *memo();
    int i = 0;
    // With duplicate numbers the first topic wins.
    for (; i < lines.size(); ++i)
        if (isTopicLine(lines.at(i)) && TopicNumberOfLine(lines.at(i)) == n)
            break;
    if (i >= lines.size())
        return QString();
    QString out;
    bool first = true;
    for (++i; i < lines.size() && !isTopicLine(lines.at(i)); ++i) {
        const QString& line = lines.at(i);
        if (!line.isEmpty() &&
            (line.at(0) == QLatin1Char('-') || line.at(0) == QChar(0x2022) || line.at(0) == QChar(149)))
            out += QStringLiteral("\r  ");
        out += line + QLatin1Char(' ');
        if (first) {
            out += QLatin1Char('\r');
            first = false;
        }
    }
    // A one-line topic ends in a blank and "\r", so "\r" must go first to expose the blank. Lines
    // "T", "a", "b" give "T \ra b".
    if (out.endsWith(QLatin1Char('\r')))
        out.chop(1);
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

} // namespace fer
