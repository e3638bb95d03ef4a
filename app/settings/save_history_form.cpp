#include "settings/save_history_form.h"

#include "controls/form_placement.h"
#include "platform/rtl/date_time.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace fer {

namespace {

enum Column { cIndex, cVersion, cType, cIndice, cDate, cAvancement, cUser, cInitials, cNote, cCount };

} // namespace

TSaveHistoryFrm::TSaveHistoryFrm(TSaveHistoryModel& model, QStringList advancement, QWidget* owner)
    : QDialog(owner), FModel(model), FAdvancement(std::move(advancement))
{
    setWindowTitle(QStringLiteral("Historique des enregistrements"));
    auto* layout = new QVBoxLayout(this);
    FGrid = new QTableWidget(0, cCount, this);
    FGrid->setHorizontalHeaderLabels({QStringLiteral("Index"), QStringLiteral("Version %1").arg(QStringLiteral("Pravelo")),
                                      QStringLiteral("Nature de la sauvegarde"), QStringLiteral("Indice de révision"),
                                      QStringLiteral("Date de la sauvegarde"), QStringLiteral("Avancement"),
                                      QStringLiteral("Utilisateur"), QStringLiteral("Initiales"), QStringLiteral("Note")});
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGrid->setSortingEnabled(false);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    connect(FGrid, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (!FFilling && column == cNote)
            FModel.SetNote(row, FGrid->item(row, column)->text());
    });
    layout->addWidget(FGrid, 1);
    auto* tools = new QHBoxLayout;
    BtnClear = new QPushButton(QStringLiteral("Effacer l'historique des enregistrements"), this);
    BtnDelete = new QPushButton(QStringLiteral("Supprimer les enregistrements sélectionnés"), this);
    tools->addWidget(BtnClear);
    tools->addWidget(BtnDelete);
    tools->addStretch(1);
    layout->addLayout(tools);
    connect(BtnClear, &QPushButton::clicked, this, [this] {
        FModel.ClearHistory();
        Refresh();
    });
    connect(BtnDelete, &QPushButton::clicked, this, [this] {
        std::set<int> rows;
        for (const QModelIndex& i : FGrid->selectionModel()->selectedRows())
            rows.insert(i.row());
        if (rows.empty())
            return;
        FModel.DeleteRows(std::vector<int>(rows.begin(), rows.end()));
        Refresh();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(820, 360);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("SaveHistoryForm\\"), true);
    FPlacement->Restore();
    Refresh();
}

TSaveHistoryFrm::~TSaveHistoryFrm() = default;

void TSaveHistoryFrm::Refresh()
{
    FFilling = true;
    const auto& rows = FModel.Rows();
    FGrid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const TSaveHistoryLine& l = rows[size_t(r)];
        const QString texts[cCount] = {QString::number(l.IDVersion),
                                       l.ExeVersion,
                                       SaveTypeText(l.SaveType),
                                       l.IndiceG,
                                       l.DateMaj > 0 ? platform::DateTimeToStr(l.DateMaj) : QString(),
                                       l.Advancement < FAdvancement.size() ? FAdvancement.value(l.Advancement) : QString::number(l.Advancement),
                                       l.UserName,
                                       l.UserInitials,
                                       l.Note};
        for (int c = 0; c < cCount; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c == cNote)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            FGrid->setItem(r, c, item);
        }
    }
    FFilling = false;
}

void TSaveHistoryFrm::done(int r)
{
    FPlacement->Save();
    QDialog::done(r);
}

} // namespace fer
