#pragma once
// Makes sure that the manufacturer file a circuit names for its protection is
// the one loaded for its device kind before the protection is chosen.
#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;

// True when the extension of `file` fits protection base `base` (base 15 and
// unlisted bases accept any file); `inter` asks the switch file of a fuse base.
bool VerifExtensionFichierProt(int base, const QString& file, bool inter);
// True when the circuit's protection file (and its second file: thermal relay,
// switch of a fuse-switch) is loaded for its base, reading it when another
// one is loaded; a name whose extension does not fit takes the project's file
// of the base. File names that are not plain names (a folder part, "..") are
// never read. True without loading for a device entered out of catalogue.
bool MajFichiersProtCir(TProjectDocument& doc, TRecCir& rec);

// Makes the busbar-trunking file of the fed trunking (FRecFer.Aval) the
// loaded one, then chooses its trunking type: the item's index, 0 with `done`
// false when none fits. A trunking of length 0 gives error 77 and clears the
// trunking impedances.
int PrepareChoixCana(TProjectDocument& doc, TRecCir& rec, bool& done);

} // namespace fer
