#pragma once
// The comparison window "Compare": the differences between the reference and
// test dumps of the active project (page "Différence"), the dumps' lines
// (page "Contenu des Records"), the threshold and filters, the greying and
// folding of rows, and the pane of known differences and field selection.
// Its options re-run the main window's "Compare" command.
#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabBar;
class QTabWidget;
class QTableWidget;

namespace fer {

class TFenFerlanComp;
class TFormPlacement;
class TProjectDocument;
struct THintLookups;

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

    // The element the general diagram asked to show (1 or 3 a circuit, 2 a
    // board, 4 the normal source, 5 the backup source) and its title text.
    int TypeElement = 0;
    QString NameElement;
    // On the page on view: the first title row whose value is NameElement,
    // scrolled to the top, selected and unfolded. False when none.
    bool Find();
    // Opens a difference file (".Dif"): the difference page shows its rows
    // and the caption its name; false (a beep) for another extension.
    bool OpenDiffFile(const QString& fileName);
    // A click on a cell of a grid (gdDiff or gdTout): the field name kept for
    // "Copier le nom", and the link with the project window when
    // "Interactif avec Ferlan" is checked (columns 2 and 3, or a double click).
    void RowClicked(QTableWidget* grid, int row, int column, bool doubleClick);
    // The field name of the last clicked row ("&Copier le nom").
    const QString& ClickedField() const { return m_clickedField; }
    // The hint of a cell (also written in the first status panel).
    QString HintOf(QTableWidget* grid, int row, int column);
    // The hint of an item of the known-differences or field-selection list:
    // its field's label (also written in the first status panel); empty
    // outside the list's items.
    QString ListHintOf(QListWidget* list, int row);
    // Sets the current distribution of a project (the main window gives it).
    std::function<void(TProjectDocument& doc, const QString& name)> SetTabName;
    // The label and pick-list look-ups of the hints (the print data module's by default).
    std::function<THintLookups()> HintLookups;

    // Sets the threshold from the text typed (either separator), recompares;
    // false and an error message for a value outside 0 to 100.
    bool SetThresholdText(const QString& text);
    // A double click on a cell of the difference grid (Shift held: `sameField`).
    void DoubleClicked(int row, int column, bool sameField);
    // Keeps the comment editor's text as the comment of the field chosen in
    // the list of known differences ("=" never stored: the history file
    // separates a field's name from its comment with it).
    void StoreComment();

    QTableWidget* gdDiff = nullptr;
    QTableWidget* gdTout = nullptr;
    QTabWidget* pgGrid = nullptr;
    QTabBar* tbVersions = nullptr;
    QWidget* paHistoric = nullptr;
    QListWidget* ckToCompare = nullptr;
    QListWidget* ckEliminator = nullptr;
    QPlainTextEdit* meAComment = nullptr;
    QComboBox* cbFind = nullptr;
    QCheckBox* ckEntier = nullptr;
    QAction *acOuvrir = nullptr, *acInteractif = nullptr, *acHint = nullptr, *acFormSyle = nullptr,
            *acVersion = nullptr, *Copier1 = nullptr;
    QAction *acCompare = nullptr, *acSeuilComp = nullptr, *acLight = nullptr, *acDetails = nullptr,
            *acConsolidator = nullptr, *acMemo = nullptr, *acFind = nullptr, *acMaskRow = nullptr,
            *acErase = nullptr, *acQuit = nullptr, *acEnrDiff = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fillDiff();
    void fillContent();
    void paintRow(QTableWidget* grid, int row);
    void showPane(bool on);
    void find();
    void chooseTestDumps();
    // A grid's rows as the model's rows (row 0 a blank header).
    QList<std::array<QString, 6>> rowsOf(QTableWidget* grid) const;
    void linkToProject(QTableWidget* grid, int row, bool doubleClick);
    THintLookups lookups() const;
    void showHint(QWidget* over, const QPoint& globalPos, const QString& hint);

    TFenFerlanComp& m_model;
    QString m_historyFile;
    QLabel* m_status = nullptr;
    QString m_clickedField;
    QStringList m_searchHistory;
    // The cell of the last hint.
    QTableWidget* m_hintGrid = nullptr;
    int m_hintRow = -1, m_hintColumn = -1;
    // The list item of the last hint.
    QListWidget* m_hintList = nullptr;
    int m_hintItem = -1;
    // The sections each field asked for is in, found once per comparison.
    QHash<QString, QStringList> m_fieldSections;
    // The window's place and size, kept under "CompareForm\".
    std::unique_ptr<TFormPlacement> m_placement;
};

// The program's comparison window (made on first use, kept until the end).
TCompareWindow* CompareWindow(bool create = true);

} // namespace fer
