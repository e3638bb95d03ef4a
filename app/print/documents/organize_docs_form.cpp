/*
 * Runs a dialog over two TFbtFile sides and hands the caller back whether one of them was changed.
 * A click in a tree makes that side the source: m_activList holds 1 for the left, 2 for the right
 * and 0 for none, and the command handlers act on side m_activList - 1 at its current row. The
 * trees mirror Rows() index for index, so a handler that changes a side refills its tree before
 * the next command. m_filling mutes the widgets' own signals meanwhile. Hooks travel from
 * OrganizeDocuments through the form to the sides, and run when a side releases and restores its
 * file.
 */
#include "print/documents/organize_docs_form.h"

#include "controls/form_placement.h"
#include "catalogues/print_module.h"
#include "helpers/message_dialogs.h"
#include "platform/sql/sql_connection.h"
#include "print/documents/compose_file_form.h"
#include "print/documents/compose_tab_form.h"
#include "print/documents/diagram_options_forms.h"
#include "print/documents/document_model.h"
#include "print/documents/model_kind_images.h"
#include "print/documents/table_document_kinds.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

const QString kAlreadyOpen = QStringLiteral("Le fichier est déjà ouvert. (S17)");

// A value other than 1 or 2 counts as usable for both currents, so an unexpected number still gets
// a text.
QString acdcText(int acdc)
{
    switch (acdc) {
    case 1: return QStringLiteral("AC");
    case 2: return QStringLiteral("DC");
    default: return QStringLiteral("AC/DC");
    }
}

// "&Ouvrir" / "&Fermer" on the source side, the accelerator on the second letter on the other.
QString openCaption(int side, bool open)
{
    // The caption names what the next click does, not the present state: openCaption(1, true)
    // gives "F&ermer". The two sides take different accelerator letters so that the same key does
    // not belong to both buttons.
    const QString word = open ? QStringLiteral("Fermer") : QStringLiteral("Ouvrir");
    return side == 0 ? QLatin1Char('&') + word : word.left(1) + QLatin1Char('&') + word.mid(1);
}

} // namespace

TOrganizeDocsFrm::TOrganizeDocsFrm(const TOrganiserSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("OrganizeDocsForm"));
    setWindowTitle(QStringLiteral("Organiser les documents d'impression"));
    auto* root = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    root->addLayout(sides, 1);
    for (int side = 0; side < 2; ++side) {
        auto* column = new QVBoxLayout;
        m_label[size_t(side)] = new QLabel(m_baseLabel[size_t(side)], this);
        column->addWidget(m_label[size_t(side)]);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(side == 0 ? QStringLiteral("Affiche&r") : QStringLiteral("Affic&her"), this));
        m_files[size_t(side)] = new QComboBox(this);
        m_files[size_t(side)]->setObjectName(side == 0 ? QStringLiteral("CBFileListeDe")
                                                       : QStringLiteral("CBFileListeVers"));
        row->addWidget(m_files[size_t(side)], 1);
        m_open[size_t(side)] = new QPushButton(openCaption(side, false), this);
        // Buttons in a dialog are auto-default otherwise, and Enter could press this one; the
        // closing button at the bottom keeps that role.
        m_open[size_t(side)]->setAutoDefault(false);
        row->addWidget(m_open[size_t(side)]);
        column->addLayout(row);
        auto* tree = new QTreeWidget(this);
        tree->setObjectName(side == 0 ? QStringLiteral("FolderTreeListDe") : QStringLiteral("FolderTreeListVers"));
        tree->setColumnCount(2);
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(false);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        m_tree[size_t(side)] = tree;
        column->addWidget(tree, 1);
        sides->addLayout(column, 1);
        connect(m_open[size_t(side)], &QPushButton::clicked, this, [this, side] { FermerDeBtnClick(side); });
        // textActivated comes from a choice made by the user, not from setCurrentIndex, so a
        // program refill of the list does not switch files.
        connect(m_files[size_t(side)], &QComboBox::textActivated, this,
                [this, side](const QString& name) { CBFileListeChange(side, name); });
        connect(tree, &QTreeWidget::itemClicked, this, [this, side, tree](QTreeWidgetItem* item) {
            FolderTreeListClick(side, tree->indexOfTopLevelItem(item));
        });
        // Moving with the keyboard refreshes the description but leaves m_activList alone; of the
        // two tree signals, the click is the one that changes the copy direction.
        connect(tree, &QTreeWidget::currentItemChanged, this, [this, side] {
            if (!m_filling)
                describe(side);
        });
        // Added between the two passes of the loop, the command column lands between the two trees
        // in the layout.
        if (side == 0) {
            auto* commands = new QVBoxLayout;
            commands->addStretch();
            CopierBtn = new QPushButton(QStringLiteral("&Copier"), this);
            SupprimerBtn = new QPushButton(QStringLiteral("Su&pprimer"), this);
            RenommerBtn = new QPushButton(QStringLiteral("Re&nommer"), this);
            for (QPushButton* b : {CopierBtn, SupprimerBtn, RenommerBtn}) {
                b->setAutoDefault(false);
                b->setEnabled(false);
                commands->addWidget(b);
            }
            commands->addStretch();
            sides->addLayout(commands);
        }
    }
    connect(CopierBtn, &QPushButton::clicked, this, &TOrganizeDocsFrm::CopierBtnClick);
    connect(SupprimerBtn, &QPushButton::clicked, this, &TOrganizeDocsFrm::SupprimerBtnClick);
    connect(RenommerBtn, &QPushButton::clicked, this, &TOrganizeDocsFrm::RenommerBtnClick);

    auto* description = new QGroupBox(QStringLiteral("Description"), this);
    auto* form = new QFormLayout(description);
    m_typeBox = new QLineEdit(description);
    m_orientationBox = new QLineEdit(description);
    m_folioBox = new QLineEdit(description);
    for (QLineEdit* e : {m_typeBox, m_orientationBox, m_folioBox})
        e->setReadOnly(true);
    form->addRow(QStringLiteral("Type:"), m_typeBox);
    form->addRow(QStringLiteral("Orientation:"), m_orientationBox);
    form->addRow(QStringLiteral("Fond de folio:"), m_folioBox);
    BtnSuite = new QPushButton(QStringLiteral("Détails..."), description);
    BtnSuite->setAutoDefault(false);
    BtnSuite->setEnabled(false);
    form->addRow(BtnSuite);
    connect(BtnSuite, &QPushButton::clicked, this, &TOrganizeDocsFrm::BtnSuiteClick);
    root->addWidget(description);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Fermer"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    bottom->addWidget(ok);
    root->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, &TOrganizeDocsFrm::OKBtnClick);

    // The sides: the program's own configuration on the left.
    FbtFileDe = std::make_unique<TFbtFile>(true, m_settings);
    FbtFileVers = std::make_unique<TFbtFile>(false, m_settings);
    // Side() dereferences the two pointers, so both objects must exist before this call and before
    // anything that fills a list or a tree.
    setUpSide(0);
    setUpSide(1);
    fillFileList(0);
    fillTree(0, 0);
    if (FbtFileDe->IsOpen()) {
        m_label[0]->setText(m_baseLabel[0] + QLatin1Char(' ') + QFileInfo(FbtFileDe->Fichier()).fileName());
        m_open[0]->setText(openCaption(0, true));
        // Set without updateDirection, so the three command buttons stay disabled until a tree is
        // clicked or a file is opened on the other side.
        m_activList = 1;
        describe(0);
    }
    resize(820, 520);
    // Where the user left it, under the form's name.
    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("OrganizeDocsForm\\"), true);
    // Comes after resize, so that a stored placement takes precedence over the default size.
    m_placement->Restore();
}

// Defined here because the header merely declares TFormPlacement, and unique_ptr needs the
// complete type to delete it.
TOrganizeDocsFrm::~TOrganizeDocsFrm() = default;

// The lambdas read the form's public hooks when they are called, not now. A caller can therefore
// assign ReleaseConnections, RestoreConnections or ChooseFolioFolder after construction, as
// OrganizeDocuments does.
void TOrganizeDocsFrm::setUpSide(int side)
{
    TFbtFile& f = Side(side);
    f.ShowMessage = [this](const QString& m) { showMessage(m); };
    f.Confirm = [this](const QString& q) { return confirm(q); };
    f.BrowseFolioFolder = [this](QString& folder) {
        if (ChooseFolioFolder)
            return ChooseFolioFolder(folder);
        const QString chosen = platform::GetExistingDirectory(
            this, QStringLiteral("Répertoire fonds de folios (FOLIOS)"), folder);
        // Cancelling returns false and leaves the caller's folder as it was.
        if (chosen.isEmpty())
            return false;
        folder = chosen;
        return true;
    };
    f.ReleaseConnections = [this](const QString& file) {
        if (ReleaseConnections)
            ReleaseConnections(file);
    };
    f.RestoreConnections = [this](const QString& file) {
        if (RestoreConnections)
            RestoreConnections(file);
    };
}

bool TOrganizeDocsFrm::confirm(const QString& question)
{
    return MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0, this) == mrYes;
}

void TOrganizeDocsFrm::showMessage(const QString& message) { ShowMessageEx(message, this); }

// The index is valid for Rows() as long as the tree was refilled since the last change of the
// side; -1 means no current item, and callers have to expect it.
int TOrganizeDocsFrm::focusedRow(int side) const
{
    QTreeWidget* t = m_tree[size_t(side)];
    return t->currentItem() ? t->indexOfTopLevelItem(t->currentItem()) : -1;
}

void TOrganizeDocsFrm::fillFileList(int side)
{
    const TFbtFile& f = Side(side);
    QComboBox* box = m_files[size_t(side)];
    m_filling = true;
    box->clear();
    box->addItems(f.FileList());
    // A closed side, or an open file that the list does not contain, leaves the box without a
    // selection: findText also gives -1.
    box->setCurrentIndex(f.IsOpen() ? box->findText(f.ListedFile()) : -1);
    m_filling = false;
}

void TOrganizeDocsFrm::fillTree(int side, int focus)
{
    QTreeWidget* tree = m_tree[size_t(side)];
    // clear() and setCurrentItem() both emit currentItemChanged. Without the flag, describe would
    // run while the tree is half filled; callers that need the description refreshed call describe
    // themselves afterwards.
    m_filling = true;
    tree->clear();
    for (const TOrganiserRow& r : Side(side).Rows()) {
        auto* item = new QTreeWidgetItem(tree);
        item->setIcon(0, ModelKindImage(r.ModelType));
        item->setText(0, acdcText(r.ACDCDoc));
        item->setText(1, r.Name);
    }
    // The clamp keeps the focus near a deleted row: with five rows and the last one (4) deleted,
    // four remain and focus 4 becomes 3. A focus of -1 becomes 0. An empty tree is left out
    // because the upper bound would be -1, below the lower one, which std::clamp does not allow.
    if (tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(std::clamp(focus, 0, tree->topLevelItemCount() - 1)));
    m_filling = false;
}

// The description boxes are shared by both sides, so they show whichever side was described last.
// Row -1 is passed on too, which is how a side just closed replaces the text of its former model.
void TOrganizeDocsFrm::describe(int side)
{
    const TModelDescription d = Side(side).Describe(focusedRow(side));
    m_typeBox->setText(d.Type);
    m_orientationBox->setText(d.Orientation);
    m_folioBox->setText(d.Folio);
    BtnSuite->setEnabled(d.DetailsEnabled);
}

// Rewrites labels and buttons from m_activList. With a.fbt on the left and b.fbt on the right, a
// click on the right gives "Vers a.fbt", "De b.fbt" and "<< Copier". With no active side the
// labels keep their text.
void TOrganizeDocsFrm::updateDirection()
{
    const QString de = QFileInfo(FbtFileDe->Fichier()).fileName();
    const QString vers = QFileInfo(FbtFileVers->Fichier()).fileName();
    const auto text = [](const QString& prefix, const QString& file) {
        return file.isEmpty() ? prefix : prefix + QLatin1Char(' ') + file;
    };
    if (m_activList == 1) {
        m_label[0]->setText(text(QStringLiteral("De"), de));
        m_label[1]->setText(text(QStringLiteral("Vers"), vers));
        CopierBtn->setText(QStringLiteral("Copier") + QStringLiteral(" >>"));
    } else if (m_activList == 2) {
        m_label[0]->setText(text(QStringLiteral("Vers"), de));
        m_label[1]->setText(text(QStringLiteral("De"), vers));
        CopierBtn->setText(QStringLiteral("<< ") + QStringLiteral("Copier"));
    } else {
        CopierBtn->setText(QStringLiteral("Copier"));
    }
    // A copy needs a model to copy and a database to receive it.
    CopierBtn->setEnabled(m_activList != 0 && FbtFileDe->IsOpen() && FbtFileVers->IsOpen());
    SupprimerBtn->setEnabled(m_activList != 0);
    // Renaming is offered when the active side has a current row; the delete handler makes that
    // check itself.
    RenommerBtn->setEnabled(m_activList != 0 && focusedRow(m_activList - 1) >= 0);
}

void TOrganizeDocsFrm::FolderTreeListClick(int side, int row)
{
    QTreeWidget* tree = m_tree[size_t(side)];
    QTreeWidget* other = m_tree[size_t(1 - side)];
    m_filling = true;
    // Drops the other tree's current item, so that the row shown as chosen belongs to the source
    // side. Both trees are changed under m_filling, and describe runs once at the end.
    other->setCurrentItem(nullptr);
    other->clearSelection();
    if (row >= 0 && row < tree->topLevelItemCount())
        tree->setCurrentItem(tree->topLevelItem(row));
    m_filling = false;
    // Taken from the tree rather than from `row`: an index out of range, such as -1, leaves the
    // former current item in force, and the side becomes active if it has one.
    m_activList = focusedRow(side) >= 0 ? side + 1 : 0;
    updateDirection();
    describe(side);
}

void TOrganizeDocsFrm::setSideClosed(int side)
{
    m_label[size_t(side)]->setText(m_baseLabel[size_t(side)]);
    m_open[size_t(side)]->setText(openCaption(side, false));
    m_tree[size_t(side)]->clear();
    fillFileList(side);
    // When the other side is the active one it stays so, and deleting and renaming there go on
    // working. Copying stops in either case, since it needs both sides open.
    if (m_activList == side + 1 || m_activList == 0) {
        m_activList = 0;
        SupprimerBtn->setEnabled(false);
        RenommerBtn->setEnabled(false);
    }
    CopierBtn->setEnabled(false);
    // Must follow the clearing of the tree, so that the row described is -1.
    describe(side);
}

// One button both closes and opens: an open side is closed and the method ends there, otherwise a
// file is asked for.
void TOrganizeDocsFrm::FermerDeBtnClick(int side)
{
    TFbtFile& f = Side(side);
    if (f.IsOpen()) {
        f.Close();
        setSideClosed(side);
        return;
    }
    // The left side starts from its own folder when it has one, else from that of the settings;
    // the right side starts from the settings' folder.
    const QString start = side == 0 ? f.RepCfg().isEmpty() ? m_settings.RepCfg : f.RepCfg() : m_settings.RepCfg;
    const QString file =
        ChooseFile ? ChooseFile(start)
                   : platform::GetOpenFileName(this, QStringLiteral("Ouvrir"), start,
                                               QStringLiteral("Fichiers de configuration Pravelo (*.fbt)"));
    if (file.isEmpty())
        return;
    // One file may not be open on both sides. The paths are compared as text without regard to
    // case, so "C:/Cfg/A.fbt" and "c:/cfg/a.fbt" count as the same.
    const TFbtFile& other = Side(1 - side);
    if (!other.Fichier().isEmpty() && file.compare(other.Fichier(), Qt::CaseInsensitive) == 0) {
        MessageDlgEx(kAlreadyOpen, mtInformation, mbOK, 0, this);
        return;
    }
    if (QFileInfo(file).suffix().compare(QStringLiteral("fbt"), Qt::CaseInsensitive) != 0)
        return;
    f.SetFichierFbt(file);
    // The side goes back to no file instead of keeping a path that did not open, and the list is
    // refilled to match.
    if (!f.IsOpen()) {
        f.SetFichierFbt(QString());
        fillFileList(side);
        return;
    }
    m_open[size_t(side)]->setText(openCaption(side, true));
    m_label[size_t(side)]->setText(m_baseLabel[size_t(side)] + QLatin1Char(' ') + QFileInfo(file).fileName());
    fillFileList(side);
    fillTree(side, 0);
    // Opening the second file can make a copy possible, so the buttons are worked out again
    // without waiting for a click in a tree.
    if (m_activList != 0)
        updateDirection();
}

void TOrganizeDocsFrm::CBFileListeChange(int side, const QString& name)
{
    if (m_filling || name.isEmpty())
        return;
    TFbtFile& f = Side(side);
    // The name is appended directly, so RepCfg has to end with a separator; the current folder
    // gets its slash here.
    const QString folder = f.RepCfg().isEmpty() ? QDir::currentPath() + QLatin1Char('/') : f.RepCfg();
    const QString file = folder + name;
    const TFbtFile& other = Side(1 - side);
    if (!other.Fichier().isEmpty() && file.compare(other.Fichier(), Qt::CaseInsensitive) == 0) {
        MessageDlgEx(kAlreadyOpen, mtInformation, mbOK, 0, this);
        // The box already shows the refused name; refilling it puts the file really open back.
        fillFileList(side);
        return;
    }
    // Kept so that a file that does not open gives way to the one in use before, instead of
    // leaving the side closed.
    const QString previous = f.Fichier();
    f.SetFichierFbt(file);
    if (!f.IsOpen() && !previous.isEmpty())
        f.SetFichierFbt(previous);
    else if (f.IsOpen()) {
        // Keeps the first word, which updateDirection may have swapped: in "Vers a.fbt" the blank
        // is at 4, so "Vers " is kept and the new name follows. A label without a blank gets one.
        QString label = m_label[size_t(side)]->text();
        const int blank = label.indexOf(QLatin1Char(' '));
        label = blank < 0 ? label + QLatin1Char(' ') : label.left(blank + 1);
        m_label[size_t(side)]->setText(label + name);
    }
    // From here on the state is read back from the side, which covers a successful switch, a
    // return to the previous file and a side left closed.
    m_open[size_t(side)]->setText(openCaption(side, f.IsOpen()));
    fillFileList(side);
    fillTree(side, 0);
    describe(side);
}

void TOrganizeDocsFrm::CopierBtnClick()
{
    if (m_activList == 0)
        return;
    const int from = m_activList - 1;
    const int row = focusedRow(from);
    // After a successful copy the target's last row takes the focus; otherwise its current row is
    // kept. m_activList does not change, so a further copy goes the same way.
    if (Side(from).CopyDocument(row, Side(1 - from)) > 0)
        fillTree(1 - from, int(Side(1 - from).Rows().size()) - 1);
    else
        fillTree(1 - from, focusedRow(1 - from));
    // The keyboard and the current row return to the source, ready for the next model to be
    // copied.
    m_tree[size_t(from)]->setFocus();
    if (m_tree[size_t(from)]->topLevelItemCount() > row && row >= 0)
        m_tree[size_t(from)]->setCurrentItem(m_tree[size_t(from)]->topLevelItem(row));
}

void TOrganizeDocsFrm::SupprimerBtnClick()
{
    if (m_activList == 0)
        return;
    const int side = m_activList - 1;
    const int row = focusedRow(side);
    if (row < 0)
        return;
    // Copied, not referenced, and used for the question before the row disappears.
    const QString name = Side(side).Rows()[row].Name;
    if (!confirm(QStringLiteral("Supprimer le modèle d'impression '%1'").arg(name)))
        return;
    if (Side(side).DeleteDocument(row)) {
        // m_activList is kept, but the buttons stay off until a tree is clicked again, so a second
        // press cannot delete the model that moved into the freed place.
        CopierBtn->setEnabled(false);
        SupprimerBtn->setEnabled(false);
        RenommerBtn->setEnabled(false);
    }
    // The same index now designates the following model, or the new last one after fillTree's
    // clamp. The refill also runs when the deletion failed.
    fillTree(side, row);
    m_tree[size_t(side)]->setFocus();
    describe(side);
}

void TOrganizeDocsFrm::RenommerBtnClick()
{
    if (m_activList == 0)
        return;
    const int side = m_activList - 1;
    const int row = focusedRow(side);
    QString name;
    // The name to edit is read through the side, not taken from the tree. `row` may be -1 here;
    // ReadLabel's answer decides whether to go on.
    if (!Side(side).ReadLabel(row, name))
        return;
    bool ok = false;
    if (AskName) {
        ok = AskName(name);
    } else {
        name = platform::GetText(this, QStringLiteral("Renommer"), QStringLiteral("Nom du modèle :"),
                                 QLineEdit::Normal, name, &ok);
    }
    // Rename is not reached after a cancel, and the tree is rebuilt only once the side reports
    // success.
    if (ok && Side(side).Rename(row, name))
        fillTree(side, row);
}

void TOrganizeDocsFrm::BtnSuiteClick()
{
    const int side = m_activList > 0 ? m_activList - 1 : -1;
    const int row = side >= 0 ? focusedRow(side) : -1;
    if (row < 0)
        return;
    const TOrganiserRow& r = Side(side).Rows()[row];
    // The row's model type is first turned into a kind code, on which the choice of dialog below
    // depends.
    const int kind = KindCodeOfModelType(r.ModelType);
    if (!OrganiserHasDetails(kind))
        return;
    // When set, this hook replaces the dialogs entirely.
    if (ShowComposition) {
        ShowComposition(Side(side), kind, r.IDDocument);
        return;
    }
    const QString database = Side(side).Fichier();
    // The tests run in order and the first match opens its dialog; a kind that matches none opens
    // nothing.
    if (IsDiagramOptionsKind(kind))
        ConfigureDiagramDocument(this, database, r.IDDocument, kind, false, true);
    else if (IsFileDocumentKind(kind))
        ConfigureFileDocument(this, database, r.IDDocument, true);
    else if (IsTableCompositionKind(kind))
        ConfigureTableDocument(this, database, r.IDDocument, m_settings.DocLanguage, true);
}

// QDialog's accept and reject both end here, so the placement is saved whichever way the user
// closes the window.
void TOrganizeDocsFrm::done(int result)
{
    if (m_placement)
        m_placement->Save();
    QDialog::done(result);
}

void TOrganizeDocsFrm::OKBtnClick()
{
    // Done before accept, while the form is still up to serve as parent of the questions and
    // messages a side may raise.
    for (int side = 0; side < 2; ++side)
        if (Side(side).IsOpen() || Side(side).Modified())
            Side(side).Close();
    accept();
}

namespace {

// The central configuration connection when it is open on `file`.
platform::SqlConnection* centralConnectionOn(const QString& file)
{
    TPrintModule1* module = PrintModule1();
    if (!module || !module->TranslateDataBase.isOpen())
        return nullptr;
    // Canonical paths make two spellings of one file compare equal. They are empty for a file that
    // does not exist, hence the test: two missing files would otherwise match.
    const QString open = QFileInfo(module->TranslateDataBase.databaseName()).canonicalFilePath();
    return !open.isEmpty() && open == QFileInfo(file).canonicalFilePath() ? &module->TranslateDataBase : nullptr;
}

} // namespace

TPackingHooks CentralConnectionHooks(const std::function<void(const QString& file)>& release,
                                     const std::function<void(const QString& file)>& restore)
{
    // One slot shared by both hooks and by their copies: release notes the connection it closed,
    // restore finds it there. The calls must therefore come in pairs, since a second release
    // overwrites the slot.
    auto reopen = std::make_shared<platform::SqlConnection*>(nullptr);
    TPackingHooks hooks;
    hooks.release = [release, reopen](const QString& file) {
        if (release)
            release(file);
        // Assigned on every release, so a file the central connection is not open on empties the
        // slot and restore reopens nothing.
        if ((*reopen = centralConnectionOn(file)))
            (*reopen)->close();
    };
    hooks.restore = [restore, reopen](const QString& file) {
        // Emptied before opening, so a repeated restore does not open the connection again. The
        // order mirrors release: central connection first, then the opener's hook.
        if (platform::SqlConnection* c = *reopen) {
            *reopen = nullptr;
            // A failure to reopen is shown and goes no further, so that the opener's own restore
            // still runs.
            try {
                c->open();
            } catch (const std::exception& e) {
                ShowMessageEx(QString::fromUtf8(e.what()));
            }
        }
        if (restore)
            restore(file);
    };
    return hooks;
}

// A change is detected by the release hook: a side calling it is taken as having altered its file.
bool OrganizeDocuments(QWidget* parent, const TOrganiserSettings& settings,
                       const std::function<void(const QString& file)>& release,
                       const std::function<void(const QString& file)>& restore)
{
    TOrganizeDocsFrm form(settings, parent);
    const TPackingHooks hooks = CentralConnectionHooks(release, restore);
    form.ReleaseConnections = hooks.release;
    form.RestoreConnections = hooks.restore;
    bool changed = false;
    const auto watch = [&changed, &form](int side) {
        TFbtFile& f = form.Side(side);
        // Takes the hook setUpSide installed before replacing it, so that the call still reaches
        // the form and from there the central connection.
        const auto before = f.ReleaseConnections;
        f.ReleaseConnections = [&changed, before](const QString& file) {
            changed = true;
            if (before)
                before(file);
        };
    };
    watch(0);
    watch(1);
    platform::ExecDialog(form);
    // A window closed otherwise than by "Fermer" closes its sides too.
    for (int side = 0; side < 2; ++side)
        if (form.Side(side).Modified())
            form.Side(side).Close();
    // Read after the loop, so that a release set off by those last closings counts as well.
    return changed;
}

} // namespace fer
