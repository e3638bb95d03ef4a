#pragma once
// Consumption classes: a simultaneity factor by rank for the circuits of one
// busbar that feed the same family of receivers (the largest design current
// takes the class's first coefficient, the second largest the second, every
// further circuit the third).
#include "catalogues/catalogue_connection.h"
#include "records/standard_receivers.h"

#include <QString>

namespace fer {

class TProjectDocument;
class TCirArray;

class TClasseConso {
public:
    // Every class set name, each followed by CR LF.
    QString ListeOfClConsoFileName(const TProjectDocument* sender) const;
    // The classes of a set (all sets when `fileName` is empty) for a receiver
    // kind (255: every kind), each name followed by the separator (CR LF when
    // empty), prefixed by "id=" with `avecId`; short names with `shortNames`.
    QString ListeOfClassesConso(const TProjectDocument* sender, const QString& fileName, int recepteur, bool avecId,
                                const QString& separateur, bool shortNames) const;
    // The class of that id; a record of zeros when there is none.
    TypClConso GetClConso(const TProjectDocument* sender, int16_t id) const;
    QString GetNameClConso(const TProjectDocument* sender, int16_t id) const;
    // Gives the circuits of `liste` that belong to class `laClasse` (0: the
    // class of the first item; the others leave the list) the coefficients of
    // their rank by decreasing design current; `kSimult` receives the factor of
    // the circuit marked `reperCir`. True when a factor changed.
    bool AffecterCoef2Cirs(const TProjectDocument* sender, TCirArray& liste, int16_t laClasse, const QString& reperCir,
                           float& kSimult) const;
    // Orders circuits by decreasing design current (currents within 1e-5 A are equal).
    static void Sort(TCirArray& liste);

private:
    static TCatalogueConnection& Connection(const TProjectDocument* sender);
};

} // namespace fer
