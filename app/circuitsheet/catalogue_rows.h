#pragma once
// The catalogue rows of the circuit sheet's complementary data (the
// protection's, and the switch's of a fuse-switch): a catalogue name typed or chosen resolves, through the list of catalogue
// files of the protection's kind, to a file of the catalogue folder and its
// manufacturer's code; emptying it puts the protection out of catalogue.
// No widget.
#include <QString>
#include <QStringList>

namespace fer {

class TCirFormModel;
class TStringListConst;

struct TValidationCatalogue {
    QString DisplayValue; // what the row shows after the validation
    bool Changed = false; // the record's catalogue changed
    QString Error;        // "Fichier %s non trouvé" for an unknown name
};

// The catalogues the protection row offers, in the list's order (the
// catalogue service's sort): an empty entry first (out of catalogue), then
// every catalogue of `list` whose file lies in the catalogue folder. None
// without a list (a kind without catalogues).
QStringList CataloguesOfferts(const TStringListConst* list);

// The drop-down of a catalogue row, its recent entries: an empty entry
// first (out of catalogue), then the circuit's own catalogue `actuel` and
// the recent ones of the kind (the main window's recent list `recentName`,
// newest first), each once; an entry `list` does not offer is left out.
// The other catalogues are chosen in the catalogue choice dialog.
QStringList CataloguesRecents(const TStringListConst* list, const QString& recentName, const QString& actuel);

// Validates `text` in the protection row. `list` is the list of catalogue
// files of the protection's kind (none: nothing happens); `rowValue` the
// row's value before the edit, `recents` its recent entries.
TValidationCatalogue ValideConstructeur(TCirFormModel& model, const TStringListConst* list, const QString& text,
                                        const QString& rowValue, const QStringList& recents);

// Validates `text` in the switch row of a fuse-switch protection. `list` is
// the list of the switches' catalogue files. A known name writes its file
// and its maker's code (taken by the switch and by the protection's costing
// code); an empty text clears both. The choice mode and the lock are kept.
TValidationCatalogue ValideConstructeurInter(TCirFormModel& model, const TStringListConst* list, const QString& text,
                                             const QString& rowValue, const QStringList& recents);

// Validates `text` in the EV charging point's catalogue row (`list`: the
// charging-point catalogue files). Another catalogue drops the charging
// point chosen, the receiver's name, consumption and maker's code. An
// unknown name gives "Fichier %s non trouvé" and changes nothing; the row
// then shows `rowValue`, or the first recent entry when it had none.
TValidationCatalogue ValideCatalogueIRVE(TCirFormModel& model, const TStringListConst* list, const QString& text,
                                         const QString& rowValue, const QStringList& recents);

// The name of the first line "name=value" of `lines` whose value is `valeur`
// (case-insensitive); empty when none is.
QString NomParValeur(const QStringList& lines, const QString& valeur);

// Validates `text` in the associated device's maker row. A thermal add-on
// protection (`list` its catalogue files) takes a catalogue as the switch row
// does, its code going to the control device only. Any other protection
// takes a maker of `fabricants` (lines code=name) by its name, or the text
// itself as its code; the device chosen before is dropped.
TValidationCatalogue ValideConstructeurDTH(TCirFormModel& model, const TStringListConst* list, const QString& text,
                                           const QString& rowValue, const QStringList& recents,
                                           const QStringList& fabricants);

} // namespace fer
