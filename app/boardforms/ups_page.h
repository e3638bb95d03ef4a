#pragma once
// The UPS page of a board or an LV/LV transformer: the UPS record edited in
// a vertical grid bound to the UPS dataset "FerASI". It is never a window of
// its own: the host form moves its grid onto one of its pages and reads the
// record back.
#include "records/rec_asi.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;

namespace platform {
class SqlConnection;
class TDataSource;
class TcxCategoryRow;
class TcxDBVerticalGrid;
} // namespace platform

namespace fer {

class TJvKprFerDataset;
class TListeASI;
class TProjectDocument;

class TASIForm : public QWidget {
public:
    explicit TASIForm(TProjectDocument& doc, QWidget* parent = nullptr);
    ~TASIForm() override;

    void FirstInit(const TRecASI& data, bool tableauARecalculer, bool isTrBTBT);
    void SetDataAsi(const TRecASI& value);
    TRecASI GetDataAsi();
    bool GetModified();

    platform::TcxDBVerticalGrid* InspectorASI = nullptr;
    // "Alimentation de sécurité/Source de remplacement".
    platform::TcxCategoryRow* CatVital = nullptr;
    // "Surcharges I/t", collapsed for a UPS out of catalogue.
    platform::TcxCategoryRow* CatSurcharges = nullptr;
    // The catalogue names of the UPS database, a drop-down list placed over
    // the "Catalogue" editor by its ellipsis.
    QComboBox* dxCatalogueASI = nullptr;
    bool FModifInterdite = false;
    bool FARecalculerTableau = false;
    bool FIsTrBTBT = false;
    // Told when the distribution must be recalculated (the host's DisplayState).
    std::function<void(bool)> DisplayState;
    // Whether another UPS of the project carries a mark.
    std::function<bool(const QString&)> UpsMarkUsed;
    // The program's UPS database; none set: the data module's.
    std::function<platform::SqlConnection*()> UpsDatabase;
    // The catalogue names of the UPS database; none set: the data module's.
    std::function<QStringList()> UpsCatalogueNames;
    // The button of "Référence": a reference of the UPS's catalogue chosen
    // in "Choix ASI" (`run` shows the list; none: modally) fills the record.
    void ChoixReference(const std::function<bool(TListeASI&)>& run = {});

    TJvKprFerDataset& Dataset() { return *FerASI; }

    // The ellipsis of "Catalogue": the database's catalogue names dropped
    // down over the editor (a catalogue UPS only).
    void ShowCatalogueList();
    // A catalogue chosen in the list or the editor: another one makes the
    // record a new UPS of that catalogue.
    void CatalogueCloseUp(const QString& chosen);
    // The recent values of "Catalogue".
    QStringList RecentCatalogues() const;

private:
    void BuildRows();
    void CountChanged(const QString& field);
    void EditValueChanged(const QString& field);
    // A change reported: the distribution is marked for recalculation as
    // the change asks, and the host is told its state.
    void NotifyChange(const QString& field, bool afterReferenceChoice);
    void SetCatalogueButtons(bool catalogue);
    void CatalogueValidate(QVariant& value, bool& error);
    void SetRecentCatalogues(const QStringList& items);
    void SetReadOnly(const char* field, bool readOnly);
    // The rows that are always editable or always read-only.
    void InitLectureSeule();
    // The rows a catalogue UPS takes from its reference are read-only; out of
    // catalogue, the catalogue is.
    void SetCatalogueModeStates(bool catalogue);
    // "Hors catalogue" checked or cleared.
    void HorsCatalogueChange();
    // Once marked, the distribution stays to recalculate; the host is told.
    void MarkARecalculer();
    // The safety-supply rows, shown under the standards that know them.
    void DisplayVital();
    void VitalAlimSecoursChange();

    TProjectDocument& CurDoc;
    TRecASI FDataAsi{};
    bool FModified = false;
    QStringList FCatalogueNames;
    std::unique_ptr<TJvKprFerDataset> FerASI;
    std::unique_ptr<platform::TDataSource> DataSource1;
};

} // namespace fer
