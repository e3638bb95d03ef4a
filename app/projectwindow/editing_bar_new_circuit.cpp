// The editing bar's new circuits: the toggle "Nouveau circuit" that drops the
// style list down, and the dialog "Nouveau circuit" whose answer goes to the
// active view as new circuits of the chosen style.
#include "projectwindow/editing_bar.h"

#include "generaldiagram/unif_gen.h"
#include "platform/window_messages.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/new_circuit_form.h"
#include "projectwindow/style_drop_down.h"
#include "projectwindow/work_views.h"
#include "records/rec_cir.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace fer {

TRecCir NewCircuitRecord(const TNewCir& choice, uint8_t modeCir)
{
    TRecCir rec{};
    rec.DataSais.Consommation.setText(QString());
    rec.DataSais.zDesiCir.setText(QString());
    rec.DataSais.KFoison = 1.0f;
    rec.DataSais.KSimult = 1.0f;
    rec.DataHors.KDesequil = 1.0f;
    rec.DataSais.Style.setText(choice.Style.left(25));
    rec.DataSais.RepCir.setText(choice.RepereCir.left(25));
    const uint8_t kind = uint8_t(std::clamp(choice.NumStyle, 0, 255));
    rec.DataSais.TypRecepteur = kind;
    const QString fed = choice.RepereAval.left(25);
    if (kind == 6 || kind == 7 || kind == 9)
        rec.CtrlX2.RepAval.setText(fed);
    else if (kind == 10)
        rec.CtrlX2.JdBAval.setText(fed);
    rec.CtrlX2.RepRecept.setText(fed);
    if (modeCir != 0)
        rec.DataSais.ModeCir = modeCir;
    return rec;
}

namespace {

// The general diagram shown, or none.
TUnifGen* GeneralDiagramShown(TMDIChild& child)
{
    if (child.ShowGrid() != TShowVision::tvUnifGen)
        return nullptr;
    return dynamic_cast<TUnifGen*>(WorkView(child, TShowVision::tvUnifGen));
}

} // namespace

void TEditingBar::BtnNewCirClick()
{
    if (TUnifGen* general = GeneralDiagramShown(m_child)) {
        const TTypeSelection kind = general->Sel.Typ;
        if (kind == TTypeSelection::ts_Tableau || kind == TTypeSelection::ts_JDB)
            m_style->setEditText(QString());
    }
    if (!m_new->isChecked())
        return;
    m_style->setFocus();
    m_styleDrop->showPopup();
}

int TEditingBar::CirNew()
{
    if (m_child.ModifInterdite())
        return 0;
    TNewCir choice;
    choice.Style = m_style->currentText().trimmed();
    const auto& kindOf = m_child.EditServices.Style2TypRecepteur;
    choice.NumStyle = kindOf ? kindOf(choice.Style) : 0;
    const intptr_t selected = m_child.SendDocActive(platform::WM_SELECTED_ROWS, 0, 0);
    choice.nbCirs = uint8_t(std::clamp<intptr_t>(selected, 0, 10));
    bool styleChoisi = false;
    int numBloc = 0;
    if (!ShowNewCirForm(m_child, choice, styleChoisi, numBloc, this))
        return 0;
    const int count = std::max<int>(choice.nbCirs, 1);
    // Step 1: the record of the circuits asked; step 3 with it: a circuit
    // drawn in the general diagram hangs on the supply the main window shows.
    uint8_t modeCir = 0;
    if (GeneralDiagramShown(m_child))
        modeCir = m_child.SrcNormaleActive() ? 1 : 3;
    TRecCir rec = NewCircuitRecord(choice, modeCir);
    // Step 2: the chooser remembers the pick; the field shows the style
    // without handing it on (the dialog's own message makes the circuits).
    if (TChoixStyleFrm* chooser = m_styleDrop->Chooser()) {
        chooser->FStyleChoisi = styleChoisi;
        chooser->FNumBloc = numBloc;
    }
    {
        const QSignalBlocker quiet(m_style);
        m_style->setEditText(choice.Style);
    }
    if (TChoixStyleFrm* chooser = m_styleDrop->Chooser())
        chooser->FStyleChoisi = false;
    m_long->clear();
    m_design->clear();
    // Step 4: the view keeps the references typed in the dialog.
    struct TKeepReferences {
        TMDIChild& child;
        explicit TKeepReferences(TMDIChild& c) : child(c) { child.FConserverRepere = true; }
        ~TKeepReferences() { child.FConserverRepere = false; }
    } keep(m_child);
    m_child.SendDocActive(platform::WM_APPLY_TO_SELECTION, 2 + 65536 * intptr_t(count), reinterpret_cast<intptr_t>(&rec));
    return count;
}

} // namespace fer
