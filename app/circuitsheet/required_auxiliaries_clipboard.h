#pragma once
// The required auxiliaries of a circuit's three devices on the circuit
// sheet's complementary data, cut, copied and pasted through the clipboard:
// the row's text as plain text, and the coded string under the program's
// private format, UTF-16 with a terminating zero.
#include "helpers/required_auxiliaries_mime.h"

#include <QString>

class QMimeData;

namespace fer {

class TCirFormModel;
struct TRecCir;

enum class TAuxiliaires { Protection, Commande, Relais };

// The coded string of a row in the record.
QString CodeAuxiliaires(const TRecCir& rec, TAuxiliaires row);

// The row's text: the coded string translated by the program's auxiliaries
// controller (the code itself without one).
QString TexteAuxiliaires(const TRecCir& rec, TAuxiliaires row);
// The text of the auxiliaries the device's article offers ("Disponibles",
// shown only: the costing tool that fills them is not on this system).
QString TexteAuxiliairesDisponibles(const TRecCir& rec, TAuxiliaires row);

// The auxiliaries chosen for a row: the coded string stored (cut to 50
// characters), the sheet modified.
void SetAuxiliairesRequis(TCirFormModel& model, TAuxiliaires row, const QString& code);

// The device mark the choice names (empty: "<sans nom>").
QString RepereAuxiliaires(const TRecCir& rec, TAuxiliaires row);

// What a copy of the row puts on the clipboard: its text, and the coded
// string under the private format when it is not empty. None for an empty row.
QMimeData* CopieAuxiliaires(const TRecCir& rec, TAuxiliaires row, const QString& text);

// A cut: the copy, then the row emptied. The clipboard's data (none for an
// empty row).
QMimeData* CouperAuxiliaires(TCirFormModel& model, TAuxiliaires row, const QString& text);

// A paste into the row: only data holding the private format pastes; its
// block is read within its size (an even size ending with a zero); the coded
// string is stored cut to 50 characters. True with the row's new text
// (the clipboard's plain text) in `text`.
bool CollerAuxiliaires(TCirFormModel& model, TAuxiliaires row, const QMimeData* data, QString& text);

} // namespace fer
