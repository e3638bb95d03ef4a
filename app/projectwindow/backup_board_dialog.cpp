// The backup-connection dialog and the choice of the board it offers.
#include "projectwindow/backup_board_dialog.h"

#include "boards/board_list.h"
#include "controls/form_placement.h"
#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"
#include "records/rec_tab.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace fer {

std::function<bool(TTabSecouruForm& form)> ExecTabSecouru;

namespace {
// Matched character for character at the end of a list line, leading space included, when OK turns
// the line back into a reference.
const QString kNewBoardNote = QStringLiteral(" (Nouveau tableau)");
}

TTabSecouruForm::TTabSecouruForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TabSecouruForm"));
    setWindowTitle(QStringLiteral("Raccordement du secours"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Choix du tableau secouru:"), this));
    ListTab = new QListWidget(this);
    ListTab->setObjectName(QStringLiteral("ListTab"));
    layout->addWidget(ListTab);
    auto* buttons = new QDialogButtonBox(this);
    BtnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    // The choice is written and the warning shown before the dialog closes. A double click on a
    // line clicks OK, so it takes this same path.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        BtnOKClick();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ListTab, &QListWidget::itemDoubleClicked, BtnOK, &QPushButton::click);
    layout->addWidget(buttons);
    FormPlacement1 = std::make_unique<TFormPlacement>(*this, QStringLiteral("TabSecouruForm"), false);
}

// Defined here, where TFormPlacement is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TTabSecouruForm::~TTabSecouruForm() = default;

void TTabSecouruForm::showEvent(QShowEvent* event)
{
    FormPlacement1->Restore();
    QDialog::showEvent(event);
}

void TTabSecouruForm::done(int result)
{
    // OK, Cancel and closing the window all end in done, so the placement is saved whatever the
    // answer.
    FormPlacement1->Save();
    QDialog::done(result);
}

void TTabSecouruForm::FirstInit(QString* choix, QString* newTab, uint8_t actualNeutre, int32_t actualUs,
                                TContenu actualPol, uint8_t etatTab, bool isSrce, TProjectDocument* activeDoc)
{
    // Only the pointers are kept: both strings must outlive the form's use, and OK writes through
    // `Repere`.
    Repere = choix;
    NTab = newTab;
    NeutreT = actualNeutre;
    usT = actualUs;
    PolariteT = actualPol;
    TabARacIsOk = etatTab == 0;
    IsSource = isSrce;
    ListTab->clear();
    if (!activeDoc)
        return;
    const QString chosen = Repere ? *Repere : QString();
    QString lines;
    // The voltage is clamped, not cast, to 16 bits: 40000 becomes 32767, where a plain cast would
    // wrap to -25536.
    const auto us = int16_t(std::clamp<int32_t>(usT, INT16_MIN, INT16_MAX));
    activeDoc->Tableaux().ListeTabNRaccordab(false, chosen, lines, PolariteT, us, NeutreT, NTab ? *NTab : QString());
    // Splitting an empty string yields one empty entry, which would show as a blank line that can
    // be selected.
    if (!lines.isEmpty())
        ListTab->addItems(lines.split(QStringLiteral("\r\n")));
    int row = -1;
    for (int i = 0; i < ListTab->count() && row < 0; ++i)
        if (SameRef(ListTab->item(i)->text(), chosen))
            row = i;
    if (row < 0 && ListTab->count() > 0)
        row = 0;
    // With an empty list the row is still -1, so nothing is selected and OK leaves the caller's
    // string as it came.
    ListTab->setCurrentRow(row);
}

void TTabSecouruForm::BtnOKClick()
{
    // The new board's line carries a note after its reference: the choice is the reference.
    if (Repere && ListTab->currentItem()) {
        QString line = ListTab->currentItem()->text();
        // "TD4 (Nouveau tableau)" gives "TD4"; a line without the note is taken whole.
        if (line.endsWith(kNewBoardNote))
            line.chop(kNewBoardNote.size());
        *Repere = line;
    }
    if (!IsSource)
        AffAvertiNS();
}

void TTabSecouruForm::AffAvertiNS()
{
    MessageDlgEx(QStringLiteral("Le recalcul du tableau Normal-Secours qui vient d'être créé est recommandé."),
                 mtWarning, btn(mbOK), 0);
}

int ChoixTableauSecouru(TProjectDocument& doc, const QString& oldBoard, const QString& proposed, QWidget* parent,
                        QString* chosenRef)
{
    TListTableaux& boards = doc.Tableaux();
    const int number = boards.NoItem(oldBoard);
    if (number <= 0)
        return 0;
    const TIdx* item = boards.GetIdx(number);
    const QString normal = doc.SourceNormale() ? doc.SourceNormale()->FData.Repere.text() : QString();
    const QString backup = doc.SourceSecours() ? doc.SourceSecours()->FData.Repere.text() : QString();
    const QString amontN = item->Distrib.AmontN.text();
    const QString amontS = item->Distrib.AmontS.text();
    // True when the board hangs directly on both sources, which spares the user the recalculation
    // warning. The empty checks keep a board without an upstream reference from matching a source
    // that is absent.
    const bool isSrce =
        !amontN.isEmpty() && SameRef(amontN, normal) && !amontS.isEmpty() && SameRef(amontS, backup);
    TRecTab rec{};
    boards.GetItems(number, rec);
    if (rec.TabData.RepTab.isEmpty())
        return 0;
    // Starts as the present board, so that its line is preselected and an OK with no selection
    // returns that same board.
    QString choice = oldBoard;
    QString newBoard = proposed;
    TTabSecouruForm form(parent ? parent : doc.HostWidget());
    form.FirstInit(&choice, &newBoard, rec.TabData.TabNeutre, rec.TabData.UsTab, rec.HorsData.ContenuTab,
                   rec.HorsData.ErroneTab, isSrce, &doc);
    bool ok = false;
    if (ExecTabSecouru) {
        ok = ExecTabSecouru(form);
        if (ok)
            form.BtnOKClick();
    } else {
        ok = platform::ExecDialog(form) == QDialog::Accepted;
    }
    // On cancel `chosenRef` is left untouched; it is written only after an OK.
    if (!ok)
        return 0;
    const int chosen = boards.NoItem(choice);
    if (chosenRef)
        *chosenRef = choice;
    // A reference not found in the list is the new board's: with 12 boards the answer is 13, the
    // number after the last.
    return chosen > 0 ? chosen : boards.Count() + 1;
}

TBackupBoardChoice ChooseBackupBoard(TProjectDocument& doc, const QString& current, const QString& proposed)
{
    TBackupBoardChoice choice;
    // After a cancel `no` is 0 and `ref` keeps its initial value, so callers should test `no`
    // first.
    choice.no = ChoixTableauSecouru(doc, current, proposed, nullptr, &choice.ref);
    return choice;
}

} // namespace fer
