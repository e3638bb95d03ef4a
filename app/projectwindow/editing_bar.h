#pragma once
// The editing bar of a project window: the style selector (an editable list of
// the styles offered for a new circuit), the new-circuit button, the selected
// circuit's consumption, length, designation, style and revision index, and
// the header labels of the current distribution (reference, consumption,
// availability); and the renaming of distributions by editing their node in
// the distribution tree.
#include "controls/html_label.h"

#include <QColor>
#include <QStringList>
#include <QToolBar>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QTimer;

namespace fer {

class TMDIChild;
class TProjectDocument;
class TStyleDropDown;
struct TNewCir;
struct TRecCir;

// The length a text of the length field gives: its trailing characters that
// are not digits dropped ("25 m" gives 25), 0 when nothing is left; `ok` false
// when what is left is no whole number in 0 .. 9999.
int LengthOfText(const QString& text, bool* ok = nullptr);

// Sends a value of the bar (change code 5 consumption, 6 length, 13
// designation, carried in `rec`) to the active view's selection, the working
// copy kept open and mapped meanwhile (one opening for all the rows).
void SendBarChange(TMDIChild& child, int code, TRecCir& rec);

// The record the answer of the dialog "Nouveau circuit" sends to the active
// view (change code 2): the style, the reference and the receiver kind; the
// reference typed for what it feeds goes to the board, trunking or
// transformer fed (kinds 6, 7, 9), to the busbar fed (10), and always to the
// receiver's reference. `modeCir` (1 normal, 3 backup supply; 0 none) is the
// supply of a circuit drawn in the general diagram.
TRecCir NewCircuitRecord(const TNewCir& choice, uint8_t modeCir);

// The general-index button's caption: `caption` up to and including its
// first "/", then the project's general index (no "/": the index alone).
QString IndiceGenCaption(const QString& caption, const QString& indiceG);

// The style names offered: those of the project's styles (the program's
// library for a document without a style file), else the built-in styles of
// the receiver kinds 1 to 10.
QStringList EditingStyleNames(TProjectDocument& doc);

class TEditingBar : public QToolBar {
    Q_OBJECT
public:
    TEditingBar(TMDIChild& child, QWidget* parent = nullptr);
    // The document no longer reaches the bar (before either goes).
    void Release();
    QComboBox* StyleSelector() const { return m_style; }
    // The style field with the style chooser as its drop-down.
    TStyleDropDown* StyleDropDown() const { return m_styleDrop; }
    // A style (block number 0) or typical block picked in the drop-down goes
    // to the active view: a block inserted in the step "Insertion de bloc",
    // a style given to the selected circuits or to new ones (change code 2).
    void StyleChosen(const QString& style, int numBloc);
    // Shows the current distribution's reference and designation.
    void AffectDistrib();
    // The styles offered to the selected circuit, its own style shown.
    void ShowSelectedCircuit();
    // Shows a circuit record in the results window and the bar: flags 0
    // everything, 2 all but the style list, any other neither the style list
    // nor the consumption's standard receivers.
    void AffectSelCir(int flags, const TRecCir& rec);
    // Enables or greys the bar (never while the selection is being cleared or
    // when the project may not change).
    void DoEnable(bool enable);
    // The revision-index button shows the selected circuit's index and the project's.
    void ShowRevisionIndex(const TRecCir& rec);
    // The button shows the project's general index after the circuit's; a
    // caption that is just "/" hides it.
    void UpdateIndiceGen();
    // The availability label's text (markup) and what it shows.
    QString DispoMarkup() const { return m_dispoMarkup; }
    void SetDispoMarkup(const QString& markup);
    // The new-circuit button's caption: new, or replace the selected circuits.
    void BtnNewCaption(bool isNew);
    // The band shows a selection's values; `mixed` (2, 4, 8) those its rows do not share.
    void InitializeBandeau(const QString& style, const QString& consumption, const QString& length, int mixed);

    // The toggle "Nouveau circuit": pressed, it takes the focus and drops the
    // style list down; it is released shortly after the list has closed. A
    // board or busbar selected in the general diagram empties the style field.
    void BtnNewCirClick();
    // The dialog "Nouveau circuit" for the field's style and the active
    // view's selected count; on OK the circuits it describes go to the active
    // view, keeping the references typed. The number of circuits asked, 0
    // when cancelled or refused.
    int CirNew();

    // The consumption, length and designation typed in the bar go to the
    // selected circuits of the active view (change codes 5, 6 and 13); without
    // `sender` (Enter) the view's grid takes the focus afterwards.
    void CBConsommationExit(bool fromKey);
    void LongCirExit(bool fromKey);
    void DesignCirExit(bool fromKey);
    bool ConsoChanged() const { return FConsoChanged; }
    // The consumption's button: an EV charging point from its catalogue, else
    // a standard receiver of the circuit's kind from a list under the field
    // (typed keys find a row); what is chosen is then applied as if typed.
    void CBConsommationButtonClick();

    QLineEdit* Consumption() const { return m_conso; }
    QLineEdit* Length() const { return m_long; }
    QLineEdit* Designation() const { return m_design; }
    QLabel* StyleLabel() const { return m_lblStyle; }
    QToolButton* RevisionIndex() const { return m_indice; }
    QToolButton* ConsumptionChooser() const { return m_consoChooser; }
    QLabel* ConsumptionLabel() const { return m_lblConso; }
    TJvHTLabelA* DispoLabel() const { return m_lblDispo; }
    QAction* NewCircuit() const { return m_new; }
    // The header band's colour (grey, or orange for a negative balance when
    // the window enhances it).
    QColor BandColour() const;

private:
    void SetBandColour(uint32_t colour);
    TMDIChild& m_child;
    QComboBox* m_style = nullptr;
    TStyleDropDown* m_styleDrop = nullptr;
    QWidget* m_band = nullptr;
    QLabel* m_curDist = nullptr;
    QLabel* m_lblConso = nullptr;
    TJvHTLabelA* m_lblDispo = nullptr;
    QAction* m_new = nullptr;
    QLineEdit* m_conso = nullptr;
    QToolButton* m_consoChooser = nullptr;
    QLineEdit* m_long = nullptr;
    QLineEdit* m_design = nullptr;
    QLabel* m_lblStyle = nullptr;
    QToolButton* m_indice = nullptr;
    QAction* m_indiceAction = nullptr;
    void SetIndiceCaption(const QString& caption);
    QString m_dispoMarkup;
    // A user's edit waits to be applied.
    bool FConsoChanged = false, FLongCirChanged = false, FDesiCirChanged = false;
    // Releases the toggle "Nouveau circuit" 200 ms after the list closes.
    QTimer* m_releaseNew = nullptr;
    void SetUpEntryFields();
    void ChooseChargingPoint();
    void ChooseStandardPower();
    void AfterSend(QWidget* remembered, bool fromKey);
};

// Distribution nodes of `tree` may be renamed by editing their text; the
// document renames the distribution (or refuses) and the node shows the result.
void SetUpTreeRename(QTreeWidget& tree, TMDIChild& child);

// Letters a to z typed into a distribution's name become A to Z (other
// characters stay as typed).
QString UpperTypedLetters(const QString& typed);
// A node of the distribution tree, editable, remembering its reference.
void MarkDistributionNode(QTreeWidgetItem& item, const QString& reference);

} // namespace fer
