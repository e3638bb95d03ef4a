#pragma once
// The dialog "Appareillage hors catalogue": the name, settings, poles, arc-fault
// position and short-circuit withstand values of a protection typed by hand,
// edited through editors bound to the record datasets the caller passes (the
// circuit inspector's for a circuit, the board form's for a board side).
#include "protection/hors_catalogue.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class TDataSource;
class TcxCustomEdit;
} // namespace platform

namespace fer {

struct THorsCatRequest {
    TProjectDocument* Doc = nullptr;
    TChampPoles Poles{};          // the allowed pole codes, up to the first 0
    bool IsTab = false;           // a board side's protection
    QString Mark;                 // the circuit's or board's mark
    TRecTab* Tab = nullptr;       // in/out (for a circuit: the working board record downstream)
    TRecCir* Cir = nullptr;       // in/out (for a board: the record of the side edited)
    QWidget* CallingForm = nullptr; // its controls' visibility and captions are copied
    THorsCatDatasets Datasets;
    // The circuit form refreshes its upstream protection data before the dialog reads it.
    std::function<void()> RefreshUpstream;
    // The circuit form's handlers are held while the dialog edits its datasets (false), and
    // react again after it (true).
    std::function<void(bool)> SheetInitialized;
    TPickList Lists = DataModulePickList();
    QString Language; // empty: the user's
};

class TFHorsCat : public QDialog {
public:
    explicit TFHorsCat(const THorsCatRequest& request, QWidget* parent = nullptr);
    ~TFHorsCat() override;

    THorsCatalogue& Model() { return *FModel; }
    // A bound editor or label of the dialog by its name; null when none.
    QWidget* Control(const QString& name) const;
    QComboBox* Poles() const { return FPoles; }
    QPushButton* Effacer() const { return FEffacer; }
    // "Effacer" asked and confirmed: the withstand values cleared.
    void EffacerClick();
    // OK (true) or Cancel: the records written back or the datasets restored.
    void Close(bool ok);

    void accept() override;
    void reject() override;

private:
    platform::TcxCustomEdit* AddEditor(QGroupBox* group, const QString& label, const QString& field, int kind,
                                       bool numeric);
    void BuildCircuitControls();
    void BuildBoardControls();
    void MirrorCallingForm(QWidget* callingForm);
    void ApplyModel();
    void InstantOnOffChanged();
    platform::TDataSource* SourceOf(const QString& field) const;
    void Show(const QString& name, bool on);

    THorsCatRequest FRequest;
    std::unique_ptr<THorsCatalogue> FModel;
    std::unique_ptr<platform::TDataSource> FSourceCir, FSource2, FSourceTab;
    QHash<QString, QWidget*> FControls; // editors and their labels, by name (lower case)
    QGroupBox* FName = nullptr;
    QGroupBox* FOverload = nullptr;
    QGroupBox* FShortCircuit = nullptr;
    QGroupBox* FDiff = nullptr;
    QGroupBox* FWithstand = nullptr;
    QGroupBox* FArcFault = nullptr;
    QLabel* FOrigin = nullptr;
    QComboBox* FPoles = nullptr;
    QPushButton* FEffacer = nullptr;
    bool FClosed = false;
};

// Shows the dialog modally; true when the user closed it with OK (the records then hold
// the values entered). Without a user (unattended run) nothing is shown: false.
bool ShowHorsCatalogue(THorsCatRequest& request);

} // namespace fer
