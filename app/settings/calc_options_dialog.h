#pragma once
// The calculation options dialog ("Options de calcul"): a navigation list of
// pages over the options of one project (or the defaults of new projects) and
// the main window's automatic-calculation options. Its rules live in
// TOptCalcFormModel; the dialog binds its editors to it.
#include "records/opt_calc_auto.h"
#include "settings/calc_options_model.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QStackedWidget;
class QWidget;
class QDoubleSpinBox;
class QPushButton;

namespace platform {
class TDataSource;
}

namespace fer {

class TJvKprFerDataset;
class TOptCalcForm;
class TRadioGroupEx;
// The page of the cable-route options ("Cheminements"), in the order the
// dialog builds its pages.
inline constexpr int kOptCalcPageChemins = 4;
// Runs the dialog in place of its modal loop (tests); true stands for OK.
extern std::function<bool(TOptCalcForm&)> ExecOptCalcForm;

class TOptCalcForm : public QDialog {
public:
    TOptCalcForm(const TOptCalcContext& context, QWidget* parent = nullptr, const QString& projectFileName = {});
    ~TOptCalcForm() override;
    // The topic "Aide" and F1 open.
    static constexpr int kHelpContext = 2012;

    // Fills the dialog from the options (counted as the dialog shows them) and
    // the automatic-calculation options; `activePage` opens that page.
    void SetRecOptions(const TOptCalcul& options, const TStandardSections& sections, const TOptCalcAuto& autoCalc,
                       int activePage = 0);
    // The options and automatic-calculation options as edited.
    TOptCalcul GetRec() const { return FModel.Rec(); }
    TOptCalcAuto GetCalcAuto() const { return FAutoCalc; }
    bool ParamChanged() const { return FModel.ParamChanged(); }
    bool ParamChemChanged() const { return FModel.ParamChemChanged(); }
    // "Options par défaut" was checked.
    bool DefaultOptsChecked() const;
    int ActivePage() const;
    // The modal run (or ExecOptCalcForm when set); true for OK.
    bool Execute();
    // Shows the options without letting them change (the circuit sheet's view).
    void SetViewOnly();

    const TOptCalcFormModel& Model() const { return FModel; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* AddPage(const QString& caption);
    // A check box over one option; `set` goes through the model's rule when it has one.
    QCheckBox* Check(QWidget* page, const QString& caption, const char* name,
                     std::function<bool(const TOptCalcul&)> get, std::function<void(bool)> set);
    QComboBox* Choice(QWidget* page, const QString& caption, const char* name, const QStringList& items,
                      std::function<int(const TOptCalcul&)> get, std::function<void(int)> set);
    // A radio group over one coded option, its entries from the program's lists.
    TRadioGroupEx* Radio(QWidget* page, const QString& caption, const char* name, const QStringList& items,
                         std::function<int(const TOptCalcul&)> get, std::function<void(int)> set);
    QDoubleSpinBox* Number(QWidget* page, const QString& caption, const char* name, double min, double max,
                           double step, int decimals, std::function<double(const TOptCalcul&)> get,
                           std::function<void(double)> set);
    void BuildPages();
    // The width the widest page needs in its scroll area, a vertical scroll bar included.
    int WidestPageWidth() const;
    void Load();
    void RefreshStates();

    TOptCalcFormModel FModel;
    // The options' row of the radio groups (the working copy) and its source.
    std::unique_ptr<TJvKprFerDataset> FParams;
    std::unique_ptr<platform::TDataSource> FParamsSource;
    TOptCalcAuto FAutoCalc{};
    bool FLoading = false;
    QListWidget* FNavigation = nullptr;
    QStackedWidget* FPages = nullptr;
    QCheckBox* FDefaultOpts = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FHelp = nullptr;
    std::vector<std::function<void()>> FLoaders;
    std::vector<std::function<void()>> FStates;
};

} // namespace fer
