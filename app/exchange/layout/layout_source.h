#pragma once
// An import file opened for the layout dialog: a Jet database (".mdb" in
// layout mode, ".fbim" in BIM mode, read through platform/jet into a scratch
// SQLite copy), a ".rodirir" archive holding one, or a zip archive of the
// text files Tableau.csv, Circuit.csv, Recept.csv and DEFAUT.INI. Whatever the
// container, its rows end up in the same grids, with the unit factor and the
// drawing to preview; archives are unpacked into a private temporary folder
// that goes with the object.
#include "exchange/layout/layout_files.h"
#include "exchange/layout/layout_import_run.h"
#include "exchange/source_bim.h"

#include <QString>

#include <memory>
#include <optional>

namespace platform {
class SqlConnection;
class TJetTableSource;
} // namespace platform

namespace fer {

class TLayoutSource {
public:
    TLayoutSource();
    ~TLayoutSource();
    // False with `error` (the file, then why) when the file cannot be read.
    bool Open(const QString& file, bool bimMode, QString* error);
    // The tables of an opened database (`database` names it for the drawing
    // it may name beside it).
    void OpenTables(platform::TJetTableSource& tables, const QString& database);
    bool IsDatabase() const { return FDb != nullptr; }
    const TLayoutGrids& Grids() const { return FGrids; }
    int UnitFactor() const { return FUnit; }
    // The drawing named by the export (database) or found beside the file.
    const QString& DrawingName() const { return FDrawing; }
    // The database's supplies (table Source) of one kind, in its order; none
    // without the table.
    std::vector<TSourceBim> Supplies(bool normal) const;
    bool HasSupplies() const;
    // The rows of the supply named `ref` (a bound value).
    std::optional<TSourceBim> Supply(const QString& ref) const;
    // The upstream currents (table SourceIk) or loops (table SourceRX) of a
    // supply "Tableau par Ik" / "Tableau par R et X" of that kind fed to the
    // main board of `supply`; zeros without a row. `nameNorme` is the
    // normal supply's standard.
    TRecupDonTabIk SupplyIk(bool normal, const TSourceBim& supply, const QString& nameNorme) const;
    TRecupDonTab SupplyRX(bool normal, const TSourceBim& supply, const QString& nameNorme) const;
    bool TableExists(const QString& table) const;
    // Whether the circuits carry their network (column SourceNS).
    bool HasNetworkColumn() const { return FHasNetwork; }

private:
    void LoadTable(const QString& table, TLayoutGrid& grid);
    TLayoutGrids FGrids;
    int FUnit = 1;
    QString FDrawing;
    bool FHasNetwork = false;
    TLayoutArchive FArchive;
    std::unique_ptr<QTemporaryDir> FScratch;
    std::unique_ptr<platform::SqlConnection> FDb;
};

// The expected database extension of a mode.
QString LayoutDatabaseExtension(bool bimMode);

} // namespace fer
