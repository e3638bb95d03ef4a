// Positions in a symbol line, the protection block as codes, the protection
// tables' choice and agreement test, and the second device of a line.
#include "symbols/base_dao.h"

#include "platform/paths/stored_path.h"
#include "services/folders.h"
#include "symbols/symbol_line_host.h"

#include <algorithm>

namespace fer {

namespace {

bool Skipped(uint8_t id) { return id == 0 || id == 255; }

// The control devices (kinds 22..35), and the same with the power contactor.
const std::set<uint8_t>& ControlDevices()
{
    // Built once on the first call and shared by later ones, so the returned reference stays
    // valid.
    static const std::set<uint8_t> s = [] {
        std::set<uint8_t> k;
        for (uint8_t i = 22; i <= 35; ++i)
            k.insert(i);
        return k;
    }();
    return s;
}

const std::set<uint8_t>& SwitchingDevices()
{
    static const std::set<uint8_t> s = [] {
        // Works on a copy, so adding 19 leaves the set of control devices as it is.
        std::set<uint8_t> k = ControlDevices();
        k.insert(19);
        return k;
    }();
    return s;
}

// The codes of a block other than 1 (and 0), in order.
std::vector<uint8_t> Devices(const TProt3& b)
{
    std::vector<uint8_t> out;
    for (int i = 0; i < 3; ++i)
        if (b[i] > 1)
            out.push_back(b[i]);
    return out;
}

// Sorts a copy and keeps the empty entries, so two blocks are compared whatever their order: 20,
// 1, 5 equals 5, 20, 1. Entries 0 and 1 remain different values here.
std::vector<uint8_t> Sorted3(TProt3 b)
{
    std::vector<uint8_t> v(b.Entries, b.Entries + 3);
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

// One shared object, created on first use.
TBaseDAO& TBaseDAO::Main()
{
    static TBaseDAO dao;
    return dao;
}

// Without a library an empty one is returned, so callers can look symbols up without testing the
// pointer.
const TSymboles& TBaseDAO::Bib() const
{
    static const TSymboles empty;
    return Fm_Bib ? *Fm_Bib : empty;
}

QString TBaseDAO::tableFile(const char* extension) const
{
    // The name is appended directly to the folder, so the folder must end with its separator.
    const QString folder = FRepCfg.isEmpty() ? Folders().RepCFG() : FRepCfg;
    const QString name = folder + QStringLiteral("PROTECT") + QLatin1String(extension);
    // The tables keep their stored names whatever the letter case on the disk.
    const QString found = platform::findPathIgnoringCase(name);
    // When nothing on the disk matches, the plain name is returned, so the caller still gets a
    // full path.
    return found.isEmpty() ? name : found;
}

// ---------------------------------------------------------------- positions

int TBaseDAO::GetPosCir(const TSymbolLine& line) const
{
    const TSymboles& b = Bib();
    // Rows 1 and 10 are not examined. The result 10 means that rows 2 to 9 are all taken, not that
    // row 10 is free.
    for (int p = 2; p <= 9; ++p)
        if (line[p] == 0 || line[p] == b.Idc_Vrt() || line[p] == b.Idc_Nul())
            return p;
    return 10;
}

// Searches from the top and returns the first match, or 0. limiteCompl is a strict upper bound:
// with 2, only symbols whose FCompl is below 2 are found.
uint8_t TBaseDAO::FindIdxObjet(uint8_t typO, const TSymbolLine& line, uint8_t limiteCompl) const
{
    for (int p = 1; p <= 10; ++p) {
        if (Skipped(line[p]))
            continue;
        const TSymbole& s = symb(line[p]);
        if (!s.FName.isEmpty() && s.FsFnc == typO && s.FCompl < limiteCompl)
            return uint8_t(p);
    }
    return 0;
}

// Unlike the overload above, this one searches from the bottom, so of two matches it returns the
// lower row. A criterion of -1 is ignored.
uint8_t TBaseDAO::FindIdxObjet(int afnc, int agenre, int acaract, int acont, const TSymbolLine& line) const
{
    for (int p = 10; p >= 1; --p) {
        if (Skipped(line[p]))
            continue;
        const TSymbole& s = symb(line[p]);
        if (s.FName.isEmpty())
            continue;
        if (afnc != -1 && s.FsFnc != afnc)
            continue;
        if (agenre != -1 && s.FGenre != agenre)
            continue;
        if (acaract != -1 && s.FCompl != acaract)
            continue;
        // All the bits asked for must be present: acont 3 rejects a symbol whose FCont is 1.
        if (acont != -1 && (s.FCont & acont) != acont)
            continue;
        return uint8_t(p);
    }
    return 0;
}

// Returns the topmost row whose genre is in the set. Genres from 40 up are left out even if the
// set names them.
uint8_t TBaseDAO::FindIdxObjetEx(uint8_t typO, const std::set<uint8_t>& genresAdmis, const TSymbolLine& line,
                                 uint8_t limiteCompl) const
{
    for (int p = 1; p <= 10; ++p) {
        if (Skipped(line[p]))
            continue;
        const TSymbole& s = symb(line[p]);
        if (s.FName.isEmpty() || s.FsFnc != typO || s.FGenre >= 40 || s.FCompl >= limiteCompl)
            continue;
        if (s.FGenre >= 0 && genresAdmis.count(uint8_t(s.FGenre)))
            return uint8_t(p);
    }
    return 0;
}

uint8_t TBaseDAO::FindIdxObjetRecepteur(const TSymbolLine& line) const
{
    for (int p = 10; p >= 1; --p) {
        if (Skipped(line[p]))
            continue;
        const TSymbole& s = symb(line[p]);
        // Accepts FCompl 1 and 3 to 12, which leaves out tenants (2): the row returned is the
        // lowest main receiver.
        if (s.FsFnc == sfRecepteur && (s.FCompl == 1 || (s.FCompl >= 3 && s.FCompl <= 12)))
            return uint8_t(p);
    }
    return 0;
}

uint8_t TBaseDAO::TopmostOfFunction(int fnc, const TSymbolLine& line) const
{
    return FindIdxObjet(uint8_t(fnc), line, 255);
}

// ---------------------------------------------------------------- protection block

uint8_t TBaseDAO::GetProt3Line(TProt3& prot3, const TSymbolLine& line, uint8_t aProtB, uint8_t aProtUC) const
{
    // Codes run in three bands: protection genres up to 21 become genre + 1, accessories genre +
    // 22, and protections from genre 22 up genre + 18. Protection 21 gives 22, accessory 1 gives
    // 23 and protection 22 gives 40. The scan stops at the third device, so the result does not
    // exceed 3.
    uint8_t n = 0;
    for (int p = 1; p <= 10 && n < 3; ++p) {
        if (Skipped(line[p]))
            continue;
        const TSymbole& s = symb(line[p]);
        if (s.FName.isEmpty())
            continue;
        if (s.FsFnc == sfProtection) {
            int code = s.FGenre + 1;
            // For bases 2 to 5 a genre 1 or 2 breaker takes the code of the base and option in
            // place of its own: base 3 gives 6 with option 1 and 7 with a higher one. Passing 0
            // for either turns this off.
            if (aProtB != 0 && aProtUC != 0 && (s.FGenre == 1 || s.FGenre == 2) && aProtB >= 2 && aProtB <= 5) {
                code = 2 * aProtB;
                if (aProtUC > 1)
                    code += 1;
            }
            if (code > 22)
                code += 17;
            prot3[n++] = uint8_t(std::clamp(code, 0, 255));
        } else if (s.FsFnc == sfAccessoire) {
            prot3[n++] = uint8_t(std::clamp(s.FGenre + 22, 0, 255));
        }
    }
    // A line without devices gives a default block, while a partly filled one is completed with 1,
    // the code of an empty entry.
    if (n == 0) {
        prot3 = TProt3{};
        return 0;
    }
    for (int i = n; i < 3; ++i)
        prot3[i] = 1;
    return n;
}

// Same block with each code lowered by one and held at 0, so an empty entry becomes 0 and a basic
// protection gets its genre back.
uint8_t TBaseDAO::GetProt3LineApp2(TProt3& prot3, const TSymbolLine& line, uint8_t aProtB, uint8_t aProtUC) const
{
    const uint8_t n = GetProt3Line(prot3, line, aProtB, aProtUC);
    for (int i = 0; i < 3; ++i)
        if (prot3[i] > 0)
            --prot3[i];
    return n;
}

uint8_t TBaseDAO::GetNbProts(const TSymbolLine& line) const
{
    TProt3 p;
    return GetProt3Line(p, line, 0, 0);
}

// The inverse of the bands in GetProt3Line: 22 gives protection 21, 23 gives accessory 1 and 40
// gives protection 22. Codes 0 and 1 give the Idc_Vrt symbol.
uint8_t TBaseDAO::CodeToSymbol(uint8_t code) const
{
    if (code <= 1)
        return Bib().Idc_Vrt();
    if (code <= 22)
        return S(sfProtection, code - 1, 1, kContTopBottom);
    if (code <= 39)
        return S(sfAccessoire, code - 22, 0, kContTopBottom);
    return S(sfProtection, code - 18, 1, kContTopBottom);
}

TProt3 TBaseDAO::TableBlock(uint8_t protBase, uint8_t protUC, bool* found) const
{
    const uint8_t base = NormaliseProtBase(protBase);
    const uint8_t uc = NormaliseProtUC(protUC);
    for (const TRProt& r : ReadProtectionTable(tableFile(".ptc"))) {
        // The first row that matches base, option and direction wins, so the order of rows in the
        // table matters.
        if (r.ProtB == base && r.ProtUC == uc &&
            (r.Sens == uint8_t(TSens::tsp_BiSens) || r.Sens == uint8_t(TSens::tsp_VersTrac))) {
            if (found)
                *found = true;
            TProt3 b;
            for (int i = 0; i < 3; ++i)
                b[i] = r.Symb[i];
            return b;
        }
    }
    if (found)
        *found = false;
    // No row gives three empty entries, which a caller can tell from a real row only through
    // found.
    TProt3 none;
    none[0] = none[1] = none[2] = 1;
    return none;
}

// Keeps the caller's block if it agrees with the base and option, otherwise replaces it with the
// table's. On return the block holds symbol ids with convert, and codes lowered by one without it.
TProtBlockChoice TBaseDAO::ProtectionChoice(uint8_t protBase, uint8_t protUC, TProt3& block, bool convert) const
{
    const uint8_t base = NormaliseProtBase(protBase);
    const TProt3 given = block;
    TProtBlockChoice out;
    // A block of all 0 or all 1 carries no choice, so it goes straight to the table.
    out.agreed = !block.AllEqual(0) && !block.AllEqual(1) && AgreementTest(base, protUC, block);
    if (!out.agreed)
        block = TableBlock(base, protUC);
    for (int i = 0; i < 3; ++i)
        out.K += block[i] != 1;
    if (convert) {
        TProt3 ids;
        for (int i = 0; i < 3; ++i) {
            if (block[i] == 1) {
                ids[i] = Bib().Idc_Vrt();
                continue;
            }
            ids[i] = CodeToSymbol(block[i]);
            if (ids[i] == Bib().Idc_Vrt() && base >= 2 && base <= 5) {
                // No symbol for this breaker curve: the choice of a general-purpose breaker.
                TProt3 again = given;
                const TProtBlockChoice retry = ProtectionChoice(1, protUC, again, convert);
                block = again;
                return {out.agreed && retry.agreed, retry.K};
            }
        }
        block = ids;
    } else {
        for (int i = 0; i < 3; ++i)
            if (block[i] > 0)
                --block[i];
    }
    return out;
}

// DoClickSymbArr drives both flags for the time of its call. Without a Parent the rule does not
// hold.
bool TBaseDAO::subscriberRule() const
{
    return FSurArrivee && FIsDisjAbonne && Parent && Parent->NatSourceNormale() == 6;
}

bool TBaseDAO::ncoRejects(uint8_t protBase, uint8_t protUC, const TProt3& sorted) const
{
    const std::vector<uint8_t> b = Devices(sorted);
    for (const TRProt& r : ReadProtectionTable(tableFile(".nco"))) {
        if (r.ProtB != protBase || r.ProtUC != protUC)
            continue;
        // For base 15 a matching row is enough to refuse, whatever devices it lists.
        if (protBase == 15)
            return true;
        std::vector<uint8_t> rr;
        for (uint8_t c : r.Symb)
            if (c > 1)
                rr.push_back(c);
        const size_t m = std::max(rr.size(), b.size());
        const auto inR = [&rr](uint8_t c) { return std::find(rr.begin(), rr.end(), c) != rr.end(); };
        // Code 39 as second device widens the row: a block that shares one device with it is
        // refused.
        if (rr.size() >= 2 && rr[1] == 39) {
            for (size_t i = 0; i < std::min(m, b.size()); ++i) {
                if (!inR(b[i]))
                    continue;
                // Codes 17 and 21 are protection genres 16 and 20, the same two that PlaceSymbol
                // lets a connection overwrite under this rule. They pass here when the block
                // starts with code 2 or 3.
                if ((b[i] == 17 || b[i] == 21) && subscriberRule() && !b.empty() && (b[0] == 2 || b[0] == 3))
                    continue;
                return true;
            }
        } else if (rr.size() >= 3 && rr[2] == 39) {
            if (std::find(b.begin(), b.end(), rr[0]) != b.end() && std::find(b.begin(), b.end(), rr[1]) != b.end())
                return true;
        } else if (m > 0 && b.size() >= m && rr.size() >= m) {
            for (size_t start = 0; start + m <= rr.size(); ++start)
                if (std::equal(b.begin(), b.begin() + long(m), rr.begin() + long(start)))
                    return true;
        }
    }
    return false;
}

// Tells whether a coded block fits the base and option. Equality with the table's block settles it
// at once; otherwise the block may differ but must pass the later steps. It takes the block by
// value, so the caller's order is kept.
bool TBaseDAO::AgreementTest(uint8_t protBase, uint8_t protUC, TProt3 block) const
{
    const uint8_t base = NormaliseProtBase(protBase);
    // 1. The table's block, drawn and coded back, as a multiset.
    bool found = false;
    const TProt3 table = TableBlock(base, protUC, &found);
    TSymbolLine drawn;
    // The table's block goes through symbols and back so that it is coded like a block read from a
    // line. A table code without a symbol of its own then compares as what the line would show.
    for (int i = 0; i < 3; ++i)
        drawn[i + 1] = CodeToSymbol(table[i]);
    TProt3 coded;
    GetProt3Line(coded, drawn, base, protUC);
    if (Sorted3(coded) == Sorted3(block))
        return true;
    // 2. The option as the tables read it; devices in ascending order, the empty entries in place.
    const uint8_t uc = NormaliseProtUC(protUC);
    std::vector<uint8_t> movable;
    // Code 39 keeps its place like the empty entries: 20, 39, 5 becomes 5, 39, 20.
    for (int i = 0; i < 3; ++i)
        if (block[i] > 1 && block[i] != 39)
            movable.push_back(block[i]);
    std::sort(movable.begin(), movable.end());
    TProt3 sorted = block;
    for (int i = 0, k = 0; i < 3; ++i)
        if (block[i] > 1 && block[i] != 39)
            sorted[i] = movable[size_t(k++)];
    // 3. Consistency with the base.
    const std::vector<uint8_t> devices = Devices(sorted);
    // These rules apply only when the table has a row for the base and option. Without one, the
    // block goes on to the later steps.
    if (found && !table.AllEqual(0)) {
        int basic = 0;
        for (uint8_t c : devices)
            basic += c <= 22;
        // One or two basic devices (codes up to 22) are needed, or none for base 15, and no device
        // may occur twice.
        bool ok = basic == 1 || basic == 2 || (base == 15 && basic == 0);
        for (size_t i = 0; i < devices.size(); ++i)
            for (size_t j = i + 1; j < devices.size(); ++j)
                ok = ok && devices[i] != devices[j];
        const uint8_t first = devices.empty() ? 0 : devices.front();
        // The first device is read after sorting. Base 13 must start with the contactor (20);
        // other bases except 15 must not, so 20 beside 3 passes because 3 comes first, while 20
        // beside 24 fails.
        if (base == 13)
            ok = ok && first == 20;
        else if (base != 15)
            ok = ok && first != 20;
        if (!ok)
            return false;
    }
    // 4. No protection: two switching devices disagree; a contactor alone is consistent.
    if (base == 15) {
        if (TwoSwitchingDevices(sorted, false))
            return false;
        if (!HasProtectiveDevice(sorted))
            return true;
    }
    // 5. The combinations the '.nco' table refuses.
    if (!devices.empty() && ncoRejects(base, uc, sorted))
        return false;
    return true;
}

// ---------------------------------------------------------------- second device

uint8_t TBaseDAO::Appareil2ExisteManu(uint8_t protBase, const TSymbolLine& line) const
{
    // Both searches return the topmost match. The larger one also accepts the contactor, genre 19.
    const auto control = [&] { return FindIdxObjetEx(sfProtection, ControlDevices(), line, 255); };
    const auto larger = [&] { return FindIdxObjetEx(sfProtection, SwitchingDevices(), line, 255); };
    // With base 0 the number of basic devices decides. A single one may be a contactor serving as
    // first device, so only control devices are searched; with two, the contactor may be the
    // second device.
    if (protBase == 0) {
        TProt3 b;
        GetProt3Line(b, line, 0, 0);
        const uint8_t n = CountBasicDevices(b);
        if (n <= 1)
            return control();
        if (n == 2)
            return larger();
        const uint8_t c = control();
        return c ? c : larger();
    }
    // On base 13 the contactor is the first device, as AgreementTest requires, so it must not be
    // found again as the second.
    if (protBase == 13)
        return control();
    // A control device wins over a contactor placed higher: genre 19 in row 3 and 24 in row 6 give
    // 6. The contactor is returned only when there is no control device.
    const uint8_t c = control();
    return c ? c : larger();
}

// A position of 0 asks for a search. If there is still none, or the position is above 10, the
// answer is genre 19.
uint8_t TBaseDAO::GetTypeAppareil2(uint8_t protBase, const TSymbolLine& line, uint8_t posApp2) const
{
    if (posApp2 == 0)
        posApp2 = Appareil2ExisteManu(protBase, line);
    if (posApp2 == 0 || posApp2 > 10)
        return 19;
    return uint8_t(symb(line[posApp2]).FGenre);
}

bool TBaseDAO::IsAppareil2Requis(const TRecCir& rec) const
{
    // The answer comes from the table's block alone, where code 20 is genre 19; the symbols on the
    // circuit's line play no part.
    const TProt3 b = TableBlock(rec.DataSais.ProtBase, rec.DataSais.ProtUC);
    for (int i = 0; i < 3; ++i)
        if (b[i] == 20)
            return true;
    return false;
}

} // namespace fer
