/*
 * Shows two style files side by side and passes copies, deletions and renamings to the organiser
 * model, which holds the data. Sides are numbered 0 and 1 but lists 1 and 2, with 0 for no active
 * list, so the code converts with m_activList - 1. Each action reads the selected positions, calls
 * the model, then runs Refresh, which rebuilds the lists, file choices, buttons and description
 * from the model. Signals are blocked while widgets are refilled, so that only the user's choices
 * start an action.
 */
#include "circuits/style_organiser_form.h"

#include "circuits/style_description.h"
#include "circuits/style_service.h"
#include "controls/form_placement.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "services/folders.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace fer {

namespace {

// The text is read with fromLatin1, so it should stay within plain ASCII. Its entry is recognised
// by its empty data, not by this caption.
constexpr const char* kBrowse = "Parcourir...";

QString OrganiserTempPath()
{
    // Qt returns an empty string when it finds no such location, hence the second choice. Only the
    // path is built here; the folder is not created.
    QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("ferlan-styles"));
}

} // namespace

// The function is empty until a test sets it, and OrganiseStyleFiles then calls it in place of the
// modal loop. It stays set for later calls until it is replaced or emptied.
std::function<void(TOrganizeForm& form)>& OrganizeFormHook()
{
    static std::function<void(TOrganizeForm&)> hook;
    return hook;
}

TOrganizeForm::TOrganizeForm(QWidget* owner, const QString& leftFile, const QString& rightFile,
                             const QString& cfgFolder, const QString& afrFolder)
    : QDialog(owner), m_model(OrganiserTempPath()), m_cfgFolder(cfgFolder), m_afrFolder(afrFolder)
{
    setObjectName(QStringLiteral("OrganizeForm"));
    setWindowTitle(QStringLiteral("Organiser les styles de circuits"));
    // The callbacks are set before any file is opened below, so that the model can already report
    // through this window. They capture the form, which owns the model and therefore lives as long
    // as it needs them.
    m_model.Information = [this](const QString& text) { ShowMessageEx(text, this); };
    m_model.Warning = [this](const QString& text) { MessageDlgEx(text, mtWarning, mbOK, 0, this); };

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    SrcLabel = new QLabel(QStringLiteral("&De :"), this);
    DstLabel = new QLabel(QStringLiteral("&Vers :"), this);
    CBFileListeDe = new QComboBox(this);
    CBFileListeDe->setObjectName(QStringLiteral("CBFileListeDe"));
    CBFileListeVers = new QComboBox(this);
    CBFileListeVers->setObjectName(QStringLiteral("CBFileListeVers"));
    SrcLabel->setBuddy(CBFileListeDe);
    DstLabel->setBuddy(CBFileListeVers);
    SrcList = new QListWidget(this);
    SrcList->setObjectName(QStringLiteral("SrcList"));
    DstList = new QListWidget(this);
    DstList->setObjectName(QStringLiteral("DstList"));
    // Several styles can be copied or deleted at once; UpdateButtons limits renaming to a single
    // one.
    for (QListWidget* l : {SrcList, DstList})
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FermerDeBtn = new QPushButton(QStringLiteral("Fermer le fichier"), this);
    FermerVersBtn = new QPushButton(QStringLiteral("Fermer le fichier"), this);
    grid->addWidget(SrcLabel, 0, 0);
    grid->addWidget(DstLabel, 0, 2);
    grid->addWidget(CBFileListeDe, 1, 0);
    grid->addWidget(CBFileListeVers, 1, 2);
    grid->addWidget(SrcList, 2, 0);
    grid->addWidget(DstList, 2, 2);
    grid->addWidget(FermerDeBtn, 3, 0);
    grid->addWidget(FermerVersBtn, 3, 2);
    auto* middle = new QVBoxLayout;
    CopierBtn = new QPushButton(QStringLiteral("&Copier"), this);
    CopierBtn->setObjectName(QStringLiteral("CopierBtn"));
    SupprimerBtn = new QPushButton(QStringLiteral("&Supprimer"), this);
    SupprimerBtn->setObjectName(QStringLiteral("SupprimerBtn"));
    RenommerBtn = new QPushButton(QStringLiteral("&Renommer"), this);
    RenommerBtn->setObjectName(QStringLiteral("RenommerBtn"));
    middle->addStretch();
    for (QPushButton* b : {CopierBtn, SupprimerBtn, RenommerBtn})
        middle->addWidget(b);
    middle->addStretch();
    grid->addLayout(middle, 2, 1);
    layout->addLayout(grid, 1);
    DescMemo = new QTextEdit(this);
    DescMemo->setObjectName(QStringLiteral("DescMemo"));
    DescMemo->setReadOnly(true);
    DescMemo->setMaximumHeight(140);
    layout->addWidget(DescMemo);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setDefault(true);
    bottom->addWidget(fermer);
    layout->addLayout(bottom);

    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    connect(FermerDeBtn, &QPushButton::clicked, this, [this] { FermerBtnClick(0); });
    connect(FermerVersBtn, &QPushButton::clicked, this, [this] { FermerBtnClick(1); });
    connect(CopierBtn, &QPushButton::clicked, this, &TOrganizeForm::CopierBtnClick);
    connect(SupprimerBtn, &QPushButton::clicked, this, &TOrganizeForm::SupprimerBtnClick);
    connect(RenommerBtn, &QPushButton::clicked, this, &TOrganizeForm::RenommerBtnClick);
    connect(SrcList, &QListWidget::itemSelectionChanged, this, [this] { ListClick(1); });
    connect(DstList, &QListWidget::itemSelectionChanged, this, [this] { ListClick(2); });
    for (int side = 0; side < 2; ++side) {
        QComboBox* combo = side == 0 ? CBFileListeDe : CBFileListeVers;
        // `activated` answers the user's choice only, and also when the current entry is chosen
        // again, so "Parcourir..." can be used repeatedly.
        connect(combo, &QComboBox::activated, this, [this, side, combo](int index) {
            // The path is taken out of the combo first, because OpenSide refills the combo and its
            // items.
            QString file = combo->itemData(index).toString();
            // Empty data marks the browse entry. The left side then starts in the library's folder
            // and the right side in the projects' folder.
            if (file.isEmpty()) {
                const QString folder = side == 0 ? m_cfgFolder : m_afrFolder;
                file = platform::GetOpenFileName(this, QStringLiteral("Ouvrir un fichier de styles"), folder,
                                                 QStringLiteral("Styles (*.sty);;Affaires (*.afr)"));
            }
            // After a cancelled dialog or a refused file the combo still shows the entry just
            // picked; refilling it brings back the file that is really open.
            if (file.isEmpty() || !OpenSide(side, file))
                FillFiles(side);
        });
    }

    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("OrganizeForm\\"), true);
    // This is the default size; it must come before Restore, which would otherwise have its saved
    // size overwritten.
    resize(760, 520);
    m_placement->Restore();

    if (!leftFile.isEmpty())
        OpenSide(0, leftFile);
    if (!rightFile.isEmpty())
        OpenSide(1, rightFile);
    // This is needed when neither file is given, as OpenSide has then not filled the combos or set
    // the buttons.
    Refresh();
}

// The placement is saved here, while the window still exists, so it is kept however the dialog was
// closed.
TOrganizeForm::~TOrganizeForm()
{
    if (m_placement)
        m_placement->Save();
}

bool TOrganizeForm::OpenSide(int side, const QString& file)
{
    const bool ok = m_model.Open(side, file);
    // The display is rebuilt after a refusal too, so that it follows whatever state the model is
    // left in.
    Refresh();
    return ok;
}

void TOrganizeForm::CloseSide(int side)
{
    m_model.Close(side);
    Refresh();
}

void TOrganizeForm::FermerBtnClick(int side) { CloseSide(side); }

// Rebuilds one side's choices: the open file first, then the library folder's other style files by
// name, then the browse entry.
void TOrganizeForm::FillFiles(int side)
{
    QComboBox* combo = side == 0 ? CBFileListeDe : CBFileListeVers;
    const TOrganiserSide& s = m_model.Side(side);
    const QSignalBlocker block(combo);
    combo->clear();
    if (s.open)
        combo->addItem(QFileInfo(s.chosen).fileName(), s.chosen);
    // The library's style files are offered by name; any other through the chooser.
    const QDir cfg(m_cfgFolder);
    for (const QString& name : cfg.entryList({QStringLiteral("*.sty")}, QDir::Files, QDir::Name)) {
        const QString path = cfg.filePath(name);
        // The files are compared as QFileInfo and not as text, so the open file is not listed
        // twice when its path is merely written differently.
        if (!s.open || QFileInfo(path) != QFileInfo(s.chosen))
            combo->addItem(name, path);
    }
    combo->addItem(QString::fromLatin1(kBrowse), QString());
    // The open file was added first, so it is index 0; with nothing open, -1 leaves the combo
    // without a choice.
    combo->setCurrentIndex(s.open ? 0 : -1);
}

void TOrganizeForm::Refresh()
{
    for (int side = 0; side < 2; ++side) {
        QListWidget* list = side == 0 ? SrcList : DstList;
        // Clearing the list drops its selection; unblocked, that would call ListClick in the
        // middle of the rebuild. The buttons and the description are therefore updated by hand at
        // the end.
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(m_model.Side(side).names);
        FillFiles(side);
    }
    // A closed side cannot stay active. A side still open does, but with nothing selected, so the
    // copy, delete and rename buttons are disabled until the next click.
    if (!m_model.Side(0).open && m_activList == 1)
        m_activList = 0;
    if (!m_model.Side(1).open && m_activList == 2)
        m_activList = 0;
    UpdateButtons();
    Describe();
}

// Gives the 1-based positions that the model expects, in list order whatever the order of the
// clicks: rows 0 and 2 give 1 and 3. List 0 gives an empty result.
std::vector<int> TOrganizeForm::SelectedPositions(int list) const
{
    std::vector<int> out;
    const QListWidget* w = list == 1 ? SrcList : list == 2 ? DstList : nullptr;
    if (!w)
        return out;
    for (int i = 0; i < w->count(); ++i)
        if (w->item(i)->isSelected())
            out.push_back(i + 1);
    return out;
}

void TOrganizeForm::ListClick(int list)
{
    m_activList = list;
    // One list holds the selection at a time.
    QListWidget* other = list == 1 ? DstList : SrcList;
    {
        // Unblocked, clearing the other list would call ListClick for it, which would make it the
        // active list and clear the selection the user has just made.
        const QSignalBlocker block(other);
        other->clearSelection();
    }
    UpdateButtons();
    Describe();
}

void TOrganizeForm::UpdateButtons()
{
    const int count = int(SelectedPositions(m_activList).size());
    const int side = m_activList - 1;
    // With no active list `side` is -1, so it is tested before the model is asked. Deleting and
    // renaming also need a compatible file of type tfs_HorsAfr.
    const bool writable = side >= 0 && m_model.Side(side).open && m_model.Side(side).compatible &&
                          m_model.Side(side).type == TTypeFicStyle::tfs_HorsAfr;
    // The count comes first: it is 0 when no list is active, so CanCopy is not called with side
    // -1.
    CopierBtn->setEnabled(count > 0 && m_model.CanCopy(side));
    SupprimerBtn->setEnabled(count > 0 && writable);
    RenommerBtn->setEnabled(count == 1 && writable);
    FermerDeBtn->setEnabled(m_model.Side(0).open);
    FermerVersBtn->setEnabled(m_model.Side(1).open);
}

void TOrganizeForm::Describe()
{
    const std::vector<int> selected = SelectedPositions(m_activList);
    auto rec = std::make_unique<TStyle>();
    // The size test guards both front() and the side number: with no active list the selection is
    // empty and Record is not reached.
    if (selected.size() != 1 || !m_model.Record(m_activList - 1, selected.front(), *rec)) {
        DescMemo->clear();
        return;
    }
    // Set as plain text, so that characters such as < in a style's text are shown and not read as
    // markup.
    DescMemo->setPlainText(DecritStyle(*rec).join(QLatin1Char('\n')));
}

void TOrganizeForm::CopierBtnClick()
{
    const std::vector<int> selected = SelectedPositions(m_activList);
    if (selected.empty())
        return;
    m_model.Copy(m_activList - 1, selected);
    Refresh();
}

void TOrganizeForm::SupprimerBtnClick()
{
    // The click methods are public and can be called whatever the state of the buttons, so each
    // checks the selection again.
    const std::vector<int> selected = SelectedPositions(m_activList);
    if (selected.empty())
        return;
    const QString question = selected.size() == 1 ? QStringLiteral("Supprimer le style sélectionné ?")
                                                  : QStringLiteral("Supprimer les %1 styles sélectionnés ?")
                                                        .arg(selected.size());
    // Any answer other than Yes, including closing the question, leaves the file as it is.
    if (MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0, this) != mrYes)
        return;
    // All positions go in one call, numbered as they were before the deletion.
    m_model.Delete(m_activList - 1, selected);
    Refresh();
}

void TOrganizeForm::RenommerBtnClick()
{
    const std::vector<int> selected = SelectedPositions(m_activList);
    if (selected.size() != 1)
        return;
    // No new name is passed from here; obtaining it is left to the model.
    m_model.RenameStyle(m_activList - 1, selected.front());
    Refresh();
}

void OrganiseStyleFiles(QWidget* owner, TProjectDocument* curDoc)
{
    const QString cfg = Folders().RepCFG();
    // The name is appended without a separator, so RepCFG must end with one.
    const QString library = cfg + QStringLiteral("Pravelo.sty");
    // Without a project the path is empty, and the right side starts closed.
    const QString project = curDoc ? ProjectStyleFile(*curDoc) : QString();
    TOrganizeForm form(owner, library, project, cfg, Folders().RepAFR());
    if (OrganizeFormHook())
        OrganizeFormHook()(form);
    else
        platform::ExecDialog(form);
}

} // namespace fer
