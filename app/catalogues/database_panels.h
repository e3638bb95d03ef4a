#pragma once
// The database panels of the "Base de données" window without their widgets:
// the cable catalogues (cables, CPR classes, fire-resistance types), the cable
// constants and standards, the UPS catalogues and one charging-point
// database. A panel holds a transaction on its connection from its opening
// on; its closing step asks whether a changed table is saved, then commits or
// rolls back.
#include "catalogues/database_panel_table.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>

namespace fer {

// Answers the save question of a closing step (true: Yes); tests answer it.
using TAskSave = std::function<bool(const QString& question)>;
// "La table a été modifiée\r\nEnregistrer ?"
QString TableModifiedQuestion();

class TDbPanel {
public:
    virtual ~TDbPanel();
    int Kind() const { return FKind; }
    const QString& Title() const { return FTitle; }
    // Reads the panel's tables on `db` inside a new transaction.
    void Open(TCatalogueConnection& db, bool editable);
    bool IsOpen() const { return FDb != nullptr; }
    TCatalogueConnection* Connection() const { return FDb; }
    int TableCount() const { return int(FTables.size()); }
    TDbPanelTable& Table(int i) { return *FTables[size_t(i)]; }
    // The tab caption of table i.
    const QString& TableCaption(int i) const { return FCaptions[size_t(i)]; }
    bool Changed() const;
    // The closing step: a changed panel asks `ask`; Yes commits, No rolls
    // back; an unchanged one rolls back. True when something was committed.
    virtual bool SaveOrDiscard(const TAskSave& ask);

protected:
    TDbPanel(int kind, QString title) : FKind(kind), FTitle(std::move(title)) {}
    void AddTable(QString caption, QString table, std::vector<TDbPanelColumn> columns);
    void CloseTables();

    int FKind;
    QString FTitle;
    TCatalogueConnection* FDb = nullptr;
    std::vector<std::unique_ptr<TDbPanelTable>> FTables;
    QStringList FCaptions;
};

// "Câbles : Catalogues": CablesTable, CPRCables, FRType.
class TCablesPanel : public TDbPanel {
public:
    TCablesPanel();
    TDbPanelTable& Cables() { return Table(0); }
    TDbPanelTable& Cpr() { return Table(1); }
    TDbPanelTable& Fr() { return Table(2); }
    // "Autoriser" / "Ne pas autoriser l'utilisation des câbles sélectionnés":
    // IsAutorise of the rows given, also when the rest of the grid is read-only.
    void Autoriser(const std::vector<int>& rows, bool allowed);
    // "Grouper les câbles par famille": the grouping columns, outermost first.
    const QStringList& Grouping() const { return FGrouping; }
    void SetGrouped(bool grouped);
    // The text of an "Affaires 5.4" value in its group rows.
    static QString RepriseText(const QVariant& value);
    // A CPR row's manufacturer picked: family emptied, class 0.
    void CprManufacturerPicked(int row, const QString& code);
    void CprFamilyPicked(int row, const QString& family);
    // A fire-resistance row's manufacturer picked: family emptied, TypeFR false.
    void FrManufacturerPicked(int row, const QString& code);
    // The distinct families of a manufacturer in `programCables`, in the
    // order read; none for an empty code.
    static QStringList FamiliesOf(TCatalogueConnection& programCables, const QString& code);
    // Called after a commit (the project's cable catalogue is made again).
    std::function<void()> RenewDocCables;
    bool SaveOrDiscard(const TAskSave& ask) override;

private:
    QStringList FGrouping;
};

// "Câbles : Constantes et Normes": ConstCablesTable, CablesNormeTable.
class TCableNormsPanel : public TDbPanel {
public:
    TCableNormsPanel();
};

// "A.S.I.": UPSTable.
class TUpsPanel : public TDbPanel {
public:
    TUpsPanel();
};

// One charging-point database ("Borne de recharge IRVE"): Data_Irve and its
// information row DBInfos, on a connection of its own.
class TIrvePanel : public TDbPanel {
public:
    TIrvePanel();
    TDbPanelTable& Points() { return Table(0); }
    TDbPanelTable& Infos() { return Table(1); }
    // A typed value: product name, frequency, polarity and device type are
    // remembered as texts; cos φ below 0 or not a number becomes 0. Returns
    // the value to store.
    QVariant Validate(const QString& field, const QVariant& typed);
    // The focus moves from the current row to `row`: the row to focus. A row
    // is left with all four remembered values or none.
    int RowChanging(int row);
    const QString& RefInterne() const { return FRef; }
    // The closing step; a user file keeps 50 rows without a manufacturer code.
    // `now` names the rows added.
    bool SaveOrDiscard(const TAskSave& ask) override;
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

private:
    void Remember(int row);
    bool AllOrNone() const;
    int RowOfRef(const QString& ref) const;
    int FCurrent = -1;
    QString FRef, FNomProduit, FFrequence, FNbPoles, FDdr;
};

// The panel of a kind (0 to 3, 25, 29), its names in `langue`; none for the others.
std::unique_ptr<TDbPanel> MakeDbPanel(int kind, const QString& langue = QStringLiteral("FRA"));

} // namespace fer
