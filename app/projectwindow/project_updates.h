#pragma once
// Updates of a project's records on opening: old data brought to the meaning
// the program now gives it (files of version 5.2, criterion codes, network
// types, calculation references, converted files) and the check that repairs
// short-circuit values that cannot be computed with. They work on the record
// lists of the project window and report to its calculation log.
#include "records/certify.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "document/standard_refs.h"

#include <QString>
#include <functional>

namespace fer {

class TMDIChild;

// Services of the device data and the protection choice the updates of a
// converted file call; none set: that step changes nothing.
struct TProjectUpdateServices {
    // Manufacturer code of the second device of a circuit's symbol line in the
    // device data, 0 when it is not there; and the type of that device.
    std::function<int(const TRecCir& rec)> Appareil2ExisteManu;
    std::function<uint8_t(const TRecCir& rec, int manufacturer)> GetTypeAppareil2;
    // The internal protection reference computed again (25 characters); an
    // empty text leaves the stored one.
    std::function<QString(const TRecCir& rec)> RefInterneCircuit;
    std::function<QString(const TRecTab& rec, bool normalSide)> RefInterneTableau;
    // The name of a supply nature (the supply-nature value list).
    std::function<QString(int nature)> NatureSourceName;
    // The user's default project logo (5.2 files take it); none set: kept.
    std::function<QString()> DefaultLogo;
    // The yellow-tariff calculation options of a circuit brought up to date;
    // true when the circuit changed. None set: no circuit changes.
    std::function<bool(TRecCir& rec)> MajOptCalculTarifJaune;
    // The board options of a circuit brought up to date.
    std::function<void(TRecCir& rec)> MajOptCalculTableau;
};

// The references and kind of the project's standard (its standards record).
TStandardRefs StandardRefsOf(const TMDIChild& doc);

// Version code of a header: Version × 100 + Revision × 10 + Indice.
int VersionCode(const TCertify& header);

// Every opening: IkLimMinExt, IkLimMaxExt, IkLimMax and IfMax that are not a
// number, infinite or zero take their value from the circuit's results; a
// value that was not a number or infinite is reported. True when anything was
// reported.
bool VerifValeursCircuits(TMDIChild& doc);
// Files that came from version 5.2: thermal positions, diagram flags, the
// supplies' impedances divided over parallel sources, link and power-station values.
void MajFichier52(TMDIChild& doc, const TProjectUpdateServices& services = {});
// Files of version code below 581: criterion names become codes; true when a
// circuit changed.
bool MajCriteresCodes(TMDIChild& doc);
// Every circuit not calculated under another reference takes the standard's references.
void UpdateRefCalcul(TMDIChild& doc, const TStandardRefs& refs);
// Network types of boards, busbar trunkings and circuits from the normal
// supply's nature; enMemoire: the lists only, else each changed record is written.
void MajTypeReseau(TMDIChild& doc, bool enMemoire, const TStandardRefs& refs,
                   const TProjectUpdateServices& services = {});
// After a conversion, by the version the file had: second devices, board
// contents and fuse derating (marine standards), short-circuit breaking checks.
void MajFichierConverti(TMDIChild& doc, const TStandardRefs& refs, const TProjectUpdateServices& services = {});
void MajContenuTableaux(TMDIChild& doc, const TProjectUpdateServices& services = {});
void MajCircuitsAval(TMDIChild& doc, const TProjectUpdateServices& services = {});
void MajVerifIcu(TMDIChild& doc);
// The power balance of every board, then of every busbar trunking, each written back.
void CalculBilanTous(TMDIChild& doc);

// The board contents a side takes from its pole mode under scheme code 3.
TContenu ContenuSelonPolarite(uint8_t schema, TContenu value, const TRecTab& rec);

} // namespace fer
