#include "exchange/forms/export_options_form.h"

#include "catalogues/print_module.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

} // namespace

TOptionExportFrm::TOptionExportFrm(TExportOptionsModel& model, QWidget* owner) : QDialog(owner), FModel(model)
{
    setWindowTitle(QStringLiteral("Options de transfert"));
    setMinimumSize(568, 468);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;

    auto* options = new QGroupBox(QStringLiteral("Option de transfert"), this);
    auto* og = new QGridLayout(options);
    ChkCircAsso = new QCheckBox(QStringLiteral("Prise en compte des circuits associés"), options);
    ChkCreation = new QCheckBox(QStringLiteral("Création des nouveaux éléments"), options);
    ChkSuppression = new QCheckBox(QStringLiteral("Suppression des éléments non transférés"), options);
    og->addWidget(ChkCircAsso, 0, 0, 1, 2);
    og->addWidget(ChkCreation, 1, 0, 1, 2);
    og->addWidget(ChkSuppression, 2, 0, 1, 2);
    og->addWidget(new QLabel(QStringLiteral("Listes"), options), 3, 0);
    CbListes = new QComboBox(options);
    CbListes->addItems({QStringLiteral("Littérales"), QStringLiteral("Numériques")});
    og->addWidget(CbListes, 3, 1);
    og->addWidget(new QLabel(QStringLiteral("Langue"), options), 4, 0);
    CbLangue = new QComboBox(options);
    CbLangue->addItem(QStringLiteral("International"), 0);
    CbLangue->addItem(QStringLiteral("Français"), 1036);
    CbLangue->addItem(QStringLiteral("English"), 2057);
    og->addWidget(CbLangue, 4, 1);
    top->addWidget(options);

    const TImpExpModel& m = FModel.Model();
    auto* ascii = new QGroupBox(ImpExpFileTypeExt(m.tTypFic).isEmpty() ? QStringLiteral("Transfert ASCII")
                                                                       : QStringLiteral("Transfert ") + ImpExpFileTypeExt(m.tTypFic),
                                this);
    auto* ag = new QGridLayout(ascii);
    auto* seps = new QGroupBox(QStringLiteral("Séparateurs de champs"), ascii);
    auto* sg = new QGridLayout(seps);
    RgSeparateur = new QButtonGroup(this);
    const QStringList sepNames{QStringLiteral("Tabulation"), QStringLiteral("Virgule"), QStringLiteral("Point-virgule"),
                               QStringLiteral("Autre")};
    for (int i = 0; i < sepNames.size(); ++i) {
        auto* b = new QRadioButton(sepNames[i], seps);
        RgSeparateur->addButton(b, i);
        sg->addWidget(b, i / 2, i % 2);
    }
    EdSChar = new QLineEdit(seps);
    EdSChar->setMaxLength(1);
    EdSChar->setMaximumWidth(40);
    sg->addWidget(EdSChar, 2, 1);
    ag->addWidget(seps, 0, 0);
    ChkTitre = new QCheckBox(QStringLiteral("Présence de la ligne de titre"), ascii);
    ChkGuillemets = new QCheckBox(QStringLiteral("Identificateur de texte : \""), ascii);
    ag->addWidget(ChkTitre, 1, 0);
    ag->addWidget(ChkGuillemets, 2, 0);
    top->addWidget(ascii);
    layout->addLayout(top);

    auto* fields = new QGroupBox(QStringLiteral("Champs transférés"), this);
    auto* fg = new QGridLayout(fields);
    fg->addWidget(new QLabel(QStringLiteral("Enregistrements"), fields), 0, 0);
    fg->addWidget(new QLabel(QStringLiteral("Champs disponibles"), fields), 0, 1);
    fg->addWidget(new QLabel(QStringLiteral("Champs sélectionnés"), fields), 0, 3);
    TL_Record = new QListWidget(fields);
    TL_Cat = new QTreeWidget(fields);
    TL_Cat->setHeaderHidden(true);
    TL_Cat->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TL_Fields = new QListWidget(fields);
    TL_Fields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fg->addWidget(TL_Record, 1, 0);
    fg->addWidget(TL_Cat, 1, 1);
    auto* buttons = new QVBoxLayout;
    BtnAdd = new QPushButton(QStringLiteral(">"), fields);
    BtnAddAll = new QPushButton(QStringLiteral(">>"), fields);
    BtnRemove = new QPushButton(QStringLiteral("<"), fields);
    BtnRemoveAll = new QPushButton(QStringLiteral("<<"), fields);
    BtnUp = new QPushButton(QStringLiteral("Monter"), fields);
    BtnDown = new QPushButton(QStringLiteral("Descendre"), fields);
    buttons->addStretch(1);
    for (QPushButton* b : {BtnAdd, BtnAddAll, BtnRemove, BtnRemoveAll, BtnUp, BtnDown}) {
        b->setMaximumWidth(90);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    fg->addLayout(buttons, 1, 2);
    fg->addWidget(TL_Fields, 1, 3);
    fg->setColumnStretch(1, 1);
    fg->setColumnStretch(3, 1);
    layout->addWidget(fields, 1);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    BtnClose = new QPushButton(QStringLiteral("Fermer"), this);
    bar->addWidget(BtnClose);
    layout->addLayout(bar);

    // The model's options in the controls.
    FFilling = true;
    ChkCircAsso->setChecked(m.CircAsso);
    ChkCreation->setChecked(m.Creation);
    ChkSuppression->setChecked(m.Suppression);
    CbListes->setCurrentIndex(m.ExpListes == 1 ? 0 : 1);
    const int lang = CbLangue->findData(m.ExpLangue < 0 ? 1036 : m.ExpLangue);
    CbLangue->setCurrentIndex(lang < 0 ? 0 : lang);
    if (QAbstractButton* b = RgSeparateur->button(std::clamp(m.Separateur, 0, 3)))
        b->setChecked(true);
    EdSChar->setText(m.SChar);
    ChkTitre->setChecked(m.ExpTitre);
    ChkGuillemets->setChecked(m.Guillemets);
    ChkCreation->setEnabled(FModel.ImportOptionsEnabled());
    ChkSuppression->setEnabled(FModel.ImportOptionsEnabled());
    seps->setEnabled(FModel.SeparatorEnabled() && !FModel.ReadOnly());
    seps->setVisible(FModel.SeparatorVisible());
    EdSChar->setEnabled(m.Separateur == 3);
    for (QWidget* w : std::initializer_list<QWidget*>{ChkCircAsso, ChkCreation, ChkSuppression, ChkTitre, ChkGuillemets,
                                                      CbListes, EdSChar})
        if (FModel.ReadOnly())
            w->setEnabled(false);
    for (const QString& code : FModel.Kinds()) {
        const QString label = OrvoFieldLabel(QStringLiteral("LISTETABLES"), code);
        auto* item = new QListWidgetItem(label.isEmpty() ? code : label, TL_Record);
        item->setData(kKindRole, code);
    }
    if (TL_Record->count() > 0)
        TL_Record->setCurrentRow(0);
    FFilling = false;
    fillAvailable();
    fillSelected();

    connect(TL_Record, &QListWidget::currentRowChanged, this, [this](int row) {
        if (FFilling || row < 0)
            return;
        FModel.SetKind(TL_Record->item(row)->data(kKindRole).toString());
        fillAvailable();
        fillSelected();
    });
    connect(CbLangue, &QComboBox::currentIndexChanged, this, [this](int) {
        if (FFilling)
            return;
        FModel.SetLanguage(CbLangue->currentData().toInt());
        FFilling = true;
        CbListes->setCurrentIndex(FModel.Model().ExpListes == 1 ? 0 : 1);
        FFilling = false;
    });
    connect(RgSeparateur, &QButtonGroup::idClicked, this, [this](int id) { EdSChar->setEnabled(id == 3); });
    connect(BtnAdd, &QPushButton::clicked, this, &TOptionExportFrm::AddSelected);
    connect(BtnAddAll, &QPushButton::clicked, this, &TOptionExportFrm::AddAll);
    connect(BtnRemove, &QPushButton::clicked, this, &TOptionExportFrm::RemoveSelected);
    connect(BtnRemoveAll, &QPushButton::clicked, this, &TOptionExportFrm::RemoveAll);
    connect(BtnUp, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
    connect(BtnDown, &QPushButton::clicked, this, [this] { MoveCurrent(1); });
    connect(TL_Cat, &QTreeWidget::itemSelectionChanged, this, &TOptionExportFrm::updateState);
    connect(TL_Fields, &QListWidget::itemSelectionChanged, this, &TOptionExportFrm::updateState);
    connect(TL_Cat, &QTreeWidget::itemDoubleClicked, this, [this] { AddSelected(); });
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);
    updateState();
}

void TOptionExportFrm::fillAvailable()
{
    TL_Cat->clear();
    for (const TExportOptionsModel::TGroup& g : FModel.Available()) {
        auto* root = new QTreeWidgetItem(TL_Cat, {g.Title});
        QFont bold = root->font(0);
        bold.setBold(true);
        root->setFont(0, bold);
        for (const TExportOptionsModel::TField& f : g.Fields) {
            auto* item = new QTreeWidgetItem(root, {f.Label});
            item->setData(0, kKindRole, f.Kind);
            item->setData(0, kNameRole, f.Name);
        }
    }
}

void TOptionExportFrm::fillSelected()
{
    TL_Fields->clear();
    for (const TExportOptionsModel::TField& f : FModel.Selected()) {
        auto* item = new QListWidgetItem(f.Label, TL_Fields);
        item->setData(kKindRole, f.Kind);
        item->setData(kNameRole, f.Name);
    }
    updateState();
}

void TOptionExportFrm::updateState()
{
    const bool ro = FModel.ReadOnly();
    const QList<QTreeWidgetItem*> sel = TL_Cat->selectedItems();
    const bool category = !sel.isEmpty() && !sel.first()->parent();
    BtnAdd->setEnabled(!ro && !sel.isEmpty() && !category);
    BtnAddAll->setEnabled(!ro && category && sel.first()->childCount() > 0);
    BtnRemoveAll->setEnabled(!ro && TL_Fields->count() > 0);
    BtnRemove->setEnabled(!ro && !TL_Fields->selectedItems().isEmpty());
    BtnUp->setEnabled(!ro && TL_Fields->currentRow() > 0);
    BtnDown->setEnabled(!ro && TL_Fields->currentRow() >= 0 && TL_Fields->currentRow() < TL_Fields->count() - 1);
}

void TOptionExportFrm::AddSelected()
{
    std::vector<TExportOptionsModel::TField> add;
    for (QTreeWidgetItem* item : TL_Cat->selectedItems())
        if (item->parent())
            add.push_back({item->data(0, kKindRole).toString(), item->data(0, kNameRole).toString(), item->text(0)});
    FModel.Add(add);
    TL_Cat->clearSelection();
    fillSelected();
    TL_Fields->scrollToBottom();
}

void TOptionExportFrm::AddAll()
{
    std::vector<TExportOptionsModel::TField> add;
    for (QTreeWidgetItem* root : TL_Cat->selectedItems())
        if (!root->parent())
            for (int i = 0; i < root->childCount(); ++i) {
                QTreeWidgetItem* item = root->child(i);
                add.push_back({item->data(0, kKindRole).toString(), item->data(0, kNameRole).toString(), item->text(0)});
            }
    FModel.Add(add);
    TL_Cat->clearSelection();
    fillSelected();
}

void TOptionExportFrm::RemoveSelected()
{
    std::vector<int> rows;
    for (QListWidgetItem* item : TL_Fields->selectedItems())
        rows.push_back(TL_Fields->row(item));
    FModel.Remove(rows);
    fillSelected();
}

void TOptionExportFrm::RemoveAll()
{
    FModel.Clear();
    fillSelected();
}

void TOptionExportFrm::MoveCurrent(int by)
{
    const int row = TL_Fields->currentRow();
    FModel.Move(row, row + by);
    fillSelected();
    TL_Fields->setCurrentRow(std::clamp(row + by, 0, TL_Fields->count() - 1));
}

void TOptionExportFrm::readControls()
{
    if (FModel.ReadOnly())
        return;
    TImpExpModel& m = FModel.Options();
    m.CircAsso = ChkCircAsso->isChecked();
    m.Creation = ChkCreation->isChecked();
    m.Suppression = ChkSuppression->isChecked();
    m.ExpListes = CbListes->currentIndex() == 0 ? 1 : 2;
    m.ExpLangue = CbLangue->currentData().toInt();
    if (FModel.SeparatorEnabled())
        m.Separateur = std::max(0, RgSeparateur->checkedId());
    m.SChar = EdSChar->text().left(1);
    m.ExpTitre = ChkTitre->isChecked();
    m.Guillemets = ChkGuillemets->isChecked();
}

void TOptionExportFrm::done(int r)
{
    readControls();
    FModel.Close();
    QDialog::done(r);
}

std::function<void(TOptionExportFrm&)> ExportOptionsHook;

bool ShowExportOptions(TImpExpModels& models, int id, bool alwaysAllow, const QString& language, QWidget* owner,
                       const std::function<void(TOptionExportFrm&)>& prepare, bool readOnly)
{
    const std::optional<TImpExpModel> m = models.Model(id);
    if (!m)
        return false;
    TPrintModule1* module = PrintModule1();
    TExportOptionsModel model(models, *m, alwaysAllow, [module, language](const QString& code, const QString& name) {
        return module ? module->LabelOfField(false, code, true, language, name) : QString();
    });
    model.SetReadOnly(readOnly);
    TOptionExportFrm form(model, owner);
    if (prepare)
        prepare(form);
    else if (ExportOptionsHook)
        ExportOptionsHook(form);
    else
        platform::ExecDialog(form);
    return true;
}

} // namespace fer
