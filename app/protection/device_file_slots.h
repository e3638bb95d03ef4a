#pragma once
// The manufacturer files a protection names, loaded for its device kind
// before the protection is chosen or read again: a circuit's protection and
// a board side's incoming protection, with the second file of a device
// (the thermal relay of kind 6, the switch of a fuse-switch).
#include "calcrules/manufacturer_files.h"
#include "catalogues/dta_cons.h"

#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

// The extension of a file name from its first "." over four characters, upper case.
QString ExtensionFichierConst(const QString& name);

// Loads `name` into the slot unless it is there already (letter case
// ignored; `forceOnExtension`: another extension also reloads); the name then
// takes the loaded name as written. A name that is not a plain file name of
// `folder` is never read: the slot is emptied. True when the slot holds records.
template <class R>
bool ChargeSlotFichier(TConsSlot<R>& slot, QString& name, const QString& folder, bool forceOnExtension = false)
{
    name = name.trimmed();
    if (name.isEmpty())
        return slot.nb > 0;
    // The file already loaded, named as it stands (circuit after circuit), needs no comparison of its parts.
    const bool same = slot.Fic == name;
    const bool sameExt = same || ExtensionFichierConst(slot.Fic) == ExtensionFichierConst(name);
    const bool sameName = same || (sameExt && slot.Fic.compare(name, Qt::CaseInsensitive) == 0);
    if (!sameName || slot.nb <= 0 || (forceOnExtension && !sameExt)) {
        slot.Fic = name;
        const QString path = CatalogueFilePath(folder, name);
        if (path.isEmpty()) {
            slot.Clear();
            slot.Entete = TEnTeteDis();
        } else {
            LitEnTeteFichierConst(path, slot);
        }
    } else {
        name = slot.Fic;
    }
    return slot.nb > 0;
}

// True when the extension of `file` fits protection base `base` (base 15 and
// unlisted bases accept any file); `inter` asks the switch file of a fuse base.
bool VerifExtensionFichierProt(int base, const QString& file, bool inter);

// True when the circuit's protection file (and its second file: thermal relay,
// switch of a fuse-switch) is loaded for its base, reading it when another
// one is loaded; a name whose extension does not fit takes the project's file
// of the base. File names that are not plain names (a folder part, "..") are
// never read. True without loading for a device entered out of catalogue.
bool MajFichiersProtCir(TProjectDocument& doc, TRecCir& rec);

// The same for the incoming protection of a board side (`secours` false the
// normal side, true the backup side): its file (FicConstTN/TS) and, for a
// fuse-switch (kinds 7 and 16) once the fuses are loaded, or a switch
// (kind 11), the switch file (TabEx.ConstrFusN/S).
bool MajFichiersProtTab(TProjectDocument& doc, TRecTab& tab, bool secours);

} // namespace fer
