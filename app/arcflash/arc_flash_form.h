#pragma once
// The window "Etude de risque d'arc-flash": the study rows of the boards in
// a grid, the standards, units and incident energy limit, the calculation of
// each row switched on or off, the row's parameters and its study cases, and
// the export of the grid to a workbook. Shown alone for the whole project,
// or embedded (its main panel) in the page "Risques Arc Flash" of the board
// and transformer forms. The rules are the model's (TArcFlashFormModel).
#include "arcflash/arc_flash_study.h"
#include "records/opt_calcul.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace fer {

class TProjectDocument;

class TArcFlashFormModel {
public:
    explicit TArcFlashFormModel(TArcFlashStudy& study) : Study(study) {}

    TArcFlashStudy& Study;
    // The parameters (combo values): safety standard 0 NFPA 70E 2015, 1 2012;
    // calculation 0 IEEE 1584-2018, 1 2002; energy 0 cal/cm², 1 J/cm²; distance 0 mm, 1 in.
    int SafetyStandard = 0, CalcStandard = 0, EnergyUnit = 0, DistanceUnit = 0;
    double EnergyLimit = 1.2;
    // Rows switched off, kept to be given back their results.
    std::vector<TRecArcFlash> FListObject;

    static int SafetyId(int combo) { return combo == 1 ? 4001 : 4002; }
    static int CalcId(int combo) { return combo == 1 ? 3001 : 3002; }
    // The default energy limit of a unit: 1.2 cal/cm², or 1.2 × 4.184 rounded to one decimal.
    static double DefaultEnergyLimit(int energyUnit);
    bool IsEnergyLimitForced() const;
    // The typical enclosure of a study context (height, width, depth, mm).
    static void TypicalEnclosure(int context, double& h, double& w, double& p);
    // Whether a cell may be edited (the column named by its field).
    static bool CanEdit(const TRecArcFlash& rec, const QString& field);
    // The export file beside the project: "<project> - arc-flash.xlsx".
    static QString DefaultExportFile(const QString& projectFile);

    void InitFormWithOptionsGlobalesCalculs(const TOptArcFlash& options);
    // The engine of the combos' standards.
    void InitEngine();
    // Recalculates a row as its parameters are now (a switched-off row has its results reset).
    void RecalcRow(TRecArcFlash& rec);
    void RecalcAllRows();
    // The row of a board shown as its selected one (0: the first calculated row).
    void SelectBoardRow(const QString& tabGuid, int num);
    // The grid's current row (0-based) once its rows are `rows`: the one it
    // was on (`before`) while it exists, else the first selected row, else
    // the first calculated one, else the first; -1 without rows.
    static int CurrentRowOf(const std::vector<TRecArcFlash>& rows, int before);
    // The texts of a study case in the lower table's columns: "Cas d'étude",
    // "Ia", "Durée d'arc", "Energie", "Limite d'arc flash", "Catégorie EPI".
    QStringList CaseTexts(const TRecArcFlashDetail& d) const;
    // The units changed: stored values converted.
    void ChangeEnergyUnit(int unit);
    void ChangeDistanceUnit(int unit);
    // The grid exported: the five header rows, then the rows.
    bool Export(const QString& fileName, QString* error) const;
    // The texts of the parameters, as the export's header says them.
    QString SafetyText() const;
    QString CalcText() const;
    QString EnergyUnitText() const { return EnergyUnit == 1 ? QStringLiteral("J/cm²") : QStringLiteral("cal/cm²"); }
    QString DistanceUnitText() const { return DistanceUnit == 1 ? QStringLiteral("in") : QStringLiteral("mm"); }
};

class TArcFlashFrm : public QDialog {
    Q_OBJECT
public:
    TArcFlashFrm(QWidget* owner, TProjectDocument& doc);
    ~TArcFlashFrm() override;

    TArcFlashStudy& Study() { return *FStudy; }
    TArcFlashFormModel& Model() { return *FModel; }
    // The main panel (the board form takes it into its page).
    QWidget* JvPanel1 = nullptr;
    QTableWidget* cxGrid1 = nullptr;
    QTableWidget* cxGrid2 = nullptr; // the study cases of the current row
    QComboBox *cxSafetyStandard = nullptr, *cxCalcStandard = nullptr, *cxEnergyUnit = nullptr,
              *cxDistanceUnit = nullptr;
    QDoubleSpinBox* edEnergyLimit = nullptr;
    QCheckBox* cxCkBForceLimiteEnergy = nullptr;
    QLineEdit* dxMRUExportAF = nullptr;
    QPushButton *btnExporter = nullptr, *BtnHistory = nullptr, *BtnOK = nullptr, *BtnCancel = nullptr;

    // The grid shown again from the tables.
    void Refresh();
    // The parameters of the combos and edit taken into the model.
    void ReadParameters();
    void SetEnabledParameters(bool on);
    bool Modified() const;
    void btnExporterClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ShowDetails();
    void CellChanged(int row, int column);

    TProjectDocument& FDoc;
    std::unique_ptr<TArcFlashStudy> FStudy;
    std::unique_ptr<TArcFlashFormModel> FModel;
    std::vector<TRecArcFlash> FRows;
    bool FFilling = false;
};

} // namespace fer
