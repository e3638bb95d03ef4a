#pragma once
// The project window's four search grids and its symbol-library grid: their
// column titles, the pick lists of their coded columns, locked cells in the
// button-face colour and the window's font; made empty and hidden on the window.
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QFont;

namespace fer {

class TMDIChild;
class TCustomFSpread8;

enum class TSearchGrid { Circuits, Distributions, Indices, Library };

// The column titles of a grid, in column order.
QStringList SearchGridTitles(TSearchGrid grid);
// The column identifiers of a grid (the searched fields), in column order;
// none for the library grid.
QStringList SearchGridColIDs(TSearchGrid grid);

// Where the pick lists come from: the pick list of a field of the data
// module's record datasets (dataset signature, field name; lines ended by
// CR LF, empty when none) and the project's consumption classes ("id=name"
// lines ended by CR LF).
struct TSearchPickSources {
    std::function<QString(const QString& signature, const QString& field)> FieldPickList;
    std::function<QString()> ConsumptionClasses;
};

// The receiver-type list without its last line: a final line break goes
// first, then the text is cut before its last carriage return.
QString ShortenedReceiverList(const QString& list);

// The pick lists of a grid: 1-based column and list text (CR LF lines); a
// column whose source gives nothing has none.
std::vector<std::pair<int, QString>> SearchGridPickLists(TSearchGrid grid, const TSearchPickSources& sources);

// The number columns of a grid: 1-based column and the decimals a user reads
// (the coefficient of simultaneity with 2, the design current with 1). Their
// cells hold the number itself and show it with the window's decimal separator.
struct TSearchNumberColumn {
    int Col;
    int Decimals;
};
std::vector<TSearchNumberColumn> SearchGridNumberColumns(TSearchGrid grid);
// Makes those columns of `grid` number cells of their decimals.
void SetUpSearchGridNumbers(TCustomFSpread8& grid, TSearchGrid kind);

// One column per title, titled (and identified when `ids` are given), and no
// rows; each listed column a combo box of its list; locked cells in the
// button-face colour; the given font; each column wide enough for its title.
void SetUpSearchGrid(TCustomFSpread8& grid, const QStringList& titles,
                     const std::vector<std::pair<int, QString>>& pickLists = {}, const QFont* font = nullptr,
                     const QStringList& ids = {});

// The data module's record datasets and the project's class file as sources.
TSearchPickSources DataModulePickSources(TMDIChild& doc);

// Makes the search grids and the library grid of the window (owned by it,
// hidden) unless it has them; a right click on a search grid's header opens
// its column menu.
void CreateSearchGrids(TMDIChild& doc);
void CreateSearchGrids(TMDIChild& doc, const TSearchPickSources& sources);
// The circuit search grid lists the consumption classes of the project once it is open.
void RefreshSearchGridPickLists(TMDIChild& doc);

} // namespace fer
