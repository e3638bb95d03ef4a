// The circuit inspector: the current circuit's fields and their display texts.
#include "circuitsheet/circuit_field_list.h"

#include "catalogues/field_text_handlers.h"

#include "circuits/list_circuits.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "platform/dataset/field.h"
#include "platform/rtl/float_text.h"
#include "records/rec_cir.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace fer {

// The test keeps values above 0, so 0, a negative value and a NaN all give an empty text.
QString InspectorIrDiffText(double value, const QString& format)
{
    return value > 0 ? platform::FormatFloat(format, value) : QString();
}

QString InspectorStateText(uint8_t state, const QStringList& items)
{
    // Stays -1 for a state that is not one of the five single values, such as 3 or 6, and so gives
    // an empty text.
    int item = -1;
    switch (state) {
    case 0: item = 0; break;
    case 2: item = 1; break;
    case 4: item = 2; break;
    case 8: item = 3; break;
    case 16: item = 4; break;
    default: break;
    }
    // The upper bound lets a caller pass fewer than five items: state 16 gives item 4, which a
    // list of three does not have, so the text is empty.
    return item >= 0 && item < items.size() ? items[item] : QString();
}

QString InspectorPriceText(bool pricesShown, bool circuitFound, double value, const QString& currency)
{
    if (!pricesShown || !circuitFound)
        return QString();
    // Rounded here to 4 decimals, then to 2 by the format: 12.34567 becomes 123456.7, then 123457,
    // then 12.3457.
    const double rounded = std::round(value * 10000.0) / 10000.0;
    return platform::FormatFloat(QStringLiteral("0.00"), rounded) + QLatin1Char(' ') + currency.left(4);
}

QString InspectorCatalogueField(uint8_t protBase) { return CatalogueLabelField(protBase); }

const std::vector<TInspectorRow>& InspectorRows()
{
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid. ShowCircuit compares EtatCir, zzIrDiff and PrixLiaison by name: a field renamed here
    // must be renamed there too.
    static const std::vector<TInspectorRow> rows = {
        {QStringLiteral("Repère"), QStringLiteral("RepCir")},
        {QStringLiteral("Distribution amont"), QStringLiteral("TabAmont")},
        {QStringLiteral("Désignation"), QStringLiteral("zDesiCir")},
        {QStringLiteral("Style"), QStringLiteral("Style")},
        {QStringLiteral("Consommation"), QStringLiteral("Consommation")},
        {QStringLiteral("Longueur"), QStringLiteral("Longueur")},
        {QStringLiteral("Ib"), QStringLiteral("IBC")},
        {QStringLiteral("Section phase"), QStringLiteral("SPH")},
        {QStringLiteral("Calibre"), QStringLiteral("ProtCalibre")},
        // The total voltage drop at the receiver, in percent, as the sheet and the results give it.
        {QStringLiteral("Chute de tension"), QStringLiteral("DUTotal")},
        {QStringLiteral("Etat"), QStringLiteral("EtatCir")},
        {QStringLiteral("Sensibilité différentielle"), QStringLiteral("zzIrDiff")},
        {QStringLiteral("Prix de la liaison"), QStringLiteral("PrixLiaison")},
    };
    return rows;
}

TCirInspector::TCirInspector(TProjectDocument& doc, QWidget* parent)
    : QWidget(parent)
    , m_doc(doc)
    , m_cirs(CreateRecordDataset(QStringLiteral("FerCirs")))
{
    setObjectName(QStringLiteral("CirInspectorPanel"));
    setWindowTitle(QStringLiteral("Inspecteur de circuit"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_label = new QLabel(QStringLiteral("Circuit:"), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(m_label);
    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName(QStringLiteral("cxDBVerticalGrid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grid, 1);
    // Opened once here; ShowCircuit then empties and refills the open dataset for each circuit.
    m_cirs->Open();
}

// Defined here, where the dataset's type is complete: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TCirInspector::~TCirInspector() = default;

void TCirInspector::ShowCircuit(const TRecCir& rec)
{
    static const QStringList states{QStringLiteral("Conforme"), QStringLiteral("A recalculer"),
                                    QStringLiteral("Non conforme"), QStringLiteral("Protection non conforme"),
                                    QStringLiteral("Erroné")};
    // Emptied first so that the record written next is the one row held; First then puts the
    // dataset on it, for the fields read below.
    m_cirs->EmptyTable();
    SetCirRec(*m_cirs, -1, rec);
    m_cirs->First();
    // Searched by the record's mark; a circuit that the project does not hold shows an empty
    // price.
    const bool found = m_doc.Circuits().NoItem(rec.DataSais.RepCir.text()) > 0;
    // The field's format, with its unit.
    const auto format = [this](const QString& field) {
        // A field that is absent or not numeric gives an empty format, which then replaces the
        // default one of InspectorIrDiffText.
        const auto* f = dynamic_cast<const platform::TNumericField*>(m_cirs->FindField(field));
        return f ? f->DisplayFormat : QString();
    };
    const std::vector<TInspectorRow>& rows = InspectorRows();
    m_grid->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const QString& name = rows[i].field;
        QString text;
        // Three fields take their text from the record itself; the others come from the dataset
        // field. A name the dataset does not know leaves the value empty, but the row stays.
        if (name == QLatin1String("EtatCir"))
            text = InspectorStateText(rec.DataResult.EtatCir, states);
        else if (name == QLatin1String("zzIrDiff"))
            text = InspectorIrDiffText(rec.CtrlX1.zzIrDiff, format(name));
        else if (name == QLatin1String("PrixLiaison"))
            text = InspectorPriceText(m_doc.FOptCalc.OptCalc.AffPrix, found, rec.DataResult.PrixLiaison,
                                      m_doc.FOptCalc.OptCalc.MonnaieAffaire.text());
        else if (const platform::TField* f = m_cirs->FindField(name))
            text = f->DisplayText();
        // The grid owns its items and deletes the one replaced, so the refill can be repeated for
        // each circuit.
        m_grid->setItem(i, 0, new QTableWidgetItem(rows[i].caption));
        m_grid->setItem(i, 1, new QTableWidgetItem(text));
    }
}

QString TCirInspector::ValueOf(const QString& caption) const
{
    // The comparison is exact, accents and case included, and the first row that matches gives its
    // value.
    for (int i = 0; i < m_grid->rowCount(); ++i)
        if (m_grid->item(i, 0) && m_grid->item(i, 0)->text() == caption)
            return m_grid->item(i, 1) ? m_grid->item(i, 1)->text() : QString();
    return QString();
}

} // namespace fer
