/*
 * Asks which kinds of marks to erase and over what extent, then erases them in one undo step. The
 * dialog starts from the choices remembered for the run, and its boxes are the only state:
 * Choice() reads them afresh for the OK button and for the command. The command stops early on a
 * read-only project, on a cancel or when no kind is ticked.
 */
#include "projectwindow/erase_marks_dialog.h"

#include "controls/form_placement.h"
#include "platform/dialogs/modal_dialogs.h"
#include "projectwindow/marks_dialog_parts.h"
#include "projectwindow/mdi_child.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace fer {

namespace {

// The hook is a local static, built at the first call, so it can be set at any moment without
// depending on the start-up order of other statics.
std::function<bool(TSupprimerRepere&)>& DialogHook()
{
    static std::function<bool(TSupprimerRepere&)> hook;
    return hook;
}

} // namespace

void SetEraseMarksDialogHook(std::function<bool(TSupprimerRepere& dialog)> hook) { DialogHook() = std::move(hook); }

TSupprimerRepere::TSupprimerRepere(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Effacer les repères"));
    auto* layout = new QVBoxLayout(this);
    auto* objects = new QGroupBox(QStringLiteral("Effacer les repères"), this);
    auto* objectsLayout = new QVBoxLayout(objects);
    CBRecepteurs = new QCheckBox(QStringLiteral("récepteurs"), objects);
    CBCables = new QCheckBox(QStringLiteral("câbles"), objects);
    CBProtections = new QCheckBox(QStringLiteral("protections"), objects);
    CBBorniers = new QCheckBox(QStringLiteral("borniers"), objects);
    CBBornes = new QCheckBox(QStringLiteral("bornes"), objects);
    // Each box reports its changes from here on, so restoring the choices further down already
    // runs UpdateButtons. BtnOK must therefore exist before the first setChecked.
    for (QCheckBox* box : {CBRecepteurs, CBCables, CBProtections, CBBorniers, CBBornes}) {
        objectsLayout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &TSupprimerRepere::UpdateButtons);
    }
    layout->addWidget(objects);
    RGEtendue = AddScopeBox(*this, *layout);
    CBTraiteCircuitsVerrouille =
        new QCheckBox(QStringLiteral("Ne pas effacer les repères des éléments verrouillés"), this);
    layout->addWidget(CBTraiteCircuitsVerrouille);
    AddButtonRow(*this, *layout, QStringLiteral("OK"), BtnOK, BtnCancel);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The last choices of the program's run.
    const TEraseMarks& last = RememberedEraseMarks();
    CBRecepteurs->setChecked(last.Recepteurs);
    CBCables->setChecked(last.Cables);
    CBProtections->setChecked(last.Protections);
    CBBorniers->setChecked(last.Borniers);
    CBBornes->setChecked(last.Bornes);
    // An extent other than 1 falls back to button 0, the same rule as in Choice().
    RGEtendue->button(last.Etendue == 1 ? 1 : 0)->setChecked(true);
    CBTraiteCircuitsVerrouille->setChecked(last.SpareLocked);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("DeleteRepForm\\"), false);
    FPlacement->Restore();
    // Needed when no kind was remembered: the boxes then never toggle, and OK would stay enabled
    // with nothing to erase.
    UpdateButtons();
}

// Defined here, where TFormPlacement is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TSupprimerRepere::~TSupprimerRepere() = default;

void TSupprimerRepere::UpdateButtons()
{
    // Erasing a terminal block erases its terminals.
    if (CBBorniers->isChecked()) {
        // Ticking this box can call UpdateButtons once more through toggled; the nested call finds
        // it ticked already, so it goes no deeper. When the terminal blocks are unticked later,
        // the terminals stay ticked and merely become editable again.
        CBBornes->setChecked(true);
        CBBornes->setEnabled(false);
    } else {
        CBBornes->setEnabled(true);
    }
    BtnOK->setEnabled(Choice().AnyKind());
}

void TSupprimerRepere::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing starts with locked elements spared, whatever value the constructor restored.
    CBTraiteCircuitsVerrouille->setChecked(true);
    UpdateButtons();
}

TEraseMarks TSupprimerRepere::Choice() const
{
    TEraseMarks c;
    c.Recepteurs = CBRecepteurs->isChecked();
    c.Cables = CBCables->isChecked();
    c.Protections = CBProtections->isChecked();
    c.Borniers = CBBorniers->isChecked();
    c.Bornes = CBBornes->isChecked();
    c.Etendue = RGEtendue->checkedId() == 1 ? 1 : 0;
    c.SpareLocked = CBTraiteCircuitsVerrouille->isChecked();
    return c;
}

// Accepting and rejecting both end here, so the window's placement is saved after a cancel too.
void TSupprimerRepere::done(int r)
{
    FPlacement->Save();
    QDialog::done(r);
}

void ActOutilSupprimeReperes(TMDIChild& child, QWidget* owner)
{
    if (child.GetModifInterdite())
        return;
    TSupprimerRepere dialog(owner);
    const bool ok = DialogHook() ? DialogHook()(dialog) : platform::ExecDialog(dialog) == QDialog::Accepted;
    // The kinds are checked again because a hook can answer true with nothing ticked, which the
    // disabled OK button prevents for a user.
    if (!ok || !dialog.Choice().AnyKind())
        return;
    child.BeginUndo(QStringLiteral("Suppression des repères"));
    // The destructor closes the undo step on leaving the function, after the view is refreshed and
    // also when the erase throws.
    struct TStep {
        TMDIChild& child;
        ~TStep() { child.EndUndo(); }
    } step{child};
    DelReperes(child, dialog.Choice());
    child.RafraichitVueActive();
}

} // namespace fer
