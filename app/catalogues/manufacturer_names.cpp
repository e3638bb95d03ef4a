/*
 * Turns manufacturer codes into display names and picks their status images. Names travel as text
 * with one entry a line; linesOf splits it whatever the line break, and valueOf looks a name up in
 * name=value lines. The steps match their results by line position, so a line must not be dropped
 * or added between them. ManufacturerToolAnswer is shared by all the tool look-ups and may be
 * empty, which counts as an empty answer.
 */
#include "catalogues/manufacturer_names.h"

#include "catalogues/fer_cables.h"
#include "catalogues/print_languages.h"
#include "platform/rtl/ini_file.h"
#include "services/folders.h"
#include "services/main_window_services.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

namespace {

QString nameOf(const QString& line)
{
    const int eq = int(line.indexOf(QLatin1Char('=')));
    return eq < 0 ? line : line.left(eq);
}

// The first line with that name wins, and the value runs from the first '=', so "a=b=c" gives
// "b=c". `found` tells an empty value from a missing name.
QString valueOf(const QStringList& lines, const QString& name, bool* found = nullptr)
{
    for (const QString& l : lines) {
        const int eq = int(l.indexOf(QLatin1Char('=')));
        if (eq >= 0 && l.left(eq).compare(name, Qt::CaseInsensitive) == 0) {
            if (found)
                *found = true;
            return l.mid(eq + 1);
        }
    }
    if (found)
        *found = false;
    return QString();
}

QStringList linesOf(const QString& text)
{
    QString t = text;
    // The pair goes first; otherwise one "\r\n" would turn into two breaks and add an empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    // A closing line break leaves one empty last piece, which is not an entry; empty text gives no
    // lines at all. Empty lines elsewhere stay, to keep positions.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

std::function<QString(const TProjectDocument*, int)> ManufacturerToolAnswer;

QStringList ToolAnswerLines(const QString& answer)
{
    // Only the first 2048 characters count, so a longer answer can lose pairs or end in a
    // shortened one.
    QString t = answer.left(2048);
    t.replace(QLatin1Char(';'), QLatin1Char('='));
    t.replace(QLatin1Char('|'), QLatin1Char('\r'));
    return linesOf(t);
}

QString GetFamilyManufacturers(const TProjectDocument* doc, int family)
{
    // Calling an empty std::function throws, hence the test before the call.
    const QString answer = ManufacturerToolAnswer ? ManufacturerToolAnswer(doc, family) : QString();
    return answer.isEmpty() ? QString() : ToolAnswerLines(answer).join(QLatin1Char('\r'));
}

bool ReplaceByToolNames(const TProjectDocument* doc, int family, QString& text)
{
    const QString answer = ManufacturerToolAnswer ? ManufacturerToolAnswer(doc, family) : QString();
    if (answer.isEmpty())
        return false;
    const QStringList tool = ToolAnswerLines(answer);
    QStringList lines = linesOf(text);
    bool changed = false;
    for (QString& line : lines) {
        bool found = false;
        // The whole line is the key, so a line that itself contains '=' is never replaced.
        const QString value = valueOf(tool, line, &found);
        if (found && value != line) {
            line = value;
            changed = true;
        }
    }
    // Without a change `text` keeps its own line breaks; with one, each line gets "\r\n", the last
    // included.
    if (changed) {
        text.clear();
        for (const QString& line : lines)
            text += line + QStringLiteral("\r\n");
    }
    return changed;
}

QString TranslateManufacturerNames(const TProjectDocument* doc, const QString& names, const QString& iniFile,
                                   const QString& printLanguage)
{
    // 1. The tool's names.
    QString result = names;
    ReplaceByToolNames(doc, kCableFamily, result);
    // 2. The translations file and its sections.
    const QString file =
        iniFile.isEmpty() ? QDir(Folders().GetRepCFG()).filePath(QStringLiteral("ManufacturerNames.ini")) : iniFile;
    if (!QFileInfo(file).isFile())
        return result;
    const QString l = printLanguage.isEmpty() ? GetPrintLanguage() : printLanguage;
    // "FRA" gives the second section "FR"; a code of one or two letters has no shorter section to
    // try.
    const QString s = l.size() > 2 ? l.left(2) : QString();
    const platform::TIniFile ini(file, false);
    // 3. Lines the tool left alone.
    const QStringList original = linesOf(names);
    QStringList lines = linesOf(result);
    for (int i = 0; i < lines.size(); ++i) {
        // A line that no longer matches the original at the same position was renamed by the tool
        // and is not translated. A change of letter case alone does not count.
        if (i >= original.size() || lines[i].compare(original[i], Qt::CaseInsensitive) != 0)
            continue;
        // The line is both key and default, so a name without an entry stays as it is and the
        // shorter section is tried next.
        lines[i] = ini.ReadString(l, lines[i], lines[i]);
        if (lines[i].compare(original[i], Qt::CaseInsensitive) == 0 && !s.isEmpty())
            lines[i] = ini.ReadString(s, lines[i], lines[i]);
    }
    // linesOf drops the closing break, so it is noted here and put back.
    const bool ended = result.endsWith(QLatin1Char('\n')) || result.endsWith(QLatin1Char('\r'));
    return lines.join(QStringLiteral("\r\n")) + (ended ? QStringLiteral("\r\n") : QString());
}

QString DefaultConstructeurCableGetText(const QString& code, const TProjectDocument* doc)
{
    // 1.
    const QString wanted = code.trimmed();
    if (wanted.isEmpty())
        return code;
    // 2. The codes of the active project's catalogue, else of the program's.
    if (!doc)
        if (const TMainWindowServices* main = MainWindowServices())
            doc = main->ActiveChild();
    QStringList codes;
    try {
        codes = linesOf(TFerCables::GetConstructeurs(doc));
    } catch (const std::exception&) {
        return code;
    }
    // Empty lines are removed before joining, so that a code and its name have the same index in
    // both lists.
    codes.removeAll(QString());
    // This search is case-sensitive, unlike the name look-ups above.
    const int at = int(codes.indexOf(wanted));
    if (at < 0)
        return code;
    // 3. Its translated name, when there is one.
    const QStringList names = linesOf(TranslateManufacturerNames(doc, codes.join(QLatin1Char('\n'))));
    const QString name = at < names.size() ? names.at(at).trimmed() : QString();
    return name.isEmpty() ? code : name;
}

QString ValuesToLines(const QStringList& list)
{
    QString text;
    for (const QString& l : list) {
        const int eq = int(l.indexOf(QLatin1Char('=')));
        // A line without '=' still adds an empty line, so positions hold: "A=1", "B" gives
        // "1\r\r".
        text += (eq < 0 ? QString() : l.mid(eq + 1)) + QLatin1Char('\r');
    }
    return text;
}

QVector<int> ManufacturerImageNumbers(const QString& manufacturerLines, const QStringList& toolLines)
{
    QVector<int> numbers;
    for (const QString& line : linesOf(manufacturerLines)) {
        if (line.isEmpty())
            continue;
        const int eq = int(line.indexOf(QLatin1Char('=')));
        int n = eq >= 0 && line.mid(eq + 1).trimmed() == QLatin1String("1") ? 1 : 0;
        bool known = false;
        const QString value = valueOf(toolLines, nameOf(line), &known);
        // Flag 1 takes precedence over the tool, and a name the tool lists with an empty value
        // stays 0.
        if (n == 0 && known && !value.isEmpty())
            n = 2;
        numbers << n;
    }
    return numbers;
}

QList<QPixmap> BuildManufacturerImages(const TProjectDocument* doc, const QList<QPixmap>& source)
{
    QList<QPixmap> images;
    if (!doc)
        return images;
    const QString lines = TFerCables::GetConstructeurs_Version(doc);
    const QString answer = ManufacturerToolAnswer ? ManufacturerToolAnswer(doc, kCableFamily) : QString();
    const QStringList tool = answer.isEmpty() ? QStringList() : ToolAnswerLines(answer);
    // A number beyond `source` gives an empty pixmap, so the images stay in step with the numbers.
    for (int n : ManufacturerImageNumbers(lines, tool))
        images << (n < source.size() ? source[n] : QPixmap());
    return images;
}

} // namespace fer
