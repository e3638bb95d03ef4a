/*
 * Keeps the standard sections of one table as parallel lists of texts and finds positions, labels
 * and real sections in them. Load fills the lists, reads their numbers back from the texts, and
 * ends with CalcDecimales, which sets how many decimals Round keeps. A lookup rounds the section,
 * turns it into text and searches the real list for that text; some then fall back on the first
 * larger entry. The results of these conversions are kept in mutable memos, valid while the lists
 * and decimals stand, so Load and CalcDecimales empty them.
 */
#include "catalogues/standard_sections.h"

#include "catalogues/catalogue_connection.h"
#include "platform/rtl/float_text.h"

#include <cmath>
#include <cstring>

namespace fer {

TStandardSections::TStandardSections(QChar decimalSeparator) : m_sep(decimalSeparator)
{
    // The thousand separator must differ from the decimal one, or a text such as "2,5" could be
    // read two ways; with a comma as decimal separator it becomes the point.
    m_fs = platform::TFormatSettings::invariant();
    m_fs.DecimalSeparator = m_sep;
    m_fs.ThousandSeparator = m_sep == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

// Changes the first point and the first comma that differ from the separator and leaves the rest
// of the text alone: with a comma as separator, "2.5 mm²" becomes "2,5 mm²".
QString TStandardSections::NormaliseSeparateur(const QString& s) const
{
    QString out = s;
    if (m_sep != QLatin1Char('.')) {
        const int i = int(out.indexOf(QLatin1Char('.')));
        if (i >= 0)
            out[i] = m_sep;
    }
    if (m_sep != QLatin1Char(',')) {
        const int i = int(out.indexOf(QLatin1Char(',')));
        if (i >= 0)
            out[i] = m_sep;
    }
    return out;
}

// The scale comes from CalcDecimales; before a Load it is 1 and this rounds to whole numbers. With
// one decimal the scale is 10, and 2.25 gives 22.5, then 22, then 2.2.
double TStandardSections::Round(double section) const
{
    return std::nearbyint(section * m_scale) / m_scale; // halves to the even neighbour
}

namespace {

// What a memo of texts or numbers holds at most before it starts again.
constexpr qsizetype kMemo = 4096;

} // namespace

QString TStandardSections::LookupText(double section, bool round) const
{
    // The memo is keyed by the exact bits of the double, so two values that differ in the last bit
    // have separate entries even when they round to the same text.
    quint64 bits;
    std::memcpy(&bits, &section, sizeof bits);
    QHash<quint64, QString>& memo = m_textOf[round ? 1 : 0];
    if (const auto found = memo.constFind(bits); found != memo.constEnd())
        return *found;
    // A full memo is emptied as a whole. Results are returned by value, so no caller holds a
    // reference into it.
    if (memo.size() >= kMemo)
        memo.clear();
    // Rounded and unrounded texts have separate memos, because the rounded ones depend on the
    // decimals. Load asks for unrounded texts, since the decimals are worked out from those very
    // texts afterwards.
    const QString text = NormaliseSeparateur(platform::FloatToStr(round ? Round(section) : section, m_fs));
    memo.insert(bits, text);
    return text;
}

// The text must use the separator of m_fs. One that does not read gives 0, and that 0 is
// remembered like any other result.
double TStandardSections::NumberOf(const QString& text) const
{
    if (const auto found = m_numberOf.constFind(text); found != m_numberOf.constEnd())
        return *found;
    if (m_numberOf.size() >= kMemo)
        m_numberOf.clear();
    const double value = platform::StrToFloatDef(text, 0.0, m_fs);
    m_numberOf.insert(text, value);
    return value;
}

// Gives a position from 0, unlike the public lookups, which count from 1. Among equal entries the
// first wins.
int TStandardSections::IndexOf(const QStringList& list, const QString& text) const
{
    // Texts of other lengths never compare equal, whatever their case; the
    // same text needs no folding of its letters.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].size() == text.size() && (list[i] == text || list[i].compare(text, Qt::CaseInsensitive) == 0))
            return i;
    return -1;
}

// Stops at the first entry that is large enough, which is the smallest such section only because
// the rows come in rising real section. With 1.5, 2.5 and 4, a section of 3 gives position 2, and
// 5 gives -1.
int TStandardSections::FirstReelNotBelow(double rounded) const
{
    for (std::size_t i = 0; i < m_reelNumbers.size(); ++i)
        if (m_reelNumbers[i] >= rounded)
            return int(i);
    return -1;
}

int TStandardSections::ReelIndexOf(double section) const
{
    quint64 bits;
    std::memcpy(&bits, &section, sizeof bits);
    if (const auto found = m_reelIndexOf.constFind(bits); found != m_reelIndexOf.constEnd())
        return *found;
    if (m_reelIndexOf.size() >= kMemo)
        m_reelIndexOf.clear();
    // A section that is not in the list is remembered too, as -1, so repeated misses do not search
    // again.
    const int i = IndexOf(m_reels, LookupText(section));
    m_reelIndexOf.insert(bits, i);
    return i;
}

void TStandardSections::Load(const QString& idTable, const std::vector<TStandardSectionRow>& rows,
                             const std::vector<TStandardSectionRow>& nordicRows)
{
    // Everything derived from the former table goes first, the memos included: a position kept
    // from the old list would point at another section in the new one.
    m_labels.clear(), m_reels.clear(), m_reduced.clear(), m_reducedUni.clear();
    m_textOf[0].clear(), m_textOf[1].clear(), m_numberOf.clear();
    m_nordicLabels.clear(), m_nordicReels.clear();
    m_reelIndexOf.clear();
    m_nordic = idTable == QLatin1String("NOR");
    // The unit system is taken from the first row alone; without rows neither flag is set.
    m_isAWG = !rows.empty() && rows.front().typeCable.compare(QLatin1String("AWG"), Qt::CaseInsensitive) == 0;
    m_isMETRIC = !rows.empty() && rows.front().typeCable.compare(QLatin1String("METRIC"), Qt::CaseInsensitive) == 0;
    for (const TStandardSectionRow& r : rows) {
        // In a nordic table this row gives its reduced sections but no label or real section, so
        // the reduced lists can be longer than the label list.
        const bool reducedOnly = m_nordic && r.sectionTxt == QStringLiteral("21 mm²");
        if (!reducedOnly) {
            // Labels and real sections are added together, so one position serves both lists.
            m_labels << NormaliseSeparateur(r.sectionTxt);
            m_reels << LookupText(r.sectionReelle, false);
        }
        m_reduced << LookupText(r.sectionReduite, false);
        m_reducedUni << LookupText(r.sectionReduiteUni, false);
    }
    if (m_nordic) {
        QString previous;
        for (const TStandardSectionRow& r : nordicRows) {
            // The rows are ordered by reduced section, so equal texts are neighbours and comparing
            // with the previous one removes duplicates: 16, 16, 25 gives 16, 25.
            const QString text = LookupText(r.sectionReduite, false).trimmed();
            if (text != previous) {
                m_nordicLabels << NormaliseSeparateur(text + QStringLiteral(" mm²"));
                m_nordicReels << text;
            }
            previous = text;
        }
    }
    // The numbers are read back from the texts rather than taken from the rows, so they agree with
    // what NumberOf gives for the same entry.
    const auto numbers = [this](const QStringList& list) {
        std::vector<double> v;
        v.reserve(std::size_t(list.size()));
        for (const QString& t : list)
            v.push_back(NumberOf(t));
        return v;
    };
    m_reelNumbers = numbers(m_reels);
    m_reducedNumbers = numbers(m_reduced);
    m_reducedUniNumbers = numbers(m_reducedUni);
    // The first and last entries are the extremes because the rows come in rising real section.
    m_sMin = m_reels.isEmpty() ? 0.0 : NumberOf(m_reels.front());
    m_sMax = m_reels.isEmpty() ? 0.0 : NumberOf(m_reels.back());
    // Comes after the real list is complete, as the decimals are counted in its texts.
    CalcDecimales();
}

namespace {
// The table id is bound, but `order` is put into the statement as it stands, so it must be a
// column name fixed in the code. Values are read by position, which ties this function to the
// column order of CablesNormeTable.
std::vector<TStandardSectionRow> ReadRows(TCatalogueConnection& db, const QString& idTable, const char* order)
{
    TCatalogueRows q = db.select(QStringLiteral("SELECT * FROM CablesNormeTable WHERE IDTable=? AND IsAutorise<>0 "
                                                "ORDER BY %1")
                                     .arg(QLatin1String(order)),
                                 {idTable});
    std::vector<TStandardSectionRow> rows;
    for (q.first(); !q.eof(); q.next()) {
        TStandardSectionRow r;
        r.sectionTxt = q.value(3).toString();
        r.sectionReelle = q.value(4).toDouble();
        r.sectionReduite = q.value(5).toDouble();
        r.sectionReduiteUni = q.value(6).toDouble();
        r.typeCable = q.value(7).toString();
        rows.push_back(r);
    }
    return rows;
}
} // namespace

void TStandardSections::LoadFromDatabase(TCatalogueConnection& db, const QString& idTable,
                                         const std::function<void(const QString&)>& missing)
{
    std::vector<TStandardSectionRow> rows = ReadRows(db, idTable, "SectionReelle");
    const bool nordic = idTable == QLatin1String("NOR");
    // Load still receives the id that was asked for. A "NOR" table without authorised rows
    // therefore stays nordic while holding the "MM2" sections, and its nordic lists stay empty.
    if (rows.empty()) {
        if (missing)
            missing(idTable);
        rows = ReadRows(db, QStringLiteral("MM2"), "SectionReelle");
    }
    std::vector<TStandardSectionRow> nordicRows;
    if (nordic)
        nordicRows = ReadRows(db, idTable, "SectionReduite");
    Load(idTable, rows, nordicRows);
    m_nordic = nordic;
}

// Finds the largest number of decimals in the real list and stores it as a negative number or 0.
// For "2,5" the point is at position 2 of 3 characters, giving -1; "0.75" gives -2, and "16",
// without a point, gives 0. With all three the scale is 100.
void TStandardSections::CalcDecimales()
{
    m_textOf[1].clear(); // the rounded texts follow the decimals
    m_reelIndexOf.clear();
    m_dec = 0;
    for (QString entry : m_reels) {
        const int comma = int(entry.indexOf(QLatin1Char(',')));
        if (comma >= 0)
            entry[comma] = QLatin1Char('.');
        int p = int(entry.indexOf(QLatin1Char('.'))) + 1;
        if (p > 0)
            p = p - int(entry.size());
        m_dec = std::min(m_dec, p);
    }
    m_scale = std::pow(10.0, -m_dec);
}

// Exact match only, after rounding; a section between two entries gives an empty label.
QString TStandardSections::GetSecNorme(double sReel) const
{
    if (m_labels.isEmpty())
        return QString();
    const int i = ReelIndexOf(sReel);
    return i >= 0 && i < m_labels.size() ? m_labels[i] : QString();
}

// Takes the next larger section when there is no exact match: with 1.5, 2.5 and 4, a section of 3
// gives the label of 4. Beyond the last entry the label is empty.
QString TStandardSections::GetSecNormeSupEgale(double sReel) const
{
    if (m_labels.isEmpty())
        return QString();
    const int n = GetNumSectionNormeSupEgale(sReel);
    return n > 0 && n <= m_labels.size() ? m_labels[n - 1] : QString();
}

// Searches as GetSecNormeSupEgale does, but answers "0" instead of an empty text when nothing is
// found.
QString TStandardSections::GetSectionNorme(double sec) const
{
    if (m_labels.isEmpty())
        return QStringLiteral("0");
    int i = ReelIndexOf(sec);
    if (i < 0)
        i = FirstReelNotBelow(Round(sec));
    return i >= 0 && i < m_labels.size() ? m_labels[i] : QStringLiteral("0");
}

// Letter case is ignored, but the label is not normalised here: it must already use the decimal
// separator of the lists.
double TStandardSections::GetSecReelNorme(const QString& label) const
{
    const int i = IndexOf(m_labels, label);
    return i >= 0 && i < m_reels.size() ? NumberOf(m_reels[i]) : 0.0;
}

int TStandardSections::GetNumSectionNormeSupEgale(double sec) const
{
    int i = ReelIndexOf(sec);
    if (i < 0)
        i = FirstReelNotBelow(Round(sec));
    // A miss is -1, so adding 1 gives both the position from 1 and the 0 for not found.
    return i + 1;
}

// Exact match only. For a PE conductor of a nordic table the position refers to the nordic list,
// otherwise to the real list, so the caller must use it with the matching one.
int TStandardSections::GetNumSectNorme(double section, bool isForce, bool isPE,
                                       const std::function<void(const QString&, int)>& warn) const
{
    const double s = Round(section);
    const bool nordicPE = isPE && m_nordic;
    const int i = nordicPE ? IndexOf(m_nordicReels, LookupText(section)) : ReelIndexOf(section);
    if (i >= 0)
        return i + 1;
    if (!warn)
        return 0;
    // A section at or below the first entry, or not above 0, gives 0 without a warning. The
    // threshold is the first real section, or for a nordic table the first entry of its nordic
    // list, whatever the conductor.
    bool due = s > 0 && !m_nordic && !m_reels.isEmpty() && s > NumberOf(m_reels.front());
    if (!due)
        due = m_nordic && !m_nordicReels.isEmpty() && s > NumberOf(m_nordicReels.front());
    if (due) {
        if (isForce) {
            warn(QStringLiteral("Section forcée trop faible (G8)"), 249);
        } else {
            warn(QStringLiteral("Section de câble %1 non trouvée (C88)")
                     .arg(platform::FloatToStr(s, m_fs) + QStringLiteral(" mm²")),
                 288);
        }
    }
    return 0;
}

double TStandardSections::GetSectIdxNormeReel(int idx) const
{
    if (idx <= 0 || idx > m_reels.size())
        return 0.0;
    return m_reelNumbers[std::size_t(idx - 1)];
}

double TStandardSections::GetSectIdxRedNormeReel(int idx, bool singleCoreV54) const
{
    const QStringList& list = singleCoreV54 ? m_reducedUni : m_reduced;
    if (idx <= 0 || idx > list.size())
        return 0.0;
    return (singleCoreV54 ? m_reducedUniNumbers : m_reducedNumbers)[std::size_t(idx - 1)];
}

// Above the last entry the rounded theoretical section itself comes back with code 4. On success
// the code is not touched, so an earlier error stays in it.
double TStandardSections::GetSectionNormeReel(double secTheo, int* iErrDon) const
{
    const double e = Round(secTheo);
    int i = ReelIndexOf(secTheo);
    if (i < 0)
        i = FirstReelNotBelow(e);
    if (i >= 0)
        return m_reelNumbers[std::size_t(i)];
    if (iErrDon != nullptr)
        *iErrDon = 4;
    return e;
}

// The position found in the real list is used in the reduced one. A section that is not listed
// comes back rounded, without reduction and without going up to the next entry.
double TStandardSections::GetSecRedNormeReel(double secPh, bool singleCoreV54) const
{
    const double e = Round(secPh);
    const int i = ReelIndexOf(secPh);
    if (i < 0)
        return e;
    const QStringList& list = singleCoreV54 ? m_reducedUni : m_reduced;
    return i < list.size() ? (singleCoreV54 ? m_reducedUniNumbers : m_reducedNumbers)[std::size_t(i)] : e;
}

// The section is compared with the nordic list, which is made of reduced sections, not with the
// real list.
QString TStandardSections::GetSecNormeCablesNordiques(double sReel) const
{
    if (!m_nordic || m_nordicLabels.isEmpty())
        return QString();
    const int i = IndexOf(m_nordicReels, LookupText(sReel));
    return i >= 0 && i < m_nordicLabels.size() ? m_nordicLabels[i] : QString();
}

QString SectionSansUnite(const QString& label, bool isMetric)
{
    // The position counts from 1, so 0 is a missing unit and 1 a unit in first place. "240 mm²"
    // gives 5, and the 4 characters before it are trimmed to "240".
    const int p = int(label.indexOf(isMetric ? QStringLiteral("mm²") : QStringLiteral("kcmil"))) + 1;
    if (p <= 1)
        return label;
    return label.left(p - 1).trimmed();
}

} // namespace fer
