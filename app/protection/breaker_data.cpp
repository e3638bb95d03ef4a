/*
 * Converts a breaker record of a manufacturer file into the device form the choice works on, for
 * given voltage and temperature columns, and keeps the results so that repeated walks need not
 * redo them. Map fills the fields and MapCleared turns a failure into an all-zero device;
 * GetDonDisjCir finds single records, TBreakerFileWalk goes through a file. What is kept lives in
 * a per-thread memo while a TBreakerDataScope is open, and closing the outermost one ends the
 * references handed out from it. Before reuse, the inputs must match and the record must be proved
 * unchanged, by its bytes or by the catalogue's edit count.
 */
#include "protection/breaker_data.h"
#include "protection/breaker_file_walk.h"

#include "catalogues/catalogue_header.h"
#include "catalogues/arrondi_reglage.h"
#include "catalogues/catalogue_reads.h"
#include "helpers/protection_kinds.h"
#include "protection/device_files.h"
#include "protection/protection_settings.h"
#include "protection/voltage_columns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace fer {

namespace {

// Raises a capacity by one part in ten million, 10 becoming 10.000001, so that a fault current
// equal to it but for rounding still counts as covered.
double Nudged(double v) { return v * (1 + 1e-7); }

bool IsPhaseNeutral(TContenu c) { return c == TContenu::tcPNT || c == TContenu::tcPN; }

// Derives from std::runtime_error so that the catch in MapCleared takes it like any other
// conversion failure.
struct MappingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Needs `out` zeroed beforehand: several fields are written only under a condition and otherwise
// keep their zero. A throw leaves `out` half filled, which MapCleared then wipes.
void Map(const TBreakerDataEnv& env, const QString& codeConstr, const TTypDIS& dis, TDonDisjCir& out, int colNom,
         int colIT, int colTemp, TContenu contenu, bool fitSteps, int col1TN)
{
    out.PdcIT = 0;
    out.CodeConstr.setText(codeConstr.left(10));
    out.RefInterne = dis.RefInterne;
    out.RefCoupure = dis.RefCoupure;
    out.RefDecl = dis.RefDecl;
    out.RefDR = dis.RefDR;

    // Record value 7 becomes 17 here, and the later tests on techno rely on it: they treat 17 like
    // 1.
    const std::uint8_t techno = dis.Technologie == 7 ? 17 : dis.Technologie;
    out.Technologie = techno;
    out.Declencheur = dis.Declencheur;
    out.IInstMin = dis.IInstMin;
    out.IInstMax = dis.IInstMax;

    const bool battery = env.NatSourceNormal == 8;
    // The factor applies only on a battery source or without a normal supply, and a stored 0
    // counts as 1. With 1.5, an IrmgMin of 100 becomes 150.
    const float surclass = dis.SurclassCrCC != 0 && (!env.HasNormalSupply || battery) ? dis.SurclassCrCC : 1.0f;
    out.SurclassCrCC = surclass;

    out.InstOnOffable = bool(dis.InstOnOffable);
    out.I2TOnOff = bool(dis.I2TOnOffable) ? 1 : 0;
    out.NoSelectIInstOff = dis.NoSelectIInstOff;
    out.NoCoordContact = dis.NoCoordContact;
    out.NoCransLRiFin = dis.NoCransLRiFin;
    out.NoCransLRTFin = dis.NoCransLRTFin;
    out.NoCranLRI = dis.NoCranLRI;
    out.NoCranLRT = dis.NoCranLRt;
    out.NoCranCRI = dis.NoCranCRI;
    out.NoCranCRT = dis.NoCranCRt;
    out.NoCranInst = dis.NoCranInst;
    out.TolInst = dis.TolInst;

    if (battery) {
        out.Tolerance_CC = dis.TolCrCC;
        // A minimum tolerance that is not given takes the general one. Only the minimum belonging
        // to the source is written; the other stays 0.
        out.TolCrDCMin = dis.TolCrDCMin > 0 ? dis.TolCrDCMin : out.Tolerance_CC;
    } else {
        out.Tolerance_CC = dis.Tolerance_CC;
        out.Tolerance_ACMin = dis.Tolerance_ACMin > 0 ? dis.Tolerance_ACMin : out.Tolerance_CC;
    }

    out.CaliBlocCoupure = dis.CaliBlocCoupure;
    const double calibre = dis.Calibre;
    out.Calibre = calibre;
    double derated[11];
    for (int i = 1; i <= 11; ++i)
        derated[i - 1] = dis.CalibreDec.at(i);
    // Takes the derated rating of the asked temperature column, or of the next filled one after
    // it: with column 3 empty and 95 in column 4, asking for 3 gives 95.
    const double calibreDec = FirstPositiveValue(derated, 10, colTemp);
    out.CalibreDec = calibreDec;

    for (int i = 1; i <= 8; ++i)
        out.Poles.set(i, dis.Poles.at(i) ? 1 : 0);
    out.DemiDecAgitCR = bool(dis.DemiDecAgitCR);

    if (techno == 1 || techno == 17 || env.Marine) {
        // A zero rating would divide by zero in the next step, so the whole record is given up
        // instead.
        if (!(calibre != 0))
            throw MappingError("zero rating");
        // Scales the lowest thermal setting by the derating: 80 on a device rated 100 and derated
        // to 90 becomes 72.
        out.IrThMin = dis.IrThMin * calibreDec / calibre;
    } else {
        out.IrThMin = dis.IrThMin;
    }
    out.IrmgMin = dis.IrmgMin * double(surclass);
    out.IrmgMax = dis.IrmgMax * double(surclass);

    out.TypeDecl = (techno == 1 || techno == 17) && dis.TypeDecl == 3 ? 4 : dis.TypeDecl;
    out.TDeclench = dis.TDeclench == 0 ? 30 : dis.TDeclench;
    out.Selectif = bool(dis.Selectif);
    out.TempoMin_CR = dis.TempoMin_CR;
    out.TempoMax_CR = dis.TempoMax_CR;
    out.ReglInIr = dis.ReglInIr;
    out.CalUR = dis.CalUR;

    // Without a voltage column the capacities all stay 0.
    if (colNom > 0) {
        const double pdcNom = Nudged(dis.PdcNom.at(colNom));
        out.PdcNom = pdcNom;
        if (colNom > 1) {
            // PdcNomUo comes from the neighbouring lower column; when that is empty it repeats the
            // nominal capacity.
            const double below = dis.PdcNom.at(ColonneTensionVoisine(colNom, false));
            out.PdcNomUo = below == 0 ? pdcNom : Nudged(below);
        }
        const double pdcIT = GetPdcIT(env, colNom, colIT, dis, contenu);
        out.PdcIT = pdcIT > 0 ? Nudged(pdcIT) : pdcIT;
        double icu2P;
        // The capacity at the phase-to-phase voltage comes from the first source holding a value:
        // the next higher column, then Icn, then half the nominal capacity, so 50 with neither
        // gives 25. The manufacturer code tested here has its own rule: Icn for a two-pole device,
        // else the nominal capacity.
        if (codeConstr.compare(QLatin1String("LEG"), Qt::CaseInsensitive) == 0) {
            icu2P = out.Poles.at(2) != 0 ? double(dis.Icn) : pdcNom;
        } else if (colNom < 8 && dis.PdcNom.at(ColonneTensionVoisine(colNom, true)) > 0) {
            icu2P = dis.PdcNom.at(ColonneTensionVoisine(colNom, true));
        } else if (dis.Icn > 0) {
            icu2P = dis.Icn;
        } else {
            icu2P = dis.PdcNom.at(colNom) / 2;
        }
        out.Icu2P2DSqrt3 = Nudged(icu2P);
        out.PdF = float(Nudged(dis.PdF.at(colNom)));
        out.AptCoup1P = dis.AptCoup1P.at(colNom);
    }

    out.Filiation_1_Pole = bool(dis.Filiation_1_Pole);
    out.DDR_Non_Sep = bool(dis.DDR_Non_Sep);
    for (int i = 1; i <= 4; ++i)
        out.DDR.set(i, dis.DDR.at(i));
    out.IrDiff_Min = dis.IrDiff_Min;
    out.IrDiff_Max = dis.IrDiff_Max;
    out.TempoDiff_Min = dis.TempoDiff_Min;
    out.TempoDiff_Max = dis.TempoDiff_Max;
    out.PU = std::uint16_t(std::uint32_t(dis.PU) & 0xFFFF);
    out.TU = std::uint16_t(std::uint32_t(dis.TU) & 0xFFFF);
    out.NoAsso = dis.NoAsso;
    out.NoSelect = dis.NoSelect;
    out.NoAssoSelRenf = dis.NoAssoSelRenf;
    out.CrbesDecl = dis.CrbesDecl;
    out.CrbesI2t = dis.CrbesI2t;
    out.CrbesIp = dis.CrbesIp;
    out.I2tA = dis.I2tA;
    out.I2tB = dis.I2tB;
    out.I2tX = dis.I2tX;
    out.IcrA = dis.IcrA;
    out.IcrB = dis.IcrB;
    out.IcrX = dis.IcrX;

    out.NoCDI = dis.NoCDI;
    out.TLRMin = dis.TLRMin;
    out.TLRMax = dis.TLRMax;
    out.TypeSelLogic = dis.TypeSelLogic;
    out.IsBlocLimiteur = bool(dis.IsBlocLimiteur);
    out.NoCranCRiFin = dis.NoCranCRiFin;
    out.NoCranDDRi = dis.NoCranDDRi;
    out.NoCranDDRt = dis.NoCranDDRt;
    out.IsTeteDeGroupe = bool(dis.IsTeteDeGroupe);
    out.IsTeteDeDepart = bool(dis.IsTeteDeDepart);

    if (fitSteps) {
        // DeplaceCransVides works on doubles, so the step numbers pass through locals and are
        // narrowed back to 16 bits afterwards.
        double lri = out.NoCranLRI, lriFine = out.NoCransLRiFin;
        double cri = out.NoCranCRI, criFine = out.NoCranCRiFin;
        DeplaceCransVides(lri, lriFine, cri, criFine);
        out.NoCranLRI = std::int16_t(lri);
        out.NoCransLRiFin = std::int16_t(lriFine);
        out.NoCranCRI = std::int16_t(cri);
        out.NoCranCRiFin = std::int16_t(criFine);
        double irThMin = out.IrThMin;
        // Looks the steps up by the record's own numbers, not the moved ones, and IrThMin changes
        // only when the call succeeds.
        if (ReglagesCransLRi(env.Crans, dis.NoCranLRI, dis.NoCransLRiFin, irThMin))
            out.IrThMin = irThMin;
    }

    out.IsConsolable = bool(dis.IsConsolable);
    out.IsTypeAbonne = bool(dis.IsTypeAbonne);
    out.Icn = dis.Icn;
    out.IsThermOffable = bool(dis.IsThermOffable);
    out.IsCrOffable = bool(dis.IsCrOffable);
    out.IsPlugInStd = bool(dis.IsPlugInStd);
    out.NoCranStd = dis.NoCranStd;
    out.IsPlugInBas = bool(dis.IsPlugInBas);
    out.NoCranBas = dis.NoCranBas;
    out.IsPlugInHaut = bool(dis.IsPlugInHaut);
    out.NoCranHaut = dis.NoCranHaut;
    out.AFD = dis.AFD;
    out.TypeDifferentiel = dis.TypeDifferentiel;

    if (col1TN > 0)
        out.Pdc1TN = Nudged(dis.Icu1TN.at(col1TN));
    out.NoCoordTN = dis.NoCoordTN;
}

} // namespace

// `start` is 1-based, and anything below 1 counts as 1, while `last` is a 0-based index that is
// included. The answer is 0 when no value from there on is positive.
float FirstPositiveValue(const double* values, int last, int start)
{
    const int from = (start < 1 ? 1 : start) - 1;
    for (int i = from; i <= last; ++i)
        if (values[i] > 0)
            return float(values[i]);
    return 0;
}

// The order of the tests matters: no upstream or no valid column gives 0, an upstream earthing
// other than 1 or 4 gives 255, far above usual fault currents in kA, and only then is the record
// read.
double GetPdcIT(const TBreakerDataEnv& env, int colNom, int colIT, const TTypDIS& dis, TContenu contenu)
{
    if (!env.HasUpstream || colNom < 1 || colNom > 8)
        return 0;
    if (env.SchemaAmont != 1 && env.SchemaAmont != 4)
        return 255;
    // Derived from the magnetic setting instead of the IT column: an IrmgMax of 10000 gives 12. It
    // uses the record's value, before any SurclassCrCC factor.
    if (dis.AptCoup1P.at(colNom) != 0)
        return ArrondiPuissance10(-7, 0, 1.2 * dis.IrmgMax / 1000);
    int v = colNom;
    // A phase-neutral circuit is looked up at √3 times the column's voltage: a column ending at
    // 230 V asks for the column of 398 V.
    if (IsPhaseNeutral(contenu) && !env.ResMonoBi)
        v = ColonneTension(true, float(std::trunc(std::sqrt(3.0) * TensionMaxColonne(colNom, true))));
    if (v >= 1 && v <= 8 && dis.PdcIT.at(v) > 0)
        return dis.PdcIT.at(v);
    // With no IT value in the record, the nominal capacity of the caller's IT column stands in.
    if (colIT >= 1 && colIT <= 8)
        return dis.PdcNom.at(colIT);
    return 0;
}

namespace {

// The mapping into a cleared `out`; `out` cleared again when the record is unreadable.
bool MapCleared(const TBreakerDataEnv& env, const QString& codeConstr, const TTypDIS& dis, TDonDisjCir& out,
                int colNom, int colIT, int colTemp, TContenu contenu, bool fitSteps, int col1TN)
{
    try {
        Map(env, codeConstr, dis, out, colNom, colIT, colTemp, contenu, fitSteps, col1TN);
        return true;
    } catch (const std::exception&) {
        // Wiped because a half-converted device would look like a usable one; zeroed, it has a
        // rating of 0.
        std::memset(static_cast<void*>(&out), 0, sizeof out);
        return false;
    }
}

// What a conversion reads besides the record and the manufacturer code.
struct TMapInputs {
    // These must cover whatever Map and GetPdcIT read besides the record and the code. A further
    // environment value read there has to be added here, in both places that fill this struct and
    // in SameProjectInputs, or stale conversions would be reused.
    bool HasNormalSupply = false;
    std::uint8_t NatSourceNormal = 0;
    bool Marine = false;
    bool HasUpstream = false;
    std::uint8_t SchemaAmont = 0;
    bool ResMonoBi = false;
    int ColNom = 0, ColIT = 0, ColTemp = 0, Col1TN = 0;
    TContenu Contenu{};
    bool FitSteps = false;

    bool operator==(const TMapInputs&) const = default;
};

// One conversion kept: the record as it was, its inputs and its result.
struct TMapped {
    // The whole record is kept because its address alone proves nothing: the same place may later
    // hold other contents.
    TTypDIS Dis;
    QString Code;
    TMapInputs In;
    TDonDisjCir Out;
    // Failures are kept too, so an unreadable record is not converted again but still reported to
    // its caller.
    bool Ok = false;
    // A walk's table: the count of records edited in memory when Dis was
    // last found equal to the record (no edit since proves it still is).
    std::uint64_t Edits = ~std::uint64_t(0);
    // The texts of Out's RefInterne, taken with the conversion (kept by the
    // open scope as BreakerRefTexts keeps them).
    const TRefTexts* Ref = nullptr;
};

} // namespace

// The conversions of one loaded file for one set of inputs, by record number.
struct TBreakerFileTable {
    // Slot, Data, Nb and Reads together identify one load of the file; an address alone could be
    // taken again by a later load.
    const TConsSlot<TTypDIS>* Slot = nullptr;
    const TTypDIS* Data = nullptr; // the slot's records as they were
    int Nb = 0;
    std::uint64_t Reads = 0; // catalogue reads when the table was begun
    QString Code;
    TMapInputs In;
    // An entry stays null until its record is first asked for. Holding pointers keeps each
    // conversion at a fixed address, which At relies on when it returns a reference.
    std::vector<std::unique_ptr<TMapped>> Records;
};

namespace {

// The bytes of a reference field that its text depends on: the used ones.
struct TRefTextKey {
    // The bytes past Len must stay zero: equality and hash cover the whole array, so leftovers
    // there would split one text into several keys.
    std::uint8_t Len = 0;
    std::array<char, 25> Bytes{};

    bool operator==(const TRefTextKey&) const = default;
};

struct TRefTextKeyHash {
    // Asked for at every row: the key's bytes (zeros past the used ones) as
    // three words and a byte, each mixed in by a multiplication.
    std::size_t operator()(const TRefTextKey& k) const noexcept
    {
        std::uint64_t w[3];
        std::memcpy(w, k.Bytes.data(), sizeof w);
        std::uint64_t h = (std::uint64_t(k.Len) << 8 | std::uint8_t(k.Bytes[24])) * 0x9E3779B97F4A7C15ull;
        for (std::uint64_t x : w)
            h = (h ^ x ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull;
        return std::size_t(h ^ (h >> 32));
    }
};

// The conversions kept by the open scopes, by the record's place in memory
// (a few input sets each; the oldest gives way), the tables of the walks and
// the texts of the reference fields by their bytes.
struct TMappedMemo {
    static constexpr std::size_t kPerRecord = 4;
    // Counts nested scopes; the memo is in use while it is above 0.
    int Open = 0;
    std::unordered_map<const TTypDIS*, std::vector<TMapped>> Kept;
    std::unordered_map<const TTypDIS*, std::size_t> Next;
    std::vector<std::unique_ptr<TBreakerFileTable>> Tables;
    std::unordered_map<TRefTextKey, TRefTexts, TRefTextKeyHash> Texts;
    // Not emptied when a scope closes, so one registration serves the later scopes of the thread
    // as well.
    std::vector<void (*)()> Forgets;
};

// One memo per thread: no locking is needed, but a scope opened on one thread keeps nothing for
// another.
TMappedMemo& MappedMemo()
{
    thread_local TMappedMemo memo;
    return memo;
}

// MapCleared, copied from a kept conversion of the same record and inputs
// when a scope is open. The setting steps are read from their own object,
// so a conversion that fits them is never kept.
bool MapRemembered(const TBreakerDataEnv& env, const QString& codeConstr, const TTypDIS& dis, TDonDisjCir& out,
                   int colNom, int colIT, int colTemp, TContenu contenu, bool fitSteps, int col1TN)
{
    TMappedMemo& memo = MappedMemo();
    if (memo.Open == 0 || (fitSteps && env.Crans)) {
        std::memset(static_cast<void*>(&out), 0, sizeof out);
        return MapCleared(env, codeConstr, dis, out, colNom, colIT, colTemp, contenu, fitSteps, col1TN);
    }
    const TMapInputs in{env.HasNormalSupply, env.NatSourceNormal, env.Marine, env.HasUpstream, env.SchemaAmont,
                        env.ResMonoBi,       colNom,              colIT,      colTemp,         col1TN,
                        contenu,             fitSteps};
    std::vector<TMapped>& kept = memo.Kept[&dis];
    for (const TMapped& m : kept)
        if (m.In == in && m.Code == codeConstr && std::memcmp(&m.Dis, &dis, sizeof dis) == 0) {
            std::memcpy(static_cast<void*>(&out), &m.Out, sizeof out);
            return m.Ok;
        }
    TMapped m;
    // Copied byte for byte, padding included, because the lookup compares with memcmp; a
    // member-wise copy could leave different padding and miss.
    std::memcpy(static_cast<void*>(&m.Dis), &dis, sizeof dis);
    m.Code = codeConstr;
    m.In = in;
    std::memset(static_cast<void*>(&m.Out), 0, sizeof m.Out);
    m.Ok = MapCleared(env, codeConstr, dis, m.Out, colNom, colIT, colTemp, contenu, fitSteps, col1TN);
    // `out` and the success flag are taken before `m` is moved into the list.
    std::memcpy(static_cast<void*>(&out), &m.Out, sizeof out);
    const bool ok = m.Ok;
    if (kept.size() < TMappedMemo::kPerRecord) {
        kept.push_back(std::move(m));
    } else {
        // Replaces in turn: with four conversions held, the fifth takes place 0, the sixth place
        // 1, and the ninth place 0 again. A new entry of Next starts at 0.
        std::size_t& next = memo.Next[&dis];
        kept[next] = std::move(m);
        next = (next + 1) % TMappedMemo::kPerRecord;
    }
    return ok;
}

} // namespace

TBreakerDataScope::TBreakerDataScope()
{
    ++MappedMemo().Open;
}

TBreakerDataScope::~TBreakerDataScope()
{
    TMappedMemo& memo = MappedMemo();
    // An inner scope closing leaves everything in place. After the outermost one, references from
    // BreakerRefTexts and devices returned out of a walk's table are no longer valid.
    if (--memo.Open == 0) {
        memo.Kept.clear();
        memo.Next.clear();
        memo.Tables.clear();
        memo.Texts.clear();
        // Runs with Open already at 0, so BreakerDataScopeOpen answers false inside a callback. A
        // callback must not throw out of this destructor, nor register a new one while the list is
        // being walked.
        for (void (*forget)() : memo.Forgets)
            forget();
    }
}

bool BreakerDataScopeOpen() { return MappedMemo().Open > 0; }

void ForgetWithBreakerDataScope(void (*forget)())
{
    std::vector<void (*)()>& forgets = MappedMemo().Forgets;
    // Registering the same function again has no effect, so callers may do so at each use.
    if (std::find(forgets.begin(), forgets.end(), forget) == forgets.end())
        forgets.push_back(forget);
}

const TRefTexts& BreakerRefTexts(const ShortString<25>& field)
{
    const auto made = [&field] {
        TRefTexts t;
        t.Text = field.text();
        t.Trimmed = t.Text.trimmed();
        return t;
    };
    TMappedMemo& memo = MappedMemo();
    if (memo.Open == 0) {
        // Outside a scope there is one object per thread: the next call overwrites the text an
        // earlier reference still points to.
        thread_local TRefTexts unkept;
        unkept = made();
        return unkept;
    }
    TRefTextKey key;
    key.Len = std::uint8_t(field.length());
    std::memcpy(key.Bytes.data(), field.bytes, key.Len);
    const auto kept = memo.Texts.find(key);
    if (kept != memo.Texts.end())
        return kept->second;
    // An unordered_map does not move its elements when it grows, so this reference stays good
    // until the scope closes, and TMapped::Ref depends on that.
    return memo.Texts.emplace(key, made()).first->second;
}

// Converts afresh whether or not a scope is open. On false, `out` is all zero.
bool TypDis2DonDisjCir(const TBreakerDataEnv& env, const QString& codeConstr, const TTypDIS& dis, TDonDisjCir& out,
                       int colNom, int colIT, int colTemp, TContenu contenu, bool fitSteps, int col1TN)
{
    std::memset(static_cast<void*>(&out), 0, sizeof out);
    return MapCleared(env, codeConstr, dis, out, colNom, colIT, colTemp, contenu, fitSteps, col1TN);
}

void GetDonDisjCir(const TBreakerDataEnv& env, const QString& fileName, int recordNo, int kind, int colNom, int colIT,
                   TDonDisjCir& out, const TTabOptions& options, TContenu contenu, const QString& ref, bool fitSteps,
                   int col1TN)
{
    // Nothing found leaves `out` all zero; a record found is converted over all of it.
    const auto none = [&out] { std::memset(static_cast<void*>(&out), 0, sizeof out); };
    if (!env.Files || !env.Files->DtaCons || !IsBreakerKind(kind))
        return none();
    // The file is loaded (and its count taken) once: a second asking finds it loaded.
    int count = 0;
    bool counted = false;
    // The reference is used only when the record number is 0; a number given takes precedence over
    // it.
    if (recordNo == 0 && !ref.trimmed().isEmpty()) {
        // Must come before IndexOfRefProt, which searches the catalogue held in memory.
        count = ChargeFicConstCount(*env.Files, fileName, kind);
        counted = true;
        if (count <= 0)
            return none();
        recordNo = IndexOfRefProt(kind, *env.Files->DtaCons, ref);
    }
    if (recordNo <= 0)
        return none();
    if (!counted)
        count = ChargeFicConstCount(*env.Files, fileName, kind);
    if (count <= 0 || recordNo > count)
        return none();
    const TEnTeteDis* held = nullptr;
    const TTypDIS* dis = DisjParIndex(fileName, *env.Files->DtaCons, kind, recordNo, held);
    if (!dis)
        return none();
    // Without a name table the code is empty, and the rule Map has for one manufacturer code does
    // not apply.
    const QString code = env.Names ? env.Names->NameConstOfCodeConstr(held->CodeConstr) : QString();
    const bool modular = kind >= 2 && kind <= 4;
    const int colTemp = modular ? options.LocTetaProtPdj : options.LocTetaProtDis;
    // The caller decides on fitting the steps for kinds 1 and 17; for the other breaker kinds they
    // are fitted regardless.
    const bool steps = kind == 1 || kind == 17 ? fitSteps : true;
    // The conversion stands first in the condition so that it runs even when there is no logger.
    if (!MapRemembered(env, code, *dis, out, colNom, colIT, colTemp, contenu, steps, col1TN) && env.LogError)
        env.LogError(QStringLiteral("Données du disjoncteur %1 (fichier %2) illisibles : appareil ignoré")
                         .arg(dis->RefInterne.text().trimmed(), fileName));
}

std::uint8_t GetDisjDoc(const TBreakerDataEnv& env, const QString& fileName, int kind, int colNom, int colIT,
                        TContenu contenu, const QString& ref, std::uint8_t tempDis, std::uint8_t tempPdj)
{
    TTabOptions options{};
    options.LocTetaProtDis = tempDis;
    options.LocTetaProtPdj = tempPdj;
    TDonDisjCir don;
    GetDonDisjCir(env, fileName, 0, kind, colNom, colIT, don, options, contenu, ref, true, 0);
    // Answers 17 when a device asked as kind 1 converts to technology 17, for instance from a
    // record value of 7. A reference not found leaves Technologie at 0 and gives the kind back.
    return kind == 1 && don.Technologie == 17 ? 17 : std::uint8_t(kind);
}

namespace {

TMapInputs InputsOf(const TBreakerDataEnv& env, int colNom, int colIT, int colTemp, int col1TN, TContenu contenu,
                    bool steps)
{
    return {env.HasNormalSupply, env.NatSourceNormal, env.Marine, env.HasUpstream, env.SchemaAmont,
            env.ResMonoBi,       colNom,              colIT,      colTemp,         col1TN,
            contenu,             steps};
}

// This rule and the one in StepsOf must stay in step with GetDonDisjCir: At answers from either
// path, and both have to give the same device.
int ColTempOf(int kind, const TTabOptions& options)
{
    const bool modular = kind >= 2 && kind <= 4;
    return modular ? options.LocTetaProtPdj : options.LocTetaProtDis;
}

bool StepsOf(int kind, bool fitSteps)
{
    return kind == 1 || kind == 17 ? fitSteps : true;
}

// The slot still holds what the table was begun on, under the very name text
// the walk asks for.
bool TableHolds(const TBreakerFileTable& t, const QString& fileName)
{
    const TConsSlot<TTypDIS>& slot = *t.Slot;
    // The name is compared by the address of its characters, not by content. An equal name held in
    // another buffer merely counts as a miss and costs the slower path.
    return CatalogueReads() == t.Reads && slot.Data() == t.Data && slot.nb == t.Nb &&
           slot.Fic.constData() == fileName.constData() && slot.Fic.size() == fileName.size();
}

// A walk's table was taken for the walk's own columns, content and steps: of
// its inputs only those read from the project may have changed since.
bool SameProjectInputs(const TMapInputs& in, const TBreakerDataEnv& env)
{
    return in.HasNormalSupply == env.HasNormalSupply && in.NatSourceNormal == env.NatSourceNormal &&
           in.Marine == env.Marine && in.HasUpstream == env.HasUpstream && in.SchemaAmont == env.SchemaAmont &&
           in.ResMonoBi == env.ResMonoBi;
}

} // namespace

// Finds or begins the table for this file and these inputs. An early return leaves the walk
// without one, and At then converts through GetDonDisjCir.
TBreakerFileWalk::TBreakerFileWalk(const TBreakerDataEnv& env, const QString& fileName, int kind, int colNom,
                                   int colIT, const TTabOptions& options, TContenu contenu, bool fitSteps,
                                   int col1TN)
    : m_env(env), m_file(fileName), m_kind(kind), m_colNom(colNom), m_colIT(colIT), m_col1TN(col1TN),
      m_options(options), m_contenu(contenu), m_fitSteps(fitSteps)
{
    std::memset(static_cast<void*>(&m_scratch), 0, sizeof m_scratch);
    TMappedMemo& memo = MappedMemo();
    const bool steps = StepsOf(kind, fitSteps);
    if (memo.Open == 0 || (steps && env.Crans) || !env.Files || !env.Files->DtaCons || !IsBreakerKind(kind))
        return;
    // Loads the file as the first asking would; the slot then keeps this very name text.
    if (ChargeFicConstCount(*env.Files, m_file, kind) <= 0)
        return;
    const TEnTeteDis* held = nullptr;
    // Record 1 is asked for only to obtain the header it belongs to.
    if (!DisjParIndex(m_file, *env.Files->DtaCons, kind, 1, held))
        return;
    const TConsSlot<TTypDIS>* slot = nullptr;
    for (const TConsSlot<TTypDIS>* s : {&env.Files->DtaCons->Dis, &env.Files->DtaCons->Pdj,
                                        &env.Files->DtaCons->Djm, &env.Files->DtaCons->Dma})
        if (&s->Entete == held)
            slot = s;
    if (!slot)
        return;
    const QString code = env.Names ? env.Names->NameConstOfCodeConstr(held->CodeConstr) : QString();
    const TMapInputs in = InputsOf(env, colNom, colIT, ColTempOf(kind, options), col1TN, contenu, steps);
    for (const std::unique_ptr<TBreakerFileTable>& t : memo.Tables)
        if (t->Slot == slot && t->In == in && t->Code == code && TableHolds(*t, m_file)) {
            m_table = t.get();
            return;
        }
    auto table = std::make_unique<TBreakerFileTable>();
    table->Slot = slot;
    table->Data = slot->Data();
    table->Nb = slot->nb;
    table->Reads = CatalogueReads();
    table->Code = code;
    table->In = in;
    table->Records.resize(std::size_t(std::max<int>(0, slot->nb)));
    // Taken before the move, which hands over ownership without moving the table itself.
    m_table = table.get();
    memo.Tables.push_back(std::move(table));
    // The slot may hold the file under another name buffer, in which case this walk goes without a
    // table.
    if (!TableHolds(*m_table, m_file))
        m_table = nullptr;
}

// The reference returned is either the scratch device, overwritten by a later call, or a table
// entry that lasts as long as the scope. A number out of range gives an all-zero device.
const TDonDisjCir& TBreakerFileWalk::At(int n)
{
    m_ref = nullptr;
    TBreakerFileTable* t = m_table;
    // Asked again at each call, because the file or the project's inputs may have changed since
    // the walk began.
    const bool kept = t && MappedMemo().Open > 0 && TableHolds(*t, m_file) && SameProjectInputs(t->In, m_env);
    if (!kept) {
        GetDonDisjCir(m_env, m_file, n, m_kind, m_colNom, m_colIT, m_scratch, m_options, m_contenu, QString(),
                      m_fitSteps, m_col1TN);
        return m_scratch;
    }
    const TTypDIS* dis = n >= 1 && n <= int(t->Records.size()) ? t->Slot->At(n) : nullptr;
    if (!dis) {
        std::memset(static_cast<void*>(&m_scratch), 0, sizeof m_scratch);
        return m_scratch;
    }
    std::unique_ptr<TMapped>& m = t->Records[std::size_t(n - 1)];
    // Records change in memory only through EditRecord: with no edit since
    // the last comparison the record is the one converted.
    const std::uint64_t edits = CatalogueEdits();
    // An unchanged edit count spares the byte comparison. If the count went from 7 to 8 but this
    // record is the same, the conversion stays and only its stamp is renewed below.
    if (!m || (m->Edits != edits && std::memcmp(&m->Dis, dis, sizeof *dis) != 0)) {
        if (!m)
            m = std::make_unique<TMapped>();
        // A changed record is converted again in the same entry, so a reference returned earlier
        // for it now shows the new device.
        std::memcpy(static_cast<void*>(&m->Dis), dis, sizeof *dis);
        m->Code = t->Code;
        m->In = t->In;
        std::memset(static_cast<void*>(&m->Out), 0, sizeof m->Out);
        m->Ok = MapCleared(m_env, t->Code, *dis, m->Out, m_colNom, m_colIT, ColTempOf(m_kind, m_options), m_contenu,
                           StepsOf(m_kind, m_fitSteps), m_col1TN);
        m->Ref = &BreakerRefTexts(m->Out.RefInterne);
    }
    m->Edits = edits;
    m_ref = m->Ref;
    // Logged at each asking, even when the failed conversion was a kept one.
    if (!m->Ok && m_env.LogError)
        m_env.LogError(QStringLiteral("Données du disjoncteur %1 (fichier %2) illisibles : appareil ignoré")
                           .arg(dis->RefInterne.text().trimmed(), m_file));
    return m->Out;
}

const TRefTexts* TBreakerFileWalk::ReferenceTexts() const { return m_ref; }

// Skips table rows that `call` refuses. A result with `kept` set is an accepted device; with
// `kept` null and a row still in range, that row must be asked through At. With rows 5 and 6
// refused and 7 accepted, it returns 7 and `icn` holds row 6's value.
int TBreakerFileWalk::FirstNotRefusedBy(int from, int to, TRefusalCall call, const void* refused, float& icn,
                                        bool& icnSet, const TDonDisjCir*& kept)
{
    kept = nullptr;
    TBreakerFileTable* t = m_table;
    // What At asks before it answers from the table, asked once: nothing but
    // the refusal test runs until this returns, so none of it can change.
    if (from < 1 || !t || MappedMemo().Open == 0 || !TableHolds(*t, m_file) || !SameProjectInputs(t->In, m_env))
        return from;
    const std::uint64_t edits = CatalogueEdits();
    // When every row up to here is passed over, the result is one past this bound.
    const int last = std::min(to, int(t->Records.size()));
    int n = from;
    for (; n <= last; ++n) {
        const TTypDIS* dis = t->Slot->At(n);
        TMapped* m = t->Records[std::size_t(n - 1)].get();
        // Converted afresh or logged by At: asked for there.
        if (!dis || !m || !m->Ok)
            return n;
        if (m->Edits != edits) {
            // The record was edited since its conversion, so the row is left to At, which converts
            // it again.
            if (std::memcmp(&m->Dis, dis, sizeof *dis) != 0)
                return n;
            m->Edits = edits;
        }
        const TDonDisjCir& d = m->Out;
        // A device without a positive rating is passed over without being tested and leaves `icn`
        // alone.
        if (d.Calibre > 0) {
            if (!call(refused, d)) {
                // At's answer for it.
                m_ref = m->Ref;
                kept = &d;
                return n;
            }
            icn = d.Icn;
            // Set here but not cleared in this method, so the caller must initialise it.
            icnSet = true;
        }
    }
    return n;
}

} // namespace fer
