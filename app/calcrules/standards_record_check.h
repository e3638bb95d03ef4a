#pragma once
// The records of the standards file "Normes.nrm" checked field by field before
// a project takes one: a damaged record (a resistivity that is not a number, a
// negative voltage factor, an impossible frequency) is refused, never copied
// into the calculation.
#include "records/def_var_si.h"

#include <QString>

namespace fer {

// Why a record cannot serve: its first field out of range ("C_MIN = -1"),
// empty when every field is in range.
QString ControleEnregistrementNorme(const TDefVarSi& r);

// The outcome of looking a standard up in a standards file.
struct TNormeLue {
    bool Ouvert = false; // the file could be opened
    bool Trouve = false; // a sound record of that name was found (in Record)
    QString Defaut;      // why the file or the record named was refused, naming the file; empty otherwise
    TDefVarSi Record{};
};

// Reads the standards file `path` and looks for the sound record named
// `name`. A record of that name out of range, or a file that holds no sound
// record at all (random bytes, a file cut inside its only record), gives
// Defaut; another damaged record is skipped.
TNormeLue LitNormeFichier(const QString& path, const QString& name);

} // namespace fer
