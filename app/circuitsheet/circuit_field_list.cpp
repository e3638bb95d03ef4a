// The circuit inspector: the current circuit's fields and their display texts.
#include "circuitsheet/circuit_field_list.h"

#include "catalogues/field_text_handlers.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "platform/rtl/float_text.h"
#include "records/rec_cir.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace fer {

QString InspectorIrDiffText(double value)
{
    return value > 0 ? platform::FormatFloat(QStringLiteral("0 mA"), value) : QString();
}

QString InspectorStateText(uint8_t state, const QStringList& items)
{
    int item = -1;
    switch (state) {
    case 0: item = 0; break;
    case 2: item = 1; break;
    case 4: item = 2; break;
    case 8: item = 3; break;
    case 16: item = 4; break;
    default: break;
    }
    return item >= 0 && item < items.size() ? items[item] : QString();
}

QString InspectorPriceText(bool pricesShown, bool circuitFound, double value, const QString& currency)
{
    if (!pricesShown || !circuitFound)
        return QString();
    const double rounded = std::round(value * 10000.0) / 10000.0;
    return platform::FormatFloat(QStringLiteral("0.00"), rounded) + QLatin1Char(' ') + currency.left(4);
}

QString InspectorCatalogueField(uint8_t protBase) { return CatalogueLabelField(protBase); }

TCirInspector::TCirInspector(TProjectDocument& doc, QWidget* parent) : QWidget(parent), m_doc(doc)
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
}

void TCirInspector::ShowCircuit(const TRecCir& rec)
{
    const auto number = [](double v, const char* format) {
        return platform::FormatFloat(QString::fromUtf8(format), v);
    };
    static const QStringList states{QStringLiteral("Conforme"), QStringLiteral("A recalculer"),
                                    QStringLiteral("Non conforme"), QStringLiteral("Protection non conforme"),
                                    QStringLiteral("Erroné")};
    const bool found = m_doc.Circuits().NoItem(rec.DataSais.RepCir.text()) > 0;
    const QList<QPair<QString, QString>> rows{
        {QStringLiteral("Repère"), rec.DataSais.RepCir.text()},
        {QStringLiteral("Distribution amont"), rec.DataSais.TabAmont.text()},
        {QStringLiteral("Désignation"), rec.DataSais.zDesiCir.text()},
        {QStringLiteral("Style"), rec.DataSais.Style.text()},
        {QStringLiteral("Consommation"), rec.DataSais.Consommation.text()},
        {QStringLiteral("Longueur"), number(rec.DataSais.Longueur, "0 m")},
        {QStringLiteral("Ib"), number(rec.DataResult.IBC, "0.00 A")},
        {QStringLiteral("Section phase"), number(rec.DataForc.SPH, "#.### mm²")},
        {QStringLiteral("Calibre"), number(rec.DataForc.ProtCalibre, "0.## A")},
        {QStringLiteral("Chute de tension"), number(rec.DeltaUV, "0.## %")},
        {QStringLiteral("Etat"), InspectorStateText(rec.DataResult.EtatCir, states)},
        {QStringLiteral("Sensibilité différentielle"), InspectorIrDiffText(rec.CtrlX1.zzIrDiff)},
        {QStringLiteral("Prix de la liaison"),
         InspectorPriceText(m_doc.FOptCalc.OptCalc.AffPrix, found, rec.DataResult.PrixLiaison,
                            m_doc.FOptCalc.OptCalc.MonnaieAffaire.text())},
    };
    m_grid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        m_grid->setItem(i, 0, new QTableWidgetItem(rows[i].first));
        m_grid->setItem(i, 1, new QTableWidgetItem(rows[i].second));
    }
}

QString TCirInspector::ValueOf(const QString& caption) const
{
    for (int i = 0; i < m_grid->rowCount(); ++i)
        if (m_grid->item(i, 0) && m_grid->item(i, 0)->text() == caption)
            return m_grid->item(i, 1) ? m_grid->item(i, 1)->text() : QString();
    return QString();
}

} // namespace fer
