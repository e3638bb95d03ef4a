#pragma once
// The rows of the routes grid, one per route section in list order, without a
// window: a row is the leading part of the section's record (its columns lie
// over the record's fields), read from the project and handed back to it.
#include "records/rec_chem.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace fer {

class TCustomFSpread8;
class TRouteCalc;

// The routes grid's columns: 23, over the record from Tenant to NumTenant.
inline constexpr int kRouteColumns = 23;
inline constexpr int kRouteGridRows = 2000;
inline constexpr std::size_t kRouteRowBytes = offsetof(TChemData, LSegment);
enum TRouteColumn : int {
    rcTenant = 1, rcAboutissant, rcDeltaX, rcDeltaY, rcDeltaZ, rcPose, rcNb, rcForce, rcType, rcDispo,
    rcLargeur1, rcLargeur2, rcHu, rcPoids, rcLiaisonTot, rcLiaison52, rcIZ, rcAfficheRep, rcCouleur,
    rcCoordX, rcCoordY, rcCoordZ, rcLSegment
};
// The column titles, tab-separated.
QString RouteColumnTitles();
// Sets up the 23 columns of the routes grid (types, bounds, locks, hidden ones).
void DefineRouteColumns(TCustomFSpread8& grid);

class TRouteRows {
public:
    explicit TRouteRows(TRouteCalc& calc) : FCalc(calc) {}

    int Count() const;
    // The record of row `row` when it reads (both ends filled).
    bool ReadRow(int row, TRecChem& rec) const;
    // Stores an edited row (`len` bytes over the start of the record) in one
    // undo step "Saisie cheminement", then checks it without messages;
    // `refresh` tells whether the whole grid must be shown again.
    bool SaveRow(int row, const void* data, std::size_t len, bool pasting, bool* refresh = nullptr);
    // An empty section before `row`; refused for a read-only project.
    bool InsertRow(int row);
    bool DeleteRow(int row);
    // Deletes rows row1..row2 (within the sections) in one undo step "Couper";
    // refused for a read-only project.
    bool DeleteRows(int row1, int row2);
    // The values of a new row: start point "0" for the first row, the start
    // point of the row above for another; no displacement; its end shown.
    void DefaultRow(int row, TChemData& d, const QString& tenantAbove) const;

    // What leaving a modified cell does: the calculations go out of date
    // (except for "Afficher le repère"), the origin follows row 1's start
    // point, an unknown start point or a second section to one end point is
    // told (the value stays); a displacement is stored and checked at once.
    // `rowData` holds the grid's row (`len` bytes). Returns the message to
    // show, empty for none.
    QString ExitCell(int col, int row, const QString& value, const void* rowData, std::size_t len);
    // The tray choice list: one line per tray type (name, width, height, load
    // separated by tabs, CR LF ended) and the line of `current`, 0-based (-1: none).
    QString TrayChoiceList(const QString& current, int* selected) const;
    // The scroll tip of a row.
    QString ScrollTip(int row) const;

    bool ReadOnly() const;

private:
    TRouteCalc& FCalc;
};

} // namespace fer
