// Project window: the listing of the whole record index into the calculation
// log, in aligned columns, for maintenance.
#include "projectwindow/mdi_child.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "projectwindow/log_dial.h"

namespace fer {

namespace {

// Cut, then padded: at width 4, "ABCDEF" gives "ABCD" and "AB" gets two trailing spaces.
QString Text(const QString& s, int width) { return s.left(width).leftJustified(width, QLatin1Char(' ')); }
// Padded on the left but never cut: at width 4, 7 gets three leading spaces, while 12345 keeps its
// five digits and makes the column wider.
QString Number(qint64 v, int width) { return QString::number(v).rightJustified(width, QLatin1Char(' ')); }

QString CircuitHeader()
{
    return QStringLiteral("\t-N°--\t-Type-\t--Pos.---\t-----Amont-----\t----Repère----\t-jdb Am-\t-jdb Av-\t----Tab Aval----");
}

} // namespace

// The first three columns are common to all kinds; the switch adds five for circuits, three for
// boards and two for trunkings. The leading tab brings the number to the first tab stop, as in the
// headers, so a circuit line uses all eight stops.
QString IndexListingLine(int number, const TIdx& idx, TIndexListingKind kind)
{
    QStringList cols{Number(number, 4), Number(idx.Recept, 4), Number(idx.IdxSeek, 8) + QLatin1Char(' ')};
    switch (kind) {
    case TIndexListingKind::Circuit:
    case TIndexListingKind::Associated: {
        // Associated circuits get busbar columns of 6 characters instead of 25, so longer busbar
        // names are cut there.
        const int busbar = kind == TIndexListingKind::Associated ? 6 : 25;
        cols << Text(idx.Cir.TabAmont.text(), 25) << Text(idx.Repere.text(), 25)
             << Text(idx.Cir.JdbAmont.text(), busbar) << Text(idx.Cir.JdBAval.text(), busbar)
             << Text(idx.Cir.RepAval.text(), 25);
        break;
    }
    case TIndexListingKind::Board:
        cols << Text(idx.Repere.text(), 25) << Text(idx.Distrib.AmontN.text(), 25)
             << Text(idx.Distrib.AmontS.text(), 25);
        break;
    case TIndexListingKind::Trunking:
        cols << Text(idx.Repere.text(), 25) << Text(idx.Distrib.AmontN.text(), 25);
        break;
    }
    return QLatin1Char('\t') + cols.join(QLatin1Char('\t'));
}

void TMDIChild::ListIndex()
{
    // The listing is for the calculation log.
    if (!LogDial())
        return;
    // 1. A section of its own, on the listing's eight tab stops.
    const bool previous = BeginLog(QStringLiteral("%s"), false);
    // The destructor closes the section however ListIndex is left, after the last line is written.
    // It must be created after BeginLog, whose result it hands to EndLog, and it asks for the log
    // dial anew each time because that may be null by then.
    struct TEnd {
        TMDIChild& w;
        bool previous;
        ~TEnd()
        {
            // 5. The log's own tab stops back, around the end of the section.
            if (TLogDial* log = w.LogDial())
                log->SetDefTabsLength();
            w.EndLog(previous);
            if (TLogDial* log = w.LogDial())
                log->SetDefTabsLength();
        }
    } end{*this, previous};
    LogDial()->SetTabStops({35, 65, 110, 170, 330, 480, 630, 780});
    auto title = [this](const QString& t) { Warning(QStringLiteral(" "), t, 0, mtTrace); };
    auto line = [this](const QString& t) { Warning(QString(), t, 0, mtTrace); };
    // 2. The circuits.
    title(QStringLiteral("Analyse des circuits"));
    title(CircuitHeader());
    // The lists count from 1. An entry without an index record is skipped but its number is not
    // reused, so the printed number stays the position in the list.
    for (int i = 1; i <= Circuits().Count(); ++i)
        if (const TIdx* idx = Circuits().GetIdx(i))
            line(IndexListingLine(i, *idx, TIndexListingKind::Circuit));
    line(QString());
    // 3. The associated circuits.
    title(QStringLiteral("Analyse des circuits associés"));
    title(CircuitHeader());
    for (int i = 1; i <= CircuitsAsso().Count(); ++i)
        if (const TIdx* idx = CircuitsAsso().GetIdx(i))
            line(IndexListingLine(i, *idx, TIndexListingKind::Associated));
    line(QString());
    // 4. The distributions: boards, then busbar trunkings.
    title(QStringLiteral("Analyse des distributions"));
    title(QStringLiteral("\t-N°--\t-Type-\t--Pos.---\t----Repère-----\t----Amont N----\t----Amont S----"));
    for (int i = 1; i <= Tableaux().Count(); ++i)
        if (const TIdx* idx = Tableaux().GetIdx(i))
            line(IndexListingLine(i, *idx, TIndexListingKind::Board));
    // Trunkings follow under the boards' header with their numbering starting again at 1, and
    // leave the "Amont S" column empty.
    for (int i = 1; i <= KanaPrefs().Count(); ++i)
        if (const TIdx* idx = KanaPrefs().GetIdx(i))
            line(IndexListingLine(i, *idx, TIndexListingKind::Trunking));
}

} // namespace fer
