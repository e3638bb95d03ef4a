#pragma once
// The window "Exportation graphique" bound to its model (export_graph_model.h),
// and its small window "Disposition des folios".
#include "settings/export_graph_model.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

namespace fer {

class TDispositionFoliosFrm : public QDialog {
    Q_OBJECT
public:
    TDispositionFoliosFrm(int nbCols, QWidget* owner = nullptr);
    // -1 optimised, 0 one row, n columns.
    int NbCols() const;
    QRadioButton *Optimised = nullptr, *OneRow = nullptr, *Columns = nullptr;
    QSpinBox* ColumnCount = nullptr;
};

class TExportGraphFrm : public QDialog {
    Q_OBJECT
public:
    explicit TExportGraphFrm(QWidget* owner = nullptr);
    // The topic "Aide" and F1 open.
    static constexpr int kHelpContext = 4001;
    void FirstInit(const TExportGraphModel::TInit& init);

    TExportGraphModel Model;
    // The caller shows the window again after the preview that closed it.
    bool FKeepOpen = false;
    // The exports already in the project's journal (enables "Historique...") and their display.
    std::function<int()> HistoryCount;
    std::function<void()> ShowHistory;

    QTreeWidget* Documents = nullptr;
    QTreeWidget* Distributions = nullptr;
    QRadioButton *Toutes = nullptr, *Selection = nullptr;
    QComboBox* Langue = nullptr;
    QDateEdit* Date = nullptr;
    QLineEdit* NumeroPlan = nullptr;
    QCheckBox *PageGarde = nullptr, *ListeFolios = nullptr;
    QLineEdit* Folder = nullptr;
    QPushButton* FolderButton = nullptr;
    QLineEdit* Prefix = nullptr;
    QComboBox* Format = nullptr;
    QRadioButton *AllPages = nullptr, *SelectedPages = nullptr;
    QLineEdit* PagesEdit = nullptr;
    QGroupBox* DxfGroup = nullptr;
    QRadioButton *ParFolio = nullptr, *ParDistribution = nullptr, *UnSeulFichier = nullptr;
    QGroupBox* Presentation = nullptr;
    QRadioButton *Empiles = nullptr, *Etales = nullptr;
    QPushButton* Arrangement = nullptr;
    QPushButton *OkButton = nullptr, *PreviewButton = nullptr, *HistoryButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fromModel();
    void toModel();
    void updateDxfGroup();
    void accept() override;
    void preview();
    void chooseArrangement();
    bool m_filling = false;
};

} // namespace fer
