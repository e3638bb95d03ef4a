/*
 * Finds what belongs to a row of the comparison grid: its circuit, its element, its field label
 * and its hint. Rows are read by column: 0 the line number, 1 the field, 2 the reference value, 3
 * the test value, 5 the section. Circuits come from walking back through the test dump's lines,
 * labels and pick lists from the caller's look-ups, either of which may be unset.
 */
#include "compare/compare_links.h"

#include "compare/diff_rows.h"

namespace fer {

namespace {

const QString kMarkSeparator = QStringLiteral(" \u00A8 ");

QString valueOf(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

bool isNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

// The separator has one blank on each side while CircuitTitle writes two, so the search still
// matches and the trim takes the blank left over: "C1  ¨  (A)" gives "C1".
QString TitleMark(const QString& value)
{
    const qsizetype cut = value.indexOf(kMarkSeparator);
    return (cut < 0 ? value : value.left(cut)).trimmed();
}

QString CircuitTitle(const QString& mark, const QString& style)
{
    return mark + QStringLiteral("  \u00A8  (") + style + QLatin1Char(')');
}

std::optional<TCompareCircuit> CircuitOfRow(const TDiffRow& row, const QStringList& testLines)
{
    int at = -1;
    if (IsTitleRow(row)) {
        const QString mark = TitleMark(row[2]);
        for (int i = 0; i < testLines.size() && at < 0; ++i)
            if (testLines.at(i).contains(QLatin1String("RepCir")) && TitleMark(valueOf(testLines.at(i))) == mark)
                at = i;
    } else {
        bool ok = false;
        // The number is the pair's index among the lines kept after filtering, so testLines must
        // be the kept lines of the same comparison; in another list the index may fall in another
        // circuit.
        at = row[0].toInt(&ok);
        if (!ok)
            at = -1;
    }
    if (at < 0 || at >= testLines.size())
        return std::nullopt;
    // The nearest CIR signature at or above the line starts its record. Signatures of other
    // sections do not stop the walk, so a row of another section would get the last circuit before
    // it.
    for (int i = at; i >= 0; --i) {
        if (testLines.at(i) != QLatin1String("Signature=CIR"))
            continue;
        if (i + 2 >= testLines.size())
            return std::nullopt;
        // Board and mark are taken by place, the first and second line after the signature,
        // without checking their names.
        return TCompareCircuit{valueOf(testLines.at(i + 1)), TitleMark(valueOf(testLines.at(i + 2)))};
    }
    return std::nullopt;
}

QString ElementOfRow(const QList<TDiffRow>& rows, int row)
{
    for (int r = std::min<int>(row, int(rows.size()) - 1); r >= 1; --r)
        if (IsTitleRow(rows.at(r)))
            return rows.at(r)[2].trimmed();
    return {};
}

int FindTitleRow(const QList<TDiffRow>& rows, const QString& name)
{
    if (name.isEmpty())
        return -1;
    for (int r = 1; r < rows.size(); ++r)
        if (rows.at(r)[1].isEmpty() && rows.at(r)[2] == name)
            return r;
    return -1;
}

QString LabelTable(const QString& section)
{
    return section == QLatin1String("CIR") ? QStringLiteral("CI") : section.toUpper();
}

QString FieldLabel(const TDiffRow& row, const THintLookups& lookups)
{
    const QString field = row[1];
    QString label;
    if (lookups.Label && !field.isEmpty()) {
        label = lookups.Label(LabelTable(row[5]), field).trimmed();
        if (label.isEmpty() && row[5] == QLatin1String("CIR"))
            label = lookups.Label(QStringLiteral("CONF"), field).trimmed();
    }
    return label.isEmpty() ? field : label;
}

QStringList SectionsOfField(const QStringList& lines, const QString& field)
{
    QStringList sections;
    if (field.isEmpty())
        return sections;
    static const QString signature = QStringLiteral("Signature=");
    QStringView section;
    bool taken = false;
    for (const QString& line : lines) {
        if (line.startsWith(signature)) {
            const QStringView next = QStringView(line).sliced(signature.size());
            // Following records of one section repeat its signature, which leaves `taken` as it
            // is; a change of section asks the list again, so a section that comes back is not
            // listed twice.
            if (next != section) {
                section = next;
                taken = sections.contains(section.toString());
            }
            continue;
        }
        // The "=" must stand right after the field's length, so "IB" matches "IB=12" and not
        // "IBX=12"; the size test keeps at() inside the line.
        if (taken || line.size() <= field.size() || line.at(field.size()) != QLatin1Char('=') ||
            !line.startsWith(field))
            continue;
        sections << section.toString();
        taken = true;
    }
    return sections;
}

QString FieldLabelOfName(const QString& field, const QStringList& sections, const THintLookups& lookups)
{
    if (field.isEmpty() || !lookups.Label)
        return field;
    static const QStringList dumpOrder{QStringLiteral("PAR"), QStringLiteral("GEN"), QStringLiteral("CIR"),
                                       QStringLiteral("TAB"), QStringLiteral("ASI"), QStringLiteral("KAN")};
    QStringList tables;
    // A table is added once, at its first place: for the sections {CIR} the order is CI, CONF,
    // PAR, GEN, TAB, ASI, KAN.
    const auto add = [&tables](const QString& section) {
        for (const QString& table : section == QLatin1String("CIR")
                                        ? QStringList{QStringLiteral("CI"), QStringLiteral("CONF")}
                                        : QStringList{LabelTable(section)})
            if (!tables.contains(table))
                tables << table;
    };
    for (const QString& section : sections)
        if (!section.isEmpty())
            add(section);
    for (const QString& section : dumpOrder)
        add(section);
    for (const QString& table : std::as_const(tables))
        if (const QString label = lookups.Label(table, field).trimmed(); !label.isEmpty())
            return label;
    return field;
}

QString CellHint(const TDiffRow& row, int column, bool differenceGrid, const THintLookups& lookups)
{
    const QString label = FieldLabel(row, lookups);
    if (label.isEmpty())
        return {};
    if (column == 2 || column == 3) {
        QStringList list;
        if (lookups.PickList && !row[1].isEmpty()) {
            list = lookups.PickList(LabelTable(row[5]), row[1]);
            if (list.isEmpty() && row[5] == QLatin1String("CIR"))
                list = lookups.PickList(QStringLiteral("CONF"), row[1]);
        }
        // A list whose second entry is "X" reads "Ok", "Insuf." for its first two.
        if (list.size() > 1 && list.at(1) == QLatin1String("X")) {
            list[0] = QStringLiteral("Ok");
            list[1] = QStringLiteral("Insuf.");
        }
        const auto zeroOrOne = [](const QString& v) { return v == QLatin1String("0") || v == QLatin1String("1"); };
        const QString reference = row[2], test = differenceGrid ? row[3] : row[2];
        const bool boolean = zeroOrOne(reference) && zeroOrOne(test);
        bool whole = false;
        const int n = row[column].trimmed().toInt(&whole);
        // A pick list is used even for 0 and 1. Without one, they read "Non" and "Oui" only if
        // both sides hold 0 or 1; 1 against 7 goes on to the gap below.
        if (whole && (!list.isEmpty() || !boolean)) {
            if (!list.isEmpty()) {
                // Lists holding "Oui" or "Ok" are numbered from 0, the others from 1: a value of 2
                // is the third entry of the former, the second of the latter. A number outside the
                // list gives no hint.
                const bool fromZero = list.contains(QStringLiteral("Oui")) || list.contains(QStringLiteral("Ok"));
                const int entry = fromZero ? n : n - 1;
                return entry >= 0 && entry < list.size() ? QStringLiteral("%1:\r%2").arg(label, list.at(entry))
                                                         : QString();
            }
        } else if (whole && boolean) {
            const QStringList yesNo{QStringLiteral("Non"), QStringLiteral("Oui")};
            return n >= 0 && n < 2 ? QStringLiteral("%1:\r%2").arg(label, yesNo.at(n)) : QString();
        }
    }
    double reference = 0, test = 0;
    // The gap is in percent of the test value, as in NumbersDiffer, but signed: 90 against 100
    // gives 10.00. A test value of 0 is left out, since it is the divisor.
    if (differenceGrid && (column == 0 || column == 2 || column == 3) && isNumber(row[2], reference) &&
        isNumber(row[3], test) && test != 0)
        return QStringLiteral("%1:\rEcart=%2%").arg(label, QString::number(100.0 * (test - reference) / test, 'f', 2));
    if (column == 2 || column == 3)
        return QStringLiteral("%1: %2").arg(label, row[column]);
    return label;
}

int AddToSearchHistory(QStringList& history, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return -1;
    for (int i = 0; i < history.size(); ++i)
        if (history.at(i).trimmed() == t)
            return i;
    // Stored as typed, though compared trimmed; placed first, it is not among those dropped from
    // the end.
    history.prepend(text);
    while (history.size() > 10)
        history.removeLast();
    return 0;
}

} // namespace fer
