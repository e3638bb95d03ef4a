#pragma once
// "Choix d'une borne IRVE": the products of the circuit's EV charging-point
// catalogue that suit its contents, voltage and frequency; OK (or a double
// click) writes the current product into a copy of the circuit.
#include "circuitsheet/ev_charging_search.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTabWidget;

namespace fer {

class TProjectDocument;

class TChoixBorneIRVEFM : public QDialog {
    Q_OBJECT
public:
    explicit TChoixBorneIRVEFM(QWidget* parent = nullptr);

    // The circuit and its project: the upstream distribution of the project's
    // working record and the normal supply's frequency set the search.
    void FirstInit(const TRecCir& rec, TProjectDocument& doc);
    // The circuit alone: Amont and Frequence as set.
    void FirstInit(const TRecCir& rec) { FRecCir = rec; }
    TTRec Amont{};
    int Frequence = 50;
    const TRecCir& GetRecCir() const { return FRecCir; }
    // Searches the catalogue and fills the grid; an error is shown and the grid stays empty.
    void FormShow();
    void BtnOKClick();
    // The product rows found, in the grid's order.
    const std::vector<TIrveProduit>& Produits() const { return FProduits; }
    // The catalogue folder (the program's catalogue folder unless set).
    QString Dossier;

    QTabWidget* Pages = nullptr;
    QTableWidget* Grille = nullptr;
    QLabel* LblRecepteur = nullptr;
    QLabel* LblPrises = nullptr;
    QLabel* LblInfos = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Recherche();
    void CurrentRowChanged();

    TRecCir FRecCir{};
    std::vector<TIrveProduit> FProduits;
    std::vector<QString> FDetails;
    QString FCodeConstructeur;
};

} // namespace fer
