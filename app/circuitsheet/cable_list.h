#pragma once
// The list of catalogue cables that suit a circuit ("Liste câbles"), without
// widgets: the searches by conductor tab, poles choice and family, and the
// cable taken into the circuit. The project's working cable polarity is the
// same after the list as before it, whatever the searches set on the way.
#include "catalogues/catalogue_connection.h"
#include "document/rec_can.h"
#include "records/rec_cir.h"

#include <QString>
#include <QStringList>

namespace fer {

class TFerCables;
class TProjectDocument;

// The conductor tabs of the list for a working polarity and the circuit's contents.
QStringList OngletsListeCables(TypPol polarite, TContenu contenu);
// The conductor a tab lists: 0 the phase cable ("Câble", "Phases"), 1 the
// neutral ("Neutre"), 2 the PE ("PE").
uint8_t ConducteurDeLOnglet(const QString& onglet);

class TCableListModel {
public:
    // The poles box "cbPoles".
    enum TPoles { plTous = 0, plMultipolaires = 1, plUnipolaires = 2 };

    TCableListModel(TProjectDocument& doc, TFerCables& cables, const TRecCir& rec);
    // Gives the project back the working polarity it had.
    ~TCableListModel();
    TCableListModel(const TCableListModel&) = delete;
    TCableListModel& operator=(const TCableListModel&) = delete;

    // The first search (on the circuit's current cable). False when no catalogue
    // cable suits the circuit: nothing is to be shown.
    bool PremiereRecherche();
    // The tab, poles box or family changed: the rows searched again; the tabs stay.
    void SetOnglet(int index);
    void SetPoles(TPoles poles);
    void SetFamille(const QString& famille);
    // The families offered, the circuit's one.
    QStringList Familles() const;
    QString Famille() const { return Rec.DataSais.TypCable.text(); }
    // The poles box is offered unless the circuit is made of insulated conductors.
    bool PolesVisible() const;
    // The window's title.
    QString Caption() const;
    TProjectDocument& Document() const { return FDoc; }

    // The row the list stands on after a search (the circuit's cable after the first).
    int LigneCourante() const { return FLigne; }
    const QStringList& Onglets() const { return FOnglets; }
    int Onglet() const { return FOnglet; }
    TPoles Poles() const { return FPoles; }
    // OK is offered on the first tab only, with a row to take.
    bool OkEnabled() const { return FOnglet == 0 && Query.rowCount() > 0; }

    // Row `row` of the list taken into `target` (the circuit): its phase cable's
    // reference, pole type, mode, sections and counts. False when no such row.
    bool Prendre(int row, TRecCir& target);

    TCatalogueRows Query; // the rows listed
    TRecCir Rec{};        // the circuit's copy the searches read

private:
    void Recherche(bool premApp);

    TProjectDocument& FDoc;
    TFerCables& FCables;
    TypPol FPolariteProjet;  // the project's working polarity before the list
    TypPol FPolariteCables;  // the catalogue's, likewise
    TPoles FPoles = plTous;
    int FOnglet = 0;
    int FLigne = 0;
    QStringList FOnglets;
};

} // namespace fer
