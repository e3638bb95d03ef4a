#include "catalogues/catalogue_files_form.h"

#include "catalogues/catalogue_file_upgrades.h"
#include "controls/form_placement.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QDialogButtonBox>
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
    rightLayout->addWidget(m_lines, 1);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_print = buttons->addButton(QStringLiteral("Imprimer"), QDialogButtonBox::ActionRole);
    m_print->setEnabled(false);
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
