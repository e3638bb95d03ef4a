#pragma once
// The comparison window "Compare": the differences between the reference and
// test dumps of the active project (page "Différence"), the dumps' lines
// (page "Contenu des Records"), the threshold and filters, the greying and
// folding of rows, and the pane of known differences and field selection.
// Its options re-run the main window's "Compare" command.
#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabBar;
class QTabWidget;
class QTableWidget;

namespace fer {

class TFenFerlanComp;

class TCompareWindow : public QMainWindow {
public:
    TCompareWindow(TFenFerlanComp& model, QWidget* parent = nullptr);
    ~TCompareWindow() override;

    // Runs the main window's "Compare" command (test dump, comparison, refill).
    std::function<void()> Recompare;
    // The history folder (its "Historique.dat" is read now and written back
    // when the window goes).
    void InitDebugOrvo(const QString& configFolder);
    // Refills both grids and the pane from the model.
    void Refill();

    // Sets the threshold from the text typed (either separator), recompares;
    // false and an error message for a value outside 0 to 100.
    bool SetThresholdText(const QString& text);
    // A double click on a cell of the difference grid (Shift held: `sameField`).
    void DoubleClicked(int row, int column, bool sameField);

    QTableWidget* gdDiff = nullptr;
    QTableWidget* gdTout = nullptr;
    QTabWidget* pgGrid = nullptr;
    QTabBar* tbVersions = nullptr;
    QWidget* paHistoric = nullptr;
    QListWidget* ckToCompare = nullptr;
    QListWidget* ckEliminator = nullptr;
    QPlainTextEdit* meAComment = nullptr;
    QLineEdit* cbFind = nullptr;
    QAction *acCompare = nullptr, *acSeuilComp = nullptr, *acLight = nullptr, *acDetails = nullptr,
            *acConsolidator = nullptr, *acMemo = nullptr, *acFind = nullptr, *acMaskRow = nullptr,
            *acErase = nullptr, *acQuit = nullptr, *acEnrDiff = nullptr;

private:
    void fillDiff();
    void fillContent();
    void paintRow(QTableWidget* grid, int row);
    void showPane(bool on);
    void find();
    void chooseTestDumps();

    TFenFerlanComp& m_model;
    QString m_historyFile;
    QLabel* m_status = nullptr;
};

// The program's comparison window (made on first use, kept until the end).
TCompareWindow* CompareWindow(bool create = true);

} // namespace fer
