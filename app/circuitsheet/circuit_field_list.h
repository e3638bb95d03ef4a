#pragma once
// The circuit inspector ("Inspecteur de circuit"): the current circuit's
// fields in one list under "Circuit:", each shown through the field of its
// own circuit dataset (FerCirs), with that field's display format and unit,
// and the display texts of the fields that need them (a residual-current
// setting of 0 shows nothing, a state outside the five calculation states
// nothing, a link price with the project's currency code only when the
// options show prices).
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QTableWidget;

namespace fer {

class TProjectDocument;
struct TRecCir;

class TJvKprFerDataset;

// `zzIrDiff`: the setting with the field's format ("0 mA") when above 0, else empty.
QString InspectorIrDiffText(double value, const QString& format = QStringLiteral("0 mA"));
// `EtatCir`: the states 0, 2, 4, 8 and 16 give the items 0 to 4 of `items`; any other state nothing.
QString InspectorStateText(uint8_t state, const QStringList& items);
// `PrixLiaison`: rounded to 4 decimals, shown "0.00" with a blank and the
// currency code (4 characters) when prices are shown and the circuit is in
// the project; else empty.
QString InspectorPriceText(bool pricesShown, bool circuitFound, double value, const QString& currency);
// The field whose label heads the catalogue row of the protection: "FicInter"
// for the switch kinds 7, 16, 18, 19 and 20, else "FicDTH".
QString InspectorCatalogueField(uint8_t protBase);

// A row of the inspector: its caption and the field of the circuit dataset it shows.
struct TInspectorRow {
    QString caption;
    QString field;
};
// The rows, in their order.
const std::vector<TInspectorRow>& InspectorRows();

class TCirInspector : public QWidget {
    Q_OBJECT
public:
    explicit TCirInspector(TProjectDocument& doc, QWidget* parent = nullptr);
    ~TCirInspector() override;
    // The rows follow the circuit.
    void ShowCircuit(const TRecCir& rec);
    QTableWidget* Grid() const { return m_grid; }
    // The value shown for a row's caption, empty when none.
    QString ValueOf(const QString& caption) const;
    // The circuit dataset the rows are read from (one row: the circuit shown).
    TJvKprFerDataset& Circuits() const { return *m_cirs; }

private:
    TProjectDocument& m_doc;
    QLabel* m_label = nullptr;
    QTableWidget* m_grid = nullptr;
    std::unique_ptr<TJvKprFerDataset> m_cirs;
};

} // namespace fer
