/*
 * Turns a detailed catalogue list into plain entries and arranges them for display. ConstructorsOf
 * builds the entries, LoadGroups then sorts that vector in place and cuts it into groups of
 * indexes, and SortGroups reorders only those indexes. The indexes therefore fit the vector just
 * as LoadGroups left it: once entries are sorted, inserted or erased, the groups have to be loaded
 * again. The remaining functions hold the column defaults and convert the column layout and the
 * view style to and from their stored texts.
 */
#include "catalogues/catalogue_choice_entries.h"

#include "catalogues/fic_const.h"
#include "platform/rtl/date_time.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// The bytes from the first NUL on are dropped, the rest is read as Latin-1 and outer blanks are
// trimmed, so "AB  " followed by a NUL and leftovers gives "AB".
QString Text(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end)).trimmed();
}

QString DateText(double date) { return date == 0 ? QString() : platform::DateToStr(date); }

enum class TOrder { Text, Date, Integer, None };

// None means that the column cannot be sorted on: the file column and indexes outside 0 to 10, for
// which SortGroups leaves the groups alone.
TOrder OrderOf(int column)
{
    switch (column) {
    case ccFichier: return TOrder::None;
    case ccCreation:
    case ccMiseAJour: return TOrder::Date;
    case ccNbElements: return TOrder::Integer;
    default: return column >= 0 && column < kChoixConstColumns ? TOrder::Text : TOrder::None;
    }
}

// <0, 0, >0 as a stands before, with, after b in the column's ascending order.
int Compare(const TConstructor& a, const TConstructor& b, int column, TOrder order)
{
    switch (order) {
    case TOrder::Date: {
        // Whole days are compared, so 45000.25 and 45000.75 tie and keep their previous order in
        // the stable sort. A date of 0, shown as an empty text, stands before the positive ones.
        const double da = std::floor(column == ccCreation ? a.FCreationDate : a.FMiseAjourDate);
        const double db = std::floor(column == ccCreation ? b.FCreationDate : b.FMiseAjourDate);
        return da < db ? -1 : (da > db ? 1 : 0);
    }
    case TOrder::Integer: {
        // The column text is turned back into a number so that 9 stands before 10; the empty text
        // of a zero count converts to 0.
        const int ia = a.FNbElements.toInt(), ib = b.FNbElements.toInt();
        return ia < ib ? -1 : (ia > ib ? 1 : 0);
    }
    case TOrder::Text: return QString::compare(a.GetColumn(column), b.GetColumn(column), Qt::CaseSensitive);
    case TOrder::None: return 0;
    }
    return 0;
}

// Returns a reference into c, so the key lives no longer than its entry. Without grouping the
// title is the key, which makes LoadGroups sort by title.
const QString& GroupKey(const TConstructor& c, TGroupType type)
{
    switch (type) {
    case TGroupType::gtFabricant: return c.FFabricant;
    case TGroupType::gtAnnee: return c.FAnnee;
    case TGroupType::gtPays: return c.FPays;
    case TGroupType::gtNone: break;
    }
    return c.FTitre;
}

} // namespace

QString TConstructor::GetColumn(int index) const
{
    switch (index) {
    case ccTitre: return FTitre;
    case ccCatalogue: return FCatalogue;
    case ccPays: return FPays;
    case ccFabricant: return FFabricant;
    case ccAnnee: return FAnnee;
    case ccFichier: return FFichier;
    case ccCreation: return FCreation;
    case ccMiseAJour: return FMiseAjour;
    case ccFormat: return FFormat;
    case ccNorme: return FNorme;
    case ccNbElements: return FNbElements;
    default: return QString();
    }
}

std::vector<TConstructor> ConstructorsOf(const TStringListConst& list)
{
    const QStringList formats = QStringLiteral("Pravelo V4\tTarnel").split(u'\t');
    std::vector<TConstructor> out;
    out.reserve(size_t(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        TConstructor c;
        c.FTitre = list.Strings(i);
        c.FImageIndex = list.FIconIndex;
        // An entry without a header keeps its title and icon, its other texts empty and its dates
        // 0, so the result still has one entry per list line.
        if (const THeaderFicConst* h = list.Objects(i)) {
            c.FFabricant = Text(h->Header.Fabricant);
            c.FAnnee = Text(h->Header.Annee);
            c.FPays = Text(h->Header.Pays);
            c.FNorme = Text(h->Header.Norme);
            c.FCatalogue = Text(h->Header.Titre);
            c.FMiseAjourDate = h->Header.MaJ;
            c.FCreationDate = h->Header.DateCreation;
            c.FMiseAjour = DateText(h->Header.MaJ);
            c.FCreation = DateText(h->Header.DateCreation);
            const int format = h->Header.FormatType;
            // The number indexes the names above, 0 for the first and 1 for the second; another
            // number gives an empty text.
            c.FFormat = format >= 0 && format < formats.size() ? formats.at(format) : QString();
            c.FNbElements = h->NbElements == 0 ? QString() : QString::number(h->NbElements);
            c.FFichier = h->FileName;
        }
        out.push_back(std::move(c));
    }
    return out;
}

QString ChoixConstColumnTitle(int column)
{
    // Must stay in the order of the column indexes. The macro only marks the titles; translation
    // happens at each call, so a translator installed later takes effect.
    static const char* const titles[kChoixConstColumns] = {
        QT_TRANSLATE_NOOP("TChoixConstFrm", "Titre"),      QT_TRANSLATE_NOOP("TChoixConstFrm", "Catalogue"),
        QT_TRANSLATE_NOOP("TChoixConstFrm", "Pays"),       QT_TRANSLATE_NOOP("TChoixConstFrm", "Fabricant"),
        QT_TRANSLATE_NOOP("TChoixConstFrm", "Année"),      QT_TRANSLATE_NOOP("TChoixConstFrm", "Fichier"),
        QT_TRANSLATE_NOOP("TChoixConstFrm", "Création"),   QT_TRANSLATE_NOOP("TChoixConstFrm", "Mise à jour"),
        QT_TRANSLATE_NOOP("TChoixConstFrm", "Format"),     QT_TRANSLATE_NOOP("TChoixConstFrm", "Norme"),
        QT_TRANSLATE_NOOP("TChoixConstFrm", "Nb. éléments")};
    if (column < 0 || column >= kChoixConstColumns)
        return QString();
    return QCoreApplication::translate("TChoixConstFrm", titles[column]);
}

int ChoixConstDefaultWidth(int column)
{
    static const int widths[kChoixConstColumns] = {200, 200, 100, 60, 60, 60, 70, 50, 50, 70, 50};
    return column >= 0 && column < kChoixConstColumns ? widths[column] : 0;
}

bool ChoixConstColumnShownWithoutHeader(int column)
{
    return column == ccTitre || column == ccFichier || column == ccCreation || column == ccMiseAJour ||
           column == ccNbElements;
}

std::vector<int> ChoixConstDefaultOrder() { return {0, 10, 1, 2, 3, 5, 6, 7, 8, 9, 4}; }

bool ParseColumnsOrder(const QString& text, TColumnLayout& layout)
{
    const QStringList entries = text.split(QLatin1Char(','));
    if (entries.size() != kChoixConstColumns)
        return false;
    TColumnLayout read;
    // -1 marks a column not read yet, which is how a duplicate is noticed below, accepted widths
    // being 0 or more. Eleven entries without a duplicate or an index out of range necessarily
    // cover all the columns.
    read.Widths.assign(kChoixConstColumns, -1);
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        bool okColumn = false, okWidth = false;
        const int column = parts.size() == 2 ? parts[0].trimmed().toInt(&okColumn) : -1;
        const int width = parts.size() == 2 ? parts[1].trimmed().toInt(&okWidth) : -1;
        if (!okColumn || !okWidth || column < 0 || column >= kChoixConstColumns || width < 0 ||
            read.Widths[size_t(column)] >= 0)
            return false;
        read.Widths[size_t(column)] = width;
        read.Positions.push_back(column);
    }
    // The caller's layout is written only here, so it stays untouched whenever false is returned.
    layout = std::move(read);
    return true;
}

QString FormatColumnsOrder(const TColumnLayout& layout)
{
    QStringList entries;
    // Entries follow the display order: a first position holding column 2 with width 125 starts
    // the text with "2=125". A column without a width is written with 0.
    for (int column : layout.Positions)
        entries << QStringLiteral("%1=%2").arg(column).arg(
                       column >= 0 && column < int(layout.Widths.size()) ? layout.Widths[size_t(column)] : 0);
    return entries.join(QLatin1Char(','));
}

// Names each index from 0 to 10 once, as ParseColumnsOrder requires. Its order is not that of
// ChoixConstDefaultOrder: column 10 comes fifth here and second there.
QString DefaultColumnsOrder() { return QStringLiteral("0=250,2=125,3=75,4=75,10=63,5=75,6=88,7=63,8=63,9=88,1=250"); }

bool ViewStyleFromText(const QString& text, TViewStyle& style)
{
    const QString rest = text.mid(1);
    // "SmallIcon" has to be tested before "Icon", which it contains; otherwise "vsSmallIcon" would
    // be read as large icons.
    if (rest.contains(QLatin1String("SmallIcon")))
        style = TViewStyle::vsSmallIcon;
    else if (rest.contains(QLatin1String("Icon")))
        style = TViewStyle::vsIcon;
    else if (rest.contains(QLatin1String("List")))
        style = TViewStyle::vsList;
    else if (rest.contains(QLatin1String("Report")))
        style = TViewStyle::vsReport;
    else
        return false;
    return true;
}

QString ViewStyleText(TViewStyle style)
{
    switch (style) {
    case TViewStyle::vsIcon: return QStringLiteral("vsIcon");
    case TViewStyle::vsSmallIcon: return QStringLiteral("vsSmallIcon");
    case TViewStyle::vsList: return QStringLiteral("vsList");
    case TViewStyle::vsReport: break;
    }
    return QStringLiteral("vsReport");
}

std::vector<TConstructorGroup> LoadGroups(std::vector<TConstructor>& entries, TGroupType type, TGroupSort sort)
{
    // Brings equal keys together, which the walk below relies on. The sort is stable and
    // descending tests c > 0, so entries with the same key keep their list order in both
    // directions.
    std::stable_sort(entries.begin(), entries.end(), [&](const TConstructor& a, const TConstructor& b) {
        const int c = QString::compare(GroupKey(a, type), GroupKey(b, type), Qt::CaseSensitive);
        return sort == TGroupSort::gsAscendant ? c < 0 : c > 0;
    });
    std::vector<TConstructorGroup> groups;
    if (type == TGroupType::gtNone) {
        TConstructorGroup all;
        all.FName = QStringLiteral("Tout");
        for (int i = 0; i < int(entries.size()); ++i)
            all.FItems.push_back(i);
        all.FCaption = QStringLiteral("(%1)").arg(entries.size());
        groups.push_back(std::move(all));
        return groups;
    }
    for (int i = 0; i < int(entries.size()); ++i) {
        const QString& key = GroupKey(entries[size_t(i)], type);
        // Comparing with the last group is enough on sorted entries: the keys A, A, B give "A (2)"
        // and "B (1)". Entries with an empty key share a group with an empty name.
        if (groups.empty() || groups.back().FName != key) {
            TConstructorGroup g;
            g.FName = key;
            groups.push_back(std::move(g));
        }
        TConstructorGroup& g = groups.back();
        g.FItems.push_back(i);
        g.FCaption = QStringLiteral("%1 (%2)").arg(g.FName).arg(g.FItems.size());
    }
    return groups;
}

void SortGroups(std::vector<TConstructorGroup>& groups, const std::vector<TConstructor>& entries, int column,
                int direction)
{
    const TOrder order = OrderOf(column);
    if (order == TOrder::None)
        return;
    // The groups themselves stay in place, and items that compare equal keep the order they had
    // before the call.
    for (TConstructorGroup& g : groups)
        std::stable_sort(g.FItems.begin(), g.FItems.end(), [&](int a, int b) {
            const int c = Compare(entries[size_t(a)], entries[size_t(b)], column, order);
            return direction == 0 ? c < 0 : c > 0;
        });
}

} // namespace fer
