#include "boardforms/ups_catalogue_list.h"

#include "boardforms/ups_catalogue_choice.h"
#include "platform/rtl/float_text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

struct TColumn {
    const char* caption;
    const char* field;
    const char* format; // FormatFloat's; none: the value as stored
};

constexpr TColumn kColumns[] = {
    {"NoOrdre", "NoOrdre", nullptr},
    {"Actif", "ASI_Actif", "check"},
    {"Catalogue", "ASI_Catalogue", nullptr},
    {"IDFabricant", "IDFabricant", nullptr},
    {"Référence", "ASI_Reference", nullptr},
    {"Code TKR", "CodeTKR", nullptr},
    {"Un", "ASI_Un", "0 V"},
    {"Puissance", "ASI_Puissance", "0.0 kVA"},
    {"nI3 Max", "nI3Max", "0.0 A"},
    {"t3 Max", "t3Max", "0 ms"},
    {"nI2 Max", "nI2Max", "0.0 A"},
    {"t2 Max", "t2Max", "0 ms"},
    {"nI1 Max", "nI1Max", "0.0 A"},
    {"t1 Max", "t1Max", "0 ms"},
    {"nI3 Min", "nI3Min", "0.0 A"},
    {"t3 Min", "t3Min", "0 ms"},
    {"nI2 Min", "nI2Min", "0.0 A"},
    {"t2 Min", "t2Min", "0 ms"},
    {"nI1 Min", "nI1Min", "0.0 A"},
    {"t1 Min", "t1Min", "0 ms"},
    {"I Surch. A", "ISurchA", "0.0 A"},
    {"t. Surch. A", "tSurchA", "0.0 s"},
    {"I Surch. B", "ISurchB", "0.0 A"},
    {"t. Surch. B", "tSurchB", "0.0 s"},
    {"I Surch. C", "ISurchC", "0.0 A"},
    {"t. Surch. C", "tSurchC", "0.0 s"},
    {"I Surch. D", "ISurchD", "0.0 A"},
    {"t. Surch. D", "tSurchD", "0.0 s"},
    {"I Surch. E", "ISurchE", "0.0 A"},
    {"t. Surch. E", "tSurchE", "0.0 s"},
    {"Pos.transformateur", "PosTransfo", nullptr},
    {"Contenu entrée", "ContenuEntree", nullptr},
    {"Contenu sortie", "ContenuSortie", nullptr},
    {"Rég. Neutre sortie", "RegNeSortie", nullptr},
    {"Isolation galvanique", "WithIsoGalva", "check"},
    {"Ukr", "Ukr", "0.0 %"},
    {"Icw", "Icw", nullptr},
    {"Tcw", "Tcw", nullptr},
    {"OffLine", "ASI_OffLine", "check"},
    {"Pays", "CodePays", nullptr},
};

QString CellText(const platform::SqlRecordset& r, const TColumn& c)
{
    if (!r.hasField(QLatin1String(c.field)) || r.isNull(QLatin1String(c.field)))
        return {};
    if (!c.format)
        return r.asString(QLatin1String(c.field));
    if (QLatin1String(c.format) == QLatin1String("check"))
        return r.asBoolean(QLatin1String(c.field)) ? QStringLiteral("Oui") : QStringLiteral("Non");
    return platform::FormatFloat(QLatin1String(c.format), r.asFloat(QLatin1String(c.field)));
}

} // namespace

TListeASI::TListeASI(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListeASIForm"));
    setWindowTitle(tr("Choix ASI"));
    auto* layout = new QVBoxLayout(this);
    LblCatalogue = new QLabel(this);
    LblCatalogue->setObjectName(QStringLiteral("LblCatalogue"));
    layout->addWidget(LblCatalogue);
    cxGrid1 = new QTableWidget(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->verticalHeader()->hide();
    layout->addWidget(cxGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Annuler"), this);
    cancel->setObjectName(QStringLiteral("BtnAnnuler"));
    auto* help = new QPushButton(tr("Aide"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cxGrid1, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    connect(cxGrid1, &QTableWidget::currentCellChanged, this, [this](int row) {
        const platform::SqlRecordset* r = row >= 0 ? CurrentRow() : nullptr;
        LblCatalogue->setText(tr("Catalogue:") + QLatin1Char(' ') +
                              (r ? r->asString(QStringLiteral("ASI_Catalogue")) : QString()));
    });
    resize(900, 420);
}

TListeASI::~TListeASI() = default;

void TListeASI::FirstInit(platform::SqlConnection& db, const QString& catalogue, int, int, int)
{
    FRows = SelectUpsReferences(db, catalogue);
    const int columns = int(std::size(kColumns));
    cxGrid1->clear();
    cxGrid1->setColumnCount(columns);
    cxGrid1->setRowCount(FRows.rowCount());
    QStringList headers;
    for (const TColumn& c : kColumns)
        headers << tr(c.caption);
    cxGrid1->setHorizontalHeaderLabels(headers);
    int row = 0;
    for (FRows.first(); !FRows.eof(); FRows.next(), ++row)
        for (int col = 0; col < columns; ++col)
            cxGrid1->setItem(row, col, new QTableWidgetItem(CellText(FRows, kColumns[col])));
    FRows.first();
    LblCatalogue->setText(tr("Catalogue:") + QLatin1Char(' ') + catalogue);
    if (FRows.rowCount() > 0)
        cxGrid1->setCurrentCell(0, 0);
}

void TListeASI::SetFocusedReference(const QString& reference)
{
    const int row = FindUpsReference(FRows, reference);
    if (row >= 0)
        cxGrid1->setCurrentCell(row, 0);
}

const platform::SqlRecordset* TListeASI::CurrentRow()
{
    const int row = cxGrid1->currentRow();
    if (row < 0 || row >= FRows.rowCount())
        return nullptr;
    FRows.first();
    for (int i = 0; i < row; ++i)
        FRows.next();
    return &FRows;
}

} // namespace fer
