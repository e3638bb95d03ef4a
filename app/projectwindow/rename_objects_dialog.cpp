/*
 * Lets the user choose what to rename, runs TRenameRun on the project and brings the window back
 * into line with the new names. ActOutilRenommer opens an undo step and calls Renommer, which
 * shows the dialog; the dialog's Modified flag travels back and decides whether the project's tree
 * is checked. FPrefixesModifies records prefixes edited from the dialog until a successful run or
 * the closing passes them to the project's registers.
 */
#include "projectwindow/rename_objects_dialog.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "calculation/c_amont.h"
#include "circuits/list_circuits.h"
#include "controls/form_placement.h"
#include "editing/current_distrib_ops.h"
#include "helpers/busy_cursor.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/window_messages.h"
#include "projectwindow/marks_dialog_parts.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

namespace {

// The function object is built at the first call, so a hook can be set during start-up without
// regard to the order in which other globals are built.
std::function<void(TRenameObjects&)>& DialogHook()
{
    static std::function<void(TRenameObjects&)> hook;
    return hook;
}

// Empty until an editor is set, and tested as such before each use.
std::function<bool(TMDIChild&, QWidget*)>& PrefixEditor()
{
    static std::function<bool(TMDIChild&, QWidget*)> editor;
    return editor;
}

} // namespace

void SetRenameObjectsDialogHook(std::function<void(TRenameObjects& dialog)> hook) { DialogHook() = std::move(hook); }

void SetRenamePrefixEditor(std::function<bool(TMDIChild& doc, QWidget* owner)> editor)
{
    PrefixEditor() = std::move(editor);
}

TRenameObjects::TRenameObjects(TMDIChild& doc, QWidget* owner) : QDialog(owner), FCurDoc(doc)
{
    setWindowTitle(QStringLiteral("Repères"));
    auto* layout = new QVBoxLayout(this);
    auto* objects = new QGroupBox(QStringLiteral("Appliquer les règles de repérage pour "), this);
    auto* objectsLayout = new QVBoxLayout(objects);
    // The boxes must all be created before Families() is first called below, since it returns the
    // member pointers as they are.
    CBCircuit = new QCheckBox(QStringLiteral("les repères des circuits"), objects);
    CBJdb = new QCheckBox(QStringLiteral("les repères des jeux de barres"), objects);
    CBCirAssos = new QCheckBox(QStringLiteral("les repères des circuits associés"), objects);
    CBDistribs = new QCheckBox(QStringLiteral("les repères des distributions"), objects);
    CBRecepteurs = new QCheckBox(QStringLiteral("les repères des récepteurs"), objects);
    CBCables = new QCheckBox(QStringLiteral("les repères des câbles"), objects);
    CBProtections = new QCheckBox(QStringLiteral("les repères des protections"), objects);
    CBBornes = new QCheckBox(QStringLiteral("les repères des bornes"), objects);
    for (QCheckBox* box : Families()) {
        objectsLayout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &TRenameObjects::ActRenommerUpdate);
    }
    auto* selectRow = new QHBoxLayout;
    BtnSelectAll = new QPushButton(QStringLiteral("Tout sélectionner"), objects);
    BtnUnSelectAll = new QPushButton(QStringLiteral("Tout désélectionner"), objects);
    selectRow->addWidget(BtnSelectAll);
    selectRow->addWidget(BtnUnSelectAll);
    objectsLayout->addLayout(selectRow);
    layout->addWidget(objects);
    // Boxes that are disabled stay as they are here, whereas the other button clears them as well.
    connect(BtnSelectAll, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : Families())
            if (box->isEnabled())
                box->setChecked(true);
    });
    connect(BtnUnSelectAll, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : Families())
            box->setChecked(false);
    });

    RGEtendue = AddScopeBox(*this, *layout);
    CBTraiteCircuitsVerrouille = new QCheckBox(QStringLiteral("Ne pas renommer les éléments verrouillés"), this);
    layout->addWidget(CBTraiteCircuitsVerrouille);
    BtnPrefixAuto = new QPushButton(QStringLiteral("Repères automatiques ..."), this);
    // Tested once, at construction: an editor set while the dialog is open does not enable the
    // button.
    BtnPrefixAuto->setEnabled(bool(PrefixEditor()));
    layout->addWidget(BtnPrefixAuto, 0, Qt::AlignLeft);
    connect(BtnPrefixAuto, &QPushButton::clicked, this, &TRenameObjects::BtnPrefixAutoClick);

    AddButtonRow(*this, *layout, QStringLiteral("Renommer"), BtnOK, BtnCancel);
    connect(BtnOK, &QPushButton::clicked, this, &TRenameObjects::ActRenommerExecute);
    connect(BtnCancel, &QPushButton::clicked, this, [this] {
        // The current distribution's terminal blocks are listed again.
        FCurDoc.CompterBornier();
        reject();
    });

    // The last choices of the program's run.
    const TRenameChoice& last = RememberedRenameChoice();
    // A box that becomes checked fires toggled, and ActRenommerUpdate then reads the scope group,
    // the lock box and BtnOK. All three must exist before the first of these lines.
    CBCircuit->setChecked(last.Circuits);
    CBJdb->setChecked(last.Jdb);
    CBCirAssos->setChecked(last.CirAssos);
    CBDistribs->setChecked(last.Distribs);
    CBRecepteurs->setChecked(last.Recepteurs);
    CBCables->setChecked(last.Cables);
    CBBornes->setChecked(last.Bornes);
    // A remembered scope other than 1 falls back to 0, the current distribution.
    RGEtendue->button(last.Etendue == 1 ? 1 : 0)->setChecked(true);
    CBTraiteCircuitsVerrouille->setChecked(last.SkipLocked);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("RenameObjForm\\"), false);
    FPlacement->Restore();
    // With no box checked above, no toggled signal was sent, so the button gets its first state
    // here.
    ActRenommerUpdate();
}

TRenameObjects::~TRenameObjects() = default;

QList<QCheckBox*> TRenameObjects::Families() const
{
    // The order is the order of the boxes on screen. A family left out of this list would get no
    // place in the layout and no update of the run button.
    return {CBCircuit, CBJdb, CBCirAssos, CBDistribs, CBRecepteurs, CBCables, CBProtections, CBBornes};
}

void TRenameObjects::ActRenommerUpdate() { BtnOK->setEnabled(Choice().AnyFamily()); }

TRenameChoice TRenameObjects::Choice() const
{
    TRenameChoice c;
    c.Circuits = CBCircuit->isChecked();
    c.Jdb = CBJdb->isChecked();
    c.CirAssos = CBCirAssos->isChecked();
    c.Distribs = CBDistribs->isChecked();
    c.Recepteurs = CBRecepteurs->isChecked();
    c.Cables = CBCables->isChecked();
    // For this family and the terminals a disabled box counts as off, even if it is checked.
    c.Protections = CBProtections->isEnabled() && CBProtections->isChecked();
    c.Bornes = CBBornes->isEnabled() && CBBornes->isChecked();
    c.Etendue = RGEtendue->checkedId() == 1 ? 1 : 0;
    c.SkipLocked = CBTraiteCircuitsVerrouille->isChecked();
    return c;
}

void TRenameObjects::ActRenommerExecute()
{
    // Read once, so the run and the remembered choice are the same even if a box changes later.
    const TRenameChoice choice = Choice();
    if (!choice.AnyFamily())
        return;
    // 1. The busy cursor, ended whatever happens (10).
    BeginBusyCursor();
    // A destructor does this because the function can leave early. Modified is set after a failed
    // run too: the records written before the error stay, so the caller must still check the
    // project.
    struct TEnd {
        TRenameObjects& dialog;
        ~TEnd()
        {
            EndBusyCursor();
            dialog.Modified = true;
        }
    } end{*this};
    // 2. The choices kept for the next opening.
    RememberedRenameChoice() = choice;
    // 3. The run. A name that cannot be formed ends it there: what was
    // written stays, the message asks for another prefix.
    TRenameRun run(FCurDoc, choice);
    try {
        run.RenameObject();
    } catch (const EFerError& e) {
        // The steps below are for a run that went to its end. After a naming error the dialog
        // stays open with its choices, ready for another try.
        MessageDlgEx(e.message(), mtError, btn(mbOK), 0, this);
        return;
    }
    // 4. The project's registers take their names again at the next prefix update.
    FCurDoc.Circuits().UsedCirNumbers()->ClearPrefixName();
    FCurDoc.CircuitsAsso().UsedNumbers()->ClearPrefixName();
    FCurDoc.Tableaux().UsedNumbers()->ClearPrefixName();
    FCurDoc.KanaPrefs().UsedNumbers()->ClearPrefixName();
    // 5. Prefixes edited from the dialog reach the project's registers.
    if (FPrefixesModifies) {
        FCurDoc.MajPrefixes();
        // Cleared so that closing the dialog does not pass the same prefixes on a second time.
        FPrefixesModifies = false;
    }
    // 6. The tree shows the new names.
    if (choice.Distribs && FCurDoc.RebuildTreeView)
        FCurDoc.RebuildTreeView();
    // 7. The current distribution stays current under its new name.
    const QString current = run.CurrentDistrib();
    // The name comes from the run, which follows the current distribution through its renaming. It
    // is empty when the project had no current distribution, and then there is nothing to restore.
    if (!current.isEmpty()) {
        if (TCAmont* amont = FCurDoc.Amont())
            amont->ForceCurDistRenamed(current);
        FCurDoc.FCurDistrib.FName.clear();
        SetTabName(FCurDoc, current);
    }
    // 8. Its node selected in the tree.
    if (FCurDoc.Views.ActiveTvNode)
        FCurDoc.Views.ActiveTvNode(FCurDoc.FCurDistrib.FName);
    // 9. The active view refreshed.
    FCurDoc.SendDocActive(platform::WM_REFRESH_VIEW, 1, -1);
}

void TRenameObjects::BtnPrefixAutoClick()
{
    // An editor that returns false has changed nothing, so the registers need no update.
    if (!PrefixEditor() || !PrefixEditor()(FCurDoc, this))
        return;
    FPrefixesModifies = true;
}

void TRenameObjects::done(int r)
{
    // Qt brings both accept and reject through done, so the placement is saved here once for
    // either way out.
    FPlacement->Save();
    // Prefixes changed without a run still reach the project's registers.
    if (FPrefixesModifies) {
        FCurDoc.MajPrefixes();
        FPrefixesModifies = false;
    }
    QDialog::done(r);
}

bool Renommer(TMDIChild& doc, QWidget* owner)
{
    // The dialog lives in this function, so Modified is read before it goes.
    TRenameObjects dialog(doc, owner);
    // A hook takes the place of the modal loop and gets the dialog ready to be worked from code.
    if (DialogHook())
        DialogHook()(dialog);
    else
        platform::ExecDialog(dialog);
    const bool modified = dialog.Modified;
    doc.RafraichitVueActive();
    // Done after every closing, even without a run.
    doc.MajPrefixes();
    return modified;
}

void ActOutilRenommer(TMDIChild& doc, QWidget* owner)
{
    if (doc.GetModifInterdite())
        return;
    bool modified = false;
    // Opened before the dialog, so all the runs made while it is open belong to one undo step.
    doc.BeginUndo(QStringLiteral("Renommer"));
    try {
        modified = Renommer(doc, owner);
    } catch (...) {
        // The step has to be closed on the way out of an exception too, or later edits would join
        // it.
        doc.EndUndo();
        throw;
    }
    doc.EndUndo();
    BusyCursorScope busy;
    // The check is needed only if a run took place. True means failure: the user is told, then the
    // undo is asked for, with the step already closed above.
    if (modified && doc.VerifArbo(0, false)) {
        MessageDlgEx(QStringLiteral("Echec de la commande \"Repérer\".\rL'opération est annulée.\r"
                                    "Veuillez répéter la commande en simplifiant la requête"),
                     mtError, btn(mbOK), 0, owner);
        if (doc.FProjectUndo)
            doc.FProjectUndo->HandleUndoMessage(0);
    }
}

} // namespace fer
