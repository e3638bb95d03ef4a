/*
 * Supplies the page options dialog with its rules and data, free of widgets. The functions keep no
 * state between calls apart from the constant list of front-view names, whose positions are the
 * stored values. Templates are read afresh from the INI file at each call. Flag changes return a
 * new value and leave the other bits alone, and font heights pass through one scaling helper in
 * both directions, so screen and stored values round alike.
 */
#include "print/documents/page_file_options.h"

#include "platform/files/open_file.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstdlib>

namespace fer {

TPageFileOptionsTab PageFileOptionsTab(int modelType)
{
    switch (modelType) {
    case 11:
        return TPageFileOptionsTab::Text;
    case 26:
        return TPageFileOptionsTab::FrontView;
    case 27:
        return TPageFileOptionsTab::TerminalBlocks;
    default:
        return TPageFileOptionsTab::Picture;
    }
}

const QStringList& FrontViewKindNames()
{
    // The position in the list is the kind's value, so entries must not be moved or removed. A
    // "\r" ends an entry, not a source line: one name runs over two literals. The last entry has
    // none, as it would add an empty 26th name.
    static const QStringList names = QStringLiteral(
                                         "Appareillage (dxf)\r"
                                         "Plastron (dxf)\r"
                                         "Enveloppe (dxf)\r"
                                         "Porte (dxf)\r"
                                         "Caractéristiques du tableau (wmf)\r"
                                         "Face avant seule vue appareillage (wmf)\r"
                                         "Face avant seule vue plastron (wmf)\r"
                                         "Face avant seule vue enveloppe (wmf)\r"
                                         "Face avant seule vue porte (wmf)\r"
                                         "Face avant et nomenclature (wmf)\r"
                                         "Nomenclature seule (wmf)\r"
                                         "Liste du matériel sans prix\r"
                                         "Liste du matériel avec les prix\r"
                                         "Liste des fournitures pour l'armoire\r"
                                         "Liste des fournitures pour l'armoire sans main d'oeuvre\r"
                                         "Liste des coûts de main d'oeuvre pour l'armoire\r"
                                         "La liste des coûts de main d'oeuvre pour l'armoire sans les heures de main "
                                         "d'oeuvre\r"
                                         "Liste fournitures/main d'oeuvre/ et totaux\r"
                                         "Liste fournitures/main d'oeuvre/ et totaux sans les heures\r"
                                         "Liste des totaux\r"
                                         "Liste des totaux sans les heures\r"
                                         "Nomenclature des fournitures\r"
                                         "Nomenclature avec main d'oeuvre\r"
                                         "Matériels de toute l'affaire avec les prix\r"
                                         "Matériels de toute l'affaire sans les prix")
                                         .split(QLatin1Char('\r'));
    return names;
}

// Gives values, not positions: the 19 results run from 4 to 18, then 21 to 24, so index 15 holds
// 21. A list box built from them has to map its index back through this vector.
QVector<int> FrontViewKindsOffered()
{
    QVector<int> kinds;
    for (int k = 0; k < FrontViewKindNames().size(); ++k)
        if (k > 3 && k != 19 && k != 20)
            kinds.append(k);
    return kinds;
}

QString TerminalBlockTemplatesFile(const QString& editorDataFolder)
{
    return QDir(editorDataFolder).filePath(QStringLiteral("_TermJunctions/CfgTermJunctions.ini"));
}

QVector<TTerminalBlockTemplate> ReadTerminalBlockTemplates(const QString& iniFile)
{
    QVector<TTerminalBlockTemplate> result;
    QFile file(iniFile);
    if (iniFile.isEmpty() || !platform::OpenFile(file, QIODevice::ReadOnly | QIODevice::Text))
        return result;
    // The keys of the one section, read by hand: values hold tabs and commas
    // that a settings reader would split.
    QHash<QString, QString> keys;
    bool inSection = false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QString trimmed = line.trimmed();
        // Another section header ends the reading of keys, and a later header of the same name
        // resumes it. Case and blanks inside the brackets do not matter.
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            inSection = trimmed.mid(1, trimmed.size() - 2).trimmed().compare(QLatin1String("FERLAN-BT"),
                                                                              Qt::CaseInsensitive) == 0;
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (!inSection || eq <= 0)
            continue;
        // The value is cut from the untrimmed line because a final tab counts:
        // "Template1=B12<tab>Bornier<tab>" splits into three parts and keeps its description,
        // while trimmed it would have two and lose it.
        const QString key = line.left(eq).trimmed().toLower();
        // The first occurrence of a key wins over later ones.
        if (!keys.contains(key))
            keys.insert(key, line.mid(eq + 1));
    }
    // A missing or non-numeric "Number" leaves ok false and the result empty. Gaps are tolerated:
    // with a count of 3 and no Template2, two templates are returned.
    bool ok = false;
    const int count = keys.value(QStringLiteral("number")).trimmed().toInt(&ok);
    for (int i = 1; ok && i <= count; ++i) {
        const QString value = keys.value(QStringLiteral("template%1").arg(i));
        if (value.isEmpty())
            continue;
        const QStringList parts = value.split(QLatin1Char('\t'));
        result.append({parts.value(0), parts.size() > 2 ? parts.value(1) : QString()});
    }
    return result;
}

int WithCentred(int flags, bool centred)
{
    // Sets or clears both bits together: 8 becomes 14 when centred, and 10, with one bit set,
    // returns to 8 when not.
    return centred ? flags | kFlagCentreH | kFlagCentreV : flags & ~(kFlagCentreH | kFlagCentreV);
}

int WithProportional(int flags, bool proportional)
{
    return proportional ? flags | kFlagProportional : flags & ~kFlagProportional;
}

namespace {
// a × b / c rounded half away from zero; 0 for a divisor of 0.
int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return 0;
    // Multiplying as double avoids an int overflow of the product. lround treats both signs alike,
    // so a negative height scales like a positive one: -10 at 120 dpi is -12.5, giving -13.
    return int(std::lround(double(a) * double(b) / double(c)));
}
} // namespace

int ScreenFontHeight(int storedHeight, int dpi)
{
    // An unusable dpi of 0 or less leaves the height unscaled, as 96 does.
    return dpi == 96 || dpi <= 0 ? storedHeight : mulDiv(storedHeight, dpi, 96);
}

// At 120 dpi a stored -13 shows as -16 and comes back as -13. Below 96 the rounding can lose a
// unit: at 48 dpi, 13 shows as 7 and comes back as 14.
int StoredFontHeight(int screenHeight, int dpi)
{
    return dpi == 96 || dpi <= 0 ? screenHeight : mulDiv(screenHeight, 96, dpi);
}

} // namespace fer
