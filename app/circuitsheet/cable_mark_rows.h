#pragma once
// The cable, device-mark and terminal rows of the circuit sheet: the letters
// of a mark before its first digit in upper case, the minimal section typed
// as a label, the terminal-block name, the cable maker's rule. No widget.
#include <QString>

#include <functional>

namespace fer {

class TCirFormModel;

// "c12" gives "C12", "ab-c3d" gives "AB-C3d", "12c" stays.
QString MajusculesAvantChiffre(const QString& mark);

// The cable mark typed ("Repère" of the cable): its letters before the first
// digit in upper case, at most 25 characters. A mark whose number another
// cable holds in the project's register of cable marks is refused (the mark
// kept); otherwise the old mark's number is freed and the new one's taken.
// The mark stored.
QString SetRepereCable(TCirFormModel& model, const QString& text);

// A device mark typed in the row bound to `field` ("RepereProt",
// "RepereContact", "RepereRelaisTh"; any other the protection's): stored at
// most 25 characters long; the corrected text.
QString SetRepereAppareil(TCirFormModel& model, const QString& field, const QString& text);

// A circuit without a protective device (kind 15), whose mark row is then
// closed, keeps no protection mark; true when one was cleared.
bool ClearRepereProtIfDisabled(TCirFormModel& model);

// The minimal section typed: its label is the text up to its first "(";
// `sectionOf` gives the real section of a label (0 unknown). The label shown.
QString SetSectionMin(TCirFormModel& model, const QString& text,
                      const std::function<double(const QString& label)>& sectionOf);

// A terminal-block name accepted: at most 15 characters; the terminals are
// numbered again.
void SetNumBornier(TCirFormModel& model, const QString& name);

// The terminal numbers typed ("Numéro des bornes"): only the digits and "-"
// are kept, at most 10 characters. The numbers stored.
QString SetBorneNum(TCirFormModel& model, const QString& text);
// The kind of terminals ("Type de bornes").
void SetTypeBorne(TCirFormModel& model, int value);
// The additional terminals ("Nombre de bornes supplémentaires"): an empty
// or unreadable text is 0, a count beyond 255 is refused (false, nothing
// changes); another count than the circuit's puts it to recalculate.
bool SetNbBornesSup(TCirFormModel& model, const QString& text);

// "Cablage sur bornes" checked or not. Unchecking a circuit whose terminals
// are numbered asks `confirm` first ("Attention les numéros de bornes
// affectés seront supprimés ..."): confirmed, the terminal block, its
// numbers and their forcing are cleared; refused, the box stays checked.
// The state kept.
bool SetCablageBorne(TCirFormModel& model, bool checked, const std::function<bool(const QString&)>& confirm);

// The cable maker chosen: the maker "NOR1" takes aluminium, multi-core and one
// PE cable; any other the project's number of PE cables.
void RegleFabricantCable(TCirFormModel& model, const QString& code);

} // namespace fer
