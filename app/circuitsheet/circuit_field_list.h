#pragma once
// The circuit inspector ("Inspecteur de circuit"): the current circuit's
// fields in one list under "Circuit:", with the display texts of the fields
// that need them (a residual-current setting of 0 shows nothing, a state
// outside the five calculation states nothing, a link price with the
// project's currency code only when the options show prices).
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QLabel;
class QTableWidget;

namespace fer {

class TProjectDocument;
struct TRecCir;

// `zzIrDiff`: the setting in "0 mA" when above 0, else empty.
QString InspectorIrDiffText(double value);
// `EtatCir`: the states 0, 2, 4, 8 and 16 give the items 0 to 4 of `items`; any other state nothing.
QString InspectorStateText(uint8_t state, const QStringList& items);
// `PrixLiaison`: rounded to 4 decimals, shown "0.00" with a blank and the
// currency code (4 characters) when prices are shown and the circuit is in
// the project; else empty.
QString InspectorPriceText(bool pricesShown, bool circuitFound, double value, const QString& currency);
// The field whose label heads the catalogue row of the protection: "FicInter"
// for the switch kinds 7, 16, 18, 19 and 20, else "FicDTH".
QString InspectorCatalogueField(uint8_t protBase);

class TCirInspector : public QWidget {
    Q_OBJECT
public:
    explicit TCirInspector(TProjectDocument& doc, QWidget* parent = nullptr);
    // The rows follow the circuit.
    void ShowCircuit(const TRecCir& rec);
    QTableWidget* Grid() const { return m_grid; }
    // The value shown for a row's caption, empty when none.
    QString ValueOf(const QString& caption) const;

private:
    TProjectDocument& m_doc;
    QLabel* m_label = nullptr;
    QTableWidget* m_grid = nullptr;
};

} // namespace fer
