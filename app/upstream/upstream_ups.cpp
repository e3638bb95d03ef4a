// A UPS found upstream: its data scaled to the circuit's side, the earthing
// it imposes downstream, the network impedances between it and the circuit's
// distribution and its operating mode per short-circuit kind.
#include "upstream/upstream_walk.h"

#include "document/project_document.h"
#include "helpers/ups_values.h"
#include "records/rec_asi.h"
#include "upstream/upstream_common.h"


namespace fer {

using namespace upstream;

// Fills asi from the UPS record of the board FDistAmont and returns whether such a record was
// read, even when CheckRecValues then refuses its values. The side picks the ratio, the validity
// flag and the impedances: 3 is the backup, any other value the normal supply. FDonDist is
// overwritten by the board read here, so callers must not expect it to keep another distribution.
bool TCAmontReseau::GetDonASIDistrib(TASI& asi, int side)
{
    TProjectDocument& doc = *FCurDoc;
    const bool normal = side != 3;
    // The currents are divided by this ratio to bring them to the circuit's side. An intercalated
    // UPS keeps a ratio of 1, and a zero ratio becomes 1 so that the divisions below stay defined.
    double q = (normal ? BTBTAmont.FIsASIIntercalN : BTBTAmont.FIsASIIntercalS)
                   ? 1.0
                   : double(normal ? BTBTAmont.FKuPrimSecASIN : BTBTAmont.FKuPrimSecASIS);
    if (q == 0)
        q = 1;
    // True behind an LV/LV transformer whose primary is not single-phase and whose type is not 1.
    // The single-phase currents of the UPS are then replaced by its two-phase ones.
    FRetourBiSurASI = BTBTAmont.GetTrBTExist(normal) && !Mono(BTBTAmont.GetPolesPrim(normal)) && BTBTAmont.FTypeTransfo != 1;
    asi.Data = TDataAsi{};
    bool found = false;
    if (!FDistAmont.isEmpty() && LitDist(doc, FDistAmont, FDonDist)) {
        TRecASI rec{};
        if (doc.LitAsi(FDonDist.Tab.TabEx.GUID.text(), rec)) {
            found = true;
            TDataAsi a = rec.AsiData;
            a.RepTab.setText(FDistAmont.left(25));
            if (CheckRecValues(a)) {
                (normal ? FIsASIValideN : FIsASIValideS) = true;
                // A minimum left at zero takes the maximum together with its duration, so that
                // current and time stay a pair. This precedes the scaling, which then treats both
                // alike.
                if (a.nI3Min == 0)
                    a.nI3Min = a.nI3Max, a.t3Min = a.t3Max;
                if (a.nI2Min == 0)
                    a.nI2Min = a.nI2Max, a.t2Min = a.t2Max;
                if (a.nI1Min == 0)
                    a.nI1Min = a.nI1Max, a.t1Min = a.t1Max;
                const float fq = float(q);
                a.nI3Max = a.nI3Max / fq;
                a.nI2Max = a.nI2Max / fq;
                // nI2Max is already divided here, so it is multiplied back before the common
                // division. With a ratio of 2 and a two-phase current of 400, nI2Max is 200 and
                // nI1Max becomes 200 * 2 / 2 = 200. Moving this line above the two-phase one would
                // change the result.
                a.nI1Max = (FRetourBiSurASI ? a.nI2Max * fq : a.nI1Max) / fq;
                a.nI3Min = a.nI3Min / fq;
                a.nI2Min = a.nI2Min / fq;
                a.nI1Min = (FRetourBiSurASI ? a.nI2Min * fq : a.nI1Min) / fq;
                a.ISurchA = a.ISurchA / fq, a.ISurchB = a.ISurchB / fq, a.ISurchC = a.ISurchC / fq;
                a.ISurchD = a.ISurchD / fq, a.ISurchE = a.ISurchE / fq;
                a.Icw = a.Icw / fq;
                // Isolation may come from the UPS itself, from a type 28 record whose transformer
                // type is not 1, or from a transformer position other than 0. The result is
                // written back to WithIsoGalva, which the earthing test below and SetReseauASI
                // both read.
                const bool isole = bool(a.WithIsoGalva) || (FDonDist.recordType() == 28 && FDonDist.Tab.TypeTransfo != 1) ||
                                   a.PosTransfo != 0;
                a.WithIsoGalva = isole;
                a.GUIDTab.setText(FDonDist.Tab.TabEx.GUID.text());
                asi.Data = a;
                // The impedances at the UPS board are kept as the reference that SetReseauASI
                // later subtracts from those at the circuit's distribution.
                asi.RXDistrib = GetRXDistrib(FDonDist, side, false);
            } else {
                asi.Data = TDataAsi{};
                asi.Data.RepTab.setText(FDistAmont.left(25));
                (normal ? FIsASIValideN : FIsASIValideS) = false;
            }
        }
        // The earthing seen downstream of a UPS without galvanic isolation.
        const TRecTab& t = FDonDist.Tab;
        const uint8_t schema = t.TabData.TabNeutre;
        const TContenu c = t.HorsData.ContenuTab;
        const bool btbtAval = normal ? BTBTAmont.FIsBTBTAvalASIN : BTBTAmont.FIsBTBTAvalASIS;
        // With a neutral the schema becomes 4, without one 1. A 3P+PEN board, an LV/LV transformer
        // downstream or an isolated UPS keeps the network's schema, and FSchemaA is left alone
        // when no UPS record was read.
        if (found && IsASI15500(false) && !bool(asi.Data.WithIsoGalva) && (schema == 2 || schema == 3) &&
            c != TContenu::tc3PPEN && !btbtAval)
            FSchemaA = AvecNeutre(c) ? 4 : 1;
        else if (found)
            FSchemaA = FSchemaReseauA;
    }
    return found;
}

// Copies the stored impedances of a board (types 26 and 28) or a trunking (27) into one common
// layout. Mode 3 reads the backup fields and every other mode the normal ones. Another record type
// gives a default TRXDistrib.
TRXDistrib TCAmontReseau::GetRXDistrib(const TTRec& rec, int mode, bool earthPath)
{
    TRXDistrib rx;
    const uint8_t t = rec.recordType();
    const bool s = mode == 3;
    if (t == 26 || t == 28) {
        const TRecTab& b = rec.Tab;
        const TTabInfoData i = b.InfoData;
        const TCalculASI u = b.CalculASI;
        rx.R0PhPh = s ? i.R0PhPhAmS : i.R0PhPhAmN;
        rx.R0Ph2 = s ? u.R0Ph2_S : u.R0Ph2_N;
        rx.R1PhPh = s ? i.R1PhPhAmS : i.R1PhPhAmN;
        rx.XPh = s ? i.XPhAmS : i.XPhAmN;
        rx.X0Ph2 = s ? u.X0Ph2_S : u.X0Ph2_N;
        rx.XPhPh = s ? i.XPhPhAmS : i.XPhPhAmN;
        rx.R0PhNe = s ? i.R0PhNeAmS : i.R0PhNeAmN;
        rx.R1PhNe = s ? i.R1PhNeAmS : i.R1PhNeAmN;
        rx.XPhNe = s ? i.XPhNAmS : i.XPhNAmN;
        // A board stores its earth-return loop in fields of its own, so the earth path only
        // selects other fields; the cumulated PE resistance does not apply to it and is zero.
        rx.R1PhPe = earthPath ? (s ? i.R1PhTeAmS : i.R1PhTeAmN) : (s ? i.R1PhPEAmS : i.R1PhPEAmN);
        rx.XPhPe = earthPath ? (s ? i.XPhTeAmS : i.XPhTeAmN) : (s ? i.XPhPEAmS : i.XPhPEAmN);
        rx.XPhNeMin = rx.XPhNe;
        if (earthPath) {
            rx.R0PhPe = s ? i.R0PhTeAmS : i.R0PhTeAmN;
            rx.X0PhPe = s ? i.XPhTeAmS : i.XPhTeAmN;
            rx.RPECumule = 0;
        } else {
            rx.R0PhPe = s ? i.R0PhPeAmS : i.R0PhPeAmN;
            rx.X0PhPe = s ? i.XPhPEAmS : i.XPhPEAmN;
            rx.RPECumule = b.IsRaccToLEP ? 0.0f : (s ? b.RPECumuleS : b.RPECumuleN);
        }
        rx.R1Ph3 = s ? u.R1Ph3_S : u.R1Ph3_N;
        rx.X1Ph3 = s ? u.X1Ph3_S : u.X1Ph3_N;
    } else if (t == 27) {
        const TRecKan& k = rec.Kan;
        const TKanInfoData i = k.InfoData;
        const TCalculASI u = k.CalculASI;
        rx.R0PhPh = s ? i.R0PhPhAmS : i.R0PhPhAmNK;
        rx.R1PhPh = s ? i.R1PhPhAmS : i.R1PhPhAmN;
        rx.XPh = s ? i.XPhAmKS : i.XPhAmKN;
        rx.XPhPh = s ? i.XPhPhAmS : i.XPhPhAmN;
        rx.R0PhNe = s ? i.R0PhNAmS : i.R0PhNAmN;
        rx.R1PhNe = s ? i.R1PhNAmS : i.R1PhNAmN;
        rx.XPhNe = s ? i.XPhNAmS : i.XPhNAmN;
        rx.R1PhPe = s ? i.R1PhPEAmS : i.R1PhPEAmN;
        rx.XPhPe = s ? i.XPhPEAmS : i.XPhPEAmN;
        rx.R0PhPe = s ? i.R0PhPeAmS : i.R0PhPeAmN;
        rx.R0Ph2 = s ? u.R0Ph2_S : u.R0Ph2_N;
        rx.X0Ph2 = s ? u.X0Ph2_S : u.X0Ph2_N;
        rx.R1Ph3 = s ? u.R1Ph3_S : u.R1Ph3_N;
        rx.X1Ph3 = s ? u.X1Ph3_S : u.X1Ph3_N;
        rx.XPhNeMin = rx.XPhNe;
        if (earthPath) {
            // For a trunking the earth path is derived by taking the phase leg, half the
            // phase-phase loop, off the PE loop. With R1PhPe = 50 and R1PhPh = 40, 50 - 20 = 30
            // remains.
            rx.R1PhPe -= rx.R1PhPh / 2;
            rx.XPhPe -= rx.XPhPh / 2;
            rx.X0PhPe = rx.XPhPe;
            rx.R0PhPe -= rx.R0PhPh / 2;
            rx.X0PhPe -= rx.XPh;
            rx.RPECumule = 0;
        } else {
            rx.X0PhPe = rx.XPhPe;
            rx.RPECumule = k.IsRaccToLEP ? 0.0f : (s ? k.RPECumuleS : k.RPECumuleN);
        }
    }
    return rx;
}

// Gives the network's resistance and reactance between the UPS and the distribution, as the
// difference of their cumulated impedances. Kinds 1 to 4 use the R0 resistances and 5 to 8 the R1
// ones. Both results stay zero without a document or for another kind.
void TCAmontReseau::SetReseauASI(int mode, int typeIk, bool isSecondBTBT, bool isResTerre, double& x, double& r) const
{
    x = r = 0;
    if (!FCurDoc)
        return;
    const bool aval = AvalRec(*FCurDoc).recordType() == 28 && isSecondBTBT;
    const TRXDistrib rx = GetRXDistrib(aval ? AvalRec(*FCurDoc) : AmontRec(*FCurDoc), mode, isResTerre);
    const TASI& side = mode == 3 ? FDonAsiS : FDonAsiN;
    const TRXDistrib& u = side.RXDistrib;
    // Without isolation and not off-line, the loops to neutral and PE lose only the return leg up
    // to the UPS, not its whole loop. For kind 3 with rx.R0PhNe = 100, u.R0PhNe = 60 and u.R0PhPh
    // = 40, R is 100 - (60 - 20) = 60 instead of 40.
    const bool battery = !bool(side.Data.WithIsoGalva) && !bool(side.Data.ASI_OffLine);
    auto sansN = [](TContenu c) {
        const uint8_t v = C(c);
        return v == 1 || v == 3 || v == 8 || v == 9 || v == 10 || v == 11;
    };
    const bool noNeutral = sansN(side.Data.ContenuEntree) || sansN(ContenuDist(AmontRec(*FCurDoc)));
    const float rNe = typeIk == 8 ? rx.R1PhNe : rx.R0PhNe;
    // For the earth-fault kinds 4 and 8 this chooses whether the UPS's neutral leg or its PE leg
    // is subtracted. It needs a nonzero neutral impedance, and a neutral at both the UPS input and
    // the upstream distribution.
    const bool neutralLoop = (rNe != 0 || rx.XPhNe != 0) && !noNeutral;
    const bool special = isResTerre || battery;
    double R = 0, X = 0;
    switch (typeIk) {
    case 1: R = rx.R0PhPh - u.R0PhPh, X = 2.0 * (rx.XPh - u.XPh); break;
    case 2: R = rx.R0Ph2 - u.R0Ph2, X = rx.X0Ph2 - u.X0Ph2; break;
    case 3:
        if (battery)
            R = rx.R0PhNe - (u.R0PhNe - u.R0PhPh / 2), X = rx.XPhNeMin - (u.XPhNeMin - u.XPh);
        else
            R = rx.R0PhNe - u.R0PhNe, X = rx.XPhNeMin - u.XPhNeMin;
        break;
    case 4:
        if (special && neutralLoop)
            R = rx.R0PhPe - (u.R0PhNe - u.R0PhPh / 2), X = rx.X0PhPe - (u.XPhNe - u.XPh);
        else if (special)
            R = rx.R0PhPe - (u.R0PhPe - u.R0PhPh / 2), X = rx.X0PhPe - (u.X0PhPe - u.XPh);
        else
            R = rx.R0PhPe - u.R0PhPe, X = rx.X0PhPe - u.X0PhPe;
        break;
    case 5: R = (rx.R1PhPh - u.R1PhPh) / 2.0, X = (rx.XPhPh - u.XPhPh) / 2.0; break;
    case 6: R = rx.R1PhPh - u.R1PhPh, X = rx.XPhPh - u.XPhPh; break;
    case 7:
        if (battery)
            R = rx.R1PhNe - (u.R1PhNe - u.R1PhPh / 2), X = rx.XPhNe - (u.XPhNe - u.XPhPh / 2);
        else
            R = rx.R1PhNe - u.R1PhNe, X = rx.XPhNe - u.XPhNe;
        break;
    case 8:
        if (special && neutralLoop)
            R = rx.R1PhPe - (u.R1PhNe - u.R1PhPh / 2), X = rx.XPhPe - (u.XPhNe - u.XPhPh / 2);
        else if (special)
            R = rx.R1PhPe - (u.R1PhPe - u.R1PhPh / 2), X = rx.XPhPe - (u.XPhPe - u.XPhPh / 2);
        else
            R = rx.R1PhPe - u.R1PhPe, X = rx.XPhPe - u.XPhPe;
        break;
    default: break;
    }
    // A difference can be negative when the reference exceeds the distribution's value; only its
    // magnitude is returned.
    r = std::fabs(R);
    x = std::fabs(X);
}

uint8_t TCAmontReseau::GetModeFncASI(int mode, int typeIk) const
{
    // No UPS found on the side asked (the normal one for any mode but 3), a
    // kind out of range or a UPS in the distribution itself: none.
    if (!FCurDoc || !(mode == 3 ? FAsiTrouveS : FAsiTrouveN) || typeIk < 1 || typeIk > 8)
        return 0;
    const TTRec& a = AmontRec(*FCurDoc);
    if (AvecASI(a))
        return 0;
    const TCalculASI& u = a.recordType() == 27 ? a.Kan.CalculASI : a.Tab.CalculASI;
    const TModeFncASI& m = mode == 3 ? u.ModeFncASIS : u.ModeFncASIN;
    // The modes are read as consecutive bytes, kind 1 at offset 0 and kind 8 at offset 7.
    // TModeFncASI must therefore keep them first, one byte each and in kind order.
    return reinterpret_cast<const uint8_t*>(&m)[typeIk - 1];
}

} // namespace fer
