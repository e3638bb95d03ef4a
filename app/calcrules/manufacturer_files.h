#pragma once
// Reading the manufacturers' catalogue files of a project: a file's header and
// records, a file without header, a whole file into memory, and the loading of
// every device file that a project names, with the list of those missing.
#include "calcrules/device_record_check.h"
#include "catalogues/catalogue_header.h"
#include "catalogues/dta_cons.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cstring>

namespace fer {

struct TNameCons;
class TProjectDocument;

// The header and the records of FileName (a full path). The header must be of
// this program and of the version of the file's kind, and the file must hold
// at least one whole record; a trailing part of a record is left out. With
// LargestCount above 0 at most that many records are read; `cut` tells
// whether the file held more. 0 on a missing, refused or unreadable file.
int LitEnTeteFichierConst(const QString& fileName, int recordSize, int largestCount, TEnTeteDis& header,
                          QByteArray& records, bool* cut = nullptr);

// The same into a slot of the device files: its header, count and records,
// never more than the slot's capacity. The slot's name is left alone. Each
// record is checked: a damaged one is left out (the count is that of the
// records kept) and `skipped` receives one line for it, naming the file.
template <class R>
int LitEnTeteFichierConst(const QString& fileName, TConsSlot<R>& slot, bool* cut = nullptr,
                          QStringList* skipped = nullptr)
{
    QByteArray bytes;
    TEnTeteDis header;
    const int count = LitEnTeteFichierConst(fileName, int(sizeof(R)), slot.Capacity, header, bytes, cut);
    std::vector<R> kept;
    kept.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        R r;
        std::memcpy(static_cast<void*>(&r), bytes.constData() + qsizetype(i) * qsizetype(sizeof(R)), sizeof(R));
        const QString why = ControleAppareil(r);
        if (why.isEmpty())
            kept.push_back(r);
        else if (skipped)
            *skipped << QStringLiteral("Fichier %1 : l'enregistrement %2 est endommagé (%3), il est ignoré")
                            .arg(QFileInfo(fileName).fileName())
                            .arg(i + 1)
                            .arg(why);
    }
    slot.Assign(std::move(kept));
    slot.Entete = slot.nb > 0 ? header : TEnTeteDis();
    return slot.nb;
}

// The whole records of a file without header, at most LargestCount when above
// 0; 0 when the file cannot be read.
int LitFichierConstSansEnTete(const QString& fileName, int recordSize, int largestCount, QByteArray& records);

// The file's bytes into Stream; the result is the number of whole records of
// RecordSize it holds, 0 for a missing or unreadable file.
int ChargeFichierEnMemoire(const QString& fileName, int recordSize, QByteArray& stream);

// Loads every device file that the project names into its slot; the slot of
// a kind without a name is emptied. Names that
// are not plain file names never reach the disk and count as missing; the
// look-up in Folder ignores letter case. Gives the missing-file messages, in
// the kinds' order; `notes` receives one line per file with more records than
// its slot holds (its first records are kept) and one per damaged record left out.
QStringList VerifFichiersConstructeur(TDtaCons& dtaCons, const TNameCons& names, const QString& folder,
                                      QStringList* notes = nullptr);

// The device files of a project: those its calculation options name, read
// from Folder (empty: the catalogue folder) into its calculation record. Each
// missing file goes to the calculation log as a warning and, unless the
// project is read-only, the list is shown: one message as it stands, several
// under "Fichiers constructeur". A file cut to its slot's capacity is noted
// in the log. Both once per opening: a project read again after the rewrite
// of its opening or after a save (FFlag_LectureForcee, FReopen) only loads
// the files.
void VerifFichiersConstructeurDoc(TProjectDocument& doc, const QString& folder = QString());

// The path of a catalogue file of Folder named by a project, letter case
// ignored; empty when the name is not a plain file name or no such file exists.
QString CatalogueFilePath(const QString& folder, const QString& fileName);

} // namespace fer
