/*
 * Shows the references of a UPS catalogue in a table and lets the user pick one. FirstInit loads
 * the rows and must come first; SetFocusedReference may then preselect one, and CurrentRow gives
 * the selected record. Table row and recordset row share the same number, which the selection
 * relies on, so the table must keep the order of the query. The recordset's current row is shared
 * state, moved by filling the table and by each change of selection.
 */
#include "boardforms/ups_catalogue_list.h"

#include "boardforms/ups_catalogue_choice.h"
#include "catalogues/print_module.h"
#include "platform/rtl/float_text.h"
#include "services/form_help.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

struct TColumn {
    const char* field;
    const char* caption; // when the program's field labels have none for the field
    const char* format;  // FormatFloat's; "check" a yes/no; "list0"/"list1" a code of the field's pick list,
                         // counted from 0 or 1; none: the value as stored
};

// The columns in the catalogue's order, named by the program's labels of the
// UPS record's fields, as the UPS page names its rows.
constexpr TColumn kColumns[] = {
    {"NoOrdre", "N° d'ordre", nullptr},
    {"ASI_Actif", "Actif", "check"},
    {"ASI_Catalogue", "Catalogue", nullptr},
    {"IDFabricant", "Fabricant", nullptr},
    {"ASI_Reference", "Référence", nullptr},
    {"CodeTKR", "Code article", nullptr},
    {"ASI_Un", "Tension nominale", "0 V"},
    {"ASI_Puissance", "Puissance", "0.0 kVA"},
    {"nI3Max", "nI3 Max", "0.0 A"},
    {"t3Max", "t3 Max", "0 ms"},
    {"nI2Max", "nI2 Max", "0.0 A"},
    {"t2Max", "t2 Max", "0 ms"},
    {"nI1Max", "nI1 Max", "0.0 A"},
    {"t1Max", "t1 Max", "0 ms"},
    {"nI3Min", "nI3 Min", "0.0 A"},
    {"t3Min", "t3 Min", "0 ms"},
    {"nI2Min", "nI2 Min", "0.0 A"},
    {"t2Min", "t2 Min", "0 ms"},
    {"nI1Min", "nI1 Min", "0.0 A"},
    {"t1Min", "t1 Min", "0 ms"},
    {"ISurchA", "I Surch. A", "0.0 A"},
    {"tSurchA", "t. Surch. A", "0.0 s"},
    {"ISurchB", "I Surch. B", "0.0 A"},
    {"tSurchB", "t. Surch. B", "0.0 s"},
    {"ISurchC", "I Surch. C", "0.0 A"},
    {"tSurchC", "t. Surch. C", "0.0 s"},
    {"ISurchD", "I Surch. D", "0.0 A"},
    {"tSurchD", "t. Surch. D", "0.0 s"},
    {"ISurchE", "I Surch. E", "0.0 A"},
    {"tSurchE", "t. Surch. E", "0.0 s"},
    {"PosTransfo", "Position du transformateur", "list0"},
    {"ContenuEntree", "Contenu (entrée)", "list1"},
    {"ContenuSortie", "Contenu (sortie)", "list1"},
    {"RegNeSortie", "Schéma liaison terre (sortie)", "list1"},
    {"WithIsoGalva", "Isolation galvanique", "check"},
    {"Ukr", "Ukr", "0.0 %"},
    {"Icw", "Icw", nullptr},
    {"Tcw", "Tcw", nullptr},
    {"ASI_OffLine", "OffLine", "check"},
    {"CodePays", "Pays", nullptr},
};

// The table of the UPS record in the program's field labels.
const QString kLabelsTable = QStringLiteral("ASI");

// Turns one field of the current row into display text according to the column's format. The
// special words are tested first, as whatever is left goes to FormatFloat as a number pattern.
QString CellText(const platform::SqlRecordset& r, const TColumn& c)
{
    const QLatin1String field(c.field);
    // A column absent from the table or a null value gives an empty cell, rather than a "Non" or a
    // zero that the catalogue does not state.
    if (!r.hasField(field) || r.isNull(field))
        return {};
    if (!c.format)
        return r.asString(field);
    const QLatin1String format(c.format);
    if (format == QLatin1String("check"))
        return r.asBoolean(field) ? QStringLiteral("Oui") : QStringLiteral("Non");
    if (format.startsWith(QLatin1String("list"))) {
        const QStringList list = OrvoPickList(kLabelsTable, field);
        // Brings the code to a position counted from 0: with "list1", code 3 reads entry 2 and
        // code 0 gives -1, hence an empty text. With "list0", code 0 is the first entry. Codes
        // past the end are blank too.
        const qint64 line = r.asInteger(field) - (format == QLatin1String("list1") ? 1 : 0);
        return line >= 0 && line < list.size() ? list.at(qsizetype(line)) : QString();
    }
    return platform::FormatFloat(format, r.asFloat(field));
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
    BindHelp(*this, help, kHelpContext);
    // A double click on a cell confirms the dialog just as OK does.
    connect(cxGrid1, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    // Keeps the label on the catalogue of the selected row. The row is negative when the table has
    // no current cell, and the name is then left blank. Since CurrentRow moves FRows, each change
    // of selection also moves the recordset.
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
    // clear() empties the cells and headers but keeps the table's size, so both counts are set
    // again for the new rows. This lets the method be called again with another catalogue.
    cxGrid1->clear();
    cxGrid1->setColumnCount(columns);
    cxGrid1->setRowCount(FRows.rowCount());
    QStringList headers;
    for (const TColumn& c : kColumns) {
        const QString label = OrvoFieldLabel(kLabelsTable, QLatin1String(c.field));
        // The program's own label is preferred. The fallback caption is decoded as UTF-8 because
        // it may hold accented letters.
        headers << (label.isEmpty() ? QString::fromUtf8(c.caption) : label);
    }
    cxGrid1->setHorizontalHeaderLabels(headers);
    int row = 0;
    // The row counter advances with the recordset, which is what ties table row n to record n.
    for (FRows.first(); !FRows.eof(); FRows.next(), ++row)
        for (int col = 0; col < columns; ++col)
            cxGrid1->setItem(row, col, new QTableWidgetItem(CellText(FRows, kColumns[col])));
    // The loop leaves the recordset past its last row; this brings it back to the first.
    FRows.first();
    // Set here from the argument because an empty catalogue selects no cell, so the selection
    // handler would not supply the name. With rows, selecting the first cell below lets the
    // handler take over.
    LblCatalogue->setText(tr("Catalogue:") + QLatin1Char(' ') + catalogue);
    if (FRows.rowCount() > 0)
        cxGrid1->setCurrentCell(0, 0);
}

void TListeASI::SetFocusedReference(const QString& reference)
{
    // An unknown reference gives -1 and leaves the selection where it was, on the first row just
    // after FirstInit.
    const int row = FindUpsReference(FRows, reference);
    if (row >= 0)
        cxGrid1->setCurrentCell(row, 0);
}

// Returns the dialog's own recordset placed on the selected row, not a copy. The pointer lasts no
// longer than the dialog, and a later change of selection moves the row it reads, so the caller
// should take what it needs before then.
const platform::SqlRecordset* TListeASI::CurrentRow()
{
    // The table reports -1 without a current cell; with that or a row beyond the records, the
    // caller gets null and must test for it.
    const int row = cxGrid1->currentRow();
    if (row < 0 || row >= FRows.rowCount())
        return nullptr;
    // The position is reached by stepping from the start: table row 3 takes first() and three
    // next() calls. Restarting each time makes the result independent of where the recordset stood
    // before.
    FRows.first();
    for (int i = 0; i < row; ++i)
        FRows.next();
    return &FRows;
}

} // namespace fer
