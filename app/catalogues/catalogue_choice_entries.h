#pragma once
// The entries of the catalogue choice dialog, without widgets: one entry per
// file of a detailed catalogue list with its eleven column texts, the groups
// by manufacturer, edition or country, and the column sort orders.
#include <QString>
#include <vector>

namespace fer {

class TStringListConst;

inline constexpr int kChoixConstColumns = 11;
// Column indexes.
enum TChoixConstColumn {
    ccTitre = 0,
    ccCatalogue = 1,
    ccPays = 2,
    ccFabricant = 3,
    ccAnnee = 4,
    ccFichier = 5,
    ccCreation = 6,
    ccMiseAJour = 7,
    ccFormat = 8,
    ccNorme = 9,
    ccNbElements = 10
};

// One file of the list.
struct TConstructor {
    QString FTitre, FFabricant, FAnnee, FPays, FNorme, FCatalogue;
    QString FMiseAjour, FCreation; // dates in the user's short date format
    QString FFormat;               // the header's format as its name
    QString FNbElements;           // empty when the count is 0
    QString FFichier;              // bare file name
    int FImageIndex = 0;
    // The dates themselves, for the date order.
    double FMiseAjourDate = 0, FCreationDate = 0;
    // The text of a column; empty for another index.
    QString GetColumn(int index) const;
};

struct TConstructorGroup {
    QString FName;
    QString FCaption;
    std::vector<int> FItems; // indexes into the entries
};

enum class TGroupType { gtNone, gtFabricant, gtAnnee, gtPays };
enum class TGroupSort { gsAscendant, gsDescendant };

// The entries of a detailed list, in its order.
std::vector<TConstructor> ConstructorsOf(const TStringListConst& list);
// The column titles and default widths.
QString ChoixConstColumnTitle(int column);
int ChoixConstDefaultWidth(int column);
// The columns a list without header shows: title, file, dates and count.
bool ChoixConstColumnShownWithoutHeader(int column);
// The default display order of the columns.
std::vector<int> ChoixConstDefaultOrder();

// The remembered columns: for each display position, the column shown there
// and its width, written "k=w" and separated by ",". A text that does not
// give each of the eleven columns exactly once with a width gives nothing.
struct TColumnLayout {
    std::vector<int> Widths;    // by column index
    std::vector<int> Positions; // column index by display position
};
bool ParseColumnsOrder(const QString& text, TColumnLayout& layout);
QString FormatColumnsOrder(const TColumnLayout& layout);
// The stored columns value when nothing is stored yet.
QString DefaultColumnsOrder();

// The remembered view of the list, as its stored text names it.
enum class TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
// "SmallIcon" after the first character gives small icons, else "Icon"
// there large icons, else "List" the list, else "Report" the details; false
// for any other text (the view stays as it is).
bool ViewStyleFromText(const QString& text, TViewStyle& style);
QString ViewStyleText(TViewStyle style);

// The entries sorted by the grouping key (the title without grouping), then
// walked into groups: one per key in that order, captioned "key (count)";
// without grouping a single group "Tout" captioned "(count)".
std::vector<TConstructorGroup> LoadGroups(std::vector<TConstructor>& entries, TGroupType type, TGroupSort sort);
// Sorts the entries of every group by a column's order, ascending for
// direction 0; the file column and columns past the count keep the order.
void SortGroups(std::vector<TConstructorGroup>& groups, const std::vector<TConstructor>& entries, int column,
                int direction);

} // namespace fer
