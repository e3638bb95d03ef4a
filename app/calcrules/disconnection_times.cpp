/*
 * Picks the longest time, in seconds, that a protective device may take to clear an earth fault on
 * a circuit. TempsCoupureMax settles the curve, distribution and 5 s cases first and leaves the
 * rest to TempsNorme, which chooses one of three time tables from the standard's code, the supply
 * and the marine flag. Two of those tables pass 25 V cases on to TempsCoupure25V. Settings come
 * from the document's working records FRecCan and FRecFer and its upstream data, so these must
 * belong to the circuit being checked before a time is asked for.
 */
#include "calcrules/disconnection_times.h"

#include "calcrules/impedances.h"
#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "document/source_data.h"

#include <cmath>
#include <initializer_list>

namespace fer {

namespace {

bool In(int v, std::initializer_list<int> set)
{
    for (const int s : set)
        if (v == s)
            return true;
    return false;
}

// Codes whose time also depends on the protection rating: TempsNorme normally sends them to
// TempsCoupureCourant, and TempsCoupureMax gives them 1 s instead of 5 s in TT. Codes 43, 108 and
// 115 are in SetB as well; 5 is in SetB alone and so normally ends in TempsCoupureCode.
bool SetA(int c)
{
    return In(c, {29,  30,  33,  37,  40,  42,  43,  45,  46,  47,  82,  84,  86,  88,  89,  90,  93,  97,  98,
                  101, 105, 106, 108, 109, 111, 112, 113, 114, 115, 116, 117, 124, 125, 126, 127, 128, 226, 227});
}
bool SetB(int c) { return In(c, {5, 43, 108, 115}); }
bool SetC(int c) { return In(c, {23, 24, 26, 35, 41, 83}); }
bool SetD(int c) { return In(c, {97, 98, 101, 105, 112, 113, 116, 117, 124, 125, 126, 127, 226, 227}); }
bool SetE(int c) { return In(c, {112, 116, 117, 127, 226, 227}); }
bool SetF(int c) { return In(c, {200, 201, 203, 204, 205, 221, 223, 224, 226, 227, 234, 235}); }

bool Batterie(const TProjectDocument& doc) { return doc.SourceNormale() && doc.SourceNormale()->FData.NatSource == 8; }

// Gives 0 without upstream data; TempsCoupureCode then answers 0.1 s and the other tables use
// their non-TT values.
int Schema(const TProjectDocument& doc) { return doc.Amont() ? doc.Amont()->FSchemaA : 0; }

double Calibre(const TProjectDocument& doc, const TRecCir& rec)
{
    return doc.FRecCan.ProtFictiveCir == 7 ? rec.DataForc.INCC : rec.DataForc.INSUR;
}

// Steps 2 to 4 of the standard's time, without the distribution-circuit rule.
double TempsNorme(const TProjectDocument& doc, const TRecCir& rec)
{
    const TDefVarSi& n = doc.FRecCan.DefVar;
    const int code = n.CODE_NORME;
    const int schema = Schema(doc), ul = rec.CtrlX2.ULMaxi;
    const double u0 = TensionU0Cir(doc);
    if (IsGuideCalcul(doc.FRecCan) || code == 13 || n.IsTypeMarine)
        return TempsCoupureGuide(doc, schema, ul, u0);
    // TempsCoupureCode has no direct-current values, so a battery supply must be caught here. SetA
    // codes go on, because TempsCoupureCourant has a direct-current branch of its own.
    if (Batterie(doc) && !SetA(code))
        return TempsCoupureGuide(doc, schema, ul, u0);
    if (SetC(code))
        return TempsCoupureGuide(doc, schema, ul, u0);
    if (SetA(code))
        return TempsCoupureCourant(doc, schema, ul, rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe,
                                   rec.DataSais.TypRecepteur, Calibre(doc, rec), u0);
    return TempsCoupureCode(code, schema, ul, u0);
}

} // namespace

// For receiver kind 7 the answer comes from FRecFer.Aval and not from rec, so the working record
// must already hold this circuit's downstream trunking.
bool IsCircuitDistribution(const TProjectDocument& doc, const TRecCir& rec)
{
    const uint8_t r = rec.DataSais.TypRecepteur;
    if (r == 6 || r == 9 || r == 10)
        return true;
    if (r == 7) {
        const uint8_t t = doc.FRecFer.Aval.Kan.KanData.TypDistrKan;
        return t == 1 || t == 2 || t == 5;
    }
    return false;
}

double TensionU0Cir(const TProjectDocument& doc)
{
    const TTRec& a = doc.FRecFer.Amont;
    const bool kan = a.recordType() == 27;
    const double us = kan ? a.Kan.KanData.UsKan : a.Tab.TabData.UsTab;
    const TContenu c = kan ? a.Kan.KanData.ContenuKan : a.Tab.HorsData.ContenuTab;
    // These supplies are already given phase to neutral, or have no phases at all. Otherwise 400 V
    // becomes 230.9 V, which stays within the 231 V class of the tables.
    if (c == TContenu::tcPNT || c == TContenu::tcPN || Batterie(doc))
        return us;
    return us / std::sqrt(3.0);
}

// Unlike TempsCoupureMax, this ignores the curve method, the 1 s of TT distribution circuits and
// the VDE rule, and it returns the table's time without a cap.
double TempsCoupureMaxNorme(TProjectDocument& doc, const TRecCir& rec)
{
    if (IsCircuitDistribution(doc, rec) && !doc.FOptCalc.OptCalc.TfMaxUC_Tab4AB)
        return 5;
    return TempsNorme(doc, rec);
}

float TempsCoupureMax(TProjectDocument& doc, const TRecCir& rec, double voltage)
{
    const TDefVarSi& n = doc.FRecCan.DefVar;
    if (n.CALCUL_UC == 1)
        return float(TempsCoupureCourbeUC(doc, rec.CtrlX2.ULMaxi, voltage));
    const bool option = doc.FOptCalc.OptCalc.TfMaxUC_Tab4AB;
    const bool distribution = IsCircuitDistribution(doc, rec);
    const double tt = (SetA(n.CODE_NORME) && Schema(doc) == 2) ? 1 : 5;
    if (distribution && !option)
        return float(tt);
    // Under the 5 s rule of the VDE standards only the final circuits above
    // 32 A get the long time: motor and socket-outlet circuits up to 32 A keep
    // the table's time, as the standards require of them.
    const uint8_t r = rec.DataSais.TypRecepteur;
    // Receiver kinds 1 and 2 keep the table's time up to and including 32 A; at 40 A they get tt.
    // Other kinds get tt at any rating.
    if ((!distribution || option) && n.IsVdeTuc5s && !((r == 1 || r == 2) && Calibre(doc, rec) <= 32))
        return float(tt);
    const double t = TempsNorme(doc, rec);
    // An infinite, undefined or huge time is replaced by 5 s, so callers get a finite number.
    return float(t > 32767 || !std::isfinite(t) ? 5 : t);
}

double TempsCoupureGuide(const TProjectDocument& doc, int schema, int ul, double u0)
{
    const TDefVarSi& n = doc.FRecCan.DefVar;
    const bool ac = n.NrmFrequence != 0;
    const int code = n.CODE_NORME;
    if ((SetF(n.CALCUL_UC) && u0 <= 120) || (ac && u0 <= 50))
        return 5;
    if (schema == 2) {
        if (u0 <= 120)
            return ac ? 0.3 : 5;
        if (u0 <= 231)
            return ac ? 0.2 : 0.4;
        if (u0 <= 400)
            return ac ? 0.07 : 0.2;
        return ac ? 0.04 : 0.1;
    }
    // TT has already returned above, so the 25 V table is reached from here only for the other
    // earthing systems.
    if (SetB(code) && ul == 2 && ac)
        return TempsCoupure25V(doc, schema, ul, u0);
    if (u0 <= 120)
        return ac ? 0.8 : 5;
    if (u0 <= 231)
        return ac ? 0.4 : (SetE(code) ? 1 : 5);
    if (u0 <= 400)
        return ac ? 0.2 : 0.4;
    return 0.1;
}

// The UL kind is unused because the callers here have already tested for 2. The values equal the
// SetB ones for UL kind 2 in TempsCoupureCode, so a change to one table has to be made in the
// other.
double TempsCoupure25V(const TProjectDocument& doc, int schema, int, double u0)
{
    const TDefVarSi& n = doc.FRecCan.DefVar;
    if (!SetB(n.CODE_NORME) || n.NrmFrequence == 0)
        return 0.02;
    if (schema == 4) {
        if (u0 <= 120)
            return 1;
        if (u0 <= 231)
            return 0.4;
        return u0 <= 400 ? 0.2 : 0.06;
    }
    if (u0 <= 120)
        return 0.4;
    if (u0 <= 231)
        return 0.2;
    return u0 <= 400 ? 0.06 : 0.02;
}

double TempsCoupureCode(int code, int schema, int ul, double u0)
{
    const bool b = SetB(code);
    // At 125 V with UL kind 2 and IT without neutral, a SetB code is already in the second class
    // and gets 0.2 s, while another code is still in the first and gets 0.4 s.
    const double v = b ? 120 : 128; // the first voltage class of the 25 V limit
    if ((ul != 1 && ul != 2) || (schema != 1 && schema != 3 && schema != 4))
        return 0.1;
    if (schema == 4) {
        if (ul == 1) {
            if (u0 <= 128)
                return 5;
            if (u0 <= 231)
                return 0.8;
            return u0 <= 400 ? 0.4 : 0.2;
        }
        if (u0 <= v)
            return 1;
        if (u0 <= 231)
            return b ? 0.4 : 0.5;
        return u0 <= 400 ? 0.2 : (b ? 0.06 : 0.08);
    }
    if (ul == 1) {
        if (u0 <= 128)
            return 0.8;
        if (u0 <= 231)
            return 0.4;
        return u0 <= 400 ? 0.2 : 0.1;
    }
    // TN has a column of its own at 25 V, except under SetB codes, which share the values below
    // with IT without neutral.
    if (schema == 3 && !b) {
        if (u0 <= 128)
            return 0.35;
        if (u0 <= 231)
            return 0.2;
        return u0 <= 400 ? 0.05 : 0.02;
    }
    if (u0 <= v)
        return 0.4;
    if (u0 <= 231)
        return 0.2;
    return u0 <= 400 ? 0.06 : 0.02;
}

int LimiteCourantCircuitFinal(const TProjectDocument& doc, int typRecepteur)
{
    return SetD(doc.FRecCan.DefVar.CODE_NORME) && typRecepteur == 2 ? 63 : 32;
}

double TempsCoupureCourant(const TProjectDocument& doc, int schema, int ul, bool reseauTerre, int typRecepteur, double calibre,
                           double u0)
{
    const TDefVarSi& n = doc.FRecCan.DefVar;
    const int code = n.CODE_NORME;
    const bool ac = n.NrmFrequence != 0;
    const bool tt = schema == 2;
    // One of the three conditions is enough. A 50 A circuit of receiver kind 2 in TN at 230 V ac
    // gets 0.4 s under code 97, whose limit is 63 A, but 5 s under code 29, whose limit is 32 A,
    // if it has no earth network and the option is off.
    const bool table =
        reseauTerre || calibre <= LimiteCourantCircuitFinal(doc, typRecepteur) || doc.FOptCalc.OptCalc.TfMaxUC_Tab4AB;
    if (ac && u0 > 50) {
        // Tested before the rating, so the 25 V times also hold for circuits too large for the
        // table.
        if (schema != 3 && SetB(code) && ul == 2)
            return TempsCoupure25V(doc, schema, ul, u0);
        if (table) {
            if (u0 <= 120)
                return tt ? 0.3 : 0.8;
            if (u0 <= 231)
                return tt ? 0.2 : 0.4;
            if (u0 <= 400) {
                const bool it = schema == 1 || schema == 4;
                return tt ? 0.07 : ((code == 90 || code == 117) && it ? 0.3 : 0.2);
            }
            return tt ? 0.04 : 0.1;
        }
    } else if (!ac && table) {
        if (u0 <= 120)
            return 5;
        if (u0 <= 231)
            return tt ? 0.4 : 1;
        if (u0 <= 400)
            return tt ? 0.2 : 0.4;
        return 0.1;
    }
    // Reached by circuits outside the table and by alternating voltages up to 50 V.
    return tt ? 1 : 5;
}

double TempsCoupureCourbeUC(const TProjectDocument&, int, double)
{
    // The touch-voltage curve comes with the device curves; without it no time is known.
    return 0;
}

void VerifCourbeUC(TProjectDocument& doc, const TRecCir&)
{
    if (doc.FRecCan.DefVar.CALCUL_UC != 1)
        return;
    doc.Warning(QString(),
                QStringLiteral("La courbe de tension de contact est absente. La vérification sur le temps admissible "
                               "aux contacts indirects n'est pas possible."),
                0, mtError);
}

int TemperatureIncendie(int minutes)
{
    if (minutes == 22)
        return 800;
    // For 30 minutes, 345 × log10(241) + 20 gives 841.8, returned as 842. Zero minutes gives 20,
    // and a negative duration, whose logarithm is undefined, falls back to 20 below.
    const double t = 345 * std::log10(8.0 * minutes + 1) + 20;
    if (!std::isfinite(t) || t < 20)
        return 20;
    return static_cast<int>(std::nearbyint(t));
}

} // namespace fer
