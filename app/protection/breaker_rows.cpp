#include "protection/breaker_rows.h"

#include "catalogues/print_module.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "protection/breaker_data.h"
#include "protection/choice_context.h"
#include "platform/files/disk_lookups.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <QHash>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace fer {

namespace {

const QHash<int, QString>& TripUnitNames()
{
    static const QHash<int, QString> names = [] {
        QHash<int, QString> n;
        auto put = [&n](int from, int to, const char* name) {
            for (int c = from; c <= to; ++c)
                n.insert(c, QString::fromUtf8(name));
        };
        put(1, 1, "Courbe B");
        put(2, 2, "Courbe C");
        put(3, 3, "Courbe D");
        put(4, 4, "Courbe Z");
        put(5, 5, "Courbe K");
        put(6, 6, "Modulaire Sans thermique");
        put(7, 7, "Courbe A");
        put(8, 8, "Courbe UCB");
        put(9, 9, "Courbe UCK");
        put(99, 99, "Sans");
        put(100, 100, "Magnéto-thermique");
        put(101, 101, "Magnéto-thermique Bas");
        put(102, 103, "Magnéto-thermique moteur");
        put(104, 104, "Magnéto-thermique transfo");
        put(105, 105, "Magnéto-thermique lignes");
        put(106, 106, "Magnéto-thermique lignes + transfo");
        put(110, 110, "Magnéto-thermique sélectif");
        put(200, 200, "Magnétique seul ");
        put(201, 203, "Magnétique seul");
        put(300, 300, "Electronique");
        put(301, 301, "Electronique moteur");
        put(302, 305, "Electronique");
        put(306, 306, "Electronique sélectif");
        put(307, 307, "Electronique magnétique seul");
        put(308, 321, "Electronique");
        put(322, 325, "Electronique Générateur");
        put(326, 329, "Electronique");
        put(330, 330, "Electronique moteur");
        put(331, 331, "Electronique");
        put(332, 332, "Electronique moteur");
        put(333, 344, "Electronique");
        put(346, 346, "Electronique");
        put(347, 347, "Electronique réseau");
        put(348, 349, "Electronique");
        put(350, 350, "Electronique moteur");
        put(351, 351, "Magnéto-thermique générateur");
        put(352, 353, "Electronique sélectif");
        put(354, 354, "Magnéto-thermique");
        put(355, 355, "Electronique lignes");
        put(356, 356, "Electronique lignes + transfo");
        put(357, 357, "Electronique moteur + générateur");
        put(358, 358, "Electronique moteur + transfo");
        put(359, 361, "Electronique");
        put(362, 365, "Electronique générateur");
        put(366, 374, "Electronique");
        put(375, 377, "Electronique sélectif");
        put(378, 380, "Electronique");
        put(381, 381, "Electronique sélectif");
        put(382, 383, "Electronique");
        put(384, 386, "Electronique moteur");
        put(387, 387, "Electronique magnétique seul");
        put(388, 388, "Electronique");
        put(389, 391, "Electronique sélectif");
        put(392, 395, "Electronique");
        put(396, 396, "Electronique sélectif");
        put(397, 397, "Electronique");
        return n;
    }();
    return names;
}

// "%.1f", rounded upward or to the nearest, with the program's decimal separator.
QString OneDecimal(double v, bool upward)
{
    const int saved = std::fegetround();
    std::fesetround(upward ? FE_UPWARD : FE_TONEAREST);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::fesetround(saved);
    QString t = QString::fromLatin1(buf);
    t.replace(QLatin1Char('.'), platform::FormatSettings().DecimalSeparator);
    return t;
}

QString Plain(double v) { return platform::FloatToStr(v); }

// The longest text of Plain (15 significant digits, a sign, a separator and
// an exponent: "-1.23456789012345E-308" or "-0.000123456789012345").
constexpr int kPlainMax = 24;

// The longest text of OneDecimal for a value below 10^15; -1 beyond.
int OneDecimalMax(double v) { return std::isfinite(v) && std::fabs(v) < 1e15 ? 19 : (std::isfinite(v) ? -1 : 4); }

int LongestTripUnitName()
{
    static const int longest = [] {
        int n = 0;
        for (const QString& name : TripUnitNames())
            n = std::max(n, int(name.size()));
        return n;
    }();
    return longest;
}

TIcuSelection IcusOf(const TArrayDisj& entry)
{
    TIcuSelection icus;
    icus.IsCoordDisPossible = entry.IsCoordDisPossible;
    icus.IcuAssDis = entry.IcuAssDis;
    icus.LimFilSelRenforcee = entry.LimFilSelRenforcee;
    icus.IsCoordSelRenf = entry.IsCoordSelRenf;
    icus.IcuAssSqrt3Dis = entry.IcuAssSqrt3Dis;
    return icus;
}

} // namespace

QString TripUnitName(int code) { return TripUnitNames().value(code); }

namespace {

QStringList ReadArcFaultLabels(TPrintModule1& pm, const QString& langue)
{
    QString list = pm.ListOfField(false, QStringLiteral("DISJ"), false, langue, QStringLiteral("AFD"));
    list.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return list.split(QLatin1Char('\n'));
}

// The labels as read while a span of disk look-ups lives (a calculation run
// asks for them at circuit after circuit), for the module, its database, the
// language and the list they were read from.
struct TKeptArcFaultLabels {
    std::uint64_t Epoch = 0;
    const TPrintModule1* Module = nullptr;
    QString Database;
    QString Langue;
    bool UsersList = false;
    QStringList Labels;
};

} // namespace

QStringList ArcFaultLabels()
{
    TPrintModule1* pm = PrintModule1();
    if (!pm)
        return {};
    const QString langue = pm->CurrentLangue();
    const std::uint64_t epoch = platform::DiskLookupScope::epoch();
    if (epoch == 0)
        return ReadArcFaultLabels(*pm, langue);
    thread_local TKeptArcFaultLabels kept;
    const bool usersList = pm->InPrinting || pm->InImportExport;
    const QString database = pm->TranslateDataBase.databaseName();
    if (kept.Epoch != epoch || kept.Module != pm || kept.Database != database || kept.Langue != langue ||
        kept.UsersList != usersList)
        kept = TKeptArcFaultLabels{epoch, pm, database, langue, usersList, ReadArcFaultLabels(*pm, langue)};
    return kept.Labels;
}

QString LigneChoixDisjTexte(const TDonDisjCir& d, const TIcuSelection& icus, bool battery, const QStringList& afdLabels)
{
    QStringList cells;
    // 1. The references.
    cells << d.RefCoupure.text() + QLatin1Char(' ') + d.RefDecl.text() + QLatin1Char(' ') + d.RefDR.text();
    // 2.-4.
    cells << Plain(d.CaliBlocCoupure) << Plain(d.Calibre) << Plain(d.IrThMin);
    // 5. The breaking capacity, the association's after it.
    QString icu;
    if (battery) {
        icu = QStringLiteral("-");
    } else {
        // The device's own capacity to the nearest: its catalogue value carries the noise of
        // its conversions (25 kA reads 25.0000025), which an upward rounding would show as
        // a capacity the device does not have.
        icu = OneDecimal(d.PdcNom, false);
        if (icus.IcuAssDis > 0 || icus.LimFilSelRenforcee > 0) {
            const bool reinforced = icus.LimFilSelRenforcee > 0;
            icu += (reinforced ? QStringLiteral(" [") : QStringLiteral(" (")) + OneDecimal(icus.IcuAssDis, true) +
                   (reinforced ? QStringLiteral("]") : QStringLiteral(")"));
        }
    }
    cells << icu;
    // 6.-13.
    cells << QString::number(d.IsBlocLimiteur ? 1 : 0) << TripUnitName(d.Declencheur) << QString() << QString()
          << QString() << QString::number(d.IsTeteDeGroupe ? 1 : 0) << QString::number(d.IsTeteDeDepart ? 1 : 0)
          << (d.AFD < afdLabels.size() ? afdLabels.at(d.AFD) : QString());
    return cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
}

int LongueurMaxLigneChoixDisj(const TDonDisjCir& d, const TIcuSelection& icus, bool battery,
                              const QStringList& afdLabels)
{
    // The references and their two spaces, three plain values, the flags, the
    // trip unit, the arc-fault label, twelve tabs and CR LF.
    int n = int(d.RefCoupure.length() + d.RefDecl.length() + d.RefDR.length()) + 2 + 3 * kPlainMax + 3 +
            LongestTripUnitName() + (d.AFD < afdLabels.size() ? int(afdLabels.at(d.AFD).size()) : 0) + 12 + 2;
    if (battery)
        return n + 1;
    const int own = OneDecimalMax(d.PdcNom);
    if (own < 0)
        return -1;
    n += own;
    if (icus.IcuAssDis > 0 || icus.LimFilSelRenforcee > 0) {
        const int ass = OneDecimalMax(icus.IcuAssDis);
        if (ass < 0)
            return -1;
        n += 3 + ass;
    }
    return n;
}

int LongueurMaxLigneChoixDisjBound(const QStringList& afdLabels)
{
    int afd = 0;
    for (const QString& label : afdLabels)
        afd = std::max(afd, int(label.size()));
    // Three full references, and the longer of the two capacity cells.
    return 3 * 25 + 2 + 3 * kPlainMax + 3 + LongestTripUnitName() + afd + 12 + 2 + std::max(1, 19 + 3 + 19);
}

void ViderTablesCandidats(TRecCan& can)
{
    can.ChoixDis.clear();
    can.RefIntDisPossible.clear();
    can.NumDisPossible.clear();
    can.IcuDisSelection.clear();
    can.P2D2MonoEliminator.clear();
}

namespace {

// The breaker a choice looks for, its texts trimmed once for all the rows.
struct TLookedFor {
    QString RefInt, RefC, RefD, RefR;
    double CalCC = 0;
};

TLookedFor LookedForOf(const TParamProt& p)
{
    return {p.RefInt.trimmed(), p.RefC.trimmed(), p.RefD.trimmed(), p.RefR.trimmed(), p.CalCC};
}

// Equal letter case ignored: texts of different lengths never are.
bool SameText(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// SameText(field.text().trimmed(), text) for a field of plain ASCII bytes,
// told in place (those bytes are their own characters); -1 for any other.
int AsciiFieldSameText(const ShortString<25>& field, const QString& text)
{
    const std::size_t n = field.length();
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(field.bytes[i]) >= 0x80)
            return -1;
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t from = 0, to = n;
    while (from < to && space(field.bytes[from]))
        ++from;
    while (to > from && space(field.bytes[to - 1]))
        --to;
    if (qsizetype(to - from) != text.size())
        return 0;
    return text.compare(QLatin1String(field.bytes + from, qsizetype(to - from)), Qt::CaseInsensitive) == 0;
}

bool FieldSameText(const ShortString<25>& field, const QString& text)
{
    const int ascii = AsciiFieldSameText(field, text);
    return ascii >= 0 ? ascii == 1 : SameText(BreakerRefTexts(field).Trimmed, text);
}

void AppendRow(TChoiceContext& ctx, const TParamProt& p, const TLookedFor& looked, bool withText,
               const TArrayDisj& entry, TLigneChoixState& state, const QStringList& afdLabels)
{
    if (state.Cut)
        return;
    TRecCan& can = ctx.Doc.FRecCan;
    const TDonDisjCir& d = entry.Don;
    const TIcuSelection icus = IcusOf(entry);
    const QString row = withText ? LigneChoixDisjTexte(d, icus, ctx.Battery(), afdLabels) : QString();
    // The tables hold 800 rows and 80,000 characters: a longer list ends at a whole row.
    if (state.Rows >= kMaxCandidateRows || can.ChoixDis.size() + row.size() > kMaxCandidateText) {
        state.Cut = true;
        ctx.Log(p.RepereParent,
                QStringLiteral("La liste des disjoncteurs possibles est limitée à ses %1 premiers appareils.")
                    .arg(state.Rows),
                mtInformation);
        return;
    }
    // 1.
    ++state.Rows;
    // 2. and 4.
    can.ChoixDis += row;
    // 3.
    // Used before the next asking.
    const TRefTexts& reference = entry.Ref ? *entry.Ref : BreakerRefTexts(d.RefInterne);
    can.RefIntDisPossible.push_back(reference.Text.left(25));
    can.NumDisPossible.push_back(entry.Index);
    can.IcuDisSelection.push_back(icus);
    can.P2D2MonoEliminator.push_back(false);
    // 5.
    const bool byReference = !looked.RefInt.isEmpty() && SameText(reference.Trimmed, looked.RefInt);
    const bool byFamilies = !state.Found && FieldSameText(d.RefCoupure, looked.RefC) &&
                            FieldSameText(d.RefDecl, looked.RefD) && FieldSameText(d.RefDR, looked.RefR) &&
                            d.Calibre == looked.CalCC;
    if (byReference || byFamilies) {
        if (byReference || !state.Found)
            state.FoundRow = state.Rows;
        state.Found = true;
    }
}

} // namespace

void LigneChoixDisj(TChoiceContext& ctx, const TParamProt& p, bool withText, const TArrayDisj& entry,
                    TLigneChoixState& state, const QStringList& afdLabels)
{
    AppendRow(ctx, p, LookedForOf(p), withText, entry, state, afdLabels);
}

namespace {

// Whether LongueurMaxLigneChoixDisj has no bound for the device.
bool Unbounded(const TArrayDisj& entry, bool battery)
{
    if (battery)
        return false;
    if (OneDecimalMax(entry.Don.PdcNom) < 0)
        return true;
    return (entry.IcuAssDis > 0 || entry.LimFilSelRenforcee > 0) && OneDecimalMax(entry.IcuAssDis) < 0;
}

// Whether the texts of the retained rows could reach the tables' length before
// their count ends them: only then do the texts decide where the tables end.
bool TextsMayEndTheTables(const TChoiceContext& ctx, const TBreakerLists& lists, const QStringList& afd)
{
    const bool battery = ctx.Battery();
    qint64 listed = 0;
    for (int k : lists.Retained)
        listed += k >= 1 && k <= int(lists.Base.size());
    // Rows few enough that even the longest rows stay within the tables: only
    // a device without a bound could make them longer.
    if (listed <= kMaxCandidateRows && listed * LongueurMaxLigneChoixDisjBound(afd) <= kMaxCandidateText) {
        for (int k : lists.Retained)
            if (k >= 1 && k <= int(lists.Base.size()) && Unbounded(lists.Base[size_t(k - 1)], battery))
                return true;
        return false;
    }
    int rows = 0;
    qint64 length = 0;
    for (int k : lists.Retained) {
        if (k < 1 || k > int(lists.Base.size()))
            continue;
        if (rows >= kMaxCandidateRows)
            return false;
        const TArrayDisj& entry = lists.Base[size_t(k - 1)];
        const int most = LongueurMaxLigneChoixDisj(entry.Don, IcusOf(entry), ctx.Battery(), afd);
        if (most < 0)
            return true;
        length += most;
        if (length > kMaxCandidateText)
            return true;
        ++rows;
    }
    return false;
}

} // namespace

int StockeLignesCandidats(TChoiceContext& ctx, const TParamProt& p, const TBreakerLists& lists, bool withText)
{
    ViderTablesCandidats(ctx.Doc.FRecCan);
    const QStringList afd = ArcFaultLabels();
    // Rows without their texts end where the texts would have ended them.
    const bool texts = withText || TextsMayEndTheTables(ctx, lists, afd);
    TLigneChoixState state;
    const TLookedFor looked = LookedForOf(p);
    for (int k : lists.Retained)
        if (k >= 1 && k <= int(lists.Base.size()))
            AppendRow(ctx, p, looked, texts, lists.Base[size_t(k - 1)], state, afd);
    return state.Found ? state.FoundRow : 0;
}

} // namespace fer
