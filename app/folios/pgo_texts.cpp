/*
 * Replaces the tags of a protection label, such as ?ProtPGO or ?Poles, with words in the language
 * asked for, and builds the contactor and relay texts. Labels and lists come through the functions
 * of TPgoSources, so the replacements do not depend on where these are stored;
 * DataModulePgoSources ties them to the print module. ChangeRefProtPGO handles a whole protection
 * by calling the single replacements in turn, while ChangeRefKanPGO handles its one tag alone.
 */
#include "folios/pgo_texts.h"

#include "catalogues/print_module.h"
#include "protection/field_texts.h"

#include <QLocale>

namespace fer {

namespace {

const QString kDic = QStringLiteral("DIC");

QString lineOf(const QStringList& list, int index, const char* field)
{
    if (index < 0 || index >= list.size())
        throw EPgoListIndex(std::string("list index out of bounds: ") + field + " " + std::to_string(index));
    return list[index];
}

// The number that follows a tag up to the next blank or the end, removed
// from the text; false when it does not read.
bool takeNumber(QString& value, const QString& tag, int& n)
{
    // The tag must be present, as the callers check first. It stays in the text for them to
    // replace and only the number goes: "?Decl3 30mA" gives 3 and leaves "?Decl 30mA".
    const qsizetype at = value.indexOf(tag);
    const qsizetype from = at + tag.size();
    qsizetype end = value.indexOf(QLatin1Char(' '), from);
    if (end < 0)
        end = value.size();
    bool ok = false;
    n = value.mid(from, end - from).toInt(&ok);
    value.remove(from, end - from);
    return ok;
}

} // namespace

TPgoSources DataModulePgoSources()
{
    TPgoSources s;
    s.label = [](const QString& field, const QString& language) {
        TPrintModule1* m = PrintModule1();
        return m ? m->LabelOfField(false, kDic, true, language, field) : field;
    };
    s.list = [](const QString& field, const QString& language) {
        TPrintModule1* m = PrintModule1();
        QString text = m ? m->ListOfField(false, kDic, true, language, field) : QString();
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QStringList lines = text.split(QLatin1Char('\n'));
        // A closing line break would otherwise count as one more, empty line. An empty text
        // becomes an empty list, for which lineOf throws on any index.
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        return lines;
    };
    s.poles = [](int poles, int kind, const QString& language) {
        return GetTexteValeurChamp(poles, kind, false, language);
    };
    return s;
}

void ChangeFusPGO(QString& value, const QString& language, const TPgoSources& s)
{
    value.replace(QLatin1String("?FusPGO"), s.label(QStringLiteral("FusPGO"), language));
}

void ChangeProtPGO(QString& value, int typeProt, const QString& language, const TPgoSources& s)
{
    // 1. The kind of protection.
    if (value.contains(QLatin1String("?ProtPGO"))) {
        const QString text =
            typeProt == 10 ? QString() : lineOf(s.list(QStringLiteral("ProtPGO"), language), typeProt, "ProtPGO");
        value.replace(QLatin1String("?ProtPGO"), text);
    }
    // 2. The tripping curve.
    if (value.contains(QLatin1String("?Decl"))) {
        int n = 0;
        const bool ok = takeNumber(value, QStringLiteral("?Decl"), n);
        static const char kCurves[] = "BCDZK A";
        // Numbers 1 to 7 pick a letter, 6 being a gap: ?Decl3 gives (D) and ?Decl7 gives (A). For
        // any other number, or one that does not read, the tag is just removed.
        const QString curve = ok && n >= 1 && n <= 7 && n != 6 ? QStringLiteral("(%1)").arg(QLatin1Char(kCurves[n - 1]))
                                                                : QString();
        value.replace(QLatin1String("?Decl"), curve);
    } else if (value.contains(QLatin1String("?Func"))) {
        // 3. The function of a switch.
        int n = 0;
        const bool ok = takeNumber(value, QStringLiteral("?Func"), n);
        QString text;
        if (ok && n >= 0)
            text = lineOf(s.list(QStringLiteral("Inter"), language), n - 1, "Inter");
        value.replace(QLatin1String("?Func"), text);
    }
}

void ChangePolePGO(QString& value, int poles, int typeProt, const QString& language, const TPgoSources& s)
{
    value.replace(QLatin1String("?Poles"), s.poles(poles, typeProt, language));
}

void ChangeDiffPGO(QString& value, int tempoDiff, double irDiff, int protUC, const QString& language,
                   const TPgoSources& s)
{
    const QString label = s.label(QStringLiteral("DiffPGO"), language);
    QString t;
    switch (protUC) {
    case 2: t = label + QStringLiteral("300mA"); break;
    case 3: t = label + QStringLiteral("30mA"); break;
    case 4: t = label + QStringLiteral("10mA"); break;
    // Without a positive current the label stands alone; otherwise the value is written with up to
    // five significant digits in the default locale.
    case 5: t = irDiff > 0 ? label + QStringLiteral(" %1mA").arg(QLocale().toString(irDiff, 'g', 5)) : label; break;
    default: break;
    }
    // Added whatever protUC is: 3 with a delay of 60 gives the label followed by "30mA / 60ms".
    if (tempoDiff > 0)
        t += QStringLiteral(" / %1ms").arg(tempoDiff);
    value.replace(QLatin1String("?DiffPGO"), t);
}

void ChangeContacteur(QString& value, int classe, double calibreAppareil2, const QString& contacteur,
                      const QString& language, const QStringList& classes, const TPgoSources& s)
{
    // The name given only decides between an empty result and a built one; the printed text comes
    // from the list and the rating, 25 giving "25.00A" in a locale with a decimal point.
    value = contacteur;
    if (value.isEmpty())
        return;
    value = QStringLiteral("%1 %2A").arg(lineOf(s.list(QStringLiteral("ProtPGO"), language), 12, "ProtPGO"))
                .arg(QLocale().toString(calibreAppareil2, 'f', 2));
    if (classe != 0)
        value = QStringLiteral("%1 %2").arg(value, lineOf(classes, classe, "CdeClasse"));
}

void ChangeRelaisTh(QString& value, double inSur, const QString& relaisTh, const QString& language,
                    const TPgoSources& s)
{
    value = relaisTh;
    if (!value.isEmpty())
        value = QStringLiteral("%1 %2A").arg(s.label(QStringLiteral("RelaisTh"), language),
                                             QLocale().toString(inSur, 'f', 2));
}

bool ChangeRefKanPGO(QString& value, const QString& language, const TPgoSources& s)
{
    if (value.contains(QLatin1String("?KanPGO")))
        value.replace(QLatin1String("?KanPGO"), s.label(QStringLiteral("KanPGO"), language));
    return true;
}

bool ChangeRefProtPGO(QString& value, const TPgoProtection& p, const QString& language, const TPgoSources& s)
{
    // 2. No protection chosen, or none.
    if (p.kind == 0 || p.kind == 15) {
        // False goes with an emptied text, and these kinds reach none of the lookups below.
        value.clear();
        return false;
    }
    // 3. The fuse and the kind.
    if (value.contains(QLatin1String("?FusPGO")))
        ChangeFusPGO(value, language, s);
    ChangeProtPGO(value, p.kind - 1, language, s);
    // 4. The poles, 5. the residual-current device.
    if (value.contains(QLatin1String("?Poles")))
        ChangePolePGO(value, p.poles, p.kind, language, s);
    if (value.contains(QLatin1String("?DiffPGO")))
        ChangeDiffPGO(value, p.tempoDiff, p.irDiff, p.protUC, language, s);
    return true;
}

} // namespace fer
