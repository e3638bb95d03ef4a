#include "catalogues/catalogue_files_form.h"

#include "catalogues/catalogue_file_upgrades.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/catalogue_record_grid.h"
#include "catalogues/database_panel_grid.h"
#include "catalogues/cfg_table_copies.h"
#include "catalogues/fer_cables.h"
#include "catalogues/print_module.h"
#include "document/project_document.h"
#include "catalogues/std_power_dialogs.h"
#include "catalogues/std_power_exchange.h"
#include "catalogues/std_power_panels.h"
#include "platform/dialogs/task_dialog.h"
#include "controls/form_placement.h"
#include "helpers/code_page.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/rtl/date_time.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kFileRole = Qt::UserRole + 1;

bool AskCode(QWidget* owner, QString& code)
{
    if (CatalogueAccessCodePrompt())
        return CatalogueAccessCodePrompt()(owner, code);
    bool ok = false;
    code = platform::GetText(owner, QStringLiteral("Mot de passe"), QStringLiteral("Veuillez saisir le mot de passe:"),
                             QLineEdit::Password, QString(), &ok);
    if (!ok)
        return false;
    return true;
}

} // namespace

std::function<bool(QWidget*, QString&)>& CatalogueAccessCodePrompt()
{
    static std::function<bool(QWidget*, QString&)> prompt;
    return prompt;
}

std::function<void(TFichiersDB&)>& FichiersDBHook()
{
    static std::function<void(TFichiersDB&)> hook;
    return hook;
}

TFichiersDB::TFichiersDB(QWidget* owner, TFichiersDBModel& model, bool dcStandard, bool shiftAtCreation)
    : QDialog(owner), m_model(model)
{
    setWindowTitle(QStringLiteral("Base de données"));
    setMinimumSize(965, 488);
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(this);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(QStringLiteral("Liste des fichiers:"), left));
    m_tree = new QTreeWidget(left);
    m_tree->setHeaderHidden(true);
    m_tree->setObjectName(QStringLiteral("dxTreeView1"));
    leftLayout->addWidget(m_tree);
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    m_title = new QLabel(right);
    m_title->setObjectName(QStringLiteral("PanelTitre"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_lines = new QLabel(right);
    m_lines->setObjectName(QStringLiteral("PanelLignes"));
    m_lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rightLayout->addWidget(m_title);
    rightLayout->addWidget(m_lines);
    BuildFilePanel(right);
    rightLayout->addWidget(m_filePanel, 1);
    BuildDbPanel(right);
    rightLayout->addWidget(m_dbWidget, 1);
    rightLayout->addStretch(0);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_print = buttons->addButton(QStringLiteral("Imprimer"), QDialogButtonBox::ActionRole);
    m_print->setEnabled(false);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintShownFile(); });
    // Beside the box (the box would show it again at its first layout).
    m_convert = new QPushButton(QStringLiteral("Convert..."), this);
    m_convert->setObjectName(QStringLiteral("btConvert"));
    m_convert->hide();
    connect(m_convert, &QPushButton::clicked, this, [this] { btConvertClick(); });
    auto* cancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_convert);
    bottom->addWidget(buttons, 1);
    layout->addLayout(bottom);

    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("DBFilesForm\\"), true);
    m_placement->Restore();

    // The maintenance mode is decided here, once.
    bool maintenance = false;
    if (shiftAtCreation) {
        QString code;
        if (AskCode(this, code)) {
            maintenance = m_model.AccessCodeMatches(code);
            if (!maintenance)
                MessageDlgEx(QStringLiteral("Mauvais mot de passe"), mtError, mbOK, 0);
        }
    }
    m_model.BuildKindsTree(maintenance, dcStandard);
    for (const TCatalogueKindNode& node : m_model.Nodes()) {
        auto* root = new QTreeWidgetItem(m_tree, QStringList{node.Rec.Text});
        root->setData(0, kKindRole, node.Rec.Index);
        root->setData(0, kFileRole, -1);
        FillItem(root, node);
    }
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { Expanding(item); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem*, QTreeWidgetItem*) {
        SelectionChanged(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
    });
}

TFichiersDB::~TFichiersDB()
{
    m_placement->Save();
}

void TFichiersDB::FillItem(QTreeWidgetItem* item, const TCatalogueKindNode& node)
{
    qDeleteAll(item->takeChildren());
    for (int i = 0; i < int(node.Files.size()); ++i) {
        auto* child = new QTreeWidgetItem(item, QStringList{node.Files[size_t(i)].Text});
        child->setData(0, kKindRole, node.Rec.Index);
        child->setData(0, kFileRole, i);
        child->setToolTip(0, TFichiersDBModel::FileHint(node.Files[size_t(i)]));
    }
    item->setChildIndicatorPolicy(TFichiersDBModel::CanExpand(node.Rec.Index) && !node.Files.empty()
                                      ? QTreeWidgetItem::ShowIndicator
                                      : QTreeWidgetItem::DontShowIndicator);
}

void TFichiersDB::Expanding(QTreeWidgetItem* item)
{
    const int kind = item->data(0, kKindRole).toInt();
    if (!TFichiersDBModel::CanExpand(kind)) {
        item->setExpanded(false);
        return;
    }
    if (TCatalogueKindNode* node = m_model.KindNodeToFill(kind)) {
        m_model.FillKindNode(*node);
        const QSignalBlocker block(m_tree);
        FillItem(item, *node);
    }
}

TMyRec* TFichiersDB::RecOf(QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    TCatalogueKindNode* node = m_model.KindNodeToFill(item->data(0, kKindRole).toInt());
    if (!node)
        return nullptr;
    const int file = item->data(0, kFileRole).toInt();
    if (file < 0)
        return &node->Rec;
    return file < int(node->Files.size()) ? &node->Files[size_t(file)] : nullptr;
}

const TMyRec* TFichiersDB::Current() const
{
    return const_cast<TFichiersDB*>(this)->RecOf(m_tree->currentItem());
}

QString TFichiersDB::InfoText() const
{
    return m_title->text() + QLatin1Char('\n') + m_lines->text();
}

void TFichiersDB::SelectionChanged(bool shift)
{
    // A modified file is written (or not) before another entry is shown.
    SaveIfModified();
    m_file.Close();
    m_grid->Model().SetFile(nullptr);
    m_filePanel->hide();
    // A database panel that is left runs its closing step.
    CloseDbPanel(false);
    m_lines->show();
    TMyRec* rec = RecOf(m_tree->currentItem());
    if (!rec) {
        m_title->clear();
        m_lines->clear();
        m_print->setEnabled(false);
        return;
    }
    m_title->setText(rec->Text);
    const bool panelNode = (!rec->Lit && (rec->Index <= 3 || rec->Index == 25)) ||
                           (rec->Lit && rec->Index == 29);
    if (panelNode) {
        m_print->setEnabled(false);
        if (rec->Pass && shift) {
            QString code;
            if (AskCode(this, code) && !m_model.Unlock(*rec, code))
                MessageDlgEx(QStringLiteral("Mauvais mot de passe"), mtError, mbOK, 0);
        }
        ShowDbPanel(*rec);
        return;
    }
    if (!rec->Lit) {
        m_print->setEnabled(false);
        const TCatalogueKindNode* node = m_model.KindNode(rec->Index);
        m_lines->setText(node ? TFichiersDBModel::KindLines(*node).join(QLatin1Char('\n')) : QString());
        return;
    }
    // A protected entry asks the code only when Shift is held; without it the
    // entry opens read-only.
    if (rec->Pass && shift) {
        QString code;
        if (AskCode(this, code) && !m_model.Unlock(*rec, code))
            MessageDlgEx(QStringLiteral("Mauvais mot de passe"), mtError, mbOK, 0);
    }
    // A file of an earlier layout is brought to the current one before it is shown.
    const TUpgradeOutcome upgrade = UpgradeCatalogueFile(rec->Repfic + rec->Text);
    if (upgrade.Result == TUpgradeResult::Failed)
        MessageDlgEx(upgrade.Error, mtError, mbOK, 0);
    else if (upgrade.Result == TUpgradeResult::Upgraded)
        m_model.SetModifGlobale(true);
    const TCatalogueFileInfo info = TFichiersDBModel::FileInfo(*rec);
    m_lines->setText(TFichiersDBModel::FileLines(*rec, info).mid(1).join(QLatin1Char('\n')));
    ShowFileNode(*rec);
}

TCatalogueFilePrinter& CatalogueFilePrinter()
{
    static TCatalogueFilePrinter printer;
    return printer;
}

void TFichiersDB::BuildFilePanel(QWidget* parent)
{
    m_filePanel = new QWidget(parent);
    m_filePanel->setObjectName(QStringLiteral("PanelFichier"));
    auto* layout = new QVBoxLayout(m_filePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_headerPanel = new QWidget(m_filePanel);
    m_headerPanel->setObjectName(QStringLiteral("PanelEntete"));
    auto* grid = new QGridLayout(m_headerPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto edit = [this](const char* name, int limit) {
        auto* e = new QLineEdit(m_headerPanel);
        e->setObjectName(QString::fromLatin1(name));
        if (limit > 0)
            e->setMaxLength(limit);
        connect(e, &QLineEdit::textEdited, this, [this] { SetModifFic(true); });
        return e;
    };
    const auto date = [this](const char* name) {
        auto* d = new QDateTimeEdit(m_headerPanel);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        connect(d, &QDateTimeEdit::dateTimeChanged, this, [this] { SetModifFic(true); });
        return d;
    };
    m_titre = edit("Edit3", 60);
    m_fabricant = edit("Edit4", 20);
    m_pays = edit("Edit5", 15);
    m_annee = edit("Edit7", 15);
    m_norme = new QComboBox(m_headerPanel);
    m_norme->setObjectName(QStringLiteral("CBNorme"));
    m_norme->setEditable(true);
    m_norme->addItems({QStringLiteral("EN 60947-2"), QStringLiteral("EN 60898")});
    connect(m_norme, &QComboBox::currentTextChanged, this, [this] { SetModifFic(true); });
    m_creation = date("Edit8");
    m_maj = date("Edit6");
    m_code = edit("edCode", 5);
    m_codeOrvo = edit("edCodeOrvo", 6);
    m_format = new QLabel(m_headerPanel);
    m_format->setObjectName(QStringLiteral("Label10"));
    const auto row = [&](int r, int c, const QString& label, QWidget* w) {
        auto* l = new QLabel(label, m_headerPanel);
        l->setBuddy(w);
        grid->addWidget(l, r, c * 2);
        grid->addWidget(w, r, c * 2 + 1);
    };
    row(0, 0, QStringLiteral("Titre"), m_titre);
    row(0, 1, QStringLiteral("Fabricant"), m_fabricant);
    row(1, 0, QStringLiteral("Pays"), m_pays);
    row(1, 1, QStringLiteral("Année"), m_annee);
    row(2, 0, QStringLiteral("Norme"), m_norme);
    row(2, 1, QStringLiteral("Création"), m_creation);
    row(3, 0, QStringLiteral("M. à J."), m_maj);
    row(3, 1, QStringLiteral("Code TKR"), m_code);
    row(4, 0, QStringLiteral("Code Orvo"), m_codeOrvo);
    grid->addWidget(m_format, 4, 2, 1, 2);
    layout->addWidget(m_headerPanel);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Fichier"), m_filePanel));
    m_nomFichier = new QLineEdit(m_filePanel);
    m_nomFichier->setObjectName(QStringLiteral("NomFichier"));
    connect(m_nomFichier, &QLineEdit::editingFinished, this, [this] { NomFichierExit(); });
    nameRow->addWidget(m_nomFichier, 1);
    layout->addLayout(nameRow);
    m_grid = new TCatalogueRecordGrid(m_filePanel);
    m_grid->Model().OnChange = [this] { SetModifFic(true); };
    // The file read again in its own order; a modified file is offered for saving first.
    m_grid->OnResetSort = [this] {
        if (!m_file.Loaded())
            return;
        SaveIfModified();
        TMyRec rec = m_shown;
        ShowFileNode(rec);
    };
    layout->addWidget(m_grid, 1);
    m_filePanel->hide();
}

void TFichiersDB::SetModifFic(bool value)
{
    if (m_filling)
        return;
    m_modifFic = value;
    m_file.SetModified(value);
    if (value)
        m_model.SetModifGlobale(true);
}

void TFichiersDB::ShowHeader()
{
    m_filling = true;
    const TEnTeteDis& h = m_file.Header();
    m_titre->setText(AnsiBytesText(h.Titre));
    m_fabricant->setText(AnsiBytesText(h.Fabricant));
    m_pays->setText(AnsiBytesText(h.Pays));
    m_annee->setText(AnsiBytesText(h.Annee));
    m_norme->setCurrentText(AnsiBytesText(h.Norme));
    // A date the picker cannot show is told, the picker keeping its value.
    const auto setDate = [](QDateTimeEdit* editor, double value) {
        const QDateTime when = platform::DateTimeToQDateTime(value);
        if (!when.isValid() || when < editor->minimumDateTime() || when > editor->maximumDateTime())
            ShowMessageEx(QStringLiteral("Date incorrecte : %1").arg(value));
        else
            editor->setDateTime(when);
    };
    setDate(m_creation, h.DateCreation);
    setDate(m_maj, h.MaJ);
    m_code->setText(AnsiBytesText(h.CodeConstrTKR));
    m_codeOrvo->setText(QString::number(h.CodeConstr));
    const QStringList formats{QStringLiteral("Pravelo V4"), QStringLiteral("Tarnel")};
    m_format->setText(QStringLiteral("Format : %1").arg(h.FormatType >= 0 && h.FormatType < formats.size()
                                                            ? formats[h.FormatType]
                                                            : QString()));
    m_format->setVisible(m_file.Kind() >= 7 && m_file.Kind() <= 10);
    m_filling = false;
}

void TFichiersDB::HeaderFromEditors()
{
    TEnTeteDis& h = m_file.Header();
    const auto ansi = [](const QLineEdit* e, int limit) { return WideToAnsiCP(e->text().left(limit), 1252); };
    h.Titre = ansi(m_titre, 60);
    h.Fabricant = ansi(m_fabricant, 20);
    h.Pays = ansi(m_pays, 15);
    h.Annee = ansi(m_annee, 15);
    h.Norme = WideToAnsiCP(m_norme->currentText().left(15), 1252);
    h.DateCreation = platform::QDateTimeToDateTime(m_creation->dateTime());
    h.MaJ = platform::QDateTimeToDateTime(m_maj->dateTime());
    h.CodeConstrTKR = ansi(m_code, 5);
    bool ok = false;
    const int code = m_codeOrvo->text().trimmed().toInt(&ok);
    if (ok && code >= -32768 && code <= 32767)
        h.CodeConstr = std::int16_t(code);
}

void TFichiersDB::SetFileEditable(bool editable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_titre, m_fabricant, m_pays, m_annee, m_norme, m_creation,
                                                      m_maj, m_code, m_codeOrvo})
        w->setEnabled(editable);
    // The two code editors are shown only when the file may be edited.
    m_code->setVisible(editable);
    m_codeOrvo->setVisible(editable);
    m_nomFichier->setReadOnly(!editable);
    m_grid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
}

void TFichiersDB::PrepareUserFileHeader(const TMyRec& rec)
{
    m_nomFichier->setReadOnly(true);
    if (!rec.ModuleP6 && !CatalogueKinds()[size_t(rec.Index)].UserModule)
        return;
    m_filling = true;
    if (m_titre->text().isEmpty() && m_file.NbDB() == 0) {
        m_code->setText(QStringLiteral("User"));
        m_codeOrvo->setText(QStringLiteral("USER"));
        const QString ext = QFileInfo(rec.Text).suffix().toLower();
        if (ext == QStringLiteral("dmi"))
            m_norme->setCurrentText(QStringLiteral("EN 60947-2"));
        else if (ext == QStringLiteral("dmd"))
            m_norme->setCurrentText(QStringLiteral("EN 60898"));
    }
    m_filling = false;
}

void TFichiersDB::ShowFileNode(TMyRec& rec)
{
    if (!RecordLayoutOfKind(rec.Index))
        return;
    m_shown = rec;
    QString error;
    const int version = m_file.Load(rec.Repfic, rec.Text, rec.Index, rec.Pass, false, error);
    m_convert->hide();
    if (version < 0) {
        MessageDlgEx(error, mtError, mbOK, 0);
        m_print->setEnabled(false);
        return;
    }
    m_lines->hide();
    m_filePanel->show();
    m_headerPanel->setVisible(m_file.HasHeader());
    m_headerPanel->setEnabled(true);
    if (m_file.HasHeader())
        ShowHeader();
    m_file.SetEditable(!rec.Pass);
    SetFileEditable(!rec.Pass);
    m_filling = true;
    m_nomFichier->setText(rec.Text);
    m_filling = false;
    if (m_file.HasHeader() && !rec.Pass)
        PrepareUserFileHeader(rec);
    m_grid->Model().SetFile(&m_file);
    m_grid->resizeColumnsToContents();
    m_print->setEnabled(true);
    m_convert->setVisible(m_file.HasHeader() && ConvertOffered(rec.Index, m_file.Header().Version, !rec.Pass));
    m_modifFic = false;
    m_file.SetModified(false);
}

void TFichiersDB::btConvertClick()
{
    if (!m_file.Loaded() || !m_file.HasHeader())
        return;
    const TUpgradeOutcome outcome = ConvertOldFile(m_file.Folder() + m_file.FileName());
    if (outcome.Result == TUpgradeResult::Failed) {
        // Nothing is changed: neither the file nor the grid.
        MessageDlgEx(outcome.Error, mtError, mbOK, 0);
        return;
    }
    // A file already at version 4: only its creation date becomes now.
    m_creation->setDateTime(QDateTime::currentDateTime());
}

void TFichiersDB::NomFichierExit()
{
    if (m_filling || !m_file.Loaded() || !m_file.Editable())
        return;
    if (!m_file.Rename(m_nomFichier->text())) {
        m_nomFichier->setText(m_file.FileName());
        return;
    }
    m_nomFichier->setText(m_file.FileName());
    SetModifFic(true);
}

bool TFichiersDB::SaveCatalogueFile()
{
    if (!m_file.Loaded() || !m_file.Editable())
        return false;
    if (m_file.HasHeader())
        HeaderFromEditors();
    const bool renamed = m_file.FileName().compare(m_shown.Text, Qt::CaseInsensitive) != 0;
    QString error;
    if (!m_file.Save(error)) {
        MessageDlgEx(error, mtError, mbOK, 0);
        return false;
    }
    m_modifFic = false;
    m_model.SetModifGlobale(true);
    // A file written under a new name is listed under its kind.
    if (renamed) {
        if (TCatalogueKindNode* node = m_model.KindNodeToFill(m_shown.Index)) {
            m_model.FillKindNode(*node);
            for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
                QTreeWidgetItem* root = m_tree->topLevelItem(i);
                if (root->data(0, kKindRole).toInt() == m_shown.Index) {
                    const QSignalBlocker block(m_tree);
                    FillItem(root, *node);
                }
            }
        }
    }
    return true;
}

void TFichiersDB::SaveIfModified()
{
    if (!ModifFic() || !m_file.Loaded() || !m_file.Editable())
        return;
    const QString question = QStringLiteral("Le fichier %1 a été modifié\r\nEnregistrer ?").arg(m_file.FileName());
    if (MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0) == mrYes)
        SaveCatalogueFile();
    m_modifFic = false;
    m_file.SetModified(false);
}

void TFichiersDB::PrintShownFile()
{
    if (!m_file.Loaded() || !CatalogueFilePrinter())
        return;
    const bool modified = ModifFic();
    if (m_file.HasHeader() && m_file.Editable())
        HeaderFromEditors();
    const std::vector<QStringList> rows = m_file.PrintRows();
    CatalogueFilePrinter()(this, m_file.FileName(), rows);
    // Printing changes nothing of the file.
    m_modifFic = modified;
    m_file.SetModified(modified);
}

void TFichiersDB::done(int result)
{
    // OK writes a modified file (after the question); Cancel and the system
    // button leave it as it was.
    if (result == QDialog::Accepted)
        SaveIfModified();
    CloseDbPanel(result != QDialog::Accepted);
    m_file.Close();
    QDialog::done(result);
}

void TFichiersDB::SetDatabaseFolders(const QString& cfgFolder, const QString& baseFolder)
{
    m_cfgFolder = cfgFolder;
    m_baseFolder = baseFolder;
}

void TFichiersDB::BuildDbPanel(QWidget* parent)
{
    m_dbWidget = new QWidget(parent);
    m_dbWidget->setObjectName(QStringLiteral("PanelBases"));
    auto* layout = new QVBoxLayout(m_dbWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    m_dbTabs = new QTabWidget(m_dbWidget);
    layout->addWidget(m_dbTabs, 1);
    auto* row = new QHBoxLayout;
    m_traduire = new QPushButton(QStringLiteral("Traduire..."), m_dbWidget);
    m_traduire->setObjectName(QStringLiteral("But_Traduction"));
    connect(m_traduire, &QPushButton::clicked, this, [this] {
        try {
            Traduire();
        } catch (const std::exception& e) {
            platform::ShowInformation(this, QString(), QString::fromUtf8(e.what()));
        }
    });
    connect(m_dbTabs, &QTabWidget::currentChanged, this, [this] { EnableTraduire(); });
    row->addWidget(m_traduire);
    row->addStretch(1);
    m_chkDefault = new QCheckBox(QStringLiteral("Options par défaut"), m_dbWidget);
    m_chkDefault->setToolTip(QStringLiteral("Les valeurs actuelles seront appliquées à toutes les nouvelles affaires"));
    m_defaultBtn = new QPushButton(QStringLiteral("Recharger les valeurs par défaut"), m_dbWidget);
    m_defaultBtn->setToolTip(QStringLiteral("Les valeurs par défaut seront appliquées à l'affaire"));
    connect(m_defaultBtn, &QPushButton::clicked, this, [this] {
        try {
            ReloadDefaults();
        } catch (const std::exception& e) {
            MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
        }
    });
    row->addWidget(m_chkDefault);
    row->addWidget(m_defaultBtn);
    layout->addLayout(row);
    m_dbWidget->hide();
}

TDbPanelGrid* TFichiersDB::DbGrid(int table) const
{
    return table >= 0 && table < int(m_dbGrids.size()) ? m_dbGrids[size_t(table)] : nullptr;
}

void TFichiersDB::ShowDbPanel(const TMyRec& rec)
{
    std::unique_ptr<TDbPanel> panel = MakeDbPanel(rec.Index, CurrentLangue());
    if (!panel)
        return;
    TCatalogueConnection* db = nullptr;
    try {
        if (rec.Index == 29) {
            m_dbConnection = std::make_unique<TCatalogueConnection>(rec.Repfic + rec.Text);
            db = m_dbConnection.get();
        } else if (rec.Index == 25 && PrintModule1() && PrintModule1()->ASIDatabase.isOpen()) {
            db = &PrintModule1()->ASIDatabase;
        } else if (rec.Index != 25 && m_curDoc && m_curDoc->CfgConnection()) {
            // The project's own copies of the tables.
            db = m_curDoc->CfgConnection();
        } else if (rec.Index != 25 && !CatalogueDatabasesFolder().isEmpty()) {
            db = rec.Index == 0 ? &PuisStdDataBase() : rec.Index == 1 ? &ClasseConsoDataBase() : &CableDatabase();
        } else {
            const QString folder = rec.Index == 25 ? m_baseFolder : m_cfgFolder;
            const char* const names[] = {"Pravelo.pui", "Pravelo.clc", "Pravelo.cdb", "Pravelo.cdb"};
            m_dbConnection = std::make_unique<TCatalogueConnection>(
                folder + (rec.Index == 25 ? QStringLiteral("Pravelo.ups") : QString::fromLatin1(names[rec.Index])));
            db = m_dbConnection.get();
        }
        db->open();
        panel->Open(*db, !rec.Pass);
    } catch (const std::exception& e) {
        MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
        m_dbConnection.reset();
        return;
    }
    m_dbPanel = std::move(panel);
    m_panelRec = rec;
    auto* irve = dynamic_cast<TIrvePanel*>(m_dbPanel.get());
    if (irve && irve->Infos().RowCount() > 0 &&
        irve->Infos().Value(0, QStringLiteral("Fabricant")).toString().compare(QStringLiteral("User"),
                                                                                Qt::CaseInsensitive) == 0) {
        // A user's charging-point file is always editable.
        irve->Points().SetEditable(true);
        irve->Infos().SetEditable(true);
    }
    auto* cables = dynamic_cast<TCablesPanel*>(m_dbPanel.get());
    if (cables && dynamic_cast<TProjectDocument*>(m_curDoc)) {
        TProjectDocument* doc = dynamic_cast<TProjectDocument*>(m_curDoc);
        // The project's cable catalogue is made again from the saved tables.
        cables->RenewDocCables = [doc] { doc->FerCables = std::make_shared<TFerCables>(doc, CodeFabricantCableDefaut()); };
    }
    m_dbTabs->clear();
    qDeleteAll(m_dbPages);
    m_dbPages.clear();
    m_dbGrids.clear();
    for (int i = 0; i < m_dbPanel->TableCount(); ++i) {
        // A page: the grouping box (hidden at first) above the grid.
        auto* page = new QWidget(m_dbTabs);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->setSpacing(0);
        auto* grid = new TDbPanelGrid(page);
        auto* box = new TDbGroupingBox(*grid, page);
        box->hide();
        pageLayout->addWidget(box);
        pageLayout->addWidget(grid, 1);
        m_dbPages.push_back(page);
        grid->Model().SetGrouping(m_dbPanel->Table(i).Grouping());
        grid->Model().SetTable(&m_dbPanel->Table(i));
        if (cables && i == 0) {
            // "Autorisé" stays editable when the rest is read-only.
            grid->Model().AlwaysEditable = {QStringLiteral("IsAutorise")};
            grid->SetGrouping(cables->Grouping());
            grid->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(grid, &QWidget::customContextMenuRequested, this, [this, grid, box, cables](const QPoint& at) {
                QMenu menu(grid);
                menu.addAction(QStringLiteral("Autoriser l'utilisation des câbles sélectionnés"), this,
                               [this] { AutoriserCables(true); });
                menu.addAction(QStringLiteral("Ne pas autoriser l'utilisation des câbles sélectionnés"), this,
                               [this] { AutoriserCables(false); });
                QAction* showBox = menu.addAction(QStringLiteral("Montrer la boite de groupement"));
                showBox->setCheckable(true);
                showBox->setChecked(box->isVisible());
                connect(showBox, &QAction::toggled, box, [box](bool on) { box->setVisible(on); });
                QAction* group = menu.addAction(QStringLiteral("Grouper les câbles par famille"));
                group->setCheckable(true);
                group->setChecked(!cables->Grouping().isEmpty());
                connect(group, &QAction::toggled, this, [this](bool on) { SetCablesGrouped(on); });
                menu.exec(grid->viewport()->mapToGlobal(at));
            });
        }
        if (cables && (i == 1 || i == 2)) {
            // Another manufacturer empties the family and resets the class.
            const bool cpr = i == 1;
            grid->Model().Validating = [this, grid, cpr](const QString& field, const QVariant& typed) {
                auto* p = dynamic_cast<TCablesPanel*>(m_dbPanel.get());
                const int row = grid->CurrentTableRow();
                if (p && row >= 0 && field.compare(QStringLiteral("Fabricant"), Qt::CaseInsensitive) == 0) {
                    cpr ? p->CprManufacturerPicked(row, typed.toString())
                        : p->FrManufacturerPicked(row, typed.toString());
                    grid->Model().Reset();
                } else if (p && cpr && row >= 0 && field.compare(QStringLiteral("FamilleCable"), Qt::CaseInsensitive) == 0) {
                    p->CprFamilyPicked(row, typed.toString());
                }
                return typed;
            };
        }
        if (rec.Index == 1)
            grid->SetGrouping(m_classesGrouped ? QStringList{QStringLiteral("ClassName")} : QStringList{});
        if (rec.Index <= 1) {
            grid->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(grid, &QWidget::customContextMenuRequested, this,
                    [this, grid, i](const QPoint& at) { StdPowersMenu(grid, i, at); });
        }
        if (irve && i == 0) {
            grid->Model().Validating = [irve](const QString& field, const QVariant& typed) {
                return irve->Validate(field, typed);
            };
            connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    [this, grid](const QModelIndex& current, const QModelIndex&) { IrveRowChanged(grid->Model().TableRow(current)); });
        }
        m_dbGrids.push_back(grid);
        m_dbTabs->addTab(page, m_dbPanel->TableCaption(i));
    }
    m_traduire->setVisible(rec.Index <= 1);
    m_defaultBtn->setVisible(m_curDoc && rec.Index <= 3);
    m_chkDefault->setVisible(m_curDoc && rec.Index <= 3);
    m_chkDefault->setChecked(false);
    EnableTraduire();
    // The cable constants are shown in the maintenance mode only.
    if (rec.Index == 2)
        m_dbTabs->setTabVisible(0, m_model.AllSpreadVisibles());
    if (irve) {
        QStringList lines{QStringLiteral("Nombre d'éléments : %1").arg(irve->Points().RowCount())};
        if (irve->Infos().RowCount() > 0)
            lines << QStringLiteral("Date de modification : %1")
                         .arg(irve->Infos().Value(0, QStringLiteral("Maj")).toString());
        m_lines->setText(lines.join(QLatin1Char('\n')));
    } else {
        m_lines->hide();
    }
    m_dbWidget->show();
}

int TFichiersDB::CurrentTableRow(int table) const
{
    TDbPanelGrid* grid = DbGrid(table);
    return grid ? grid->CurrentTableRow() : -1;
}

void TFichiersDB::StdPowersMenu(TDbPanelGrid* grid, int table, const QPoint& at)
{
    QMenu menu(grid);
    const bool classes = dynamic_cast<TClassesPanel*>(m_dbPanel.get()) != nullptr;
    const bool selected = !grid->SelectedTableRows().empty();
    const auto run = [this](const std::function<void()>& command) {
        try {
            command();
        } catch (const std::exception& e) {
            MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
        }
        for (TDbPanelGrid* g : m_dbGrids)
            g->Model().Reset();
    };
    if (classes) {
        menu.addAction(QStringLiteral("Nouvelle classe de consommation"), this,
                       [this, run] { run([this] { NewClass(); }); });
        menu.addAction(QStringLiteral("Supprimer les classes de consommation sélectionnées"), this, [this, run] {
                run([this] { static_cast<TClassesPanel*>(m_dbPanel.get())->DeleteClasses(DbGrid(0)->SelectedTableRows()); });
            })->setEnabled(selected);
        menu.addAction(QStringLiteral("Exporter les classes de consommation sélectionnées"), this,
                       [this, run] { run([this] { ExportSelected(0); }); })->setEnabled(selected);
        menu.addAction(QStringLiteral("Importer un fichier de classes de consommation"), this,
                       [this, run] { run([this] { ImportFile(0); }); });
        QAction* group = menu.addAction(QStringLiteral("Grouper par fichier"));
        group->setCheckable(true);
        group->setChecked(m_classesGrouped);
        connect(group, &QAction::toggled, this, [this](bool on) { SetClassesGrouped(on); });
    } else {
        auto* powers = static_cast<TStdPowersPanel*>(m_dbPanel.get());
        powers->SetUserFocused(table == 1);
        if (table == 0) {
            const int row = CurrentTableRow(0);
            menu.addAction(QStringLiteral("Nouvelle puissance standard"), this,
                           [powers, row, run] { run([powers, row] { powers->DuplicateMakerReceiver(row); }); })
                ->setEnabled(row >= 0);
        } else {
            static const std::pair<int, const char*> kinds[] = {
                {1, "Moteur"},       {2, "PC"},           {3, "Eclairage"}, {4, "Chauffage"},
                {5, "Divers"},       {6, "Tableau"},      {7, "Canalisation"}, {8, "Condensateur"},
                {9, "Transformateur"}, {10, "Jeu de barres "}, {100, "Variateur"}};
            for (const auto& [kind, name] : kinds) {
                const int k = kind;
                menu.addAction(QStringLiteral("Nouvelle puissance standard : ") + QString::fromUtf8(name), this,
                               [this, powers, k, run] {
                                   run([this, powers, k] { powers->NewUserReceiver(k, Languages()); });
                               });
            }
            menu.addAction(QStringLiteral("Supprimer les puissances standard sélectionnées"), this, [this, powers, run] {
                    run([this, powers] { powers->DeleteUserReceivers(DbGrid(1)->SelectedTableRows()); });
                })->setEnabled(selected);
        }
        menu.addAction(QStringLiteral("Exporter les puissances standard sélectionnées"), this,
                       [this, table, run] { run([this, table] { ExportSelected(table); }); })
            ->setEnabled(selected);
        menu.addAction(QStringLiteral("Importer un fichier de puissances standard"), this,
                       [this, table, run] { run([this, table] { ImportFile(table); }); });
    }
    menu.addSeparator();
    menu.addAction(QStringLiteral("Tout développer"), grid, [grid] { grid->ExpandCurrent(true); });
    menu.addAction(QStringLiteral("Tout réduire"), grid, [grid] { grid->ExpandCurrent(false); });
    menu.exec(grid->viewport()->mapToGlobal(at));
}

QStringList TFichiersDB::Languages() const
{
    if (TPrintModule1* module = PrintModule1(); module && module->TranslateDataBase.isOpen())
        return LabelLanguages(module->TranslateDataBase);
    return {CurrentLangue()};
}

void TFichiersDB::SetClassesGrouped(bool grouped)
{
    m_classesGrouped = grouped;
    if (dynamic_cast<TClassesPanel*>(m_dbPanel.get()) && DbGrid(0))
        DbGrid(0)->SetGrouping(grouped ? QStringList{QStringLiteral("ClassName")} : QStringList{});
}

void TFichiersDB::NewClass()
{
    auto* classes = dynamic_cast<TClassesPanel*>(m_dbPanel.get());
    if (!classes)
        return;
    const int current = CurrentTableRow(0);
    QString set = current >= 0 ? classes->Classes().Value(current, QStringLiteral("ClassName")).toString() : QString();
    // Grouped by set, the set is chosen (or typed); else it is the current row's.
    if (m_classesGrouped && !AskClConsoFile(this, classes->SetNames(), set))
        return;
    classes->NewClass(current, set);
}

void TFichiersDB::ExportSelected(int table)
{
    const bool classes = dynamic_cast<TClassesPanel*>(m_dbPanel.get()) != nullptr;
    const TExchangeKind kind = classes ? TExchangeKind::Classes : TExchangeKind::StdPowers;
    TDbPanelGrid* grid = DbGrid(table);
    if (!grid)
        return;
    QString file = ExchangeFileChooser()
                       ? ExchangeFileChooser()(true, kind)
                       : platform::GetSaveFileName(this, QString(), QString(),
                                                   classes ? QStringLiteral("Classes de consommation (*.clc)")
                                                           : QStringLiteral("Puissances standard (*.pui)"));
    if (file.isEmpty())
        return;
    file = WithExchangeExtension(kind, file);
    bool replace = false;
    if (QFileInfo::exists(file)) {
        platform::TTaskDialog dlg;
        dlg.Title = QStringLiteral("Confirmation");
        dlg.Instruction = ExportExistsInstruction(kind, file);
        dlg.Content = QStringLiteral("Vous voulez :");
        dlg.Options = platform::doCommandLinks;
        dlg.CustomButtons = ExportChoices(kind, file, m_cfgFolder + (classes ? QStringLiteral("Pravelo.clc")
                                                                             : QStringLiteral("Pravelo.pui")));
        dlg.CommonButtons = platform::cbCancel;
        dlg.ModalParent = this;
        const int answer = dlg.Execute();
        if (answer < platform::kTaskDialogFirstCustomResult)
            return;
        replace = answer == platform::kTaskDialogFirstCustomResult + 1;
    }
    std::vector<qint64> ids;
    TDbPanelTable& rows = m_dbPanel->Table(table);
    for (int row : grid->SelectedTableRows())
        ids.push_back(rows.Value(row, QStringLiteral("IDRec")).toLongLong());
    // The pending changes are settled first (the question), then a new
    // transaction holds the panel again.
    const int kindIndex = m_dbPanel->Kind();
    TCatalogueConnection* db = m_dbPanel->Connection();
    const bool editable = rows.Editable();
    if (m_dbPanel->SaveOrDiscard([](const QString& q) { return MessageDlgEx(q, mtConfirmation, mbYes | mbNo, 0) == mrYes; }))
        m_model.SetModifGlobale(true);
    QString error;
    const QString table_ = rows.Table();
    const bool done = ExportRows(kind, *db, table_, ids, file, replace,
                                 m_cfgFolder + (classes ? QStringLiteral("DefaultClc.clc") : QStringLiteral("DefaultPui.pui")),
                                 error);
    ReopenPanel(kindIndex, *db, editable);
    if (!done)
        platform::ShowInformation(this, QString(), error);
}

void TFichiersDB::ImportFile(int table)
{
    const bool classes = dynamic_cast<TClassesPanel*>(m_dbPanel.get()) != nullptr;
    const TExchangeKind kind = classes ? TExchangeKind::Classes : TExchangeKind::StdPowers;
    const QString file = ExchangeFileChooser()
                             ? ExchangeFileChooser()(false, kind)
                             : platform::GetOpenFileName(this, QString(), QString(),
                                                         classes ? QStringLiteral("Classes de consommation (*.clc)")
                                                                 : QStringLiteral("Puissances standard (*.pui)"));
    if (file.isEmpty())
        return;
    const int kindIndex = m_dbPanel->Kind();
    TCatalogueConnection* db = m_dbPanel->Connection();
    const bool editable = m_dbPanel->Table(table).Editable();
    const QString target = m_dbPanel->Table(table).Table();
    if (m_dbPanel->SaveOrDiscard([](const QString& q) { return MessageDlgEx(q, mtConfirmation, mbYes | mbNo, 0) == mrYes; }))
        m_model.SetModifGlobale(true);
    try {
        ImportRows(kind, *db, target, file);
        m_model.SetModifGlobale(true);
    } catch (const std::exception& e) {
        ReopenPanel(kindIndex, *db, editable);
        throw;
    }
    ReopenPanel(kindIndex, *db, editable);
}

void TFichiersDB::ReopenPanel(int kind, TCatalogueConnection& db, bool editable)
{
    m_dbPanel->Open(db, editable);
    for (int i = 0; i < int(m_dbGrids.size()); ++i)
        m_dbGrids[size_t(i)]->Model().SetTable(&m_dbPanel->Table(i));
    (void)kind;
}

void TFichiersDB::EnableTraduire()
{
    // The user's receivers and the classes always; the maker's receivers when
    // their grid may be edited.
    const int tab = m_dbTabs->currentIndex();
    m_traduire->setEnabled(m_dbPanel && m_dbPanel->Kind() <= 1 && tab >= 0 &&
                           (m_dbPanel->Kind() == 1 || tab == 1 || m_dbPanel->Table(0).Editable()));
}

bool TFichiersDB::Traduire()
{
    if (!m_dbPanel || m_dbPanel->Kind() > 1 || !m_traduire->isEnabled())
        return false;
    const bool classes = m_dbPanel->Kind() == 1;
    const int table = classes ? 0 : m_dbTabs->currentIndex();
    if (auto* powers = dynamic_cast<TStdPowersPanel*>(m_dbPanel.get()))
        powers->SetUserFocused(table == 1);
    const int row = CurrentTableRow(table);
    TDbPanelTable& rows = m_dbPanel->Table(table);
    if (row < 0 || rows.Value(row, QStringLiteral("IDRec")).isNull())
        return false;
    const qint64 id = rows.Value(row, QStringLiteral("IDRec")).toLongLong();
    bool added = false;
    TTraductionModel names(*m_dbPanel->Connection(),
                           classes ? QStringLiteral("ClasseConsoTrad") : QStringLiteral("PuisStandardTrad"), id,
                           CurrentLangue(), Languages(), added);
    TF_TraductionPStd dialog(this, names,
                             classes ? QStringLiteral(" de la classe de consommation sélectionnée")
                                     : QStringLiteral(" de la puissance standard sélectionnée"));
    if (StdPowerDialogHook())
        StdPowerDialogHook()(dialog);
    else
        platform::ExecDialog(dialog);
    if (added || (names.Modified() && names.ModifCurLanguage()))
        rows.SetChanged(true);
    if (names.Modified() && names.ModifCurLanguage()) {
        // The grid shows the new name.
        rows.Reload();
        DbGrid(table)->Model().Reset();
        const int again = rows.RowOfId(id);
        if (again >= 0)
            DbGrid(table)->SelectTableRow(again);
    }
    return true;
}

void TFichiersDB::ProjectModified()
{
    if (auto* doc = dynamic_cast<TProjectDocument*>(m_curDoc))
        doc->SetAffModified(true);
}

void TFichiersDB::DefaultsAfterClosing(int kind)
{
    if (!m_curDoc || !m_chkDefault->isChecked() || kind > 3)
        return;
    switch (kind) {
    case 0:
        if (MessageDlgEx(QStringLiteral("Remplacer la table des puissances standards par défaut ?"), mtConfirmation,
                         mbYes | mbNo, 0) == mrYes)
            SaveUserPuisStandardAsDefault(*m_curDoc);
        break;
    case 1:
        SaveClasseConsoAsDefault(*m_curDoc);
        break;
    case 2:
        SaveCableTableAsDefault(*m_curDoc, QStringLiteral("CablesNormeTable"));
        SaveCableTableAsDefault(*m_curDoc, QStringLiteral("ConstCablesTable"));
        break;
    case 3:
        SaveCableTableAsDefault(*m_curDoc, QStringLiteral("CablesTable"));
        break;
    }
    m_model.SetModifGlobale(true);
}

void TFichiersDB::ReloadDefaults()
{
    if (!m_curDoc || !m_dbPanel || m_dbPanel->Kind() > 3)
        return;
    const int kind = m_dbPanel->Kind();
    TCatalogueConnection* db = m_dbPanel->Connection();
    const bool editable = m_dbPanel->Table(0).Editable();
    int choice = 0, methode = 0;
    if (kind == 0) {
        auto* powers = static_cast<TStdPowersPanel*>(m_dbPanel.get());
        TReprisePStdModel reprise;
        // Merging needs user receivers in the project.
        reprise.MergeOffered = powers->User().RowCount() > 0;
        TReprisePStdForm form(this, reprise);
        if ((StdPowerDialogHook() ? StdPowerDialogHook()(form) : platform::ExecDialog(form)) != QDialog::Accepted)
            return;
        choice = reprise.Choice();
        methode = reprise.MergeOffered ? reprise.Methode : 0;
        if (methode == 0)
            powers->User().SetChanged(false);
    } else if (kind == 1) {
        if (m_dbPanel->Table(0).RowCount() > 0) {
            if (!AskRepriseClConso(this, methode))
                return;
        }
        if (methode == 0)
            m_dbPanel->Table(0).SetChanged(false);
    } else {
        // The restore replaces the tables: what was changed is dropped.
        for (int i = 0; i < m_dbPanel->TableCount(); ++i)
            m_dbPanel->Table(i).SetChanged(false);
    }
    // The pending changes are settled (asked about when some remain).
    if (m_dbPanel->SaveOrDiscard(
            [](const QString& q) { return MessageDlgEx(q, mtConfirmation, mbYes | mbNo, 0) == mrYes; }))
        m_model.SetModifGlobale(true);
    try {
        switch (kind) {
        case 0:
            if (methode == 1 && (choice == 1 || choice == 3)) {
                ImportRows(TExchangeKind::StdPowers, *db, QStringLiteral("UserPuisStandard"),
                           m_cfgFolder + QStringLiteral("Pravelo.pui"));
                if (choice == 3)
                    ResetPuisStandardTables(m_curDoc, 1);
            } else {
                ResetPuisStandardTables(m_curDoc, choice - 1);
            }
            break;
        case 1:
            if (methode == 1)
                ImportRows(TExchangeKind::Classes, *db, QStringLiteral("ClasseConso"),
                           m_cfgFolder + QStringLiteral("Pravelo.clc"));
            else
                ResetClasseConsoTables(m_curDoc);
            break;
        case 2:
            DropCfgTable(*m_curDoc, QStringLiteral("CablesNormeTable"), cctCablesNormeTable);
            DropCfgTable(*m_curDoc, QStringLiteral("ConstCablesTable"), cctConstCablesTable);
            break;
        case 3:
            DropCfgTable(*m_curDoc, QStringLiteral("CablesTable"), cctCablesTable);
            DropCfgTable(*m_curDoc, QStringLiteral("CablesNormeTable"), cctCablesNormeTable);
            DropCfgTable(*m_curDoc, QStringLiteral("ConstCablesTable"), cctConstCablesTable);
            DropCfgTable(*m_curDoc, QStringLiteral("CPRCables"), cctCPRCables);
            DropCfgTable(*m_curDoc, QStringLiteral("FRType"), cctFRType);
            if (auto* doc = dynamic_cast<TProjectDocument*>(m_curDoc))
                doc->FerCables = std::make_shared<TFerCables>(doc, CodeFabricantCableDefaut());
            break;
        }
        ProjectModified();
    } catch (...) {
        // The panel is shown again in a new transaction, whatever happened.
        ReopenPanel(kind, *db, editable);
        throw;
    }
    ReopenPanel(kind, *db, editable);
}

std::function<void(TCfgDocument&)>& ClassesSavedHook()
{
    static std::function<void(TCfgDocument&)> hook;
    return hook;
}

std::function<QString(bool, TExchangeKind)>& ExchangeFileChooser()
{
    static std::function<QString(bool, TExchangeKind)> chooser;
    return chooser;
}

void TFichiersDB::IrveRowChanged(int tableRow)
{
    auto* irve = dynamic_cast<TIrvePanel*>(m_dbPanel.get());
    TDbPanelGrid* grid = DbGrid(0);
    if (!irve || !grid || m_irveMoving || tableRow < 0)
        return;
    const int back = irve->RowChanging(tableRow);
    if (back != tableRow) {
        // The row keeps the focus until its four values are given or none.
        m_irveMoving = true;
        grid->setCurrentIndex(grid->Model().IndexOf(back));
        m_irveMoving = false;
    }
}

void TFichiersDB::AutoriserCables(bool allowed)
{
    auto* cables = dynamic_cast<TCablesPanel*>(m_dbPanel.get());
    TDbPanelGrid* grid = DbGrid(0);
    if (!cables || !grid)
        return;
    try {
        cables->Autoriser(grid->SelectedTableRows(), allowed);
    } catch (const std::exception& e) {
        MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
    }
    grid->Model().Reset();
}

void TFichiersDB::SetCablesGrouped(bool grouped)
{
    auto* cables = dynamic_cast<TCablesPanel*>(m_dbPanel.get());
    if (!cables || !DbGrid(0))
        return;
    cables->SetGrouped(grouped);
    DbGrid(0)->SetGrouping(cables->Grouping());
}

void TFichiersDB::CloseDbPanel(bool discard)
{
    if (!m_dbPanel)
        return;
    for (TDbPanelGrid* grid : m_dbGrids)
        grid->Model().SetTable(nullptr);
    m_dbTabs->clear();
    m_dbGrids.clear();
    qDeleteAll(m_dbPages);
    m_dbPages.clear();
    try {
        const bool makerChanged = m_dbPanel->Kind() == 0 && m_dbPanel->Table(0).Changed();
        const bool saved = m_dbPanel->SaveOrDiscard(
            discard ? TAskSave()
                    : TAskSave([](const QString& question) {
                          return MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0) == mrYes;
                      }));
        if (saved && m_dbPanel->Kind() <= 3)
            ProjectModified();
        // The project's maker's receivers, once saved, become the program's.
        if (saved && makerChanged && m_curDoc)
            SavePuisStandardAsDefault(*m_curDoc);
        // Saved classes: the project checks its circuits' classes again.
        if (saved && m_dbPanel->Kind() == 1 && m_curDoc && ClassesSavedHook())
            ClassesSavedHook()(*m_curDoc);
        if (saved)
            m_model.SetModifGlobale(true);
        if (!discard)
            DefaultsAfterClosing(m_dbPanel->Kind());
    } catch (const std::exception& e) {
        MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
        if (TCatalogueConnection* db = m_dbPanel->Connection(); db && db->inTransaction())
            db->rollback();
    }
    m_dbPanel.reset();
    m_dbConnection.reset();
    m_dbWidget->hide();
}

bool TFichiersDB::SelectFile(int kind, const QString& name, bool shift)
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* root = m_tree->topLevelItem(i);
        if (root->data(0, kKindRole).toInt() != kind)
            continue;
        if (name.isEmpty()) {
            const QSignalBlocker block(m_tree);
            m_tree->setCurrentItem(root);
            SelectionChanged(shift);
            return true;
        }
        for (int c = 0; c < root->childCount(); ++c) {
            if (root->child(c)->text(0).compare(name, Qt::CaseInsensitive) == 0) {
                const QSignalBlocker block(m_tree);
                m_tree->setCurrentItem(root->child(c));
                SelectionChanged(shift);
                return true;
            }
        }
    }
    return false;
}

bool ShowFichiersDB(QWidget* owner, const QString& baseFolder, const QString& cfgFolder,
                    const QString& maintenanceCode, bool dcStandard, TCfgDocument* curDoc)
{
    TFichiersDBModel model(baseFolder, cfgFolder, maintenanceCode);
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    TFichiersDB form(owner, model, dcStandard, shift);
    form.SetDatabaseFolders(cfgFolder, baseFolder);
    form.SetCurDoc(curDoc);
    if (FichiersDBHook()) {
        FichiersDBHook()(form);
        form.done(QDialog::Accepted);
    } else {
        platform::ExecDialog(form);
    }
    return model.ModifGlobale();
}

} // namespace fer
