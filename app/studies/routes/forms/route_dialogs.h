#pragma once
// The small dialogs of the cable-routes window: the choice of the circuit
// whose itinerary is highlighted, the choice of the section whose
// cross-section is shown, and that cross-section.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QListWidget;
class QTableWidget;

namespace fer {

class TFormPlacement;
class TProjectDocument;

// The topic the three route dialogs' "Aide" and F1 open.
inline constexpr int kRouteDialogsHelpContext = 2015;

// The cross-section shown: one row of the cross-section table.
struct TRecCoupe {
    int ID = 0;
    int No = 0;
    QString Tenant, Abouti;
    int Long = 0;
    int Nbre = 0;
    QString Coupe; // the circuits' references, kept whole
};

// The text of a cross-section table row as a TRecCoupe (missing cells: zeros).
TRecCoupe CoupeOfRow(const QStringList& row);

class TChoixCheminForm : public QDialog {
    Q_OBJECT
public:
    explicit TChoixCheminForm(QWidget* owner);
    ~TChoixCheminForm() override;
    // "(aucun)" then every circuit of the project in list order; `chemin` selected.
    void FirstInit(const QString& chemin, TProjectDocument& activeDoc);
    void ListCircuitsClick();
    // As a click; with a circuit chosen, OnApercu shows its itinerary, the dialog staying open.
    void ListCircuitsDblClick();
    QString CheminDe;
    std::function<void(const QString& circuit)> OnApercu;
    QListWidget* ListCircuits = nullptr;

private:
    std::unique_ptr<TFormPlacement> FormPlacement1;
};

class TChoixCoupeForm : public QDialog {
    Q_OBJECT
public:
    explicit TChoixCoupeForm(QWidget* owner);
    ~TChoixCoupeForm() override;
    // "(aucun)" then "Tenant, Aboutissant" of every section in order; `coupe` selected.
    void FirstInit(const QString& coupe, TProjectDocument& activeDoc);
    void BtnOkClick();
    QString CoupeDe;
    QListWidget* ListTroncons = nullptr;

private:
    std::unique_ptr<TFormPlacement> FormPlacement1;
};

class TCoupeForm : public QDialog {
    Q_OBJECT
public:
    explicit TCoupeForm(QWidget* owner);
    ~TCoupeForm() override;
    void FirstInit(const TRecCoupe& dataCoupe);
    // A change of width that reaches the column "Circuits" refits the row,
    // never lower than its first height.
    void CoupeSheetColWidthChange(int col1, int col2);
    QTableWidget* CoupeSheet = nullptr;
    int MinRowHeight = 0;

private:
    std::unique_ptr<TFormPlacement> FormPlacement1;
};

} // namespace fer
