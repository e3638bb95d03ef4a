// From a line back to the circuit's data (protection base, references, second
// device, receiver attributes) and from the data to the line's symbols
// (receiver attributes, the protection block after a change of base, the
// protection ids of a board's incoming line).
#include "symbols/base_dao.h"

#include "symbols/symbol_line_host.h"

#include <algorithm>

namespace fer {

namespace {

bool Skipped(uint8_t id) { return id == 0 || id == 255; }
// Appareil1FromSchema can pick these bases when accessory code 23 is drawn; their relay and
// control data get separate treatment below.
bool IsBase689(uint8_t b) { return b == 6 || b == 8 || b == 9; }
// Index of the second device in a circuit's article references.
constexpr int kArticleAppareil2 = 1;

// Returns a working copy: edits reach the circuit only through line.To(rec.DataUnif.Symboles), so
// a path that returns before that call leaves the drawing as it was.
TSymbolLine LineOf(const TRecCir& rec) { return TSymbolLine::From(rec.DataUnif.Symboles); }

} // namespace

// ---------------------------------------------------------------- receiver attributes

bool TBaseDAO::AttributsSymbole2AttributsCir(const TSymbole& s, TRecCir& rec)
{
    const uint8_t typ = rec.DataSais.TypRecepteur;
    uint8_t& a1 = rec.CirAttr1;
    // With CirAttr1 at 1 or 2, complements 1 and 2 of kind 6 and the whole of kind 9 return false
    // and change nothing. For type 9, AttributsCir2Symbole draws 0, 1 and 2 alike, so the symbol
    // could not tell them apart.
    const bool freeAttr = a1 == 0 || a1 > 2;
    if (s.FsFnc == sfRecepteur) {
        switch (s.FGenre) {
        case 5:
            if (s.FCompl >= 3 && s.FCompl <= 12) {
                a1 = uint8_t(s.FCompl - 2);
            } else {
                a1 = 0;
                rec.CirAttr2 = 0;
                rec.CirAttr3 = 0;
            }
            return true;
        case 6:
            if (s.FCompl == 1 || s.FCompl == 2) {
                if (!freeAttr)
                    return false;
                a1 = 0;
                return true;
            }
            if (s.FCompl >= 3 && s.FCompl <= 5) {
                a1 = s.FCompl == 3 ? 3 : s.FCompl == 4 ? 2 : 4;
                return true;
            }
            return false;
        case 9:
            if (!freeAttr)
                return false;
            if (s.FCompl == 1 || s.FCompl == 2) {
                a1 = 0;
                return true;
            }
            if (s.FCompl == 3 || s.FCompl == 4) {
                a1 = 3;
                return true;
            }
            if (s.FCompl == 5 || s.FCompl == 6) {
                // Complements 5 and 6 need a NeutreDistribution of 2 or 3; without a Parent to
                // ask, they are taken as drawn.
                if (Parent) {
                    const uint8_t neutre = Parent->NeutreDistribution(rec.DataSais.TabAmont.text());
                    if (neutre != 2 && neutre != 3)
                        return false;
                }
                a1 = 4;
                return true;
            }
            return false;
        default:
            return false;
        }
    }
    if (s.FsFnc == sfDivers && typ == 11) {
        const int c = s.FCompl;
        switch (s.FGenre) {
        case 2:
            // Complements count from 1, the attribute from 0. Complement 0 and those above the
            // kind's limit also give 0: here 6 gives 5 and 7 gives 0.
            a1 = 1, rec.CirAttr2 = uint8_t(c > 6 ? 0 : std::max(0, c - 1));
            return true;
        case 3:
            a1 = 2, rec.CirAttr2 = uint8_t(c > 10 ? 0 : std::max(0, c - 1));
            return true;
        case 4:
            a1 = 3, rec.CirAttr2 = uint8_t(c > 9 ? 0 : std::max(0, c - 1));
            return true;
        case 5:
            a1 = 4, rec.CirAttr2 = uint8_t(c > 4 ? 0 : std::max(0, c - 1));
            return true;
        default:
            return false;
        }
    }
    // Type 1 is read only while CirAttr1 is 0 or already 6, so another setting survives. A
    // complement without a value of its own, such as 3, keeps the stored CirAttr2.
    if (s.FsFnc == sfDivers && typ == 1 && (a1 == 0 || a1 == 6)) {
        if (s.FGenre == 2) {
            a1 = 6;
            rec.CirAttr2 = (s.FCompl <= 1) ? 4 : s.FCompl == 5 ? 3 : s.FCompl == 6 ? 2 : rec.CirAttr2;
            return true;
        }
        if (s.FGenre == 6) {
            a1 = 6;
            rec.CirAttr2 = (s.FCompl <= 1) ? 0 : s.FCompl == 2 ? 1 : rec.CirAttr2;
            return true;
        }
    }
    return false;
}

bool TBaseDAO::AttributsCir2Symbole(TRecCir& rec)
{
    TSymbolLine line = LineOf(rec);
    const uint8_t cell = FindIdxObjetRecepteur(line);
    if (!cell)
        return false;
    const TSymbole& current = symb(line[cell]);
    if (current.FGenre == 10)
        return false;
    const uint8_t typ = rec.DataSais.TypRecepteur;
    const uint8_t a1 = rec.CirAttr1;
    // 0 means that no complement matches the attribute, and the line stays as drawn. For type 5,
    // CirAttr1 7 asks for complement 9; for type 6, 2 asks for 4.
    int wanted = 0;
    if (typ == 5)
        wanted = a1 == 0 ? 1 : (a1 <= 10 ? a1 + 2 : 0);
    else if (typ == 6)
        wanted = a1 == 0 ? 1 : (a1 <= 2 ? 4 : a1 == 3 ? 3 : a1 == 4 ? 5 : 0);
    else if (typ == 9)
        wanted = a1 <= 2 ? 1 : a1 == 3 ? 3 : a1 == 4 ? 5 : 0;
    if (wanted == 0 || current.FCompl == wanted)
        return false;
    uint8_t id = S(sfRecepteur, typ, wanted, 0);
    // Idc_Vrt is taken as no symbol found. A cell that already shows a receiver of this type then
    // stays; otherwise complement 1 is tried, so that at least the type is right.
    if (id == Bib().Idc_Vrt() && !(current.FsFnc == sfRecepteur && current.FGenre == typ))
        id = S(sfRecepteur, typ, 1, kContTopBottom);
    if (id == 0 || id == Bib().Idc_Vrt() || id == line[cell])
        return false;
    line[cell] = id;
    line.To(rec.DataUnif.Symboles);
    return true;
}

// ---------------------------------------------------------------- protection data

void TBaseDAO::Appareil1FromSchema(TRecCir& rec, const TProt3* given)
{
    // Brings ProtBase and ProtUC into line with the drawn block: the first device's code selects
    // the base, and accessory code 23 decides between variants. Where a code fits several bases, a
    // fitting current one is kept. A caller's block must hold 1-based codes.
    TProt3 block;
    if (given)
        block = *given;
    else
        GetProt3Line(block, LineOf(rec), rec.DataSais.ProtBase, rec.DataSais.ProtUC);
    const uint8_t firstDev = FirstBasicDevice(block);
    const uint8_t firstAcc = FirstAccessory(block);
    const bool relay = firstAcc && block[firstAcc - 1] == 23;
    uint8_t& base = rec.DataSais.ProtBase;
    uint8_t& uc = rec.DataSais.ProtUC;
    if (!firstDev) {
        base = 15;
        uc = 1;
        return;
    }
    const uint8_t code = block[firstDev - 1];
    switch (code) {
    case 2:
    case 3:
        // Codes 2 and 3 fit bases 1 to 6 and 10, so one of these is kept. The relay then decides:
        // 1 with a relay becomes 6, 6 without one becomes 1, while 3 stays.
        if (!((base >= 1 && base <= 6) || base == 10))
            base = 1;
        if (relay && (base == 1 || base == 10))
            base = 6;
        else if (!relay && base == 6)
            base = 1;
        break;
    case 4:
    case 5:
        base = 2;
        break;
    case 6:
    case 7:
        base = 3;
        break;
    case 8:
    case 9:
        base = 4;
        break;
    case 10:
    case 11:
        base = 5;
        break;
    case 12:
    case 14:
        if (base != 7 && base != 9)
            base = 7;
        break;
    case 13:
        base = relay ? 9 : 7;
        break;
    case 15:
        base = relay ? 8 : 16;
        break;
    case 16:
        if (base != 8 && base != 16)
            base = 16;
        break;
    case 17:
    case 18:
    case 21:
    case 22:
        base = 11;
        break;
    case 19:
        base = 12;
        break;
    case 20:
        base = 13;
        break;
    default:
        break;
    }
    // Plain codes go with options 1, 6 and 7, residual ones with the rest. Only an option of the
    // wrong group changes: code 3 turns 1 into 2 but keeps 4. Codes 12 to 16, 19 and 20 leave it
    // alone.
    const bool plain = (code >= 2 && code <= 10 && code % 2 == 0) || code == 17 || code == 21;
    const bool residual = (code >= 3 && code <= 11 && code % 2 == 1) || code == 18 || code == 22;
    if (plain && uc != 1 && uc != 6 && uc != 7)
        uc = 1;
    else if (residual && (uc == 1 || uc == 6 || uc == 7))
        uc = 2;
}

void TBaseDAO::DoAppareil1(TRecCir& rec, const TProt3* given)
{
    TProt3 block;
    if (given)
        block = *given;
    else
        GetProt3Line(block, LineOf(rec), 0, 0);
    const uint8_t firstDev = FirstBasicDevice(block);
    if (!firstDev) {
        // Tested before the clearing below, so that only a circuit that had a reference gets state
        // 2.
        if (!rec.DataForc.RefInterne.isEmpty())
            rec.DataResult.EtatCir = 2;
        rec.DataForc.RefInterne.clear();
        rec.ReperesApp.RepereProt.clear();
        rec.DataForc.ProtFamille1.clear();
        rec.DataForc.ProtFamille2.clear();
        rec.DataForc.ProtFamille3.clear();
        if (rec.DataSais.TypRecepteur == 11)
            rec.DataSais.ProtBase = 0;
        return;
    }
    if (rec.DataSais.TypRecepteur != 11)
        return;
    const uint8_t code = block[firstDev - 1];
    // FirstBasicDevice yields codes 2 to 22 only, so 23 entries cover each index. Code 12 gives
    // base 7 and 15 gives 16; a relay plays no part here.
    static constexpr uint8_t kBase[23] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 7, 7, 7, 16, 16, 11, 11, 12, 13, 11, 11};
    rec.DataSais.ProtBase = kBase[code];
    const bool residual = code == 3 || code == 5 || code == 7 || code == 9 || code == 11 || code == 18 || code == 22;
    rec.DataSais.ProtUC = residual ? 5 : 1;
}

void TBaseDAO::DoAppareil3(TRecCir& rec, const TProt3* given)
{
    TProt3 block;
    if (given) {
        block = *given;
        // CountProt3InRange expects 0-based codes: accessory 23 must arrive as 22, and device 22
        // as 21 so that it is not counted. The test against 0 keeps an empty entry from wrapping
        // to 255.
        for (int i = 0; i < 3; ++i)
            if (block[i] > 0)
                --block[i];
    } else {
        GetProt3LineApp2(block, LineOf(rec), 0, 0);
    }
    if (CountProt3InRange(block) != 0)
        return;
    rec.ReperesApp.RepereRelaisTh.clear();
    if (!IsBase689(rec.DataSais.ProtBase))
        rec.CtrlX1.RelaisTh.clear();
}

// ---------------------------------------------------------------- second device

uint8_t TBaseDAO::SupprimerSymbApp2(TRecCir& rec, uint8_t posSymb)
{
    TSymbolLine line = LineOf(rec);
    if (posSymb == 0)
        posSymb = Appareil2ExisteManu(rec.DataSais.ProtBase, line);
    // The references are cleared even when no cell was found, so a device known only from its data
    // goes too.
    rec.ReperesApp.RepereContact.clear();
    rec.IdArticlesAppareils[kArticleAppareil2] = 0;
    if (IsBase689(rec.DataSais.ProtBase))
        rec.DataComplement.CdeCodeConstTKR = rec.DataComplement.ProtCodeConstTKR;
    if (posSymb >= 1 && posSymb <= 10) {
        // The cell is filled, not closed up, so the cells below keep their numbers and
        // AjouterSymbApp2 can reuse it.
        line[posSymb] = Bib().Idc_Vrt();
        line.To(rec.DataUnif.Symboles);
    }
    return posSymb;
}

uint8_t TBaseDAO::AjouterSymbApp2(TRecCir& rec, uint8_t& posSymb)
{
    TSymbolLine line = LineOf(rec);
    const TSymboles& b = Bib();
    // Takes the caller's cell, else one that already holds a protection of kind 22 to 35, else the
    // first Idc_Vrt below the head device, else a cell freed by shifting. The cell comes back as
    // the result and in posSymb; a result of 0 means that nothing was written.
    int pos = posSymb;
    if (pos == 0) {
        static const std::set<uint8_t> control = [] {
            std::set<uint8_t> k;
            for (uint8_t i = 22; i <= 35; ++i)
                k.insert(i);
            return k;
        }();
        pos = FindIdxObjetEx(sfProtection, control, line, 255);
        if (pos == 0) {
            int baseCell = 0;
            // Base 15 is what Appareil1FromSchema sets for a line without a device, so the search
            // then starts at cell 1. Type 10 starts below its topmost protection of whatever kind.
            if (rec.DataSais.ProtBase != 15) {
                if (rec.DataSais.TypRecepteur == 10) {
                    baseCell = TopmostOfFunction(sfProtection, line);
                } else {
                    std::set<uint8_t> basic;
                    for (uint8_t i = 1; i <= 21; ++i)
                        basic.insert(i);
                    baseCell = FindIdxObjetEx(sfProtection, basic, line, 255);
                }
            }
            for (int p = std::max(1, baseCell + 1); p <= 10 && pos == 0; ++p)
                if (line[p] == b.Idc_Vrt())
                    pos = p;
            if (pos == 0) {
                pos = baseCell + GetNbProts(line);
                if (pos < 1)
                    pos = 1;
                if (pos > 10)
                    pos = 10;
                int blank = 0;
                // Going up from cell 10 finds the lowest blank. With pos 4 and blank 10, cells 4
                // to 9 move to 5 to 10, copied bottom first so that none is lost before it has
                // moved.
                for (int p = 10; p >= pos && blank == 0; --p)
                    if (line[p] == 0 || line[p] == b.Idc_Nul())
                        blank = p;
                if (blank == pos)
                    return 0;
                if (blank > pos)
                    for (int p = blank; p > pos; --p)
                        line[p] = line[p - 1];
            }
        }
    }
    if (pos < 1 || pos > 10)
        return 0;
    line[pos] = S(sfProtection, rec.Appareil2Data.TypeAppareil2, 1, 0);
    line.To(rec.DataUnif.Symboles);
    posSymb = uint8_t(pos);
    return uint8_t(pos);
}

void TBaseDAO::DoAppareil2(TRecCir& rec, bool present, uint8_t posSymb)
{
    // Brings the drawing into line with the data; Appareil2Present ends up false when the device
    // was wanted but AjouterSymbApp2 found no cell.
    bool flag = present;
    if (present) {
        if (rec.Appareil2Data.TypeAppareil2 < 19)
            rec.Appareil2Data.TypeAppareil2 = 19;
        const TSymbolLine line = LineOf(rec);
        const uint8_t existing = Appareil2ExisteManu(rec.DataSais.ProtBase, line);
        // A device of another kind is removed first. One of the right kind is removed and redrawn,
        // losing its references, only when the caller names no cell.
        if (existing && symb(line[existing]).FGenre != rec.Appareil2Data.TypeAppareil2)
            SupprimerSymbApp2(rec, existing);
        else if (posSymb == 0)
            SupprimerSymbApp2(rec, 0);
        // Read again, because SupprimerSymbApp2 may have changed the record's line since the first
        // copy.
        const TSymbolLine now = LineOf(rec);
        const bool holds = posSymb >= 1 && posSymb <= 10 && !Skipped(now[posSymb]) &&
                           symb(now[posSymb]).FsFnc == sfProtection &&
                           symb(now[posSymb]).FGenre == rec.Appareil2Data.TypeAppareil2;
        if (!holds)
            flag = AjouterSymbApp2(rec, posSymb) != 0;
    } else {
        SupprimerSymbApp2(rec, 0);
    }
    rec.Appareil2Data.Appareil2Present = flag;
}

// ---------------------------------------------------------------- protection block after a change

uint8_t TBaseDAO::ReplaceSymbolProt(uint8_t oldProtBase, uint8_t oldProtUC, TRecCir& rec)
{
    // Call this once ProtBase and ProtUC hold the new values, with the former ones as arguments:
    // the old pair serves to read the drawn block, the new pair to choose its successor. Returns
    // the block's top cell.
    TSymbolLine line = LineOf(rec);
    const TSymboles& b = Bib();
    TProt3 codes;
    const uint8_t oldK = GetProt3Line(codes, line, oldProtBase, oldProtUC);
    TProt3 ids = codes;
    const TProtBlockChoice choice = ProtectionChoice(rec.DataSais.ProtBase, rec.DataSais.ProtUC, ids, true);
    int pos = TopmostOfFunction(sfProtection, line);
    if (choice.agreed)
        return uint8_t(pos);
    const uint8_t newBase = rec.DataSais.ProtBase;
    const auto special = [](uint8_t x) { return x == 6 || x == 8 || x == 9 || x == 10; };
    // Between two ordinary bases a shorter block is handled in place: one device cell is exchanged
    // and the topmost accessory becomes Idc_Vrt, so no cell moves. Bases 6, 8, 9 and 10 need the
    // rebuild below.
    if (!special(oldProtBase) && !special(newBase) && choice.K < oldK && pos) {
        // Only the first device changes.
        const int oldKind = symb(line[pos]).FGenre;
        for (int p = 1; p <= 10; ++p)
            if (!Skipped(line[p]) && symb(line[p]).FsFnc == sfProtection && symb(line[p]).FGenre == oldKind) {
                line[p] = ids[0];
                break;
            }
        const uint8_t acc = TopmostOfFunction(sfAccessoire, line);
        if (acc)
            line[acc] = b.Idc_Vrt();
        line.To(rec.DataUnif.Symboles);
        return uint8_t(pos);
    }
    // 1. Protections, accessories and unknown ids leave.
    for (int p = 1; p <= 10; ++p) {
        if (Skipped(line[p]))
            continue;
        const TSymbole& s = symb(line[p]);
        if (s.FName.isEmpty() || s.FsFnc == sfProtection || s.FsFnc == sfAccessoire)
            line[p] = b.Idc_Vrt();
    }
    // 2. The block's position.
    if (pos == 0 || choice.K > oldK) {
        // A block that does not grow keeps its top cell, and type 10 keeps it even when growing.
        // With no protection drawn, type 10 starts after NbNiveauJdb cells: 2 gives cell 3.
        if (rec.DataSais.TypRecepteur != 10)
            pos = GetPosCir(line);
        else if (pos == 0)
            pos = (Parent ? Parent->NbNiveauJdb(rec.DataSais.JdbAmont.text()) : 0) + 1;
    }
    // 3. It fits in the line.
    while (pos > 1 && pos + choice.K > 10)
        --pos;
    // Kind 2 connections are the only cells that steps 4 and 5 give up to shorten or lengthen the
    // line.
    const auto deletable = [&](int p) {
        const TSymbole& s = symb(line[p]);
        return !Skipped(line[p]) && s.FsFnc == sfConnexion && s.FGenre == 2;
    };
    // 4. A shorter block closes up the deletable connections below it.
    if (choice.K < oldK && line[10] == b.Idc_Nul()) {
        // The shift copies cell 10 into 9 and leaves it in place, so anything but Idc_Nul there
        // would appear twice. The farthest cell goes first, since a removal moves the cells below
        // it: from 3 to 1, pos + 2 comes before pos + 1.
        for (int d = oldK - choice.K; d >= 1; --d) {
            const int p = pos + d;
            if (p <= 9 && deletable(p))
                for (int q = p; q < 10; ++q)
                    line[q] = line[q + 1];
        }
    }
    // 5. A longer block pushes the cells down onto the next deletable connection.
    if (choice.K > oldK) {
        // With a block of two at cell 3, symbols A and B in 3 and 4 and connections in 5 and 6,
        // the first pass moves A and B to 4 and 5, the second to 5 and 6. Step 6 then writes over
        // 3 and 4.
        for (int i = 0; i < choice.K; ++i) {
            const int p = pos + i;
            if (p > 10 || deletable(p))
                continue;
            int q = p + 1;
            while (q <= 10 && !deletable(q))
                ++q;
            if (q <= 10)
                for (int r = q; r > p; --r)
                    line[r] = line[r - 1];
        }
    }
    // 6. The new ids.
    for (int i = 0; i < choice.K && pos + i <= 10; ++i)
        line[pos + i] = ids[i];
    line.To(rec.DataUnif.Symboles);
    return uint8_t(pos);
}

void TBaseDAO::SetProtTab(TProt3& prot3, const TSymbolLine& line, uint8_t protTab, uint8_t protUC)
{
    // Gives three symbol ids for an incoming line: those drawn when the block agrees with base and
    // option, otherwise those of the tables. FSurArrivee stays true during both the reading and
    // the choice.
    const bool was = FSurArrivee;
    FSurArrivee = true;
    // The destructor puts the former flag back on each way out, including the early return and an
    // exception.
    struct TRestore {
        bool& flag;
        bool value;
        ~TRestore() { flag = value; }
    } restore{FSurArrivee, was};
    TProt3 codes;
    GetProt3Line(codes, line, protTab, protUC);
    if (codes.AllEqual(0) || !AgreementTest(protTab, protUC, codes)) {
        TProt3 table = TableBlock(protTab, protUC);
        TProt3 ids = table;
        ProtectionChoice(protTab, protUC, ids, true);
        prot3 = ids;
        return;
    }
    const uint8_t top = TopmostOfFunction(sfProtection, line);
    // Reads down from the topmost protection. A cell past 10, an empty one or one of another
    // function gives Idc_Vrt, so a top at 9 leaves the third id as Idc_Vrt.
    for (int i = 0; i < 3; ++i) {
        const int p = top + i;
        uint8_t id = Bib().Idc_Vrt();
        if (top && p <= 10 && !Skipped(line[p])) {
            const int f = symb(line[p]).FsFnc;
            if (f == sfProtection || f == sfAccessoire || f == sfCommande)
                id = line[p];
        }
        prot3[i] = id;
    }
}

void TBaseDAO::SetProtTabN(TProt3& prot3, const TSymbolLine& line, const TRecTab& dist)
{
    SetProtTab(prot3, line, dist.TabData.ProtTabN, dist.TabData.ProtUCN);
}

void TBaseDAO::SetProtTabS(TProt3& prot3, const TSymbolLine& line, const TRecTab& dist)
{
    SetProtTab(prot3, line, dist.TabData.ProtTabS, dist.TabData.ProtUCS);
}

void TBaseDAO::SetProtTabNS(TProt3& prot3, const TSymbolLine& line, const TRecTab& dist)
{
    if (dist.HorsData.ModeTab == 3)
        SetProtTabS(prot3, line, dist);
    else
        SetProtTabN(prot3, line, dist);
}

} // namespace fer
