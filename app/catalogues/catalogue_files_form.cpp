#include "catalogues/catalogue_files_form.h"

#include "catalogues/catalogue_file_upgrades.h"
#include "catalogues/catalogue_record_grid.h"
#include "controls/form_placement.h"
#include "helpers/code_page.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/rtl/date_time.h"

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
#include <QSplitter>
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
    rightLayout->addStretch(0);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_print = buttons->addButton(QStringLiteral("Imprimer"), QDialogButtonBox::ActionRole);
    m_print->setEnabled(false);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintShownFile(); });
    auto* cancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);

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
    m_lines->show();
    TMyRec* rec = RecOf(m_tree->currentItem());
    if (!rec) {
        m_title->clear();
        m_lines->clear();
        m_print->setEnabled(false);
        return;
    }
    m_title->setText(rec->Text);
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
    m_modifFic = false;
    m_file.SetModified(false);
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
    m_file.Close();
    QDialog::done(result);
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
                    const QString& maintenanceCode, bool dcStandard)
{
    TFichiersDBModel model(baseFolder, cfgFolder, maintenanceCode);
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    TFichiersDB form(owner, model, dcStandard, shift);
    if (FichiersDBHook()) {
        FichiersDBHook()(form);
        form.done(QDialog::Accepted);
    } else {
        platform::ExecDialog(form);
    }
    return model.ModifGlobale();
}

} // namespace fer
