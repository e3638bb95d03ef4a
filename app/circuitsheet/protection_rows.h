#pragma once
// The rows of the circuit's protective device and of its associated control
// device on the sheet's complementary page: the names of trip units, the
// texts of the technology and trip-unit rows, and what an edit of the
// minimum rating, the fuse derating, the second device's presence or the
// integrated control device does to the circuit. No widget.
#include "records/cir_parts.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace fer {

class TCirFormModel;
struct TRecCir;

// A breaker kind (1 to 6, 10, 17) and a switch kind (7, 11, 16, 18 to 20).
bool EstDisjoncteur(int protBase);
bool EstInterrupteur(int protBase);

// The name of trip-unit code `code` ("Courbe C", "Electronique" ...), empty
// for a code without one.
QString NomDeclencheur(int code);

// The trip-unit row: a breaker's trip unit by its code, else the item
// `Magnetique` - 1 of `typeDecl` (the catalogue's trip-unit kinds); a
// switch's function item `FncInter` of `fonctions`; empty otherwise.
QString TexteDeclencheur(const TRecCir& rec, const QStringList& typeDecl, const QStringList& fonctions);
// The technology row: a breaker's item `ProtTechnologie` - 1 of
// `technologies`, a switch's item `TechnoInter` of `technosInter`.
QString TexteTechnologie(const TRecCir& rec, const QStringList& technologies, const QStringList& technosInter);
// The separate residual-current device row is checked (calculated so).
bool DifferentielSepareCoche(const TRecCir& rec);

// The minimum rating typed (A): a rating below it makes the circuit to
// recalculate.
void SetMinProt(TCirFormModel& model, double value);

// The fuse derating no longer forced: the default factor, 0 for kinds 18 to
// 20, else `locDeclasstFus` of the upstream distribution; a factor that
// changes makes the circuit to recalculate.
void SetKDeclFusNonForce(TCirFormModel& model, float locDeclasstFus);
// A fuse derating typed: forced, and the circuit to recalculate.
void SetKDeclFus(TCirFormModel& model, float value);

// "Appareil 2 présent": turned off, the second and control device's data are
// cleared; turned on without poles, 8 poles.
void SetAppareil2Present(TCirFormModel& model, bool present);

// "Integré à la protection": integrated, the control device takes the
// protection's maker (its name and article cleared when the makers differed)
// and has no mark of its own.
void SetCdeIntegre(TCirFormModel& model, bool integre);

// The devices' article identifiers stored whole into the circuit (the
// second one is the associated control device's).
void SetIdArticlesAppareils(TCirFormModel& model, const TIdArticlesAppareils& articles);

// The control device's construction chosen (0 modular, 1 industrial): its
// name and its article are those of another device, both cleared.
void SetCdeTechnologie(TCirFormModel& model, uint8_t technologie);
// The control device's utilisation category chosen (0 none to 11 DC-23).
void SetCdeClasse(TCirFormModel& model, uint8_t classe);

// "Masquer le diagnostic de sélectivité par courbes" checked or not: the
// circuit is to recalculate only where the field asks for it.
void SetIsDiagSelMasq(TCirFormModel& model, bool masque);

// The fuse size typed.
void SetTailleFus(TCirFormModel& model, uint8_t taille);

// Item `code` - 1 of a result's value list (the code 1 is the first entry),
// empty for 0 or a code beyond the list.
QString TexteResultat(int code, const QStringList& list);

// "AFD requis": the circuit requires an arc-fault detection device; a
// circuit whose receiver or protection allows none keeps none.
bool SetAFDRequis(TCirFormModel& model, bool requis);

} // namespace fer
