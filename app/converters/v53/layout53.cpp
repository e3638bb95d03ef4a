/*
 * Describes byte-packed records as constant data: each table lists a record's fields by name,
 * offset, width and kind, and a descriptor ties the table to the record's name, total size and
 * field count. DescOf picks the descriptor from the static type of its argument. Records nest
 * through descriptor pointers, so a walk goes down recursively and adds the offset of each
 * enclosing field. In each table a field starts where the previous one ends, and the last one ends
 * at the descriptor's size. No call order matters, but nested descriptors are defined above the
 * tables that point to them.
 */
#include "converters/v53/layout53.h"

#include <iterator>

namespace fer::l53 {

// Each row holds a name, a byte offset, a width in bytes, a kind and, for the Record kind only,
// the nested descriptor. The rows here cover bytes 0 to 3, 4 to 7 and 8, with no padding after the
// single byte. The table is static, so code elsewhere reaches it only through the descriptor or
// DescOf.
static const TField kTDebRecFields[] = {
    {"Signature", 0, 4, TFieldKind::I32, nullptr},
    {"LibreS", 4, 4, TFieldKind::I32, nullptr},
    {"tRec", 8, 1, TFieldKind::U8, nullptr},
};
// The 9 is written by hand while the row count comes from std::size, so a new row updates the
// count but not the size. The size has to equal the offset plus the width of the last row, here 8
// + 1. TRecTab, TRecKan, TRecCir, TRecChem and TRecIndice embed this record at offset 0 and repeat
// the 9 as a field width, so a change here moves all their later fields.
const TRecDesc kTDebRecDesc{"TDebRec", 9, kTDebRecFields, int(std::size(kTDebRecFields))};
// The parameter has no name because its value is never read; only its type selects the overload.
// The returned reference names a namespace-scope constant, so it stays valid while the program
// runs and the caller has nothing to free. A new record type needs its own overload next to its
// descriptor.
const TRecDesc& DescOf(const TDebRec&) { return kTDebRecDesc; }

// Nine Text fields are followed by Memo, the one ZText field, which takes 513 of the 807 bytes.
// Text and ZText are separate kinds, so swapping them changes how a field is announced to a reader
// even when its width stays the same. The widths are not uniform: CodePost has 11 bytes, Tel, Fax
// and eMail have 26, and the other Text fields have 41.
static const TField kTRecCoordFields[] = {
    {"Societe", 0, 41, TFieldKind::Text, nullptr},
    {"Nom", 41, 41, TFieldKind::Text, nullptr},
    {"Adresse1", 82, 41, TFieldKind::Text, nullptr},
    {"Adresse2", 123, 41, TFieldKind::Text, nullptr},
    {"CodePost", 164, 11, TFieldKind::Text, nullptr},
    {"Ville", 175, 41, TFieldKind::Text, nullptr},
    {"Tel", 216, 26, TFieldKind::Text, nullptr},
    {"Fax", 242, 26, TFieldKind::Text, nullptr},
    {"eMail", 268, 26, TFieldKind::Text, nullptr},
    {"Memo", 294, 513, TFieldKind::ZText, nullptr},
};
// Six rows embed this record: five in TInfoAfr and DefautEtude in TOptDefValues. A new size has to
// be repeated as the width of each of them, and it also shifts what follows. One extra byte here
// would move AfrName in TInfoAfr from 4277 to 4282, because five copies stand before it.
const TRecDesc kTRecCoordDesc{"TRecCoord", 807, kTRecCoordFields, int(std::size(kTRecCoordFields))};
const TRecDesc& DescOf(const TRecCoord&) { return kTRecCoordDesc; }

// Five copies of the same 807-byte record stand in a row from 242, so copy n, counted from 0,
// starts at 242 + 807 * n: Controle is number 3 and starts at 2663. Offsets inside a copy are
// relative to it, which puts Ville of Client at 242 + 175 = 417 and Ville of Etude at 1049 + 175 =
// 1224. The six counters from nbIndices to nbCirsAss are unsigned 16-bit values, so they end at
// 65535.
static const TField kTInfoAfrFields[] = {
    {"Affaire", 0, 41, TFieldKind::Text, nullptr},
    {"Poste", 41, 26, TFieldKind::Text, nullptr},
    {"NoAffaire", 67, 26, TFieldKind::Text, nullptr},
    {"Armoire", 93, 26, TFieldKind::Text, nullptr},
    {"Desi1", 119, 41, TFieldKind::Text, nullptr},
    {"Desi2", 160, 41, TFieldKind::Text, nullptr},
    {"Desi3", 201, 41, TFieldKind::Text, nullptr},
    {"Client", 242, 807, TFieldKind::Record, &kTRecCoordDesc},
    {"Etude", 1049, 807, TFieldKind::Record, &kTRecCoordDesc},
    {"Oeuvre", 1856, 807, TFieldKind::Record, &kTRecCoordDesc},
    {"Controle", 2663, 807, TFieldKind::Record, &kTRecCoordDesc},
    {"Exploitant", 3470, 807, TFieldKind::Record, &kTRecCoordDesc},
    {"AfrName", 4277, 256, TFieldKind::Text, nullptr},
    {"TypeAfr", 4533, 17, TFieldKind::Text, nullptr},
    {"IndiceG", 4550, 5, TFieldKind::Text, nullptr},
    {"DateCreation", 4555, 8, TFieldKind::F64, nullptr},
    {"nbIndices", 4563, 2, TFieldKind::U16, nullptr},
    {"nbCirs", 4565, 2, TFieldKind::U16, nullptr},
    {"nbTabs", 4567, 2, TFieldKind::U16, nullptr},
    {"nbKans", 4569, 2, TFieldKind::U16, nullptr},
    {"nbChems", 4571, 2, TFieldKind::U16, nullptr},
    {"nbCirsAss", 4573, 2, TFieldKind::U16, nullptr},
    {"PrixAfr", 4575, 4, TFieldKind::F32, nullptr},
    {"Status", 4579, 1, TFieldKind::U8, nullptr},
    {"AffFerlan400", 4580, 1, TFieldKind::U8, nullptr},
    {"AffFerlanLight", 4581, 1, TFieldKind::U8, nullptr},
    {"NameNorme", 4582, 13, TFieldKind::Text, nullptr},
    {"Filler", 4595, 41, TFieldKind::Blob, nullptr},
};
// The record closes with Filler, a 41-byte blob from 4595 to 4635. A new field keeps the total at
// 4636 only if its bytes are cut out of that blob, with the offset and width of Filler adjusted to
// match. Putting a field anywhere earlier moves every row after it.
const TRecDesc kTInfoAfrDesc{"TInfoAfr", 4636, kTInfoAfrFields, int(std::size(kTInfoAfrFields))};
const TRecDesc& DescOf(const TInfoAfr&) { return kTInfoAfrDesc; }

// Two texts of 16 bytes put the flag at 32 and give the odd size of 33. The record opens
// TPreferencesAfr, so these offsets are also the absolute ones there, and an 11-byte blob after it
// brings the next nested record to 44.
static const TField kTOptEnregAfrFields[] = {
    {"ReadPW", 0, 16, TFieldKind::Text, nullptr},
    {"WritePW", 16, 16, TFieldKind::Text, nullptr},
    {"ReadOnly", 32, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTOptEnregAfrDesc{"TOptEnregAfr", 33, kTOptEnregAfrFields, int(std::size(kTOptEnregAfrFields))};
const TRecDesc& DescOf(const TOptEnregAfr&) { return kTOptEnregAfrDesc; }

// Four window groups share one shape: a one-byte type, a 16-byte rectangle, a one-byte NumRect and
// a one-byte order, 19 bytes together. They start at 10, 29, 48 and 67, so a member of the next
// group lies 19 bytes further on: BibWinOrder is at 28 and RapWinOrder at 47. The rectangles are
// blobs, so the table offers their raw bytes and no separate edges.
static const TField kTOptAfficheFields[] = {
    {"TypeArbo", 0, 1, TFieldKind::U8, nullptr},
    {"AvecGraphe", 1, 1, TFieldKind::U8, nullptr},
    {"AvecBiblio", 2, 1, TFieldKind::U8, nullptr},
    {"AvecRapportEx", 3, 1, TFieldKind::U8, nullptr},
    {"AvecResultats", 4, 1, TFieldKind::U8, nullptr},
    {"AvecInspecteurCir", 5, 1, TFieldKind::U8, nullptr},
    {"GraphWinSize", 6, 4, TFieldKind::I32, nullptr},
    {"BibWinType", 10, 1, TFieldKind::U8, nullptr},
    {"BibWinBoundsRect", 11, 16, TFieldKind::Blob, nullptr},
    {"BibWinNumRect", 27, 1, TFieldKind::U8, nullptr},
    {"BibWinOrder", 28, 1, TFieldKind::U8, nullptr},
    {"RapWinType", 29, 1, TFieldKind::U8, nullptr},
    {"RapWinBoundsRect", 30, 16, TFieldKind::Blob, nullptr},
    {"RapWinNumRect", 46, 1, TFieldKind::U8, nullptr},
    {"RapWinOrder", 47, 1, TFieldKind::U8, nullptr},
    {"ResWinType", 48, 1, TFieldKind::U8, nullptr},
    {"ResWinBoundsRect", 49, 16, TFieldKind::Blob, nullptr},
    {"ResWinNumRect", 65, 1, TFieldKind::U8, nullptr},
    {"ResWinOrder", 66, 1, TFieldKind::U8, nullptr},
    {"CirInspectorWinType", 67, 1, TFieldKind::U8, nullptr},
    {"CirInspectorWinBoundsRect", 68, 16, TFieldKind::Blob, nullptr},
    {"CirInspectorNumRect", 84, 1, TFieldKind::U8, nullptr},
    {"CirInspectorOrder", 85, 1, TFieldKind::U8, nullptr},
    {"HostBottomPanelHeight", 86, 2, TFieldKind::I16, nullptr},
    {"HostRightPanelWidth", 88, 2, TFieldKind::I16, nullptr},
    {"TabHostBoundsRect", 90, 96, TFieldKind::Blob, nullptr},
    {"ConjointHostBoundsRect", 186, 96, TFieldKind::Blob, nullptr},
    {"LibResultColSize", 282, 2, TFieldKind::I16, nullptr},
};
// The two 96-byte blobs from 90 to 281 make up most of the record, and LibResultColSize follows
// them at 282, giving 282 + 2 = 284. The three I16 sizes in this record are signed, so a stored
// value with its top bit set reads as negative.
const TRecDesc kTOptAfficheDesc{"TOptAffiche", 284, kTOptAfficheFields, int(std::size(kTOptAfficheFields))};
const TRecDesc& DescOf(const TOptAffiche&) { return kTOptAfficheDesc; }

// The fields from ShowRowsHeader to ColsMasquees have twins whose names end in Ch, placed 274
// bytes later: GridHeaderFont is at 4 and GridHeaderFontCh at 278, LargeursCols at 136 and
// LargeursColsCh at 410. AjusterCols, the fields from 232 to 274 and the four bytes from 506 have
// no twin, so a copy between the two sets has to stop at ColsMasquees.
static const TField kTOptGridsFields[] = {
    {"AjusterCols", 0, 1, TFieldKind::U8, nullptr},
    {"ShowRowsHeader", 1, 1, TFieldKind::U8, nullptr},
    {"ShowGrid", 2, 1, TFieldKind::U8, nullptr},
    {"GridAppearence", 3, 1, TFieldKind::U8, nullptr},
    {"GridHeaderFont", 4, 60, TFieldKind::Blob, nullptr},
    {"GridHeaderColor", 64, 4, TFieldKind::U32, nullptr},
    {"GridCirFont", 68, 60, TFieldKind::Blob, nullptr},
    {"GridCirColor", 128, 4, TFieldKind::U32, nullptr},
    {"ColFigee", 132, 4, TFieldKind::I32, nullptr},
    {"LargeursCols", 136, 92, TFieldKind::Blob, nullptr},
    {"ColsMasquees", 228, 4, TFieldKind::I32, nullptr},
    {"DisplayImg", 232, 1, TFieldKind::U8, nullptr},
    {"CellSize", 233, 4, TFieldKind::I32, nullptr},
    {"RepCellSize", 237, 4, TFieldKind::I32, nullptr},
    {"UnifShowRowsHeader", 241, 1, TFieldKind::U8, nullptr},
    {"UnifShowGrid", 242, 1, TFieldKind::U8, nullptr},
    {"UnifColFigee", 243, 4, TFieldKind::I32, nullptr},
    {"UGNomTabBase", 247, 16, TFieldKind::Text, nullptr},
    {"UGGrille", 263, 1, TFieldKind::U8, nullptr},
    {"UGEtiquettes", 264, 1, TFieldKind::U8, nullptr},
    {"UGArboComplete", 265, 1, TFieldKind::U8, nullptr},
    {"UGCircTerminaux", 266, 1, TFieldKind::U8, nullptr},
    {"UGZoom", 267, 4, TFieldKind::I32, nullptr},
    {"UGCoefEtiquettes", 271, 4, TFieldKind::I32, nullptr},
    {"ShowRowsHeaderCh", 275, 1, TFieldKind::U8, nullptr},
    {"ShowGridCh", 276, 1, TFieldKind::U8, nullptr},
    {"GridAppearenceCh", 277, 1, TFieldKind::U8, nullptr},
    {"GridHeaderFontCh", 278, 60, TFieldKind::Blob, nullptr},
    {"GridHeaderColorCh", 338, 4, TFieldKind::U32, nullptr},
    {"GridCirFontCh", 342, 60, TFieldKind::Blob, nullptr},
    {"GridCirColorCh", 402, 4, TFieldKind::U32, nullptr},
    {"ColFigeeCh", 406, 4, TFieldKind::I32, nullptr},
    {"LargeursColsCh", 410, 92, TFieldKind::Blob, nullptr},
    {"ColsMasqueesCh", 502, 4, TFieldKind::I32, nullptr},
    {"UseEN61082", 506, 1, TFieldKind::U8, nullptr},
    {"PositionBornier", 507, 1, TFieldKind::U8, nullptr},
    {"PositionBorne", 508, 1, TFieldKind::U8, nullptr},
    {"UnifShowSymbText", 509, 1, TFieldKind::U8, nullptr},
};
// Fonts and column widths are blobs of 60 and 92 bytes, so the descriptor tells nothing about
// their inner structure, and code that interprets them needs to know it from elsewhere. The
// colours are U32, while ColsMasquees and its twin are signed I32: there a set top bit gives a
// negative number.
const TRecDesc kTOptGridsDesc{"TOptGrids", 510, kTOptGridsFields, int(std::size(kTOptGridsFields))};
const TRecDesc& DescOf(const TOptGrids&) { return kTOptGridsDesc; }

// Two one-byte flags put LangueImp at 2 and DateDoc, an 8-byte double, at 6. Usual compiler
// alignment would place them at 4 and 8, so the offsets fit only a byte-packed record. For the
// same reason a value is best copied out of a buffer with memcpy instead of being read through a
// typed pointer, which some processors do not accept at such addresses.
static const TField kTOptPrintAfrFields[] = {
    {"bDistri_Toutes", 0, 1, TFieldKind::U8, nullptr},
    {"DossierParTableau", 1, 1, TFieldKind::U8, nullptr},
    {"LangueImp", 2, 4, TFieldKind::I32, nullptr},
    {"DateDoc", 6, 8, TFieldKind::F64, nullptr},
    {"NumeroPlan", 14, 21, TFieldKind::Text, nullptr},
    {"PageGarde", 35, 1, TFieldKind::U8, nullptr},
    {"ListeFolios", 36, 1, TFieldKind::U8, nullptr},
    {"TypeDoc", 37, 4, TFieldKind::I32, nullptr},
    {"IDDoc", 41, 4, TFieldKind::I32, nullptr},
    {"LogoAffaire", 45, 13, TFieldKind::Text, nullptr},
};
const TRecDesc kTOptPrintAfrDesc{"TOptPrintAfr", 58, kTOptPrintAfrFields, int(std::size(kTOptPrintAfrFields))};
const TRecDesc& DescOf(const TOptPrintAfr&) { return kTOptPrintAfrDesc; }

// A whole TRecCoord follows two short texts of 11 and 4 bytes, so this record is 15 bytes longer
// than that one: 15 + 807 = 822. Ville of the nested record is at 15 + 175 = 190 here.
// OptDefValues starts at 914 in TPreferencesAfr, which puts the same field at 914 + 190 = 1104
// there.
static const TField kTOptDefValuesFields[] = {
    {"DefaultCable", 0, 11, TFieldKind::Text, nullptr},
    {"DefaultMdp", 11, 4, TFieldKind::Text, nullptr},
    {"DefautEtude", 15, 807, TFieldKind::Record, &kTRecCoordDesc},
};
const TRecDesc kTOptDefValuesDesc{"TOptDefValues", 822, kTOptDefValuesFields, int(std::size(kTOptDefValuesFields))};
const TRecDesc& DescOf(const TOptDefValues&) { return kTOptDefValuesDesc; }

// Six 9-byte texts come first, so text n, counted from 0, starts at 9 * n: PrefixJdb is number 4
// and starts at 36. The three single bytes follow from 54. PrefixFormat is one of them: it is a U8
// value, although its name begins like those of the texts.
static const TField kTOptPrefixBaseFields[] = {
    {"PrefixTableaux", 0, 9, TFieldKind::Text, nullptr},
    {"PrefixCanaPrefs", 9, 9, TFieldKind::Text, nullptr},
    {"PrefixCirs", 18, 9, TFieldKind::Text, nullptr},
    {"PrefixCirAss", 27, 9, TFieldKind::Text, nullptr},
    {"PrefixJdb", 36, 9, TFieldKind::Text, nullptr},
    {"PrefixStyles", 45, 9, TFieldKind::Text, nullptr},
    {"CirUseDistName", 54, 1, TFieldKind::U8, nullptr},
    {"CirAssoUseDistName", 55, 1, TFieldKind::U8, nullptr},
    {"PrefixFormat", 56, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTOptPrefixBaseDesc{"TOptPrefixBase", 57, kTOptPrefixBaseFields, int(std::size(kTOptPrefixBaseFields))};
const TRecDesc& DescOf(const TOptPrefixBase&) { return kTOptPrefixBaseDesc; }

// Here a flag stands in front of the texts and shifts them all by one byte, so text n starts at 1
// + 9 * n: PrefixTableau is number 5 and starts at 46. The rule 9 * n from TOptPrefixBase would
// begin one byte early. Ten texts after the flag give 1 + 90 = 91.
static const TField kTOptPrefixExFields[] = {
    {"UseAdvancedPrefix", 0, 1, TFieldKind::U8, nullptr},
    {"PrefixMoteur", 1, 9, TFieldKind::Text, nullptr},
    {"PrefixPC", 10, 9, TFieldKind::Text, nullptr},
    {"PrefixEclairage", 19, 9, TFieldKind::Text, nullptr},
    {"PrefixChauffage", 28, 9, TFieldKind::Text, nullptr},
    {"PrefixDivers", 37, 9, TFieldKind::Text, nullptr},
    {"PrefixTableau", 46, 9, TFieldKind::Text, nullptr},
    {"PrefixKana", 55, 9, TFieldKind::Text, nullptr},
    {"PrefixCondo", 64, 9, TFieldKind::Text, nullptr},
    {"PrefixTransfo", 73, 9, TFieldKind::Text, nullptr},
    {"PrefixCirJdb", 82, 9, TFieldKind::Text, nullptr},
};
const TRecDesc kTOptPrefixExDesc{"TOptPrefixEx", 91, kTOptPrefixExFields, int(std::size(kTOptPrefixExFields))};
const TRecDesc& DescOf(const TOptPrefixEx&) { return kTOptPrefixExDesc; }

// Two groups of 11 bytes have the same shape: an IdentiqueCir flag, a UseDistName flag and a
// 9-byte text. The second starts at 11, so ReceptUseDistName at 12 is the partner of
// CableUseDistName at 1, and PrefixRecept at 13 that of PrefixCable at 2. A field added to one
// group alone would end this fixed distance.
static const TField kTOptPrefixEquipFields[] = {
    {"CableIdentiqueCir", 0, 1, TFieldKind::U8, nullptr},
    {"CableUseDistName", 1, 1, TFieldKind::U8, nullptr},
    {"PrefixCable", 2, 9, TFieldKind::Text, nullptr},
    {"ReceptIdentiqueCir", 11, 1, TFieldKind::U8, nullptr},
    {"ReceptUseDistName", 12, 1, TFieldKind::U8, nullptr},
    {"PrefixRecept", 13, 9, TFieldKind::Text, nullptr},
};
const TRecDesc kTOptPrefixEquipDesc{"TOptPrefixEquip", 22, kTOptPrefixEquipFields, int(std::size(kTOptPrefixEquipFields))};
const TRecDesc& DescOf(const TOptPrefixEquip&) { return kTOptPrefixEquipDesc; }

// Single bytes stand on both sides of the six texts: two before and two after. Text n therefore
// starts at 2 + 9 * n, which gives 47 for PrefixBornier, number 5, and the texts end at 56, where
// OptimiserBornier begins.
static const TField kTOptPrefixMaterielFields[] = {
    {"RepereUseDistName", 0, 1, TFieldKind::U8, nullptr},
    {"MethodeNommage", 1, 1, TFieldKind::U8, nullptr},
    {"PrefixDisj", 2, 9, TFieldKind::Text, nullptr},
    {"PrefixContact", 11, 9, TFieldKind::Text, nullptr},
    {"PrefixRelais", 20, 9, TFieldKind::Text, nullptr},
    {"PrefixSectFus", 29, 9, TFieldKind::Text, nullptr},
    {"PrefixInter", 38, 9, TFieldKind::Text, nullptr},
    {"PrefixBornier", 47, 9, TFieldKind::Text, nullptr},
    {"OptimiserBornier", 56, 1, TFieldKind::U8, nullptr},
    {"ForcerBornesCalculees", 57, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTOptPrefixMaterielDesc{"TOptPrefixMateriel", 58, kTOptPrefixMaterielFields, int(std::size(kTOptPrefixMaterielFields))};
const TRecDesc& DescOf(const TOptPrefixMateriel&) { return kTOptPrefixMaterielDesc; }

// This record has no plain values, only four nested records, so each value in it is reached in two
// steps. PrefixDisj is at 2 in TOptPrefixMateriel, hence at 170 + 2 = 172 here, and at 1747 + 172
// = 1919 in TPreferencesAfr, which makes it one of the deepest fields of that record.
static const TField kTOptPrefixFields[] = {
    {"PrefixBase", 0, 57, TFieldKind::Record, &kTOptPrefixBaseDesc},
    {"PrefixEx", 57, 91, TFieldKind::Record, &kTOptPrefixExDesc},
    {"PrefixEquip", 148, 22, TFieldKind::Record, &kTOptPrefixEquipDesc},
    {"PrefixMateriel", 170, 58, TFieldKind::Record, &kTOptPrefixMaterielDesc},
};
// The 228 is the sum 57 + 91 + 22 + 58. When one of the four records changes size, its row width,
// the offsets of the rows after it, this total and the width of the OptPrefix row in
// TPreferencesAfr have to change together.
const TRecDesc kTOptPrefixDesc{"TOptPrefix", 228, kTOptPrefixFields, int(std::size(kTOptPrefixFields))};
const TRecDesc& DescOf(const TOptPrefix&) { return kTOptPrefixDesc; }

// The 16-byte text starts at 1, right after the first byte, and pushes the other three single
// bytes to 17, 18 and 19. The total is 4 + 16 = 20.
static const TField kTOptLastUseFields[] = {
    {"LastCurSel", 0, 1, TFieldKind::U8, nullptr},
    {"LastTabName", 1, 16, TFieldKind::Text, nullptr},
    {"LastCurOngletChem", 17, 1, TFieldKind::U8, nullptr},
    {"OrdreTriDist", 18, 1, TFieldKind::U8, nullptr},
    {"SensTriDist", 19, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTOptLastUseDesc{"TOptLastUse", 20, kTOptLastUseFields, int(std::size(kTOptLastUseFields))};
const TRecDesc& DescOf(const TOptLastUse&) { return kTOptLastUseDesc; }

// ChampsCir is 17 bytes wide while ChampsGen, ChampsTab and ChampsKan are 11, so the four blobs
// cannot be reached with one stride: they start at 18, 35, 46 and 57. The sets are also uneven.
// There are Affiche and ClFond fields for Cir, Gen and Tab, but none for Kan.
static const TField kTOptEtiqUnifFields[] = {
    {"AfficheCir", 0, 1, TFieldKind::U8, nullptr},
    {"AfficheGen", 1, 1, TFieldKind::U8, nullptr},
    {"AfficheTab", 2, 1, TFieldKind::U8, nullptr},
    {"Labels", 3, 1, TFieldKind::U8, nullptr},
    {"Cadre", 4, 1, TFieldKind::U8, nullptr},
    {"Ombre", 5, 1, TFieldKind::U8, nullptr},
    {"ClFondCir", 6, 4, TFieldKind::U32, nullptr},
    {"ClFondGen", 10, 4, TFieldKind::U32, nullptr},
    {"ClFondTab", 14, 4, TFieldKind::U32, nullptr},
    {"ChampsCir", 18, 17, TFieldKind::Blob, nullptr},
    {"ChampsGen", 35, 11, TFieldKind::Blob, nullptr},
    {"ChampsTab", 46, 11, TFieldKind::Blob, nullptr},
    {"ChampsKan", 57, 11, TFieldKind::Blob, nullptr},
    {"FontEtiq", 68, 60, TFieldKind::Blob, nullptr},
    {"LargeurEtiq", 128, 2, TFieldKind::I16, nullptr},
};
const TRecDesc kTOptEtiqUnifDesc{"TOptEtiqUnif", 130, kTOptEtiqUnifFields, int(std::size(kTOptEtiqUnifFields))};
const TRecDesc& DescOf(const TOptEtiqUnif&) { return kTOptEtiqUnifDesc; }

// TexteOuPath takes 26 bytes from 2, so the five I16 values run from 28 to 37. They are signed
// whole numbers from -32768 to 32767. Scale, Rotation and Transparence therefore carry no
// fraction, and code that writes them has to round and keep within that range.
static const TField kTOptTamponFields[] = {
    {"TamponTexte", 0, 1, TFieldKind::U8, nullptr},
    {"TexteTemponAvancement", 1, 1, TFieldKind::U8, nullptr},
    {"TexteOuPath", 2, 26, TFieldKind::Text, nullptr},
    {"OffsetX", 28, 2, TFieldKind::I16, nullptr},
    {"OffsetY", 30, 2, TFieldKind::I16, nullptr},
    {"Scale", 32, 2, TFieldKind::I16, nullptr},
    {"Rotation", 34, 2, TFieldKind::I16, nullptr},
    {"Transparence", 36, 2, TFieldKind::I16, nullptr},
};
const TRecDesc kTOptTamponDesc{"TOptTampon", 38, kTOptTamponFields, int(std::size(kTOptTamponFields))};
const TRecDesc& DescOf(const TOptTampon&) { return kTOptTamponDesc; }

// Blobs named Filler stand between many of the nested records, but OptDefValues follows
// OptPrintAfr directly: 856 + 58 = 914. The numbering of the blobs skips 4 and 6, so their names
// cannot be built by counting. They are listed like other fields, which lets a walk over the table
// account for each of the 2213 bytes.
static const TField kTPreferencesAfrFields[] = {
    {"OptEnregAfr", 0, 33, TFieldKind::Record, &kTOptEnregAfrDesc},
    {"Filler1", 33, 11, TFieldKind::Blob, nullptr},
    {"OptAffiche", 44, 284, TFieldKind::Record, &kTOptAfficheDesc},
    {"Filler2", 328, 11, TFieldKind::Blob, nullptr},
    {"OptGrids", 339, 510, TFieldKind::Record, &kTOptGridsDesc},
    {"Filler3", 849, 7, TFieldKind::Blob, nullptr},
    {"OptPrintAfr", 856, 58, TFieldKind::Record, &kTOptPrintAfrDesc},
    {"OptDefValues", 914, 822, TFieldKind::Record, &kTOptDefValuesDesc},
    {"Filler5", 1736, 11, TFieldKind::Blob, nullptr},
    {"OptPrefix", 1747, 228, TFieldKind::Record, &kTOptPrefixDesc},
    {"Filler7", 1975, 9, TFieldKind::Blob, nullptr},
    {"OptLastUse", 1984, 20, TFieldKind::Record, &kTOptLastUseDesc},
    {"Filler8", 2004, 11, TFieldKind::Blob, nullptr},
    {"OptEtiqUnif", 2015, 130, TFieldKind::Record, &kTOptEtiqUnifDesc},
    {"Filler9", 2145, 11, TFieldKind::Blob, nullptr},
    {"OptTampon", 2156, 38, TFieldKind::Record, &kTOptTamponDesc},
    {"AlternateSymbAfr", 2194, 1, TFieldKind::U8, nullptr},
    {"ReplaceSymbEditionAfr", 2195, 1, TFieldKind::U8, nullptr},
    {"FillerUnif", 2196, 17, TFieldKind::Blob, nullptr},
};
// A blob can absorb growth of the record before it. If TOptGrids grew by 2 bytes, it would end at
// 851, and Filler3 could start there with 5 bytes instead of 7, leaving OptPrintAfr at 856 and the
// total unchanged. OptPrintAfr and OptTampon have no blob directly behind them, so growth there
// moves the next field.
const TRecDesc kTPreferencesAfrDesc{"TPreferencesAfr", 2213, kTPreferencesAfrFields, int(std::size(kTPreferencesAfrFields))};
const TRecDesc& DescOf(const TPreferencesAfr&) { return kTPreferencesAfrDesc; }

// Four single bytes put the three floats at 4, 8 and 12. That looks aligned, but the record starts
// at 26 in TOptCalcul, where kDeclasstTh lands on 30. Alignment inside one table thus says nothing
// about the position in the enclosing record. The fourteen single bytes from 16 to 29 complete the
// size of 30.
static const TField kTOptCalcProtFields[] = {
    {"AutomatProt", 0, 1, TFieldKind::U8, nullptr},
    {"AvecSel", 1, 1, TFieldKind::U8, nullptr},
    {"AvecLim", 2, 1, TFieldKind::U8, nullptr},
    {"AvecCoord", 3, 1, TFieldKind::U8, nullptr},
    {"kDeclasstTh", 4, 4, TFieldKind::F32, nullptr},
    {"kDeclasstFus", 8, 4, TFieldKind::F32, nullptr},
    {"kDeclasstSpe", 12, 4, TFieldKind::F32, nullptr},
    {"TetaProtDis", 16, 1, TFieldKind::U8, nullptr},
    {"TetaProtPdj", 17, 1, TFieldKind::U8, nullptr},
    {"AvecCoordIT", 18, 1, TFieldKind::U8, nullptr},
    {"FiliationFus", 19, 1, TFieldKind::U8, nullptr},
    {"LimitationFus", 20, 1, TFieldKind::U8, nullptr},
    {"VerifPdFInter", 21, 1, TFieldKind::U8, nullptr},
    {"P1D1Autor", 22, 1, TFieldKind::U8, nullptr},
    {"P2D1Autor", 23, 1, TFieldKind::U8, nullptr},
    {"P2D2Autor", 24, 1, TFieldKind::U8, nullptr},
    {"P3D3Autor", 25, 1, TFieldKind::U8, nullptr},
    {"P4D3Autor", 26, 1, TFieldKind::U8, nullptr},
    {"P4D4Autor", 27, 1, TFieldKind::U8, nullptr},
    {"P4D3N2Autor", 28, 1, TFieldKind::U8, nullptr},
    {"IsPseudoChrono", 29, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTOptCalcProtDesc{"TOptCalcProt", 30, kTOptCalcProtFields, int(std::size(kTOptCalcProtFields))};
const TRecDesc& DescOf(const TOptCalcProt&) { return kTOptCalcProtDesc; }

// Ten single bytes from 8 to 17 separate the first two floats from SEquipot, which therefore
// starts at 18, not on a multiple of four. Adding or removing one of those bytes moves SEquipot as
// well as the size of 22.
static const TField kTOptCalcCabFields[] = {
    {"SMaxMulti", 0, 4, TFieldKind::F32, nullptr},
    {"SMinAlu", 4, 4, TFieldKind::F32, nullptr},
    {"TolInSurch", 8, 1, TFieldKind::U8, nullptr},
    {"kSurchSrcTGBT", 9, 1, TFieldKind::U8, nullptr},
    {"PECondT", 10, 1, TFieldKind::U8, nullptr},
    {"NbCabPE", 11, 1, TFieldKind::U8, nullptr},
    {"RedNTab", 12, 1, TFieldKind::U8, nullptr},
    {"RedNDiv", 13, 1, TFieldKind::U8, nullptr},
    {"RedPETab", 14, 1, TFieldKind::U8, nullptr},
    {"RedPEDiv", 15, 1, TFieldKind::U8, nullptr},
    {"AppliquerFs", 16, 1, TFieldKind::U8, nullptr},
    {"WithEquipot", 17, 1, TFieldKind::U8, nullptr},
    {"SEquipot", 18, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTOptCalcCabDesc{"TOptCalcCab", 22, kTOptCalcCabFields, int(std::size(kTOptCalcCabFields))};
const TRecDesc& DescOf(const TOptCalcCab&) { return kTOptCalcCabDesc; }

// Twelve single bytes fill offsets 0 to 11, so there the row index equals the offset. The last two
// fields are both four bytes wide, but MonnaieAffaire is Text and MonnaieTauxConv is F32.
// Exchanging their kinds would keep all offsets consistent and still yield useless values, so
// widths alone do not prove a table right.
static const TField kTOptCalcFields[] = {
    {"OptUC", 0, 1, TFieldKind::U8, nullptr},
    {"TabAEquipot", 1, 1, TFieldKind::U8, nullptr},
    {"UConsom", 2, 1, TFieldKind::U8, nullptr},
    {"OptMagBas", 3, 1, TFieldKind::U8, nullptr},
    {"NonAssSurchCC", 4, 1, TFieldKind::U8, nullptr},
    {"ReglageTh", 5, 1, TFieldKind::U8, nullptr},
    {"FormuleFoison", 6, 1, TFieldKind::U8, nullptr},
    {"NbPCaVide", 7, 1, TFieldKind::U8, nullptr},
    {"AffPrix", 8, 1, TFieldKind::U8, nullptr},
    {"PrixComplet", 9, 1, TFieldKind::U8, nullptr},
    {"TfMaxUC_Tab4AB", 10, 1, TFieldKind::U8, nullptr},
    {"CalcSpoParTab", 11, 1, TFieldKind::U8, nullptr},
    {"MonnaieAffaire", 12, 4, TFieldKind::Text, nullptr},
    {"MonnaieTauxConv", 16, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTOptCalcDesc{"TOptCalc", 20, kTOptCalcFields, int(std::size(kTOptCalcFields))};
const TRecDesc& DescOf(const TOptCalc&) { return kTOptCalcDesc; }

// Eighteen texts of 13 bytes come first, so text n, counted from 0, starts at 13 * n: KanFichier
// is number 11 and starts at 143. MonnaieBase breaks the stride with only 4 bytes at 234, so a
// loop in steps of 13 has to end after AutreFichier.
static const TField kTNameConsFields[] = {
    {"DisFichier", 0, 13, TFieldKind::Text, nullptr},
    {"PdjFichier", 13, 13, TFieldKind::Text, nullptr},
    {"PdmFichier", 26, 13, TFieldKind::Text, nullptr},
    {"dMAFichier", 39, 13, TFieldKind::Text, nullptr},
    {"dThFichier", 52, 13, TFieldKind::Text, nullptr},
    {"aMtFichier", 65, 13, TFieldKind::Text, nullptr},
    {"g1TFichier", 78, 13, TFieldKind::Text, nullptr},
    {"FusFichier", 91, 13, TFieldKind::Text, nullptr},
    {"CblFichier", 104, 13, TFieldKind::Text, nullptr},
    {"CabFichier", 117, 13, TFieldKind::Text, nullptr},
    {"PriFichier", 130, 13, TFieldKind::Text, nullptr},
    {"KanFichier", 143, 13, TFieldKind::Text, nullptr},
    {"TblFichier", 156, 13, TFieldKind::Text, nullptr},
    {"IntFichier", 169, 13, TFieldKind::Text, nullptr},
    {"StdFichier", 182, 13, TFieldKind::Text, nullptr},
    {"SecFichier", 195, 13, TFieldKind::Text, nullptr},
    {"ConFichier", 208, 13, TFieldKind::Text, nullptr},
    {"AutreFichier", 221, 13, TFieldKind::Text, nullptr},
    {"MonnaieBase", 234, 4, TFieldKind::Text, nullptr},
};
// The same figures have to stay in step in TOptCalcul, where NameCons starts at 144 and ends at
// 144 + 238 = 382. MonnaieBase is the last part of it, at 144 + 234 = 378.
const TRecDesc kTNameConsDesc{"TNameCons", 238, kTNameConsFields, int(std::size(kTNameConsFields))};
const TRecDesc& DescOf(const TNameCons&) { return kTNameConsDesc; }

// A field name is unique only within one table and does not fix a kind: NbCouches is U8 here but
// I16 in TCirParal. A lookup therefore needs the record as well as the name. The single bytes
// UsedSiteOnly and NbCouches after FactZoom put DiamMax at 31, and DispoLarg1 at 35 leaves xOrg
// and the other I16 fields behind it on even offsets.
static const TField kTOptChemFields[] = {
    {"Vue3D", 0, 1, TFieldKind::U8, nullptr},
    {"AvecNiveaux", 1, 1, TFieldKind::U8, nullptr},
    {"AvecLieux", 2, 1, TFieldKind::U8, nullptr},
    {"AvecReferences", 3, 1, TFieldKind::U8, nullptr},
    {"VueComplete", 4, 1, TFieldKind::U8, nullptr},
    {"VueNivSup", 5, 2, TFieldKind::I16, nullptr},
    {"VueNivInf", 7, 2, TFieldKind::I16, nullptr},
    {"VueApartir", 9, 16, TFieldKind::Text, nullptr},
    {"FactZoom", 25, 4, TFieldKind::F32, nullptr},
    {"UsedSiteOnly", 29, 1, TFieldKind::U8, nullptr},
    {"NbCouches", 30, 1, TFieldKind::U8, nullptr},
    {"DiamMax", 31, 2, TFieldKind::I16, nullptr},
    {"CoeffReserve", 33, 2, TFieldKind::I16, nullptr},
    {"DispoLarg1", 35, 1, TFieldKind::U8, nullptr},
    {"xOrg", 36, 2, TFieldKind::I16, nullptr},
    {"zOrg", 38, 2, TFieldKind::I16, nullptr},
    {"zProjection", 40, 2, TFieldKind::I16, nullptr},
    {"yRotate3d", 42, 2, TFieldKind::I16, nullptr},
    {"zRotate3d", 44, 2, TFieldKind::I16, nullptr},
};
const TRecDesc kTOptChemDesc{"TOptChem", 46, kTOptChemFields, int(std::size(kTOptChemFields))};
const TRecDesc& DescOf(const TOptChem&) { return kTOptChemDesc; }

// Each of the five nested records has a blob in front of it, so the record does not begin with
// values: OptCalcProt starts only at 26. BornesSectionMax is the one plain number, between
// OptChemin and the closing blob. The blobs differ in width, from 13 to 26 bytes, so the nested
// offsets have to be taken from the table.
static const TField kTOptCalculFields[] = {
    {"Filler1", 0, 26, TFieldKind::Blob, nullptr},
    {"OptCalcProt", 26, 30, TFieldKind::Record, &kTOptCalcProtDesc},
    {"Filler2", 56, 18, TFieldKind::Blob, nullptr},
    {"OptCalcCab", 74, 22, TFieldKind::Record, &kTOptCalcCabDesc},
    {"Filler3", 96, 15, TFieldKind::Blob, nullptr},
    {"OptCalc", 111, 20, TFieldKind::Record, &kTOptCalcDesc},
    {"Filler4", 131, 13, TFieldKind::Blob, nullptr},
    {"NameCons", 144, 238, TFieldKind::Record, &kTNameConsDesc},
    {"Filler5", 382, 21, TFieldKind::Blob, nullptr},
    {"OptChemin", 403, 46, TFieldKind::Record, &kTOptChemDesc},
    {"BornesSectionMax", 449, 4, TFieldKind::F32, nullptr},
    {"Filler6", 453, 17, TFieldKind::Blob, nullptr},
};
// The total is the end of Filler6: 453 + 17 = 470. A record nested here has its size in two
// places, its own descriptor and the width of its row. If OptChemin became longer,
// BornesSectionMax and Filler6 would move too, unless Filler6 gave up the same number of bytes and
// only its end stayed put.
const TRecDesc kTOptCalculDesc{"TOptCalcul", 470, kTOptCalculFields, int(std::size(kTOptCalculFields))};
const TRecDesc& DescOf(const TOptCalcul&) { return kTOptCalculDesc; }

// The single byte EspacemtCir puts NbCouches and the three counts after it on odd offsets, from 3
// to 9. The record is embedded under the name CoefProx in both TRecSource, at 244, and TRecCir, at
// 814, so NbCondH is found at 251 in the first and at 821 in the second.
static const TField kTCirParalFields[] = {
    {"NbCirParal", 0, 2, TFieldKind::I16, nullptr},
    {"EspacemtCir", 2, 1, TFieldKind::U8, nullptr},
    {"NbCouches", 3, 2, TFieldKind::I16, nullptr},
    {"NbCirMaxParCond", 5, 2, TFieldKind::I16, nullptr},
    {"NbCondH", 7, 2, TFieldKind::I16, nullptr},
    {"NbCondV", 9, 2, TFieldKind::I16, nullptr},
    {"EspacemtCond", 11, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTCirParalDesc{"TCirParal", 12, kTCirParalFields, int(std::size(kTCirParalFields))};
const TRecDesc& DescOf(const TCirParal&) { return kTCirParalDesc; }

// After the eight leading fields come two blocks of 96 bytes with the same order and kinds: the
// Max block from 70 and the Min block from 166. Each Min field lies 96 bytes after its Max
// partner, as with IoHTMax at 120 and IoHTMin at 216, or Ik3Max at 154 and Ik3Min at 250. The
// fields before 70 have no Min partner, although several of their names end in Max.
static const TField kTSourceCalculHTFields[] = {
    {"UnHT", 0, 4, TFieldKind::F32, nullptr},
    {"ConstrFusHTMax", 4, 13, TFieldKind::Text, nullptr},
    {"RefFusHTMax", 17, 16, TFieldKind::Text, nullptr},
    {"CalibreFusHTMax", 33, 4, TFieldKind::I32, nullptr},
    {"Norme", 37, 21, TFieldKind::Text, nullptr},
    {"Tension", 58, 4, TFieldKind::F32, nullptr},
    {"TolFusHTMax", 62, 4, TFieldKind::I32, nullptr},
    {"TolTFusHTMax", 66, 4, TFieldKind::I32, nullptr},
    {"IInvOnOffHTMax", 70, 1, TFieldKind::U8, nullptr},
    {"TypeInvtHTMax", 71, 1, TFieldKind::U8, nullptr},
    {"IHTMax", 72, 4, TFieldKind::F32, nullptr},
    {"IsHTMax", 76, 4, TFieldKind::F32, nullptr},
    {"THTMax", 80, 4, TFieldKind::F32, nullptr},
    {"TolIInvHTMax", 84, 1, TFieldKind::U8, nullptr},
    {"TolTInvHTMax", 85, 1, TFieldKind::U8, nullptr},
    {"IInstOnOffHTMax", 86, 1, TFieldKind::U8, nullptr},
    {"IInstHTMax", 87, 4, TFieldKind::F32, nullptr},
    {"TinstHTMax", 91, 4, TFieldKind::I32, nullptr},
    {"TolIInstHTMax", 95, 1, TFieldKind::U8, nullptr},
    {"TolTInstHTMax", 96, 1, TFieldKind::U8, nullptr},
    {"ICROnOffHTMax", 97, 1, TFieldKind::U8, nullptr},
    {"ICRHTMax", 98, 4, TFieldKind::F32, nullptr},
    {"TCRHTMax", 102, 4, TFieldKind::I32, nullptr},
    {"TolICRHTMax", 106, 1, TFieldKind::U8, nullptr},
    {"TolTCRHTMax", 107, 1, TFieldKind::U8, nullptr},
    {"ILROnOffHTMax", 108, 1, TFieldKind::U8, nullptr},
    {"ILRHTMax", 109, 4, TFieldKind::F32, nullptr},
    {"TLRHTMax", 113, 4, TFieldKind::I32, nullptr},
    {"TolILRHTMax", 117, 1, TFieldKind::U8, nullptr},
    {"TolTLRHTMax", 118, 1, TFieldKind::U8, nullptr},
    {"ProtIoHTMax", 119, 1, TFieldKind::U8, nullptr},
    {"IoHTMax", 120, 4, TFieldKind::F32, nullptr},
    {"ToHTMax", 124, 4, TFieldKind::I32, nullptr},
    {"TolIoHTMax", 128, 1, TFieldKind::U8, nullptr},
    {"TolToHTMax", 129, 1, TFieldKind::U8, nullptr},
    {"IoCROnOffHTMax", 130, 1, TFieldKind::U8, nullptr},
    {"IoCRHTMax", 131, 4, TFieldKind::F32, nullptr},
    {"ToCRHTMax", 135, 4, TFieldKind::I32, nullptr},
    {"TolIoCRHTMax", 139, 1, TFieldKind::U8, nullptr},
    {"TolToCRHTMax", 140, 1, TFieldKind::U8, nullptr},
    {"IoLROnOffHTMax", 141, 1, TFieldKind::U8, nullptr},
    {"IoLRHTMax", 142, 4, TFieldKind::F32, nullptr},
    {"ToLRHTMax", 146, 4, TFieldKind::I32, nullptr},
    {"TolIoLRHTMax", 150, 1, TFieldKind::U8, nullptr},
    {"TolToLRHTMax", 151, 1, TFieldKind::U8, nullptr},
    {"SelectHTMaxBT", 152, 1, TFieldKind::U8, nullptr},
    {"SelectTerreHTMaxBT", 153, 1, TFieldKind::U8, nullptr},
    {"Ik3Max", 154, 4, TFieldKind::F32, nullptr},
    {"Ik2Max", 158, 4, TFieldKind::F32, nullptr},
    {"IoMax", 162, 4, TFieldKind::F32, nullptr},
    {"IInvOnOffHTMin", 166, 1, TFieldKind::U8, nullptr},
    {"TypeInvtHTMin", 167, 1, TFieldKind::U8, nullptr},
    {"IHTMin", 168, 4, TFieldKind::F32, nullptr},
    {"IsHTMin", 172, 4, TFieldKind::F32, nullptr},
    {"THTMin", 176, 4, TFieldKind::F32, nullptr},
    {"TolIInvHTMin", 180, 1, TFieldKind::U8, nullptr},
    {"TolTInvHTMin", 181, 1, TFieldKind::U8, nullptr},
    {"IInstOnOffHTMin", 182, 1, TFieldKind::U8, nullptr},
    {"IInstHTMin", 183, 4, TFieldKind::F32, nullptr},
    {"TinstHTMin", 187, 4, TFieldKind::I32, nullptr},
    {"TolIInstHTMin", 191, 1, TFieldKind::U8, nullptr},
    {"TolTInstHTMin", 192, 1, TFieldKind::U8, nullptr},
    {"ICROnOffHTMin", 193, 1, TFieldKind::U8, nullptr},
    {"ICRHTMin", 194, 4, TFieldKind::F32, nullptr},
    {"TCRHTMin", 198, 4, TFieldKind::I32, nullptr},
    {"TolICRHTMin", 202, 1, TFieldKind::U8, nullptr},
    {"TolTCRHTMin", 203, 1, TFieldKind::U8, nullptr},
    {"ILROnOffHTMin", 204, 1, TFieldKind::U8, nullptr},
    {"ILRHTMin", 205, 4, TFieldKind::F32, nullptr},
    {"TLRHTMin", 209, 4, TFieldKind::I32, nullptr},
    {"TolILRHTMin", 213, 1, TFieldKind::U8, nullptr},
    {"TolTLRHTMin", 214, 1, TFieldKind::U8, nullptr},
    {"ProtIoHTMin", 215, 1, TFieldKind::U8, nullptr},
    {"IoHTMin", 216, 4, TFieldKind::F32, nullptr},
    {"ToHTMin", 220, 4, TFieldKind::I32, nullptr},
    {"TolIoHTMin", 224, 1, TFieldKind::U8, nullptr},
    {"TolToHTMin", 225, 1, TFieldKind::U8, nullptr},
    {"IoCROnOffHTMin", 226, 1, TFieldKind::U8, nullptr},
    {"IoCRHTMin", 227, 4, TFieldKind::F32, nullptr},
    {"ToCRHTMin", 231, 4, TFieldKind::I32, nullptr},
    {"TolIoCRHTMin", 235, 1, TFieldKind::U8, nullptr},
    {"TolToCRHTMin", 236, 1, TFieldKind::U8, nullptr},
    {"IoLROnOffHTMin", 237, 1, TFieldKind::U8, nullptr},
    {"IoLRHTMin", 238, 4, TFieldKind::F32, nullptr},
    {"ToLRHTMin", 242, 4, TFieldKind::I32, nullptr},
    {"TolIoLRHTMin", 246, 1, TFieldKind::U8, nullptr},
    {"TolToLRHTMin", 247, 1, TFieldKind::U8, nullptr},
    {"SelectHTMinBT", 248, 1, TFieldKind::U8, nullptr},
    {"SelectTerreHTMinBT", 249, 1, TFieldKind::U8, nullptr},
    {"Ik3Min", 250, 4, TFieldKind::F32, nullptr},
    {"Ik2Min", 254, 4, TFieldKind::F32, nullptr},
    {"IoMin", 258, 4, TFieldKind::F32, nullptr},
};
// Fields whose names begin with T differ in kind: THTMax is F32, while TinstHTMax, TCRHTMax,
// TLRHTMax and ToHTMax are I32, and the Min block does the same. All are four bytes wide, so a
// mistaken kind does not show in the offsets. The bytes of the float 1.0 would read as the integer
// 1065353216.
const TRecDesc kTSourceCalculHTDesc{"TSourceCalculHT", 262, kTSourceCalculHTFields, int(std::size(kTSourceCalculHTFields))};
const TRecDesc& DescOf(const TSourceCalculHT&) { return kTSourceCalculHTDesc; }

// This record has no TDebRec in front: Repere is at byte 0, whereas the first own data of TRecTab,
// TRecKan and TRecCir starts at 9. Code that handles them alike has to allow for that. Many values
// have a one-byte Force field just before them, such as KTGForce at 103 with KTG at 104, and
// KNGForce at 108 with KNG at 109.
static const TField kTRecSourceFields[] = {
    {"Repere", 0, 16, TFieldKind::Text, nullptr},
    {"Schema", 16, 1, TFieldKind::U8, nullptr},
    {"cbNorme", 17, 1, TFieldKind::U8, nullptr},
    {"UTransfo", 18, 2, TFieldKind::I16, nullptr},
    {"UaVide", 20, 2, TFieldKind::I16, nullptr},
    {"PccHTMax", 22, 8, TFieldKind::F64, nullptr},
    {"PccHTMin", 30, 8, TFieldKind::F64, nullptr},
    {"DuOrigine", 38, 4, TFieldKind::F32, nullptr},
    {"NatSource", 42, 1, TFieldKind::U8, nullptr},
    {"CaractSource", 43, 1, TFieldKind::U8, nullptr},
    {"FichierSource", 44, 13, TFieldKind::Text, nullptr},
    {"UccOuXd", 57, 4, TFieldKind::F32, nullptr},
    {"Xo", 61, 4, TFieldKind::F32, nullptr},
    {"PSource", 65, 2, TFieldKind::I16, nullptr},
    {"NbSourceMin", 67, 1, TFieldKind::U8, nullptr},
    {"NbSourceMax", 68, 1, TFieldKind::U8, nullptr},
    {"LTRTGBT", 69, 1, TFieldKind::U8, nullptr},
    {"LiaisonTrTGBT", 70, 1, TFieldKind::U8, nullptr},
    {"AmeLiaison", 71, 1, TFieldKind::U8, nullptr},
    {"PoseG", 72, 4, TFieldKind::Text, nullptr},
    {"ConstrucKan", 76, 13, TFieldKind::Text, nullptr},
    {"TypKGForce", 89, 1, TFieldKind::U8, nullptr},
    {"TypKanTr", 90, 13, TFieldKind::Text, nullptr},
    {"KTGForce", 103, 1, TFieldKind::U8, nullptr},
    {"KTG", 104, 4, TFieldKind::F32, nullptr},
    {"KNGForce", 108, 1, TFieldKind::U8, nullptr},
    {"KNG", 109, 4, TFieldKind::F32, nullptr},
    {"FreqForce", 113, 1, TFieldKind::U8, nullptr},
    {"Frequence", 114, 1, TFieldKind::U8, nullptr},
    {"NbPHGForce", 115, 1, TFieldKind::U8, nullptr},
    {"NbPHG", 116, 1, TFieldKind::U8, nullptr},
    {"SPHGForce", 117, 1, TFieldKind::U8, nullptr},
    {"SPHG", 118, 4, TFieldKind::F32, nullptr},
    {"NbNEGforce", 122, 1, TFieldKind::U8, nullptr},
    {"NbNEG", 123, 1, TFieldKind::U8, nullptr},
    {"SNEGForce", 124, 1, TFieldKind::U8, nullptr},
    {"SNEG", 125, 4, TFieldKind::F32, nullptr},
    {"STGForce", 129, 1, TFieldKind::U8, nullptr},
    {"STG", 130, 4, TFieldKind::F32, nullptr},
    {"DUG", 134, 4, TFieldKind::F32, nullptr},
    {"INTransfo", 138, 4, TFieldKind::F32, nullptr},
    {"INUaVide", 142, 4, TFieldKind::F32, nullptr},
    {"ICCMaxG", 146, 4, TFieldKind::F32, nullptr},
    {"ICCMaxMonoG", 150, 4, TFieldKind::F32, nullptr},
    {"IDG", 154, 4, TFieldKind::F32, nullptr},
    {"ICCMonoG", 158, 4, TFieldKind::F32, nullptr},
    {"PrixGen", 162, 4, TFieldKind::F32, nullptr},
    {"ImpedGforce", 166, 1, TFieldKind::U8, nullptr},
    {"R0PhPhG", 167, 4, TFieldKind::F32, nullptr},
    {"R1PhPhG", 171, 4, TFieldKind::F32, nullptr},
    {"XPhPhG", 175, 4, TFieldKind::F32, nullptr},
    {"XPhG", 179, 4, TFieldKind::F32, nullptr},
    {"R0PhNG", 183, 4, TFieldKind::F32, nullptr},
    {"R1PhNG", 187, 4, TFieldKind::F32, nullptr},
    {"XPhNG", 191, 4, TFieldKind::F32, nullptr},
    {"TypeGen", 195, 1, TFieldKind::U8, nullptr},
    {"NameNorme", 196, 13, TFieldKind::Text, nullptr},
    {"NatureAlim", 209, 1, TFieldKind::U8, nullptr},
    {"TypeInstallation", 210, 1, TFieldKind::U8, nullptr},
    {"SthCalc", 211, 4, TFieldKind::F32, nullptr},
    {"XPhNGMin", 215, 4, TFieldKind::F32, nullptr},
    {"TFoncHTMax", 219, 2, TFieldKind::I16, nullptr},
    {"TFoncHTMin", 221, 2, TFieldKind::I16, nullptr},
    {"NBTG", 223, 1, TFieldKind::U8, nullptr},
    {"CoefDes", 224, 1, TFieldKind::U8, nullptr},
    {"ARecalculer", 225, 1, TFieldKind::U8, nullptr},
    {"GenModif", 226, 8, TFieldKind::F64, nullptr},
    {"IsNeCharge", 234, 1, TFieldKind::U8, nullptr},
    {"TypeHarmoniq", 235, 1, TFieldKind::U8, nullptr},
    {"SToNeutre", 236, 4, TFieldKind::F32, nullptr},
    {"IBNeutre", 240, 4, TFieldKind::F32, nullptr},
    {"CoefProx", 244, 12, TFieldKind::Record, &kTCirParalDesc},
    {"KDesequil", 256, 8, TFieldKind::F64, nullptr},
    {"R1PhPeG", 264, 4, TFieldKind::F32, nullptr},
    {"XPhPeG", 268, 4, TFieldKind::F32, nullptr},
    {"PoseKan", 272, 1, TFieldKind::U8, nullptr},
    {"Ip1SecHT", 273, 8, TFieldKind::F64, nullptr},
    {"n1SecHT", 281, 8, TFieldKind::F64, nullptr},
    {"GUID", 289, 41, TFieldKind::Text, nullptr},
    {"DataUnif", 330, 1110, TFieldKind::Blob, nullptr},
    {"Img", 1440, 1638, TFieldKind::Blob, nullptr},
    {"IBForce", 3078, 1, TFieldKind::U8, nullptr},
    {"IkForIcu", 3079, 4, TFieldKind::F32, nullptr},
    {"Ip3SecHT", 3083, 4, TFieldKind::F32, nullptr},
    {"nSecHT", 3087, 4, TFieldKind::F32, nullptr},
    {"Verrou", 3091, 1, TFieldKind::U8, nullptr},
    {"TypeCable", 3092, 1, TFieldKind::U8, nullptr},
    {"UnFinDech", 3093, 2, TFieldKind::I16, nullptr},
    {"WithPtMilieuDC", 3095, 1, TFieldKind::U8, nullptr},
    {"Ik2MinG", 3096, 4, TFieldKind::F32, nullptr},
    {"SpoForce", 3100, 1, TFieldKind::U8, nullptr},
    {"Npo", 3101, 1, TFieldKind::U8, nullptr},
    {"Spo", 3102, 4, TFieldKind::F32, nullptr},
    {"ResTerre", 3106, 4, TFieldKind::F32, nullptr},
    {"IsHTEnParallele", 3110, 1, TFieldKind::U8, nullptr},
    {"R0PhPeG", 3111, 4, TFieldKind::F32, nullptr},
    {"XPhPeMinG", 3115, 4, TFieldKind::F32, nullptr},
    {"IfMaxG", 3119, 4, TFieldKind::F32, nullptr},
    {"Buffer", 3123, 5, TFieldKind::Blob, nullptr},
    {"CalcHT", 3128, 262, TFieldKind::Record, &kTSourceCalculHTDesc},
};
// DataUnif and Img are blobs here, of 1110 and 1638 bytes, while fields of the same names are
// nested records in TRecKan and TRecCir. Code that goes by field name has to check the kind before
// it follows the descriptor pointer, which is null here. CalcHT ends the record, so its IHTMin is
// at 3128 + 168 = 3296.
const TRecDesc kTRecSourceDesc{"TRecSource", 3390, kTRecSourceFields, int(std::size(kTRecSourceFields))};
const TRecDesc& DescOf(const TRecSource&) { return kTRecSourceDesc; }

// The fields up to PtTab occur once, followed by two groups of 35 bytes with the same shape, one
// with names ending in N from 92 and one ending in S from 127. StyleN is at 108 and StyleS at 108
// + 35 = 143. The record holds both sides, so TRecTab embeds it only once.
static const TField kTTabDataFields[] = {
    {"TabNeutre", 0, 1, TFieldKind::U8, nullptr},
    {"UsTab", 1, 2, TFieldKind::I16, nullptr},
    {"U0Tab", 3, 2, TFieldKind::I16, nullptr},
    {"RepTab", 5, 16, TFieldKind::Text, nullptr},
    {"DesiTab", 21, 51, TFieldKind::Text, nullptr},
    {"kFoistT", 72, 4, TFieldKind::F32, nullptr},
    {"PtTab", 76, 16, TFieldKind::Text, nullptr},
    {"CircAmontN", 92, 16, TFieldKind::Text, nullptr},
    {"StyleN", 108, 16, TFieldKind::Text, nullptr},
    {"ProtTabN", 124, 1, TFieldKind::U8, nullptr},
    {"ProtUCN", 125, 1, TFieldKind::U8, nullptr},
    {"PresentationN", 126, 1, TFieldKind::U8, nullptr},
    {"CircAmontS", 127, 16, TFieldKind::Text, nullptr},
    {"StyleS", 143, 16, TFieldKind::Text, nullptr},
    {"ProtTabS", 159, 1, TFieldKind::U8, nullptr},
    {"ProtUCS", 160, 1, TFieldKind::U8, nullptr},
    {"PresentationS", 161, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTTabDataDesc{"TTabData", 162, kTTabDataFields, int(std::size(kTTabDataFields))};
const TRecDesc& DescOf(const TTabData&) { return kTTabDataDesc; }

// The N block takes bytes 0 to 111 and the S block 112 to 223, so partners lie 112 bytes apart:
// CalProtN is at 83 and CalProtS at 195. The distance changes after that. The ten floats from 224
// form two groups 20 bytes apart, and IsCCRetardeN and IsCCRetardeS stand side by side at 264 and
// 265.
static const TField kTTabNSDataFields[] = {
    {"FicConstTN", 0, 13, TFieldKind::Text, nullptr},
    {"ProtecForceN", 13, 1, TFieldKind::U8, nullptr},
    {"RefInterneN", 14, 16, TFieldKind::Text, nullptr},
    {"FamProtN1", 30, 16, TFieldKind::Text, nullptr},
    {"FamProtN2", 46, 16, TFieldKind::Text, nullptr},
    {"FamProtN3", 62, 16, TFieldKind::Text, nullptr},
    {"ModeChoixProtecN", 78, 1, TFieldKind::U8, nullptr},
    {"IsDDRRetardeN", 79, 1, TFieldKind::U8, nullptr},
    {"AvecFiliaITN", 80, 1, TFieldKind::U8, nullptr},
    {"PolProtN", 81, 1, TFieldKind::U8, nullptr},
    {"DemiDecCCN", 82, 1, TFieldKind::U8, nullptr},
    {"CalProtN", 83, 8, TFieldKind::F64, nullptr},
    {"InSurchProtN", 91, 4, TFieldKind::F32, nullptr},
    {"INCCProtN", 95, 4, TFieldKind::F32, nullptr},
    {"MagnetiqueNTab", 99, 1, TFieldKind::U8, nullptr},
    {"TempoTN", 100, 2, TFieldKind::I16, nullptr},
    {"TempoDiffTN", 102, 2, TFieldKind::I16, nullptr},
    {"IrDiffTN", 104, 8, TFieldKind::F64, nullptr},
    {"FicConstTS", 112, 13, TFieldKind::Text, nullptr},
    {"ProtecForceS", 125, 1, TFieldKind::U8, nullptr},
    {"RefInterneS", 126, 16, TFieldKind::Text, nullptr},
    {"FamProtS1", 142, 16, TFieldKind::Text, nullptr},
    {"FamProtS2", 158, 16, TFieldKind::Text, nullptr},
    {"FamProtS3", 174, 16, TFieldKind::Text, nullptr},
    {"ModeChoixProtecS", 190, 1, TFieldKind::U8, nullptr},
    {"IsDDRRetardeS", 191, 1, TFieldKind::U8, nullptr},
    {"AvecFiliaITS", 192, 1, TFieldKind::U8, nullptr},
    {"PolProtS", 193, 1, TFieldKind::U8, nullptr},
    {"DemiDecCCS", 194, 1, TFieldKind::U8, nullptr},
    {"CalProtS", 195, 8, TFieldKind::F64, nullptr},
    {"InSurchProtS", 203, 4, TFieldKind::F32, nullptr},
    {"INCCProtS", 207, 4, TFieldKind::F32, nullptr},
    {"MagnetiqueSTab", 211, 1, TFieldKind::U8, nullptr},
    {"TempoTS", 212, 2, TFieldKind::I16, nullptr},
    {"TempoDiffTS", 214, 2, TFieldKind::I16, nullptr},
    {"IrDiffTS", 216, 8, TFieldKind::F64, nullptr},
    {"ICCMaxTabTriN", 224, 4, TFieldKind::F32, nullptr},
    {"ICCMaxTabMonoN", 228, 4, TFieldKind::F32, nullptr},
    {"IDTabN", 232, 4, TFieldKind::F32, nullptr},
    {"ICC1TabN", 236, 4, TFieldKind::F32, nullptr},
    {"DUamontTabN", 240, 4, TFieldKind::F32, nullptr},
    {"ICCMaxTabTriS", 244, 4, TFieldKind::F32, nullptr},
    {"ICCMaxTabMonoS", 248, 4, TFieldKind::F32, nullptr},
    {"IDTabS", 252, 4, TFieldKind::F32, nullptr},
    {"ICC1TabS", 256, 4, TFieldKind::F32, nullptr},
    {"DUamontTabS", 260, 4, TFieldKind::F32, nullptr},
    {"IsCCRetardeN", 264, 1, TFieldKind::U8, nullptr},
    {"IsCCRetardeS", 265, 1, TFieldKind::U8, nullptr},
};
// TRecTab embeds this record at 171, which puts CalProtN at 171 + 83 = 254 and CalProtS at 171 +
// 195 = 366. Both are F64, while the neighbouring InSurchProt and INCCProt values are F32, so a
// reader has to step over 8 bytes and then 4.
const TRecDesc kTTabNSDataDesc{"TTabNSData", 266, kTTabNSDataFields, int(std::size(kTTabNSDataFields))};
const TRecDesc& DescOf(const TTabNSData&) { return kTTabNSDataDesc; }

// The single byte Declencheurs at 16 splits the floats, so the three after it start at 17, 21 and
// 25. TBilanTabSecours begins with the same four kinds but has no such byte: IrThSurIZS is at 16
// there and IrThSurIZ at 17 here. The two layouts cannot be laid over each other or copied as one
// block.
static const TField kTTabBilanDataFields[] = {
    {"IAutoriseTab", 0, 4, TFieldKind::F32, nullptr},
    {"IDispoTab", 4, 4, TFieldKind::F32, nullptr},
    {"SigmaITab", 8, 4, TFieldKind::F32, nullptr},
    {"CosPhiTab", 12, 4, TFieldKind::F32, nullptr},
    {"Declencheurs", 16, 1, TFieldKind::U8, nullptr},
    {"IrThSurIZ", 17, 4, TFieldKind::F32, nullptr},
    {"PTrBT", 21, 4, TFieldKind::F32, nullptr},
    {"UccTrBT", 25, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTTabBilanDataDesc{"TTabBilanData", 29, kTTabBilanDataFields, int(std::size(kTTabBilanDataFields))};
const TRecDesc& DescOf(const TTabBilanData&) { return kTTabBilanDataDesc; }

// Eighteen floats form two groups of nine, the first for names with AMN or AmN and the second for
// AMS or AmS, 36 bytes apart: R1PhNeAMN is at 20 and R1PhNeAMS at 56. The values R0PhPeAMN and
// R0PhPeAMS are not in these groups; they are in TTabHorsData at 62 and 66.
static const TField kTTabInfoDataFields[] = {
    {"R0PhPhAMN", 0, 4, TFieldKind::F32, nullptr},
    {"R1PhPhAMN", 4, 4, TFieldKind::F32, nullptr},
    {"XPhAMN", 8, 4, TFieldKind::F32, nullptr},
    {"XPhPhAMN", 12, 4, TFieldKind::F32, nullptr},
    {"R0PhNeAMN", 16, 4, TFieldKind::F32, nullptr},
    {"R1PhNeAMN", 20, 4, TFieldKind::F32, nullptr},
    {"XPhNAmN", 24, 4, TFieldKind::F32, nullptr},
    {"R1PhPEAMN", 28, 4, TFieldKind::F32, nullptr},
    {"XPhPEAMN", 32, 4, TFieldKind::F32, nullptr},
    {"R0PhPhAMS", 36, 4, TFieldKind::F32, nullptr},
    {"R1PhPhAMS", 40, 4, TFieldKind::F32, nullptr},
    {"XPhAMS", 44, 4, TFieldKind::F32, nullptr},
    {"XPhPhAMS", 48, 4, TFieldKind::F32, nullptr},
    {"R0PhNeAMS", 52, 4, TFieldKind::F32, nullptr},
    {"R1PhNeAMS", 56, 4, TFieldKind::F32, nullptr},
    {"XPhNAmS", 60, 4, TFieldKind::F32, nullptr},
    {"R1PhPEAMS", 64, 4, TFieldKind::F32, nullptr},
    {"XPhPEAMS", 68, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTTabInfoDataDesc{"TTabInfoData", 72, kTTabInfoDataFields, int(std::size(kTTabInfoDataFields))};
const TRecDesc& DescOf(const TTabInfoData&) { return kTTabInfoDataDesc; }

// The fields whose names begin with ASI_ are scattered between others, from ASI_Pkva at 12 to
// ASI_Nom at 47, so they cannot be copied as one range. N and S partners mostly stand close
// together, except in the PdC fields: the N group of 18 bytes starts at 75 and the S group at 93,
// which puts PdCNominal_N at 77 and PdCNominal_S at 95.
static const TField kTTabHorsDataFields[] = {
    {"ZZI1Tab", 0, 4, TFieldKind::F32, nullptr},
    {"ZZI2Tab", 4, 4, TFieldKind::F32, nullptr},
    {"ZZI3Tab", 8, 4, TFieldKind::F32, nullptr},
    {"ASI_Pkva", 12, 4, TFieldKind::F32, nullptr},
    {"ASI_Nbre", 16, 1, TFieldKind::U8, nullptr},
    {"ASI_Oui", 17, 1, TFieldKind::U8, nullptr},
    {"ModeTab", 18, 1, TFieldKind::U8, nullptr},
    {"ErroneTab", 19, 1, TFieldKind::U8, nullptr},
    {"DiffTabN", 20, 1, TFieldKind::U8, nullptr},
    {"ASI_Tcc", 21, 2, TFieldKind::I16, nullptr},
    {"ASI_Ik3", 23, 2, TFieldKind::I16, nullptr},
    {"TypeDeclenN", 25, 1, TFieldKind::U8, nullptr},
    {"ASI_Ik2", 26, 2, TFieldKind::I16, nullptr},
    {"DiffTabS", 28, 1, TFieldKind::U8, nullptr},
    {"ASI_Ik1", 29, 2, TFieldKind::I16, nullptr},
    {"ASI_Id", 31, 2, TFieldKind::I16, nullptr},
    {"TypeDeclenS", 33, 1, TFieldKind::U8, nullptr},
    {"TabPhase", 34, 1, TFieldKind::U8, nullptr},
    {"TabAvecN", 35, 1, TFieldKind::U8, nullptr},
    {"TabAvecT", 36, 1, TFieldKind::U8, nullptr},
    {"TabAvecPEN", 37, 1, TFieldKind::U8, nullptr},
    {"ContenuTab", 38, 1, TFieldKind::U8, nullptr},
    {"TabModif", 39, 8, TFieldKind::F64, nullptr},
    {"ASI_Nom", 47, 9, TFieldKind::Text, nullptr},
    {"CosPhiReel", 56, 4, TFieldKind::F32, nullptr},
    {"TypArrN", 60, 1, TFieldKind::U8, nullptr},
    {"TypArrS", 61, 1, TFieldKind::U8, nullptr},
    {"R0PhPeAMN", 62, 4, TFieldKind::F32, nullptr},
    {"R0PhPeAMS", 66, 4, TFieldKind::F32, nullptr},
    {"NoAfficCarac", 70, 1, TFieldKind::U8, nullptr},
    {"RepartiPhase", 71, 4, TFieldKind::Text, nullptr},
    {"ColPdCNominal_N", 75, 1, TFieldKind::U8, nullptr},
    {"ColPdCIT_N", 76, 1, TFieldKind::U8, nullptr},
    {"PdCNominal_N", 77, 8, TFieldKind::F64, nullptr},
    {"PdCMonoIT_N", 85, 8, TFieldKind::F64, nullptr},
    {"ColPdCNominal_S", 93, 1, TFieldKind::U8, nullptr},
    {"ColPdCIT_S", 94, 1, TFieldKind::U8, nullptr},
    {"PdCNominal_S", 95, 8, TFieldKind::F64, nullptr},
    {"PdCMonoIT_S", 103, 8, TFieldKind::F64, nullptr},
    {"FlagImporte", 111, 1, TFieldKind::U8, nullptr},
};
// TRecTab embeds this record at 538. TabModif, an F64 at 39, is therefore at 538 + 39 = 577 there,
// and the last byte, FlagImporte, is at 649, directly before TabEx.
const TRecDesc kTTabHorsDataDesc{"TTabHorsData", 112, kTTabHorsDataFields, int(std::size(kTTabHorsDataFields))};
const TRecDesc& DescOf(const TTabHorsData&) { return kTTabHorsDataDesc; }

// CalBloc and DDRSepare are stored as neighbouring N and S pairs, at 41 and 45 and at 49 and 50.
// After them the order changes to whole blocks of 49 bytes: N from 51 to 99 and S from 100 to 148.
// IpN and IpS, like PdFDisjN at 78 and PdFDisjS at 127, are 49 bytes apart. TLRN and TLRS are I32
// among floats.
static const TField kTTabExFields[] = {
    {"GUID", 0, 41, TFieldKind::Text, nullptr},
    {"CalBlocN", 41, 4, TFieldKind::F32, nullptr},
    {"CalBlocS", 45, 4, TFieldKind::F32, nullptr},
    {"DDRSepareN", 49, 1, TFieldKind::U8, nullptr},
    {"DDRSepareS", 50, 1, TFieldKind::U8, nullptr},
    {"IpN", 51, 4, TFieldKind::F32, nullptr},
    {"IpLimN", 55, 4, TFieldKind::F32, nullptr},
    {"KAsymN", 59, 4, TFieldKind::F32, nullptr},
    {"ContribMotN", 63, 1, TFieldKind::U8, nullptr},
    {"TLRN", 64, 4, TFieldKind::I32, nullptr},
    {"IInstantN", 68, 4, TFieldKind::F32, nullptr},
    {"TInstantN", 72, 4, TFieldKind::F32, nullptr},
    {"IInstantOnOffN", 76, 1, TFieldKind::U8, nullptr},
    {"I2TOnOffN", 77, 1, TFieldKind::U8, nullptr},
    {"PdFDisjN", 78, 4, TFieldKind::F32, nullptr},
    {"PolesDisjN", 82, 1, TFieldKind::U8, nullptr},
    {"Ik2MaxN", 83, 4, TFieldKind::F32, nullptr},
    {"ConstrFusN", 87, 13, TFieldKind::Text, nullptr},
    {"IpS", 100, 4, TFieldKind::F32, nullptr},
    {"IpLimS", 104, 4, TFieldKind::F32, nullptr},
    {"KAsymS", 108, 4, TFieldKind::F32, nullptr},
    {"ContribMotS", 112, 1, TFieldKind::U8, nullptr},
    {"TLRS", 113, 4, TFieldKind::I32, nullptr},
    {"IInstantS", 117, 4, TFieldKind::F32, nullptr},
    {"TInstantS", 121, 4, TFieldKind::F32, nullptr},
    {"IInstantOnOffS", 125, 1, TFieldKind::U8, nullptr},
    {"I2TOnOffS", 126, 1, TFieldKind::U8, nullptr},
    {"PdFDisjS", 127, 4, TFieldKind::F32, nullptr},
    {"PolesDisjS", 131, 1, TFieldKind::U8, nullptr},
    {"Ik2MaxS", 132, 4, TFieldKind::F32, nullptr},
    {"ConstrFusS", 136, 13, TFieldKind::Text, nullptr},
};
const TRecDesc kTTabExDesc{"TTabEx", 149, kTTabExFields, int(std::size(kTTabExFields))};
const TRecDesc& DescOf(const TTabEx&) { return kTTabExDesc; }

// PosCirAss is I8, a signed byte, while the other one-byte fields of this table are U8: a stored
// 0xFF means -1 there and 255 in the others. The three blobs take 10 + 161 + 10 = 181 of the 185
// bytes, and the descriptor leaves their contents uninterpreted.
static const TField kTCirDataUnifFields[] = {
    {"WfStPage", 0, 1, TFieldKind::U8, nullptr},
    {"PosCirAss", 1, 1, TFieldKind::I8, nullptr},
    {"WfTxt", 2, 10, TFieldKind::Blob, nullptr},
    {"TxtGraph", 12, 161, TFieldKind::Blob, nullptr},
    {"Symboles", 173, 10, TFieldKind::Blob, nullptr},
    {"Redessiner", 183, 1, TFieldKind::U8, nullptr},
    {"NumArr", 184, 1, TFieldKind::U8, nullptr},
};
// TRecTab embeds this record twice, TRecKan and TRecCir once each. If it grew by one byte, ImgN in
// TRecTab would move from 984 to 985, but ImgS from 1442 to 1444, since it has both copies in
// front of it. The shift thus depends on how many copies precede a field.
const TRecDesc kTCirDataUnifDesc{"TCirDataUnif", 185, kTCirDataUnifFields, int(std::size(kTCirDataUnifFields))};
const TRecDesc& DescOf(const TCirDataUnif&) { return kTCirDataUnifDesc; }

// FileName is ZText and not Text, 261 bytes wide from 8. Its odd width puts Height at 269 and
// Width at 271. Both are signed 16-bit values, as are x0 and y0, so the sizes end at 32767.
static const TField kTInsertImgFields[] = {
    {"x0", 0, 2, TFieldKind::I16, nullptr},
    {"y0", 2, 2, TFieldKind::I16, nullptr},
    {"Proportion", 4, 4, TFieldKind::F32, nullptr},
    {"FileName", 8, 261, TFieldKind::ZText, nullptr},
    {"Height", 269, 2, TFieldKind::I16, nullptr},
    {"Width", 271, 2, TFieldKind::I16, nullptr},
};
const TRecDesc kTInsertImgDesc{"TInsertImg", 273, kTInsertImgFields, int(std::size(kTInsertImgFields))};
const TRecDesc& DescOf(const TInsertImg&) { return kTInsertImgDesc; }

// Six single bytes, so the row index is also the offset. BarreTerre, the last one, is at 1727 + 5
// = 1732 in TRecTab and at 1097 + 5 = 1102 in TRecKan. A seventh byte would shift the later fields
// of both records.
static const TField kTSchematiqueFields[] = {
    {"TypeBorneDefaut", 0, 1, TFieldKind::U8, nullptr},
    {"BornierPuissance", 1, 1, TFieldKind::U8, nullptr},
    {"BornierAsso", 2, 1, TFieldKind::U8, nullptr},
    {"BornierPE", 3, 1, TFieldKind::U8, nullptr},
    {"BornierNumerotation", 4, 1, TFieldKind::U8, nullptr},
    {"BarreTerre", 5, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTSchematiqueDesc{"TSchematique", 6, kTSchematiqueFields, int(std::size(kTSchematiqueFields))};
const TRecDesc& DescOf(const TSchematique&) { return kTSchematiqueDesc; }

// The five Loc fields have names close to those of fields in TOptCalcProt and TOptCalcCab, and the
// same kinds, but a different arrangement: LocTetaProtDis is at 29 here and TetaProtDis at 16
// there. Values have to be carried over one by one. NumeroPlan takes 21 bytes, as it does in
// TOptPrintAfr.
static const TField kTTabOptionsFields[] = {
    {"NumeroPlan", 0, 21, TFieldKind::Text, nullptr},
    {"LocDeclasstTh", 21, 4, TFieldKind::F32, nullptr},
    {"LocDeclasstFus", 25, 4, TFieldKind::F32, nullptr},
    {"LocTetaProtDis", 29, 1, TFieldKind::U8, nullptr},
    {"LocTetaProtPdj", 30, 1, TFieldKind::U8, nullptr},
    {"LocWithEquipot", 31, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTTabOptionsDesc{"TTabOptions", 32, kTTabOptionsFields, int(std::size(kTTabOptionsFields))};
const TRecDesc& DescOf(const TTabOptions&) { return kTTabOptionsDesc; }

// Four single bytes and an 11-byte text give 15 bytes. BorneNum is text, while NumBornier is a
// one-byte number, so the two similar names need different handling. The record appears twice in
// TRecTab, at 1765 and 1780, and once each in TRecKan at 1135 and TRecCir at 1762.
static const TField kTBorniersFields[] = {
    {"CablageBorne", 0, 1, TFieldKind::U8, nullptr},
    {"ForceBorne", 1, 1, TFieldKind::U8, nullptr},
    {"NumBornier", 2, 1, TFieldKind::U8, nullptr},
    {"NbBornesSup", 3, 1, TFieldKind::U8, nullptr},
    {"BorneNum", 4, 11, TFieldKind::Text, nullptr},
};
const TRecDesc kTBorniersDesc{"TBorniers", 15, kTBorniersFields, int(std::size(kTBorniersFields))};
const TRecDesc& DescOf(const TBorniers&) { return kTBorniersDesc; }

// The App1, App2 and App3 groups take 22, 8 and 2 bytes, so there is no stride from one to the
// next. App2 starts like App1, with CdeElectrique, FrequenceCde and TensionCde at 22, 23 and 24,
// but lacks the Bobine fields: NbPositionOFApp1 is at 12 and NbPositionOFApp2 at 28, only 16 bytes
// later. App3 has just two counters.
static const TField kTAuxiliairesFields[] = {
    {"CdeElectriqueApp1", 0, 1, TFieldKind::U8, nullptr},
    {"FrequenceCdeApp1", 1, 1, TFieldKind::U8, nullptr},
    {"TensionCdeApp1", 2, 4, TFieldKind::I32, nullptr},
    {"BobineApp1", 6, 1, TFieldKind::U8, nullptr},
    {"FrequenceBobineApp1", 7, 1, TFieldKind::U8, nullptr},
    {"TensionBobineApp1", 8, 4, TFieldKind::I32, nullptr},
    {"NbPositionOFApp1", 12, 1, TFieldKind::U8, nullptr},
    {"NbPositionNOApp1", 13, 1, TFieldKind::U8, nullptr},
    {"NbPositionNFApp1", 14, 1, TFieldKind::U8, nullptr},
    {"NbDefautOFApp1", 15, 1, TFieldKind::U8, nullptr},
    {"NbDefautNOApp1", 16, 1, TFieldKind::U8, nullptr},
    {"NbDefautNFApp1", 17, 1, TFieldKind::U8, nullptr},
    {"NbPrecoupureOFApp1", 18, 1, TFieldKind::U8, nullptr},
    {"NbPrecoupureNOApp1", 19, 1, TFieldKind::U8, nullptr},
    {"NbPrecoupureNFApp1", 20, 1, TFieldKind::U8, nullptr},
    {"DPMMApp1", 21, 1, TFieldKind::U8, nullptr},
    {"CdeElectriqueApp2", 22, 1, TFieldKind::U8, nullptr},
    {"FrequenceCdeApp2", 23, 1, TFieldKind::U8, nullptr},
    {"TensionCdeApp2", 24, 4, TFieldKind::I32, nullptr},
    {"NbPositionOFApp2", 28, 1, TFieldKind::U8, nullptr},
    {"NbPositionNOApp2", 29, 1, TFieldKind::U8, nullptr},
    {"NbPositionOFApp3", 30, 1, TFieldKind::U8, nullptr},
    {"NbPositionNOApp3", 31, 1, TFieldKind::U8, nullptr},
};
// Each copy in TRecTab needs its own base: TensionCdeApp2 is at 1795 + 24 = 1819 in AuxiliairesN
// and at 1827 + 24 = 1851 in AuxiliairesS. In TRecCir, where the record occurs once at 1829, it is
// at 1853.
const TRecDesc kTAuxiliairesDesc{"TAuxiliaires", 32, kTAuxiliairesFields, int(std::size(kTAuxiliairesFields))};
const TRecDesc& DescOf(const TAuxiliaires&) { return kTAuxiliairesDesc; }

// The table lists all five fields whatever Appareil2Present holds, so a walk visits the other four
// in any case, and a reader that cares about the first byte has to test it itself. The 13-byte
// text and two single bytes put the float CalibreAppareil2 at 15.
static const TField kTAppareil2DataFields[] = {
    {"Appareil2Present", 0, 1, TFieldKind::U8, nullptr},
    {"ConstAppareil2", 1, 13, TFieldKind::Text, nullptr},
    {"TypeAppareil2", 14, 1, TFieldKind::U8, nullptr},
    {"CalibreAppareil2", 15, 4, TFieldKind::F32, nullptr},
    {"NbPolesAppareil2", 19, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTAppareil2DataDesc{"TAppareil2Data", 20, kTAppareil2DataFields, int(std::size(kTAppareil2DataFields))};
const TRecDesc& DescOf(const TAppareil2Data&) { return kTAppareil2DataDesc; }

// Three texts of 16 bytes, so entry n starts at 16 * n. The N and S copies in TRecTab begin at
// 1899 and 1947, which puts RepereContact at 1915 and 1963.
static const TField kTRepereAppFields[] = {
    {"RepereProt", 0, 16, TFieldKind::Text, nullptr},
    {"RepereContact", 16, 16, TFieldKind::Text, nullptr},
    {"RepereRelaisTh", 32, 16, TFieldKind::Text, nullptr},
};
const TRecDesc kTRepereAppDesc{"TRepereApp", 48, kTRepereAppFields, int(std::size(kTRepereAppFields))};
const TRecDesc& DescOf(const TRepereApp&) { return kTRepereAppDesc; }

// Both values are F64, whereas PrixGen in TRecSource and PrixLiaison in TCirResultats are F32. A
// double keeps about 15 decimal digits and a float about 7, so moving an amount from here into one
// of those fields can round it.
static const TField kTPrixProtFields[] = {
    {"PrixProt", 0, 8, TFieldKind::F64, nullptr},
    {"TempsPoseProt", 8, 8, TFieldKind::F64, nullptr},
};
const TRecDesc kTPrixProtDesc{"TPrixProt", 16, kTPrixProtFields, int(std::size(kTPrixProtFields))};
const TRecDesc& DescOf(const TPrixProt&) { return kTPrixProtDesc; }

// Two single bytes put IcuDC at 2. The copies in TRecTab start at 2027 and 2033, which gives 2029
// and 2035 for this float, both odd addresses relative to the start of the record.
static const TField kTDataDCFields[] = {
    {"NbPolesSerieDCPlus", 0, 1, TFieldKind::U8, nullptr},
    {"NbPolesSerieDCMoins", 1, 1, TFieldKind::U8, nullptr},
    {"IcuDC", 2, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTDataDCDesc{"TDataDC", 6, kTDataDCFields, int(std::size(kTDataDCFields))};
const TRecDesc& DescOf(const TDataDC&) { return kTDataDCDesc; }

// All five fields are texts, but their widths are 16, 52, 26, 26 and 51. Game is one byte wider
// than Specif, so a shared constant for the long texts would shift everything after Game. TRecTab
// embeds the record at 2055, with Specif at 2055 + 120 = 2175.
static const TField kTInfoArmoireFields[] = {
    {"Fabricant", 0, 16, TFieldKind::Text, nullptr},
    {"Game", 16, 52, TFieldKind::Text, nullptr},
    {"NatureCle", 68, 26, TFieldKind::Text, nullptr},
    {"NumCle", 94, 26, TFieldKind::Text, nullptr},
    {"Specif", 120, 51, TFieldKind::Text, nullptr},
};
const TRecDesc kTInfoArmoireDesc{"TInfoArmoire", 171, kTInfoArmoireFields, int(std::size(kTInfoArmoireFields))};
const TRecDesc& DescOf(const TInfoArmoire&) { return kTInfoArmoireDesc; }

// Nine floats are followed by a 4-byte text at 36. The fields with the same names but no final S
// are spread over two records: IAutoriseTab, IDispoTab, SigmaITab, CosPhiTab and IrThSurIZ in
// TTabBilanData, the ZZI values, CosPhiReel and RepartiPhase in TTabHorsData. Comparing the two
// sets therefore takes both of those records.
static const TField kTBilanTabSecoursFields[] = {
    {"IAutoriseTabS", 0, 4, TFieldKind::F32, nullptr},
    {"IDispoTabS", 4, 4, TFieldKind::F32, nullptr},
    {"SigmaITabS", 8, 4, TFieldKind::F32, nullptr},
    {"CosPhiTabS", 12, 4, TFieldKind::F32, nullptr},
    {"IrThSurIZS", 16, 4, TFieldKind::F32, nullptr},
    {"ZZI1TabS", 20, 4, TFieldKind::F32, nullptr},
    {"ZZI2TabS", 24, 4, TFieldKind::F32, nullptr},
    {"ZZI3TabS", 28, 4, TFieldKind::F32, nullptr},
    {"CosPhiReelS", 32, 4, TFieldKind::F32, nullptr},
    {"RepartiPhaseS", 36, 4, TFieldKind::Text, nullptr},
};
const TRecDesc kTBilanTabSecoursDesc{"TBilanTabSecours", 40, kTBilanTabSecoursFields, int(std::size(kTBilanTabSecoursFields))};
const TRecDesc& DescOf(const TBilanTabSecours&) { return kTBilanTabSecoursDesc; }

// Two groups of four floats, 16 bytes apart: KAsymMonoN at 4 goes with KAsymMonoS at 20, and IpPEN
// at 8 with IpPES at 24. Both TRecTab and TRecKan embed the record once, since each copy already
// holds the N and the S values.
static const TField kTICreteFields[] = {
    {"IpMonoN", 0, 4, TFieldKind::F32, nullptr},
    {"KAsymMonoN", 4, 4, TFieldKind::F32, nullptr},
    {"IpPEN", 8, 4, TFieldKind::F32, nullptr},
    {"KAsymPEN", 12, 4, TFieldKind::F32, nullptr},
    {"IpMonoS", 16, 4, TFieldKind::F32, nullptr},
    {"KAsymMonoS", 20, 4, TFieldKind::F32, nullptr},
    {"IpPES", 24, 4, TFieldKind::F32, nullptr},
    {"KAsymPES", 28, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTICreteDesc{"TICrete", 32, kTICreteFields, int(std::size(kTICreteFields))};
const TRecDesc& DescOf(const TICrete&) { return kTICreteDesc; }

// N and S data are arranged in three ways here. NSData, InfoData and TabEx, among others, hold
// both sides inside one nested record. DataUnifN and ImgN stand together before DataUnifS and
// ImgS, so those partners are 185 + 273 = 458 bytes apart. From BornierN to DCDataS each S copy
// follows its N copy directly, at a distance equal to the record's size.
static const TField kTRecTabFields[] = {
    {"DebR", 0, 9, TFieldKind::Record, &kTDebRecDesc},
    {"TabData", 9, 162, TFieldKind::Record, &kTTabDataDesc},
    {"NSData", 171, 266, TFieldKind::Record, &kTTabNSDataDesc},
    {"BilanData", 437, 29, TFieldKind::Record, &kTTabBilanDataDesc},
    {"InfoData", 466, 72, TFieldKind::Record, &kTTabInfoDataDesc},
    {"HorsData", 538, 112, TFieldKind::Record, &kTTabHorsDataDesc},
    {"TabEx", 650, 149, TFieldKind::Record, &kTTabExDesc},
    {"DataUnifN", 799, 185, TFieldKind::Record, &kTCirDataUnifDesc},
    {"ImgN", 984, 273, TFieldKind::Record, &kTInsertImgDesc},
    {"DataUnifS", 1257, 185, TFieldKind::Record, &kTCirDataUnifDesc},
    {"ImgS", 1442, 273, TFieldKind::Record, &kTInsertImgDesc},
    {"TypColArr", 1715, 12, TFieldKind::Blob, nullptr},
    {"Schematique", 1727, 6, TFieldKind::Record, &kTSchematiqueDesc},
    {"TabOptions", 1733, 32, TFieldKind::Record, &kTTabOptionsDesc},
    {"BornierN", 1765, 15, TFieldKind::Record, &kTBorniersDesc},
    {"BornierS", 1780, 15, TFieldKind::Record, &kTBorniersDesc},
    {"AuxiliairesN", 1795, 32, TFieldKind::Record, &kTAuxiliairesDesc},
    {"AuxiliairesS", 1827, 32, TFieldKind::Record, &kTAuxiliairesDesc},
    {"Appareil2N", 1859, 20, TFieldKind::Record, &kTAppareil2DataDesc},
    {"Appareil2S", 1879, 20, TFieldKind::Record, &kTAppareil2DataDesc},
    {"RepereAppN", 1899, 48, TFieldKind::Record, &kTRepereAppDesc},
    {"RepereAppS", 1947, 48, TFieldKind::Record, &kTRepereAppDesc},
    {"PrixProtN", 1995, 16, TFieldKind::Record, &kTPrixProtDesc},
    {"PrixProtS", 2011, 16, TFieldKind::Record, &kTPrixProtDesc},
    {"DCDataN", 2027, 6, TFieldKind::Record, &kTDataDCDesc},
    {"DCDataS", 2033, 6, TFieldKind::Record, &kTDataDCDesc},
    {"CosPhiReelN2", 2039, 4, TFieldKind::F32, nullptr},
    {"CosPhiReelN3", 2043, 4, TFieldKind::F32, nullptr},
    {"CosPhiReelS2", 2047, 4, TFieldKind::F32, nullptr},
    {"CosPhiReelS3", 2051, 4, TFieldKind::F32, nullptr},
    {"InfoArmoire", 2055, 171, TFieldKind::Record, &kTInfoArmoireDesc},
    {"BilanSecours", 2226, 40, TFieldKind::Record, &kTBilanTabSecoursDesc},
    {"ICrete", 2266, 32, TFieldKind::Record, &kTICreteDesc},
    {"CalibreDeclasseN", 2298, 4, TFieldKind::F32, nullptr},
    {"CalibreDeclasseS", 2302, 4, TFieldKind::F32, nullptr},
    {"TypeBorneN", 2306, 1, TFieldKind::U8, nullptr},
    {"TypeBorneS", 2307, 1, TFieldKind::U8, nullptr},
    {"BornesSectionMax", 2308, 4, TFieldKind::F32, nullptr},
    {"BilTabVide", 2312, 1, TFieldKind::U8, nullptr},
    {"TechnoInterN", 2313, 1, TFieldKind::U8, nullptr},
    {"TechnoInterS", 2314, 1, TFieldKind::U8, nullptr},
    {"Buffer", 2315, 1, TFieldKind::U8, nullptr},
};
// The last row, Buffer, is a single U8, while the fields of that name in TRecSource, TRecCir and
// TChemData are blobs. It starts at 2315 and ends the record at 2316. This is the total that has
// to be recalculated when any of the nested records above changes size, along with the offsets of
// the rows behind it.
const TRecDesc kTRecTabDesc{"TRecTab", 2316, kTRecTabFields, int(std::size(kTRecTabFields))};
const TRecDesc& DescOf(const TRecTab&) { return kTRecTabDesc; }

// The first three fields have the same kinds and offsets as those of TTabData, but the agreement
// ends there. Byte 5 starts CircAmontKan here and RepTab there, and byte 21 starts RepKan here and
// DesiTab there. PoseKan, a single byte at 109, separates the floats KTKan at 105 and KNKan at
// 110.
static const TField kTKanDataFields[] = {
    {"KanNeutre", 0, 1, TFieldKind::U8, nullptr},
    {"UsKan", 1, 2, TFieldKind::I16, nullptr},
    {"U0Kan", 3, 2, TFieldKind::I16, nullptr},
    {"CircAmontKan", 5, 16, TFieldKind::Text, nullptr},
    {"RepKan", 21, 16, TFieldKind::Text, nullptr},
    {"DesiKan", 37, 51, TFieldKind::Text, nullptr},
    {"Style", 88, 16, TFieldKind::Text, nullptr},
    {"TypDistrKan", 104, 1, TFieldKind::U8, nullptr},
    {"KTKan", 105, 4, TFieldKind::F32, nullptr},
    {"PoseKan", 109, 1, TFieldKind::U8, nullptr},
    {"KNKan", 110, 4, TFieldKind::F32, nullptr},
    {"ContenuKan", 114, 1, TFieldKind::U8, nullptr},
    {"KFoistK", 115, 4, TFieldKind::F32, nullptr},
    {"LongKan", 119, 2, TFieldKind::I16, nullptr},
    {"FicConstKan", 121, 13, TFieldKind::Text, nullptr},
    {"KanForce", 134, 1, TFieldKind::U8, nullptr},
    {"RefKan", 135, 13, TFieldKind::Text, nullptr},
};
const TRecDesc kTKanDataDesc{"TKanData", 148, kTKanDataFields, int(std::size(kTKanDataFields))};
const TRecDesc& DescOf(const TKanData&) { return kTKanDataDesc; }

// Fourteen floats come first, so float n starts at 4 * n: SigmaIKan is number 12 and starts at 48.
// KUtilAvalK at 56 is a single byte and gives the odd size of 57. Several of these fields, such as
// ICCMTeteTriKan and IZKan, have a partner with a final S in TKanEx, at offsets unrelated to the
// ones here.
static const TField kTResultKanFields[] = {
    {"ICCMTeteTriKan", 0, 4, TFieldKind::F32, nullptr},
    {"ICCMExtrTriKan", 4, 4, TFieldKind::F32, nullptr},
    {"IDKan", 8, 4, TFieldKind::F32, nullptr},
    {"ICCMTeteMonoKan", 12, 4, TFieldKind::F32, nullptr},
    {"ICCMExtrMonoKan", 16, 4, TFieldKind::F32, nullptr},
    {"ICC1Kan", 20, 4, TFieldKind::F32, nullptr},
    {"DUamontK", 24, 4, TFieldKind::F32, nullptr},
    {"DUavalK", 28, 4, TFieldKind::F32, nullptr},
    {"INKan", 32, 4, TFieldKind::F32, nullptr},
    {"IZKan", 36, 4, TFieldKind::F32, nullptr},
    {"IAutoriseKan", 40, 4, TFieldKind::F32, nullptr},
    {"IDispoKan", 44, 4, TFieldKind::F32, nullptr},
    {"SigmaIKan", 48, 4, TFieldKind::F32, nullptr},
    {"CosPhiKan", 52, 4, TFieldKind::F32, nullptr},
    {"KUtilAvalK", 56, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTResultKanDesc{"TResultKan", 57, kTResultKanFields, int(std::size(kTResultKanFields))};
const TRecDesc& DescOf(const TResultKan&) { return kTResultKanDesc; }

// Three groups of nine floats, 36 bytes apart: names with N, names with S, and names without
// either ending. R1PhNAMN is at 20, R1PhNAMS at 56 and R1PhN at 92. The first 72 bytes follow the
// order of TTabInfoData, but the spelling differs and is uneven, as in R0PhPhAMNK and XPhAMKN, so
// names have to be matched exactly as written.
static const TField kTKanInfoDataFields[] = {
    {"R0PhPhAMNK", 0, 4, TFieldKind::F32, nullptr},
    {"R1PhPhAMN", 4, 4, TFieldKind::F32, nullptr},
    {"XPhAMKN", 8, 4, TFieldKind::F32, nullptr},
    {"XPhPhAMN", 12, 4, TFieldKind::F32, nullptr},
    {"R0PhNAMN", 16, 4, TFieldKind::F32, nullptr},
    {"R1PhNAMN", 20, 4, TFieldKind::F32, nullptr},
    {"XPhNAmN", 24, 4, TFieldKind::F32, nullptr},
    {"R1PhPEAMN", 28, 4, TFieldKind::F32, nullptr},
    {"XPhPEAMN", 32, 4, TFieldKind::F32, nullptr},
    {"R0PhPhAMS", 36, 4, TFieldKind::F32, nullptr},
    {"R1PhPhAMS", 40, 4, TFieldKind::F32, nullptr},
    {"XPhAMKS", 44, 4, TFieldKind::F32, nullptr},
    {"XPhPhAMS", 48, 4, TFieldKind::F32, nullptr},
    {"R0PhNAMS", 52, 4, TFieldKind::F32, nullptr},
    {"R1PhNAMS", 56, 4, TFieldKind::F32, nullptr},
    {"XPhNAmS", 60, 4, TFieldKind::F32, nullptr},
    {"R1PhPEAMS", 64, 4, TFieldKind::F32, nullptr},
    {"XPhPEAMS", 68, 4, TFieldKind::F32, nullptr},
    {"R0PhPh", 72, 4, TFieldKind::F32, nullptr},
    {"R1PhPh", 76, 4, TFieldKind::F32, nullptr},
    {"XPh", 80, 4, TFieldKind::F32, nullptr},
    {"XPhPh", 84, 4, TFieldKind::F32, nullptr},
    {"R0PhN", 88, 4, TFieldKind::F32, nullptr},
    {"R1PhN", 92, 4, TFieldKind::F32, nullptr},
    {"XPhN", 96, 4, TFieldKind::F32, nullptr},
    {"R1PhPE", 100, 4, TFieldKind::F32, nullptr},
    {"XPhPE", 104, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTKanInfoDataDesc{"TKanInfoData", 108, kTKanInfoDataFields, int(std::size(kTKanInfoDataFields))};
const TRecDesc& DescOf(const TKanInfoData&) { return kTKanInfoDataDesc; }

// The three R0PhPe values that would complete the groups of TKanInfoData are stored here, in
// another order: R0PhPeAMN at 47, R0PhPE at 51 and R0PhPeAMS at 55, so the one without a suffix is
// in the middle and not at the end. PhaseForce is a 3-byte blob, which puts CosPhiReel at 67.
static const TField kTKanHorsDataFields[] = {
    {"ZZI1Kan", 0, 4, TFieldKind::F32, nullptr},
    {"ZZI2Kan", 4, 4, TFieldKind::F32, nullptr},
    {"ZZI3Kan", 8, 4, TFieldKind::F32, nullptr},
    {"ZZINeutre", 12, 4, TFieldKind::F32, nullptr},
    {"ModeKan", 16, 1, TFieldKind::U8, nullptr},
    {"ErroneKan", 17, 1, TFieldKind::U8, nullptr},
    {"KanPhase", 18, 1, TFieldKind::U8, nullptr},
    {"KanAvecN", 19, 1, TFieldKind::U8, nullptr},
    {"KanAvecT", 20, 1, TFieldKind::U8, nullptr},
    {"KanAvecPEN", 21, 1, TFieldKind::U8, nullptr},
    {"IBkan", 22, 4, TFieldKind::F32, nullptr},
    {"CosPhiK", 26, 4, TFieldKind::F32, nullptr},
    {"KanModif", 30, 8, TFieldKind::F64, nullptr},
    {"SigmaIFK", 38, 4, TFieldKind::F32, nullptr},
    {"SigmaIK", 42, 4, TFieldKind::F32, nullptr},
    {"TypArrN", 46, 1, TFieldKind::U8, nullptr},
    {"R0PhPeAMN", 47, 4, TFieldKind::F32, nullptr},
    {"R0PhPE", 51, 4, TFieldKind::F32, nullptr},
    {"R0PhPeAMS", 55, 4, TFieldKind::F32, nullptr},
    {"NoAfficCarac", 59, 1, TFieldKind::U8, nullptr},
    {"RepartiPhase", 60, 4, TFieldKind::Text, nullptr},
    {"PhaseForce", 64, 3, TFieldKind::Blob, nullptr},
    {"CosPhiReel", 67, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTKanHorsDataDesc{"TKanHorsData", 71, kTKanHorsDataFields, int(std::size(kTKanHorsDataFields))};
const TRecDesc& DescOf(const TKanHorsData&) { return kTKanHorsDataDesc; }

// Three groups each consist of a float and the single bytes named after it, but they are not
// equally long. Io2toNE takes 7 bytes from 2, Io2toPE takes 8 from 9, because only it has an
// I2mxTdif byte, and Io2toPH takes 7 from 17. Stepping by the length of the first group would miss
// Io2toPH by one byte.
static const TField kTKanConformiteFields[] = {
    {"DUK_Seuil", 0, 1, TFieldKind::U8, nullptr},
    {"InK_Iz", 1, 1, TFieldKind::U8, nullptr},
    {"Io2toNE", 2, 4, TFieldKind::F32, nullptr},
    {"Io2toNE_I2Lim", 6, 1, TFieldKind::U8, nullptr},
    {"Io2toNE_I2miTfu", 7, 1, TFieldKind::U8, nullptr},
    {"Io2toNE_I2mxTpm", 8, 1, TFieldKind::U8, nullptr},
    {"Io2toPE", 9, 4, TFieldKind::F32, nullptr},
    {"Io2toPE_I2Lim", 13, 1, TFieldKind::U8, nullptr},
    {"Io2toPE_I2miTfu", 14, 1, TFieldKind::U8, nullptr},
    {"Io2toPE_I2mxTdif", 15, 1, TFieldKind::U8, nullptr},
    {"Io2toPE_I2mxTpm", 16, 1, TFieldKind::U8, nullptr},
    {"Io2toPH", 17, 4, TFieldKind::F32, nullptr},
    {"Io2toPH_I2Lim", 21, 1, TFieldKind::U8, nullptr},
    {"Io2toPH_I2miTfu", 22, 1, TFieldKind::U8, nullptr},
    {"Io2toPH_I2mxTpm", 23, 1, TFieldKind::U8, nullptr},
    {"IpCal_IpCEP", 24, 1, TFieldKind::U8, nullptr},
    {"IpLim_IpCEP", 25, 1, TFieldKind::U8, nullptr},
    {"Iz145K_I2", 26, 1, TFieldKind::U8, nullptr},
    {"IpCal", 27, 4, TFieldKind::F32, nullptr},
    {"IpCEP", 31, 4, TFieldKind::F32, nullptr},
    {"InK_Ib", 35, 1, TFieldKind::U8, nullptr},
    {"IzKanFictif", 36, 4, TFieldKind::F32, nullptr},
    {"Cep145Iz", 40, 4, TFieldKind::F32, nullptr},
    {"ASI_Pkva", 44, 4, TFieldKind::F32, nullptr},
    {"ASI_Nbre", 48, 1, TFieldKind::U8, nullptr},
    {"ASI_Ik3", 49, 2, TFieldKind::I16, nullptr},
    {"ASI_Ik2", 51, 2, TFieldKind::I16, nullptr},
    {"ASI_Ik1", 53, 2, TFieldKind::I16, nullptr},
    {"ASI_Id", 55, 2, TFieldKind::I16, nullptr},
    {"ASI_Tcc", 57, 2, TFieldKind::I16, nullptr},
};
// The ASI_ fields from 44 to 58 have the kinds of their namesakes in TTabHorsData but stand in one
// run and another order, with ASI_Tcc last instead of before ASI_Ik3. ASI_Oui and ASI_Nom do not
// occur here. In TRecKan the record starts at 393, so IpCal is at 393 + 27 = 420.
const TRecDesc kTKanConformiteDesc{"TKanConformite", 59, kTKanConformiteFields, int(std::size(kTKanConformiteFields))};
const TRecDesc& DescOf(const TKanConformite&) { return kTKanConformiteDesc; }

// The N and S runs are not alike. The N run takes 13 bytes from 117 and starts with KAsymN; the S
// run takes 17 from 130, because it has an extra float, IpKS, in front. The shared fields are
// therefore 17 bytes apart: KAsymN is at 117 and KAsymS at 134. From 147 on there are only S
// fields, whose partners are in TResultKan.
static const TField kTKanExFields[] = {
    {"GUID", 0, 41, TFieldKind::Text, nullptr},
    {"TypeHarmonique", 41, 1, TFieldKind::U8, nullptr},
    {"INNeutre", 42, 4, TFieldKind::F32, nullptr},
    {"IzNeutre", 46, 4, TFieldKind::F32, nullptr},
    {"Specif", 50, 51, TFieldKind::Text, nullptr},
    {"RefInterneK", 101, 16, TFieldKind::Text, nullptr},
    {"KAsymN", 117, 4, TFieldKind::F32, nullptr},
    {"IpLimKN", 121, 4, TFieldKind::F32, nullptr},
    {"ContribMotN", 125, 1, TFieldKind::U8, nullptr},
    {"Ik2MaxKN", 126, 4, TFieldKind::F32, nullptr},
    {"IpKS", 130, 4, TFieldKind::F32, nullptr},
    {"KAsymS", 134, 4, TFieldKind::F32, nullptr},
    {"IpLimKS", 138, 4, TFieldKind::F32, nullptr},
    {"ContribMotS", 142, 1, TFieldKind::U8, nullptr},
    {"Ik2MaxKS", 143, 4, TFieldKind::F32, nullptr},
    {"ICCMTeteTriKanS", 147, 4, TFieldKind::F32, nullptr},
    {"ICCMExtrTriKanS", 151, 4, TFieldKind::F32, nullptr},
    {"ICCMTeteMonoKanS", 155, 4, TFieldKind::F32, nullptr},
    {"ICCMExtrMonoKanS", 159, 4, TFieldKind::F32, nullptr},
    {"DUamontKS", 163, 4, TFieldKind::F32, nullptr},
    {"DUavalKS", 167, 4, TFieldKind::F32, nullptr},
    {"IZKanS", 171, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTKanExDesc{"TKanEx", 175, kTKanExFields, int(std::size(kTKanExFields))};
const TRecDesc& DescOf(const TKanEx&) { return kTKanExDesc; }

// This resembles TBilanTabSecours without matching it. There is no IrThSurIZS, so ZZI1KanS is at
// 16 instead of 20, and ZZINeutreS fills the four bytes gained. That brings CosPhiReelS back to 32
// and RepartiPhaseS to 36 in both records. PhaseForceS adds a 3-byte blob here, hence 43 bytes and
// not 40.
static const TField kTBilanKanSecoursFields[] = {
    {"IAutoriseKanS", 0, 4, TFieldKind::F32, nullptr},
    {"IDispoKanS", 4, 4, TFieldKind::F32, nullptr},
    {"SigmaIKanS", 8, 4, TFieldKind::F32, nullptr},
    {"CosPhiKanS", 12, 4, TFieldKind::F32, nullptr},
    {"ZZI1KanS", 16, 4, TFieldKind::F32, nullptr},
    {"ZZI2KanS", 20, 4, TFieldKind::F32, nullptr},
    {"ZZI3KanS", 24, 4, TFieldKind::F32, nullptr},
    {"ZZINeutreS", 28, 4, TFieldKind::F32, nullptr},
    {"CosPhiReelS", 32, 4, TFieldKind::F32, nullptr},
    {"RepartiPhaseS", 36, 4, TFieldKind::Text, nullptr},
    {"PhaseForceS", 40, 3, TFieldKind::Blob, nullptr},
};
const TRecDesc kTBilanKanSecoursDesc{"TBilanKanSecours", 43, kTBilanKanSecoursFields, int(std::size(kTBilanKanSecoursFields))};
const TRecDesc& DescOf(const TBilanKanSecours&) { return kTBilanKanSecoursDesc; }

// DataUnif, Img and Bornier occur once here, while TRecTab has an N and an S copy of each, so the
// rows from Img on share names but not offsets with that record: Schematique is at 1097 here and
// at 1727 there. TypColArr is a 12-byte blob in both.
static const TField kTRecKanFields[] = {
    {"DebR", 0, 9, TFieldKind::Record, &kTDebRecDesc},
    {"KanData", 9, 148, TFieldKind::Record, &kTKanDataDesc},
    {"ResultKan", 157, 57, TFieldKind::Record, &kTResultKanDesc},
    {"InfoData", 214, 108, TFieldKind::Record, &kTKanInfoDataDesc},
    {"HorsData", 322, 71, TFieldKind::Record, &kTKanHorsDataDesc},
    {"KanConformite", 393, 59, TFieldKind::Record, &kTKanConformiteDesc},
    {"KanEx", 452, 175, TFieldKind::Record, &kTKanExDesc},
    {"DataUnif", 627, 185, TFieldKind::Record, &kTCirDataUnifDesc},
    {"Img", 812, 273, TFieldKind::Record, &kTInsertImgDesc},
    {"TypColArr", 1085, 12, TFieldKind::Blob, nullptr},
    {"Schematique", 1097, 6, TFieldKind::Record, &kTSchematiqueDesc},
    {"TabOptions", 1103, 32, TFieldKind::Record, &kTTabOptionsDesc},
    {"Bornier", 1135, 15, TFieldKind::Record, &kTBorniersDesc},
    {"BilanSecours", 1150, 43, TFieldKind::Record, &kTBilanKanSecoursDesc},
    {"ICrete", 1193, 32, TFieldKind::Record, &kTICreteDesc},
    {"TypeBorne", 1225, 1, TFieldKind::U8, nullptr},
    {"BornesSectionMax", 1226, 4, TFieldKind::F32, nullptr},
    {"CosPhiReelN2", 1230, 4, TFieldKind::F32, nullptr},
    {"CosPhiReelN3", 1234, 4, TFieldKind::F32, nullptr},
    {"BilKanVide", 1238, 1, TFieldKind::U8, nullptr},
    {"LPremApp", 1239, 2, TFieldKind::I16, nullptr},
    {"Reserve", 1241, 2, TFieldKind::Blob, nullptr},
};
// Reserve is a 2-byte blob at the very end, from 1241. A single I16 or two U8 fields could replace
// it with the total still at 1243. Anything wider makes the record longer.
const TRecDesc kTRecKanDesc{"TRecKan", 1243, kTRecKanFields, int(std::size(kTRecKanFields))};
const TRecDesc& DescOf(const TRecKan&) { return kTRecKanDesc; }

// zDesiCir is ZText, while the other texts here are Text, so one decoding rule does not serve them
// all. The I16 values have odd and even offsets, such as NbRecept at 49 and Longueur at 64,
// depending on the single bytes and 13-byte or 11-byte texts before them. TRecCir embeds the
// record at 9, which puts zDesiCir at 112.
static const TField kTCirDataSaisFields[] = {
    {"TabAmont", 0, 16, TFieldKind::Text, nullptr},
    {"RepCir", 16, 16, TFieldKind::Text, nullptr},
    {"Style", 32, 16, TFieldKind::Text, nullptr},
    {"CabContenu", 48, 1, TFieldKind::U8, nullptr},
    {"NbRecept", 49, 2, TFieldKind::I16, nullptr},
    {"Consommation", 51, 13, TFieldKind::Text, nullptr},
    {"Longueur", 64, 2, TFieldKind::I16, nullptr},
    {"ProtBase", 66, 1, TFieldKind::U8, nullptr},
    {"ProtUC", 67, 1, TFieldKind::U8, nullptr},
    {"JdbAmont", 68, 16, TFieldKind::Text, nullptr},
    {"DistOrigine", 84, 2, TFieldKind::I16, nullptr},
    {"ModeCir", 86, 1, TFieldKind::U8, nullptr},
    {"PtRecepteur", 87, 16, TFieldKind::Text, nullptr},
    {"zDesiCir", 103, 51, TFieldKind::ZText, nullptr},
    {"TypCable", 154, 11, TFieldKind::Text, nullptr},
    {"AmeCable", 165, 1, TFieldKind::U8, nullptr},
    {"CabMode", 166, 1, TFieldKind::U8, nullptr},
    {"Pose", 167, 4, TFieldKind::Text, nullptr},
    {"Dist1erRecep", 171, 2, TFieldKind::I16, nullptr},
    {"DUmax", 173, 4, TFieldKind::F32, nullptr},
    {"KT", 177, 4, TFieldKind::F32, nullptr},
    {"KN", 181, 4, TFieldKind::F32, nullptr},
    {"KexP", 185, 4, TFieldKind::F32, nullptr},
    {"TypRecepteur", 189, 1, TFieldKind::U8, nullptr},
    {"Verrou", 190, 1, TFieldKind::U8, nullptr},
    {"IsNeCharge", 191, 1, TFieldKind::U8, nullptr},
    {"TypeHarmoniq", 192, 1, TFieldKind::U8, nullptr},
    {"RepereCable", 193, 16, TFieldKind::Text, nullptr},
};
const TRecDesc kTCirDataSaisDesc{"TCirDataSais", 209, kTCirDataSaisFields, int(std::size(kTCirDataSaisFields))};
const TRecDesc& DescOf(const TCirDataSais&) { return kTCirDataSaisDesc; }

// The first 24 bytes are three groups of eight: a Force byte and an I16 count, then a Force byte
// and an F32 value. They start at 0 for PH, 8 for N and 16 for PE, so the counts are at 1, 9 and
// 17 and the floats at 4, 12 and 20. UtilNForce at 24 likewise comes just before its value.
static const TField kTCirResultForcFields[] = {
    {"NBCPHForce", 0, 1, TFieldKind::U8, nullptr},
    {"NBCPH", 1, 2, TFieldKind::I16, nullptr},
    {"SPHForce", 3, 1, TFieldKind::U8, nullptr},
    {"SPH", 4, 4, TFieldKind::F32, nullptr},
    {"NBCNForce", 8, 1, TFieldKind::U8, nullptr},
    {"NBCN", 9, 2, TFieldKind::I16, nullptr},
    {"SNForce", 11, 1, TFieldKind::U8, nullptr},
    {"SN", 12, 4, TFieldKind::F32, nullptr},
    {"NBCPEForce", 16, 1, TFieldKind::U8, nullptr},
    {"NBCPE", 17, 2, TFieldKind::I16, nullptr},
    {"SPEForce", 19, 1, TFieldKind::U8, nullptr},
    {"SPE", 20, 4, TFieldKind::F32, nullptr},
    {"UtilNForce", 24, 1, TFieldKind::U8, nullptr},
    {"UtilN", 25, 1, TFieldKind::U8, nullptr},
    {"ProtecForce", 26, 1, TFieldKind::U8, nullptr},
    {"RefInterne", 27, 16, TFieldKind::Text, nullptr},
    {"RefInterneDTH", 43, 16, TFieldKind::Text, nullptr},
    {"ProtFamille1", 59, 16, TFieldKind::Text, nullptr},
    {"ProtFamille2", 75, 16, TFieldKind::Text, nullptr},
    {"ProtFamille3", 91, 16, TFieldKind::Text, nullptr},
    {"ProtCalibre", 107, 8, TFieldKind::F64, nullptr},
    {"INSUR", 115, 4, TFieldKind::F32, nullptr},
    {"INCC", 119, 4, TFieldKind::F32, nullptr},
};
// ProtCalibre is F64 at 107, followed by two F32 fields. The record starts at 218 in TRecCir, so
// ProtCalibre is at 218 + 107 = 325 there, and the end at 218 + 123 = 341 is where DataResult
// begins.
const TRecDesc kTCirResultForcDesc{"TCirResultForc", 123, kTCirResultForcFields, int(std::size(kTCirResultForcFields))};
const TRecDesc& DescOf(const TCirResultForc&) { return kTCirResultForcDesc; }

// Cable, NEUTRE and PE are texts of 13 bytes at 2, 15 and 28, and Critere has only 6, which leaves
// the floats from IBC on at odd offsets beginning with 47. The underscore at the end of SINR_
// belongs to the name and has to be included when the field is looked up.
static const TField kTCirResultatsFields[] = {
    {"NbCab", 0, 2, TFieldKind::I16, nullptr},
    {"Cable", 2, 13, TFieldKind::Text, nullptr},
    {"NEUTRE", 15, 13, TFieldKind::Text, nullptr},
    {"PE", 28, 13, TFieldKind::Text, nullptr},
    {"Critere", 41, 6, TFieldKind::Text, nullptr},
    {"IBC", 47, 4, TFieldKind::F32, nullptr},
    {"SINR_", 51, 4, TFieldKind::F32, nullptr},
    {"DUTotal", 55, 4, TFieldKind::F32, nullptr},
    {"IrthMax", 59, 4, TFieldKind::F32, nullptr},
    {"IrMagMax", 63, 4, TFieldKind::F32, nullptr},
    {"Magnetique", 67, 1, TFieldKind::U8, nullptr},
    {"Filiation", 68, 1, TFieldKind::U8, nullptr},
    {"Selectivite", 69, 13, TFieldKind::Text, nullptr},
    {"ICCMaxAm", 82, 4, TFieldKind::F32, nullptr},
    {"ICCMaxAv", 86, 4, TFieldKind::F32, nullptr},
    {"LChemin", 90, 2, TFieldKind::I16, nullptr},
    {"PrixLiaison", 92, 4, TFieldKind::F32, nullptr},
    {"EtatCir", 96, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTCirResultatsDesc{"TCirResultats", 97, kTCirResultatsFields, int(std::size(kTCirResultatsFields))};
const TRecDesc& DescOf(const TCirResultats&) { return kTCirResultatsDesc; }

// WithDeclIkMin is a U16 at 83, although its name resembles the one-byte SelTherm or SelectDiff
// fields. Treating it as one byte would put every later field one byte too early. PCProtection and
// PCAssocie are F64 at 26 and 34, while zzIrDiff is F64 at 92, after an I16.
static const TField kTCirCtrlX1Fields[] = {
    {"FicConst", 0, 13, TFieldKind::Text, nullptr},
    {"FicDTH", 13, 13, TFieldKind::Text, nullptr},
    {"PCProtection", 26, 8, TFieldKind::F64, nullptr},
    {"PCAssocie", 34, 8, TFieldKind::F64, nullptr},
    {"ICCCrLimite", 42, 4, TFieldKind::F32, nullptr},
    {"tMaxProt", 46, 2, TFieldKind::I16, nullptr},
    {"Tempo", 48, 2, TFieldKind::I16, nullptr},
    {"ProtNeutre", 50, 1, TFieldKind::U8, nullptr},
    {"Contacteur", 51, 16, TFieldKind::Text, nullptr},
    {"RelaisTh", 67, 16, TFieldKind::Text, nullptr},
    {"WithDeclIkMin", 83, 2, TFieldKind::U16, nullptr},
    {"SelTherm", 85, 1, TFieldKind::U8, nullptr},
    {"LimSelect", 86, 4, TFieldKind::F32, nullptr},
    {"zzLongSel", 90, 2, TFieldKind::I16, nullptr},
    {"zzIrDiff", 92, 8, TFieldKind::F64, nullptr},
    {"zzTempoDiff", 100, 2, TFieldKind::I16, nullptr},
    {"SelectDiff", 102, 1, TFieldKind::U8, nullptr},
    {"tUC", 103, 2, TFieldKind::I16, nullptr},
    {"tPH", 105, 2, TFieldKind::I16, nullptr},
    {"tPE", 107, 2, TFieldKind::I16, nullptr},
    {"tNE", 109, 2, TFieldKind::I16, nullptr},
    {"ICC3", 111, 4, TFieldKind::F32, nullptr},
    {"ICC2Min", 115, 4, TFieldKind::F32, nullptr},
    {"ICC1", 119, 4, TFieldKind::F32, nullptr},
    {"ID", 123, 4, TFieldKind::F32, nullptr},
    {"ICC1max", 127, 4, TFieldKind::F32, nullptr},
    {"ModeChoixProtec", 131, 1, TFieldKind::U8, nullptr},
    {"IsDDRRetarde", 132, 1, TFieldKind::U8, nullptr},
    {"DemiDecCC", 133, 1, TFieldKind::U8, nullptr},
    {"Presentation", 134, 1, TFieldKind::U8, nullptr},
    {"IsCCRetarde", 135, 1, TFieldKind::U8, nullptr},
};
// The values tUC, tPH, tPE and tNE from 103 to 110 are I16, so they hold whole numbers up to
// 32767, unlike TInstant in TCirEx, which is F32. Five single bytes from 131 to 135 close the
// record. CtrlX1 starts at 438 in TRecCir, which puts ICC3 at 438 + 111 = 549.
const TRecDesc kTCirCtrlX1Desc{"TCirCtrlX1", 136, kTCirCtrlX1Fields, int(std::size(kTCirCtrlX1Fields))};
const TRecDesc& DescOf(const TCirCtrlX1&) { return kTCirCtrlX1Desc; }

// LMaxProtegee is a 13-byte text among numeric fields, so it has to be parsed before it can be
// used in a calculation, and a writer has to fit the formatted value into that width. ULmaxi, a
// single byte at 74, moves DUCir to 75.
static const TField kTCirCtrlX2Fields[] = {
    {"RepAval", 0, 16, TFieldKind::Text, nullptr},
    {"JdBAval", 16, 16, TFieldKind::Text, nullptr},
    {"RepRecept", 32, 16, TFieldKind::Text, nullptr},
    {"Indice", 48, 5, TFieldKind::Text, nullptr},
    {"LMaxProtegee", 53, 13, TFieldKind::Text, nullptr},
    {"CosPhi", 66, 4, TFieldKind::F32, nullptr},
    {"kUtil", 70, 4, TFieldKind::F32, nullptr},
    {"ULmaxi", 74, 1, TFieldKind::U8, nullptr},
    {"DUCir", 75, 4, TFieldKind::F32, nullptr},
    {"LargLiaison", 79, 2, TFieldKind::I16, nullptr},
    {"hLiaison", 81, 2, TFieldKind::I16, nullptr},
    {"PoidsLiaison", 83, 4, TFieldKind::F32, nullptr},
    {"CosPhiD", 87, 4, TFieldKind::F32, nullptr},
    {"IDsurIN", 91, 4, TFieldKind::F32, nullptr},
    {"DUD", 95, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTCirCtrlX2Desc{"TCirCtrlX2", 99, kTCirCtrlX2Fields, int(std::size(kTCirCtrlX2Fields))};
const TRecDesc& DescOf(const TCirCtrlX2&) { return kTCirCtrlX2Desc; }

// Texte36 is 37 bytes wide, not 36 as the name could suggest, so Texte starts at 37. The widths 37
// and 104 give the total of 141.
static const TField kTTextesFields[] = {
    {"Texte36", 0, 37, TFieldKind::Text, nullptr},
    {"Texte", 37, 104, TFieldKind::Text, nullptr},
};
const TRecDesc kTTextesDesc{"TTextes", 141, kTTextesFields, int(std::size(kTTextesFields))};
const TRecDesc& DescOf(const TTextes&) { return kTTextesDesc; }

// CirModif, CirModifDonn and CirModifConst are F64 values 8 bytes apart from offset 1, and MinProt
// is another at 26, so none of the four is aligned to 8. KDesequil is F32 here but F64 in
// TRecSource, so a routine shared by both records has to take the width from the table.
static const TField kTCirDataHorsFields[] = {
    {"NumCabCir", 0, 1, TFieldKind::U8, nullptr},
    {"CirModif", 1, 8, TFieldKind::F64, nullptr},
    {"CirModifDonn", 9, 8, TFieldKind::F64, nullptr},
    {"CirModifConst", 17, 8, TFieldKind::F64, nullptr},
    {"NumBorne", 25, 1, TFieldKind::U8, nullptr},
    {"MinProt", 26, 8, TFieldKind::F64, nullptr},
    {"SectionMin", 34, 4, TFieldKind::F32, nullptr},
    {"IfMax", 38, 4, TFieldKind::F32, nullptr},
    {"KSurCForce", 42, 1, TFieldKind::U8, nullptr},
    {"KSurC", 43, 4, TFieldKind::F32, nullptr},
    {"KFoison", 47, 4, TFieldKind::F32, nullptr},
    {"AvecCoefDes", 51, 1, TFieldKind::U8, nullptr},
    {"KDesequil", 52, 4, TFieldKind::F32, nullptr},
    {"PhaseRaccordee", 56, 1, TFieldKind::U8, nullptr},
    {"RepPhFor", 57, 1, TFieldKind::U8, nullptr},
    {"RepPh", 58, 4, TFieldKind::Text, nullptr},
    {"MemCabPol", 62, 1, TFieldKind::U8, nullptr},
    {"FlagImporte", 63, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTCirDataHorsDesc{"TCirDataHors", 64, kTCirDataHorsFields, int(std::size(kTCirDataHorsFields))};
const TRecDesc& DescOf(const TCirDataHors&) { return kTCirDataHorsDesc; }

// Two floats with the same names and kinds also exist as plain fields in TRecSource, at 236 and
// 240. Here they form a record of their own, which TRecCir embeds at 1075, so the path to them has
// one more level.
static const TField kTCirHarmoV5Fields[] = {
    {"SToNeutre", 0, 4, TFieldKind::F32, nullptr},
    {"IBNeutre", 4, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTCirHarmoV5Desc{"TCirHarmoV5", 8, kTCirHarmoV5Fields, int(std::size(kTCirHarmoV5Fields))};
const TRecDesc& DescOf(const TCirHarmoV5&) { return kTCirHarmoV5Desc; }

// Eleven floats from 4 to 47 hold the I2 values in NE, PE, PH order, except that I2mxTdif exists
// only for PE. The KS2 groups follow the same rule: 7 bytes for NE from 58, 8 for PE from 65
// because of its extra I2mxTdif byte, and 7 for PH from 73. The Io2to groups of TKanConformite
// have the same lengths.
static const TField kTCirConformiteFields[] = {
    {"SeuilDuD", 0, 2, TFieldKind::I16, nullptr},
    {"DU_Seuil", 2, 1, TFieldKind::U8, nullptr},
    {"DUDem_Seuil", 3, 1, TFieldKind::U8, nullptr},
    {"I2LimNE", 4, 4, TFieldKind::F32, nullptr},
    {"I2LimPE", 8, 4, TFieldKind::F32, nullptr},
    {"I2LimPH", 12, 4, TFieldKind::F32, nullptr},
    {"I2miTfuNE", 16, 4, TFieldKind::F32, nullptr},
    {"I2miTfuPE", 20, 4, TFieldKind::F32, nullptr},
    {"I2miTfuPH", 24, 4, TFieldKind::F32, nullptr},
    {"I2mxTdifPE", 28, 4, TFieldKind::F32, nullptr},
    {"I2mxTpmNE", 32, 4, TFieldKind::F32, nullptr},
    {"I2mxTpmPE", 36, 4, TFieldKind::F32, nullptr},
    {"I2mxTpmPH", 40, 4, TFieldKind::F32, nullptr},
    {"I2Prot", 44, 4, TFieldKind::F32, nullptr},
    {"Id_Irm", 48, 1, TFieldKind::U8, nullptr},
    {"IFoncMag", 49, 4, TFieldKind::F32, nullptr},
    {"ImiNE_Irm", 53, 1, TFieldKind::U8, nullptr},
    {"ImiPH_Irm", 54, 1, TFieldKind::U8, nullptr},
    {"Irth_Ib", 55, 1, TFieldKind::U8, nullptr},
    {"Iz_In", 56, 1, TFieldKind::U8, nullptr},
    {"Iz145_I2", 57, 1, TFieldKind::U8, nullptr},
    {"KS2NE", 58, 4, TFieldKind::F32, nullptr},
    {"KS2NE_I2Lim", 62, 1, TFieldKind::U8, nullptr},
    {"KS2NE_I2miTfu", 63, 1, TFieldKind::U8, nullptr},
    {"KS2NE_I2mxTpm", 64, 1, TFieldKind::U8, nullptr},
    {"KS2PE", 65, 4, TFieldKind::F32, nullptr},
    {"KS2PE_I2Lim", 69, 1, TFieldKind::U8, nullptr},
    {"KS2PE_I2miTfu", 70, 1, TFieldKind::U8, nullptr},
    {"KS2PE_I2mxTdif", 71, 1, TFieldKind::U8, nullptr},
    {"KS2PE_I2mxTpm", 72, 1, TFieldKind::U8, nullptr},
    {"KS2PH", 73, 4, TFieldKind::F32, nullptr},
    {"KS2PH_I2Lim", 77, 1, TFieldKind::U8, nullptr},
    {"KS2PH_I2miTfu", 78, 1, TFieldKind::U8, nullptr},
    {"KS2PH_I2mxTpm", 79, 1, TFieldKind::U8, nullptr},
    {"PdC_Ik", 80, 1, TFieldKind::U8, nullptr},
    {"PdCFilia_Ik", 81, 1, TFieldKind::U8, nullptr},
    {"Sph_SphCal", 82, 1, TFieldKind::U8, nullptr},
    {"Tfusible", 83, 4, TFieldKind::F32, nullptr},
    {"Tuc_TDR", 87, 1, TFieldKind::U8, nullptr},
    {"Tuc_Tfm", 88, 1, TFieldKind::U8, nullptr},
    {"Tuc_Tfus", 89, 1, TFieldKind::U8, nullptr},
    {"IpNonLimAval", 90, 4, TFieldKind::F32, nullptr},
    {"Selec_Therm", 94, 1, TFieldKind::U8, nullptr},
    {"Selec_Magn", 95, 1, TFieldKind::U8, nullptr},
    {"Selec_Diff", 96, 1, TFieldKind::U8, nullptr},
    {"IpLimAmont", 97, 4, TFieldKind::F32, nullptr},
    {"NxSForce", 101, 4, TFieldKind::F32, nullptr},
    {"NxSCalcule", 105, 4, TFieldKind::F32, nullptr},
    {"IrthForce", 109, 4, TFieldKind::F32, nullptr},
    {"EtatSelDiff", 113, 16, TFieldKind::Text, nullptr},
    {"EtatSelTherm", 129, 9, TFieldKind::Text, nullptr},
    {"EtatCircuit", 138, 21, TFieldKind::Text, nullptr},
    {"InSurchToler", 159, 4, TFieldKind::F32, nullptr},
    {"IDispoSousJdB", 163, 4, TFieldKind::F32, nullptr},
    {"IccMonoIT", 167, 4, TFieldKind::F32, nullptr},
    {"PdCMonoDJ", 171, 8, TFieldKind::F64, nullptr},
    {"PdCMono_Ik", 179, 1, TFieldKind::U8, nullptr},
    {"PolInter", 180, 1, TFieldKind::U8, nullptr},
    {"SansProtec", 181, 1, TFieldKind::U8, nullptr},
    {"TypeProtCC", 182, 1, TFieldKind::U8, nullptr},
    {"TypeCalcSel", 183, 1, TFieldKind::U8, nullptr},
    {"TypeSelCC", 184, 1, TFieldKind::U8, nullptr},
    {"ColPdCNominal", 185, 1, TFieldKind::U8, nullptr},
    {"ColPdCIT", 186, 1, TFieldKind::U8, nullptr},
};
// The last part mixes widths closely: three texts of 16, 9 and 21 bytes from 113 to 158, three
// floats, the double PdCMonoDJ at 171 and then eight single bytes from 179. IccMonoIT next to it
// is only F32. In TRecCir the record starts at 1083, so PdCMonoDJ is at 1083 + 171 = 1254.
const TRecDesc kTCirConformiteDesc{"TCirConformite", 187, kTCirConformiteFields, int(std::size(kTCirConformiteFields))};
const TRecDesc& DescOf(const TCirConformite&) { return kTCirConformiteDesc; }

// The six bytes are a float and two single bytes. Because 6 is not a multiple of 4, copies placed
// one after another put IkMax on 0, 6, 12 and so on, so every second one is unaligned even if the
// first is aligned.
static const TField kTSelectiviteFields[] = {
    {"IkMax", 0, 4, TFieldKind::F32, nullptr},
    {"Selectif", 4, 1, TFieldKind::U8, nullptr},
    {"Probabilite", 5, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTSelectiviteDesc{"TSelectivite", 6, kTSelectiviteFields, int(std::size(kTSelectiviteFields))};
const TRecDesc& DescOf(const TSelectivite&) { return kTSelectiviteDesc; }

// Twelve copies form three places, Amont, PremRec and Aval, with four entries each in the order
// Ik3, Ik2, Ik1, If. Counting both from 0, an entry starts at 6 * (4 * place + entry): Ik1_Aval is
// 6 * (4 * 2 + 2) = 60. The name If_Premrec has a small r, unlike the other three of its place,
// which matters in a case-sensitive lookup.
static const TField kTSelecGrafFields[] = {
    {"Ik3_Amont", 0, 6, TFieldKind::Record, &kTSelectiviteDesc},
    {"Ik2_Amont", 6, 6, TFieldKind::Record, &kTSelectiviteDesc},
    {"Ik1_Amont", 12, 6, TFieldKind::Record, &kTSelectiviteDesc},
    {"If_Amont", 18, 6, TFieldKind::Record, &kTSelectiviteDesc},
    {"Ik3_PremRec", 24, 6, TFieldKind::Record, &kTSelectiviteDesc},
    {"Ik2_PremRec", 30, 6, TFieldKind::Record, &kTSelectiviteDesc},
    {"Ik1_PremRec", 36, 6, TFieldKind::Record, &kTSelectiviteDesc},
    {"If_Premrec", 42, 6, TFieldKind::Record, &kTSelectiviteDesc},
    {"Ik3_Aval", 48, 6, TFieldKind::Record, &kTSelectiviteDesc},
    {"Ik2_Aval", 54, 6, TFieldKind::Record, &kTSelectiviteDesc},
    {"Ik1_Aval", 60, 6, TFieldKind::Record, &kTSelectiviteDesc},
    {"If_Aval", 66, 6, TFieldKind::Record, &kTSelectiviteDesc},
};
// Two levels of nesting add up in TRecCir: SelecGraf starts at 1318, Ik1_Aval at 60 in it and
// Probabilite at 5 in that, which gives 1383. A change to TSelectivite is multiplied by twelve
// here, so one more byte there makes this record 84 bytes long.
const TRecDesc kTSelecGrafDesc{"TSelecGraf", 72, kTSelecGrafFields, int(std::size(kTSelecGrafFields))};
const TRecDesc& DescOf(const TSelecGraf&) { return kTSelecGrafDesc; }

// Three signed 32-bit integers, so the values carry no fraction. The size of 12 happens to equal
// that of TCirParal, which TRecCir also embeds, so a mistaken descriptor pointer in one of those
// rows would not show up in the sizes.
static const TField kTCourbeChargeFields[] = {
    {"Tarif1", 0, 4, TFieldKind::I32, nullptr},
    {"Tarif2", 4, 4, TFieldKind::I32, nullptr},
    {"Tarif3", 8, 4, TFieldKind::I32, nullptr},
};
const TRecDesc kTCourbeChargeDesc{"TCourbeCharge", 12, kTCourbeChargeFields, int(std::size(kTCourbeChargeFields))};
const TRecDesc& DescOf(const TCourbeCharge&) { return kTCourbeChargeDesc; }

// Three single bytes put CalBlocCoupure at 3, and DDRSepare at 7 brings the last four floats back
// to multiples of four, from 8 to 20. IzNeAvecTol comes before IzNeSansTol, while the field in
// front of them is a SansTol one, so the order of the suffixes cannot be assumed.
static const TField kTCirConfV5Fields[] = {
    {"CalSupINeutre", 0, 1, TFieldKind::U8, nullptr},
    {"InSup145IbPh", 1, 1, TFieldKind::U8, nullptr},
    {"SToSupSChoix", 2, 1, TFieldKind::U8, nullptr},
    {"CalBlocCoupure", 3, 4, TFieldKind::F32, nullptr},
    {"DDRSepare", 7, 1, TFieldKind::U8, nullptr},
    {"StheoNeSansTol", 8, 4, TFieldKind::F32, nullptr},
    {"IzNeAvecTol", 12, 4, TFieldKind::F32, nullptr},
    {"IzNeSansTol", 16, 4, TFieldKind::F32, nullptr},
    {"I2ProtNe", 20, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTCirConfV5Desc{"TCirConfV5", 24, kTCirConfV5Fields, int(std::size(kTCirConfV5Fields))};
const TRecDesc& DescOf(const TCirConfV5&) { return kTCirConfV5Desc; }

// The run from TLR to PdFDisj has the same kinds and order as TLRN to PdFDisjN in TTabEx, 23 bytes
// earlier: TLR is at 41 here and TLRN at 64 there, PdFDisj at 55 and PdFDisjN at 78. TLR is I32,
// while IInstant and TInstant are F32.
static const TField kTCirExFields[] = {
    {"GUID", 0, 41, TFieldKind::Text, nullptr},
    {"TLR", 41, 4, TFieldKind::I32, nullptr},
    {"IInstant", 45, 4, TFieldKind::F32, nullptr},
    {"TInstant", 49, 4, TFieldKind::F32, nullptr},
    {"IInstantOnOff", 53, 1, TFieldKind::U8, nullptr},
    {"I2TOnOff", 54, 1, TFieldKind::U8, nullptr},
    {"PdFDisj", 55, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTCirExDesc{"TCirEx", 59, kTCirExFields, int(std::size(kTCirExFields))};
const TRecDesc& DescOf(const TCirEx&) { return kTCirExDesc; }

// Four single bytes. The names differ by just one final letter from fields of other records:
// NonAssSurchCCC from NonAssSurchCC in TOptCalc, and PECondTC and NbCabPEC from PECondT and
// NbCabPE in TOptCalcCab. A lookup with the wrong spelling finds nothing in this table.
static const TField kTCirOptionsFields[] = {
    {"NonAssSurchCCC", 0, 1, TFieldKind::U8, nullptr},
    {"PECondTC", 1, 1, TFieldKind::U8, nullptr},
    {"NbCabPEC", 2, 1, TFieldKind::U8, nullptr},
    {"NbCondSup", 3, 1, TFieldKind::U8, nullptr},
};
const TRecDesc kTCirOptionsDesc{"TCirOptions", 4, kTCirOptionsFields, int(std::size(kTCirOptionsFields))};
const TRecDesc& DescOf(const TCirOptions&) { return kTCirOptionsDesc; }

// Four single bytes bring the three floats to 4, 8 and 12. TRecCir embeds the record at 1777, so
// KResSol is at 1781 and the neat alignment is gone there.
static const TField kTCirCoefsFields[] = {
    {"BE2", 0, 1, TFieldKind::U8, nullptr},
    {"BE3", 1, 1, TFieldKind::U8, nullptr},
    {"AN3", 2, 1, TFieldKind::U8, nullptr},
    {"ResSol", 3, 1, TFieldKind::U8, nullptr},
    {"KResSol", 4, 4, TFieldKind::F32, nullptr},
    {"KAutre", 8, 4, TFieldKind::F32, nullptr},
    {"KCumule", 12, 4, TFieldKind::F32, nullptr},
};
const TRecDesc kTCirCoefsDesc{"TCirCoefs", 16, kTCirCoefsFields, int(std::size(kTCirCoefsFields))};
const TRecDesc& DescOf(const TCirCoefs&) { return kTCirCoefsDesc; }

// This record combines parts used elsewhere with parts of its own. CoefProx shares its layout with
// TRecSource, and DataUnif, Img and Bornier share theirs with TRecTab and TRecKan, so a change to
// one of those reaches several record sizes at once. Most of the first 1861 bytes are reached only
// through nested descriptors; plain values start with CalibreDeclasse, and DCData at 1875 is the
// one nested record after it.
static const TField kTRecCirFields[] = {
    {"DebR", 0, 9, TFieldKind::Record, &kTDebRecDesc},
    {"DataSais", 9, 209, TFieldKind::Record, &kTCirDataSaisDesc},
    {"DataForc", 218, 123, TFieldKind::Record, &kTCirResultForcDesc},
    {"DataResult", 341, 97, TFieldKind::Record, &kTCirResultatsDesc},
    {"CtrlX1", 438, 136, TFieldKind::Record, &kTCirCtrlX1Desc},
    {"CtrlX2", 574, 99, TFieldKind::Record, &kTCirCtrlX2Desc},
    {"Textes", 673, 141, TFieldKind::Record, &kTTextesDesc},
    {"CoefProx", 814, 12, TFieldKind::Record, &kTCirParalDesc},
    {"DataHors", 826, 64, TFieldKind::Record, &kTCirDataHorsDesc},
    {"DataUnif", 890, 185, TFieldKind::Record, &kTCirDataUnifDesc},
    {"DataHarmoV5", 1075, 8, TFieldKind::Record, &kTCirHarmoV5Desc},
    {"CirConformite", 1083, 187, TFieldKind::Record, &kTCirConformiteDesc},
    {"ReperesApp", 1270, 48, TFieldKind::Record, &kTRepereAppDesc},
    {"SelecGraf", 1318, 72, TFieldKind::Record, &kTSelecGrafDesc},
    {"Img", 1390, 273, TFieldKind::Record, &kTInsertImgDesc},
    {"Courbes", 1663, 12, TFieldKind::Record, &kTCourbeChargeDesc},
    {"ConfHarmoV5", 1675, 24, TFieldKind::Record, &kTCirConfV5Desc},
    {"CirEx", 1699, 59, TFieldKind::Record, &kTCirExDesc},
    {"CirOptions", 1758, 4, TFieldKind::Record, &kTCirOptionsDesc},
    {"Bornier", 1762, 15, TFieldKind::Record, &kTBorniersDesc},
    {"CirCoefs", 1777, 16, TFieldKind::Record, &kTCirCoefsDesc},
    {"PrixProt", 1793, 16, TFieldKind::Record, &kTPrixProtDesc},
    {"Appareil2Data", 1809, 20, TFieldKind::Record, &kTAppareil2DataDesc},
    {"Auxiliaires", 1829, 32, TFieldKind::Record, &kTAuxiliairesDesc},
    {"CalibreDeclasse", 1861, 4, TFieldKind::F32, nullptr},
    {"InNominalDeclasse", 1865, 4, TFieldKind::F32, nullptr},
    {"IsCirIntermitent", 1869, 1, TFieldKind::U8, nullptr},
    {"DeltaUFinLig", 1870, 2, TFieldKind::I16, nullptr},
    {"DeltaUDemFinLig", 1872, 2, TFieldKind::I16, nullptr},
    {"TypeBorne", 1874, 1, TFieldKind::U8, nullptr},
    {"DCData", 1875, 6, TFieldKind::Record, &kTDataDCDesc},
    {"BlocAcadMoteur", 1881, 13, TFieldKind::Text, nullptr},
    {"PosThermique", 1894, 1, TFieldKind::U8, nullptr},
    {"IkLimMinExt", 1895, 4, TFieldKind::F32, nullptr},
    {"IkLimMaxExt", 1899, 4, TFieldKind::F32, nullptr},
    {"IkLimMax", 1903, 4, TFieldKind::F32, nullptr},
    {"TechnoInter", 1907, 1, TFieldKind::U8, nullptr},
    {"Buffer", 1908, 3, TFieldKind::Blob, nullptr},
};
// The closing Buffer is a 3-byte blob from 1908, so up to three bytes of new fields fit without a
// change to 1911. The fields just before it have odd offsets, such as IkLimMinExt at 1895, because
// BlocAcadMoteur is 13 bytes wide and PosThermique is a single byte.
const TRecDesc kTRecCirDesc{"TRecCir", 1911, kTRecCirFields, int(std::size(kTRecCirFields))};
const TRecDesc& DescOf(const TRecCir&) { return kTRecCirDesc; }

// SigmaI is I16 here, while SigmaIKan and SigmaITab are F32, so a value copied from those has to
// be rounded and kept within -32768 to 32767. DeltaX to DeltaZ at 32 and CoordX to CoordZ at 79
// are I16 triples in the order X, Y, Z. Couleur is a U32 at the odd offset 75.
static const TField kTChemDataFields[] = {
    {"Tenant", 0, 16, TFieldKind::Text, nullptr},
    {"Aboutissant", 16, 16, TFieldKind::Text, nullptr},
    {"DeltaX", 32, 2, TFieldKind::I16, nullptr},
    {"DeltaY", 34, 2, TFieldKind::I16, nullptr},
    {"DeltaZ", 36, 2, TFieldKind::I16, nullptr},
    {"Pose", 38, 4, TFieldKind::Text, nullptr},
    {"NombreTab", 42, 1, TFieldKind::U8, nullptr},
    {"Force", 43, 1, TFieldKind::U8, nullptr},
    {"Tablette", 44, 13, TFieldKind::Text, nullptr},
    {"LargDispo", 57, 2, TFieldKind::I16, nullptr},
    {"Largeur1", 59, 2, TFieldKind::I16, nullptr},
    {"Largeur2", 61, 2, TFieldKind::I16, nullptr},
    {"hUtile", 63, 1, TFieldKind::U8, nullptr},
    {"Charge", 64, 4, TFieldKind::F32, nullptr},
    {"NbLiaisons", 68, 2, TFieldKind::I16, nullptr},
    {"NbK", 70, 2, TFieldKind::I16, nullptr},
    {"SigmaI", 72, 2, TFieldKind::I16, nullptr},
    {"AfficheRep", 74, 1, TFieldKind::U8, nullptr},
    {"Couleur", 75, 4, TFieldKind::U32, nullptr},
    {"CoordX", 79, 2, TFieldKind::I16, nullptr},
    {"CoordY", 81, 2, TFieldKind::I16, nullptr},
    {"CoordZ", 83, 2, TFieldKind::I16, nullptr},
    {"NumTenant", 85, 2, TFieldKind::I16, nullptr},
    {"LSegment", 87, 2, TFieldKind::I16, nullptr},
    {"Etat", 89, 1, TFieldKind::U8, nullptr},
    {"GUID", 90, 41, TFieldKind::Text, nullptr},
    {"Buffer", 131, 16, TFieldKind::Blob, nullptr},
};
// Buffer, the last row, covers 16 bytes from 131 and can give room to new fields while the record
// stays at 147. The GUID text before it has 41 bytes, the width this field also has in TTabEx,
// TKanEx, TCirEx and TRecSource.
const TRecDesc kTChemDataDesc{"TChemData", 147, kTChemDataFields, int(std::size(kTChemDataFields))};
const TRecDesc& DescOf(const TChemData&) { return kTChemDataDesc; }

// Apart from the shared head, all data is in one nested record, so each offset in TChemData grows
// by 9: GUID is at 9 + 90 = 99. ChemData has width 147, which has to follow the size in its
// descriptor, and 9 + 147 gives 156.
static const TField kTRecChemFields[] = {
    {"DebR", 0, 9, TFieldKind::Record, &kTDebRecDesc},
    {"ChemData", 9, 147, TFieldKind::Record, &kTChemDataDesc},
};
const TRecDesc kTRecChemDesc{"TRecChem", 156, kTRecChemFields, int(std::size(kTRecChemFields))};
const TRecDesc& DescOf(const TRecChem&) { return kTRecChemDesc; }

// Date is F64 and starts at 5, after the short text Indice, so it is not aligned. Objet is 36
// bytes wide, and the three texts after it have 17 each, which places them at 49, 66 and 83 and
// ends the record at 100.
static const TField kTIndDataFields[] = {
    {"Indice", 0, 5, TFieldKind::Text, nullptr},
    {"Date", 5, 8, TFieldKind::F64, nullptr},
    {"Objet", 13, 36, TFieldKind::Text, nullptr},
    {"Dessin", 49, 17, TFieldKind::Text, nullptr},
    {"Verif", 66, 17, TFieldKind::Text, nullptr},
    {"Approuv", 83, 17, TFieldKind::Text, nullptr},
};
const TRecDesc kTIndDataDesc{"TIndData", 100, kTIndDataFields, int(std::size(kTIndDataFields))};
const TRecDesc& DescOf(const TIndData&) { return kTIndDataDesc; }

// The layout is the nine-byte head plus one nested record, as in TRecChem. Objet is at 9 + 13 = 22
// and Approuv at 9 + 83 = 92 from the start of the whole record.
static const TField kTRecIndiceFields[] = {
    {"DebR", 0, 9, TFieldKind::Record, &kTDebRecDesc},
    {"Data", 9, 100, TFieldKind::Record, &kTIndDataDesc},
};
const TRecDesc kTRecIndiceDesc{"TRecIndice", 109, kTRecIndiceFields, int(std::size(kTRecIndiceFields))};
// The overload for the outer type gives offsets from the start of the head, the one for TIndData
// gives them from the start of the inner record. Passing the inner part by mistake compiles and
// yields offsets that are 9 too low for a buffer holding the whole record. The same holds for each
// record and the records nested in it, with the offset of the nested field as the difference.
const TRecDesc& DescOf(const TRecIndice&) { return kTRecIndiceDesc; }

} // namespace fer::l53
