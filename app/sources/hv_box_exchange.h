#pragma once
// The exchange file "BoxHTDon.ini" of the HV box program: the HV network,
// protection and cable of a transformer supply written for the program, and
// its results read back. The program names standards, voltages, protection
// kinds and installation methods by fixed identifiers, mapped both ways
// here (exact, case-sensitive comparisons). Numbers are written and read
// with '.' as decimal separator whatever the user's locale; the program-wide
// separator is '.' only for the time of the writing or the reading.
#include "records/rec_source.h"
#include "records/selectivite_ht.h"

#include <QString>
#include <QStringList>

namespace fer {

QString NormeHTVersIDBoxHT(const QString& normeHT);
QString IDBoxHTVersNormeHT(const QString& id);
// Any voltage outside the table is written as the 20000 V identifier; an
// unknown or missing identifier reads back as 20000 V.
QString TensionVersIDBoxHT(int32_t unQ);
int32_t IDBoxHTVersTension(const QString& id);
QString NatProtHTVersIDBoxHT(TNatProtHT nat);
TNatProtHT IDBoxHTVersNatProtHT(const QString& id);
// The installation method is always written as the program's one method;
// read back, the identifier's text is kept as it stands.
QString ModeDePoseVersIDBoxHT(const QString& mdp);
QString IDBoxHTVersModeDePose(const QString& id);

// The name of the exchange file in a folder (given with its trailing separator).
QString FichierBoxHT(const QString& dossier);
// Writes the keys of the supply into `fichier`, keeping the keys of an
// earlier exchange that this one does not write. False when the file could
// not be written.
bool EcritFichierBoxHT(const QString& fichier, const TRecSource& s, const TRecSelectiviteHT& h);
// Reads the program's results back; a key missing or unreadable leaves the
// field as it is unless the key has its own default. Marks the HV data as
// set by the program (ckBoxHT). False when the file cannot be read.
bool LitFichierBoxHT(const QString& fichier, TRecSource& s, TRecSelectiviteHT& h);

// The program's arguments: the calling program, the interface language, no
// silent mode, the exchange mode and the exchange file's path.
QStringList ArgumentsBoxHT(const QString& langue, const QString& fichier);
// The program registered under "App Paths\FerlanBoxHT.exe" (its default
// value, up to 256 characters); empty when it is not registered.
QString CheminUtilitaireBoxHT();

} // namespace fer
