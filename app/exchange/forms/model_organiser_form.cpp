/*
 * Shows two model files side by side and copies, deletes, renames or details the model selected in
 * one of them. The files and their models belong to the TModelOrganiser; the form keeps only the
 * lists' contents and ActivList, which is 0 for no selection, 1 for the left list and 2 for the
 * right. Side numbers 0 and 1 are cast straight to TSide, so the two must stay in step. An action
 * goes to the organiser first, then refresh reloads the side it touched. FFilling is up while code
 * changes a list, so that only the user's selection reaches Activate.
 */
#include "exchange/forms/model_organiser_form.h"

#include "catalogues/print_module.h"
#include "exchange/forms/export_options_form.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

namespace {

const char* const kTitles[2] = {"De", "Vers"};

} // namespace

TOrganizeImportFrm::TOrganizeImportFrm(TModelOrganiser& organiser, bool alwaysAllow, QWidget* owner)
    : QDialog(owner), FOrg(organiser), FAlwaysAllow(alwaysAllow)
{
    setWindowTitle(QStringLiteral("Organiser les modèles d' Import/Export"));
    auto* layout = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    auto* middle = new QVBoxLayout;
    BtnCopy = new QPushButton(QStringLiteral("&Copier"), this);
    BtnDelete = new QPushButton(QStringLiteral("Su&pprimer"), this);
    BtnRename = new QPushButton(QStringLiteral("Re&nommer"), this);
    BtnDetails = new QPushButton(QStringLiteral("Détails..."), this);
    middle->addStretch(1);
    for (QPushButton* b : {BtnCopy, BtnDelete, BtnRename, BtnDetails})
        middle->addWidget(b);
    middle->addStretch(1);
    for (int side = 0; side < 2; ++side) {
        auto* column = new QVBoxLayout;
        Titles[size_t(side)] = new QLabel(QString::fromLatin1(kTitles[side]), this);
        column->addWidget(Titles[size_t(side)]);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Afficher"), this));
        Files[size_t(side)] = new QComboBox(this);
        row->addWidget(Files[size_t(side)], 1);
        OpenButtons[size_t(side)] = new QPushButton(side == 0 ? QStringLiteral("&Ouvrir") : QStringLiteral("O&uvrir"), this);
        row->addWidget(OpenButtons[size_t(side)]);
        column->addLayout(row);
        Lists[size_t(side)] = new QListWidget(this);
        column->addWidget(Lists[size_t(side)], 1);
        sides->addLayout(column, 1);
        // The button column is added after the left side only, which puts it between the two
        // lists.
        if (side == 0)
            sides->addLayout(middle);
        connect(OpenButtons[size_t(side)], &QPushButton::clicked, this, [this, side] { ToggleSide(side); });
        // FFilling is read when the signal arrives: clearing or refilling a list also changes its
        // current row, and must not make that side active.
        connect(Lists[size_t(side)], &QListWidget::currentRowChanged, this, [this, side](int) {
            if (!FFilling)
                Activate(side);
        });
        // Clicking the row that is already current emits no currentRowChanged, so the click is
        // handled too. This is how a list takes over when its row was selected by refresh, as
        // after a copy.
        connect(Lists[size_t(side)], &QListWidget::itemClicked, this, [this, side] { Activate(side); });
        // The combo box holds bare file names, so the folder is taken from the file now open on
        // that side. The activated signal comes from the user's choice only, so refresh can refill
        // the box without opening anything.
        connect(Files[size_t(side)], &QComboBox::activated, this, [this, side](int) {
            const QString folder = FOrg.IsOpen(TModelOrganiser::TSide(side))
                                       ? QFileInfo(FOrg.File(TModelOrganiser::TSide(side))).absolutePath()
                                       : QDir::currentPath();
            OpenSide(side, QDir(folder).filePath(Files[size_t(side)]->currentText()));
        });
    }
    layout->addLayout(sides, 1);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    BtnClose = new QPushButton(QStringLiteral("Fermer"), this);
    bar->addWidget(BtnClose);
    layout->addLayout(bar);

    AskFile = [this](const QString& folder) {
        return platform::GetOpenFileName(this, QString(), folder,
                                         QStringLiteral("Fichiers de configuration Pravelo (*.fbt)"));
    };
    Confirm = [this](const QString& q) {
        return MessageDlgEx(q, mtConfirmation, btn(mbYes) | btn(mbNo), 0, this) == mrYes;
    };
    // A cancelled dialog gives nullopt, which keeps it apart from an empty name confirmed with OK.
    AskName = [this](const QString& current) -> std::optional<QString> {
        bool ok = false;
        const QString n = platform::GetText(this, QStringLiteral("Renommer"), QStringLiteral("Nom du modèle :"),
                                            QLineEdit::Normal, current, &ok);
        if (!ok)
            return std::nullopt;
        return n;
    };
    connect(BtnCopy, &QPushButton::clicked, this, &TOrganizeImportFrm::CopyFocused);
    connect(BtnDelete, &QPushButton::clicked, this, &TOrganizeImportFrm::DeleteFocused);
    connect(BtnRename, &QPushButton::clicked, this, &TOrganizeImportFrm::RenameFocused);
    connect(BtnDetails, &QPushButton::clicked, this, [this] {
        const int side = ActivList - 1;
        // ShowDetails is assigned after construction, so it is tested at each click and not when
        // connecting.
        if (side < 0 || !ShowDetails)
            return;
        if (TImpExpModels* models = FOrg.Models(TModelOrganiser::TSide(side)))
            if (const int id = focusedId(side); id > 0)
                ShowDetails(*models, id);
    });
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);
    // The organiser may come with files already open. The lists are filled first because Activate
    // reads the current item.
    for (int side = 0; side < 2; ++side)
        if (FOrg.IsOpen(TModelOrganiser::TSide(side)))
            refresh(side);
    if (FOrg.IsOpen(TModelOrganiser::sDe))
        Activate(0);
    updateButtons();
}

// Returns 0 when no row is current; callers take any id of 0 or less as no model.
int TOrganizeImportFrm::focusedId(int side) const
{
    const QListWidgetItem* item = Lists[size_t(side)]->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Reloads one side's list, file names and button caption. A focusId that matches a model selects
// it; a negative one reselects the former row number if it still exists; another value leaves no
// selection. ActivList and the action buttons are left alone, so the caller updates them when the
// selection may have changed.
void TOrganizeImportFrm::refresh(int side, int focusId)
{
    FFilling = true;
    QListWidget* list = Lists[size_t(side)];
    // Read before clear, which resets the current row to -1.
    const int row = list->currentRow();
    list->clear();
    const auto s = TModelOrganiser::TSide(side);
    for (const TImpExpModel& m : FOrg.List(s, FAlwaysAllow)) {
        // The lock sign is part of the item's text, so that text is not a reliable model name; the
        // ID stored in the item identifies the model.
        auto* item = new QListWidgetItem(m.VerouOrvo ? QStringLiteral("🔒 ") + m.Name : m.Name, list);
        item->setData(Qt::UserRole, m.ID);
        if (m.ID == focusId)
            list->setCurrentItem(item);
    }
    if (focusId < 0 && row >= 0 && row < list->count())
        list->setCurrentRow(row);
    QComboBox* files = Files[size_t(side)];
    files->clear();
    if (FOrg.IsOpen(s)) {
        const QFileInfo info(FOrg.File(s));
        files->addItems(QDir(info.absolutePath()).entryList({QStringLiteral("*.fbt")}, QDir::Files));
        files->setCurrentText(info.fileName());
    }
    OpenButtons[size_t(side)]->setText(FOrg.IsOpen(s) ? (side == 0 ? QStringLiteral("&Fermer") : QStringLiteral("F&ermer"))
                                                      : (side == 0 ? QStringLiteral("&Ouvrir") : QStringLiteral("O&uvrir")));
    FFilling = false;
}

void TOrganizeImportFrm::OpenSide(int side, const QString& file)
{
    // Kept before Open so that, if the new file is refused and the side ends up closed, the
    // earlier file can be opened again. The refresh below runs in both cases and shows whichever
    // file the side now has.
    const QString previous = FOrg.File(TModelOrganiser::TSide(side));
    const QString message = FOrg.Open(TModelOrganiser::TSide(side), file);
    if (!message.isEmpty()) {
        ShowMessageEx(message, this);
        if (!previous.isEmpty() && !FOrg.IsOpen(TModelOrganiser::TSide(side)))
            FOrg.Open(TModelOrganiser::TSide(side), previous);
    }
    refresh(side);
    updateButtons();
}

void TOrganizeImportFrm::ToggleSide(int side)
{
    const auto s = TModelOrganiser::TSide(side);
    if (FOrg.IsOpen(s)) {
        FOrg.Close(s);
        refresh(side);
        // Closing the side that holds the selection drops it. Closing the other side keeps it, and
        // updateButtons then disables only the copy, which needs both files.
        if (ActivList == 0 || ActivList == side + 1)
            ActivList = 0;
        updateButtons();
        return;
    }
    const QString other = FOrg.File(TModelOrganiser::TSide(1 - side));
    // Only the left side starts in the folder of the file open opposite; the right side starts in
    // the current directory.
    const QString folder = side == 0 && !other.isEmpty() ? QFileInfo(other).absolutePath() : QDir::currentPath();
    const QString chosen = AskFile ? AskFile(folder) : QString();
    if (!chosen.isEmpty())
        OpenSide(side, chosen);
}

// Makes a side the source of the actions. For a click on a model on the right, ActivList becomes
// 2, the right title starts with "De", the left one with "Vers", and the copy button reads "<<
// Copier".
void TOrganizeImportFrm::Activate(int side)
{
    if (!FOrg.IsOpen(TModelOrganiser::TSide(side)))
        return;
    // Without the flag, clearing the other list's row would call Activate for that list and undo
    // the choice being made.
    FFilling = true;
    Lists[size_t(1 - side)]->setCurrentRow(-1);
    FFilling = false;
    ActivList = Lists[size_t(side)]->currentItem() ? side + 1 : 0;
    for (int s = 0; s < 2; ++s) {
        const QString file = QFileInfo(FOrg.File(TModelOrganiser::TSide(s))).fileName();
        const bool source = (s == side);
        Titles[size_t(s)]->setText((source ? QStringLiteral("De ") : QStringLiteral("Vers ")) + file);
    }
    updateButtons();
}

void TOrganizeImportFrm::updateButtons()
{
    const bool active = ActivList > 0;
    const bool both = FOrg.IsOpen(TModelOrganiser::sDe) && FOrg.IsOpen(TModelOrganiser::sVers);
    BtnCopy->setText(!active ? QStringLiteral("Copier")
                             : ActivList == 1 ? QStringLiteral("Copier >>") : QStringLiteral("<< Copier"));
    BtnCopy->setEnabled(active && both);
    BtnDelete->setEnabled(active);
    BtnRename->setEnabled(active);
    BtnDetails->setEnabled(active && ShowDetails);
}

void TOrganizeImportFrm::CopyFocused()
{
    const int side = ActivList - 1;
    if (side < 0)
        return;
    const int id = focusedId(side);
    if (id <= 0)
        return;
    const std::optional<int> created = FOrg.Copy(TModelOrganiser::TSide(side), id);
    // The copy is selected in the target list, or the former row kept if nothing was created. As
    // refresh works silently, ActivList stays on the source, and returning the focus there lets
    // the user copy another model at once.
    refresh(1 - side, created.value_or(-1));
    Lists[size_t(side)]->setFocus();
}

void TOrganizeImportFrm::DeleteFocused()
{
    const int side = ActivList - 1;
    if (side < 0)
        return;
    const QListWidgetItem* item = Lists[size_t(side)]->currentItem();
    if (!item)
        return;
    const int id = item->data(Qt::UserRole).toInt();
    const int rank = Lists[size_t(side)]->currentRow();
    // ActivList above 0 stands for an open side, which is why Models is used without a test here.
    const std::optional<TImpExpModel> m = FOrg.Models(TModelOrganiser::TSide(side))->Model(id);
    // With no Confirm installed nothing is deleted.
    if (!Confirm || !Confirm(QStringLiteral("Supprimer le modèle Import/Export '%1'").arg(m ? m->Name : item->text())))
        return;
    FOrg.Delete(TModelOrganiser::TSide(side), id, rank);
    refresh(side, -2);
    QListWidget* list = Lists[size_t(side)];
    // The selection moves to the model that takes the deleted one's place, or to the new last one:
    // with 4 models, deleting row 1 selects row 1, and deleting row 3 selects min(3, 2) = 2. An
    // emptied list sets ActivList to 0.
    if (list->count() > 0)
        list->setCurrentRow(std::min(rank, list->count() - 1));
    ActivList = list->currentItem() ? side + 1 : 0;
    updateButtons();
}

void TOrganizeImportFrm::RenameFocused()
{
    const int side = ActivList - 1;
    if (side < 0)
        return;
    const int id = focusedId(side);
    const std::optional<TImpExpModel> m = id > 0 ? FOrg.Models(TModelOrganiser::TSide(side))->Model(id) : std::nullopt;
    if (!m || !AskName)
        return;
    const std::optional<QString> name = AskName(m->Name);
    // Reloading by id keeps the renamed model selected even if its row has changed.
    if (name && FOrg.Rename(TModelOrganiser::TSide(side), id, *name))
        refresh(side, id);
}

// Accepting, rejecting and closing the window all end here, so both files are closed whichever way
// the dialog is left.
void TOrganizeImportFrm::done(int r)
{
    FOrg.Close(TModelOrganiser::sDe);
    FOrg.Close(TModelOrganiser::sVers);
    QDialog::done(r);
}

void ShowModelOrganiser(const QString& programFile, const QString& language, bool alwaysAllow, QWidget* owner,
                        const std::function<void(TOrganizeImportFrm&)>& prepare)
{
    TModelOrganiser organiser(language);
    // Messages go to the owner because the organiser is at work before the form exists and
    // outlives it.
    organiser.Report = [owner](const QString& m) { ShowMessageEx(m, owner); };
    // The program's configuration database is closed while its file is
    // compacted, then opened again.
    organiser.AroundCompaction = [owner](const QString& file, bool before) {
        TPrintModule1* module = PrintModule1();
        // Only the program's own configuration file needs this; for another file, or without a
        // print module, the connection is left as it is.
        if (!module || !SameConfigurationFile(file, module->TranslateDataBase.databaseName()))
            return;
        if (before) {
            module->TranslateDataBase.close();
            return;
        }
        // A failed reopening is shown to the user and does not escape into the organiser's code.
        try {
            module->TranslateDataBase.open();
        } catch (const std::exception& e) {
            ShowMessageEx(QString::fromUtf8(e.what()), owner);
        }
    };
    // Opened before the form is built, since the constructor fills only the sides that are already
    // open.
    organiser.Open(TModelOrganiser::sDe, programFile);
    TOrganizeImportFrm form(organiser, alwaysAllow, owner);
    form.ShowDetails = [&form, language](TImpExpModels& models, int id) {
        // Read only: every change refused as for a model the maker locked.
        ShowExportOptions(models, id, false, language, &form, {}, true);
    };
    form.setMinimumSize(700, 420);
    if (prepare)
        prepare(form);
    else
        platform::ExecDialog(form);
}

} // namespace fer
