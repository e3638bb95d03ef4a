// Building a circuit's symbol line from its data (BuildCir): busbar tenants
// and levels, the compaction that makes room for them, the sub-busbar and
// busbar-connection lines, then the protection block, charging point, drive
// and starter, overload relay, cable content and receiver.
#include "symbols/base_dao.h"

#include "symbols/symbol_line_host.h"

#include <algorithm>
#include <vector>

namespace fer {

namespace {

// An id of 0 or 255 stands for no symbol. The loops below test this before they rely on a symbol's
// function, kind or contacts.
bool Skipped(uint8_t id) { return id == 0 || id == 255; }

// Gives one character per position, so that a list of positions can be searched with contains: 1
// to 9 become '1' to '9', and 10 becomes ':', the character after '9'.
QChar PositionChar(int p) { return QChar(char16_t(u'0' + p)); }

// The complement of a motor's symbol: single-phase (1~) for a cable of one
// phase or two, three-phase (3~) otherwise or while the contents are not given.
int MotorComplement(TContenu c)
{
    // Steps 13b and 17 of BuildCir both ask here, so a motor already drawn and one newly placed
    // get the same complement for the same cable. tcPN gives 3; a content outside the list gives
    // 1.
    switch (c) {
    case TContenu::tcPNT:
    case TContenu::tcPN:
    case TContenu::tc2P:
    case TContenu::tc2PT:
    case TContenu::tc1P:
    case TContenu::tc1PT:
        return 3;
    default:
        return 1;
    }
}

} // namespace

// The working state of one BuildCir call. LineSave keeps the line as it was on entry: step 10
// looks in it for the user's tee, which the earlier steps have erased from the working line, and
// the end compares against it to report a change. Niveau counts from 1, the top cell.
struct TBaseDAO::TPile {
    TProt3 Prot3;
    uint8_t K = 0;
    int PosCir = 0;
    uint8_t PosVariateur = 0, PosDemarreur = 0, PosBorneIRVE = 0;
    bool IsNew = false;
    int Niveau = 1;
    TSymbolLine LineSave;
};

// Finds what a vacated tenant cell should hold so that it blends with the rest of the line. Two
// equal neighbours that are a named vertical connection give that symbol, the lowest pair winning;
// failing that, two empty neighbours give 0; otherwise it is the plain vertical line.
uint8_t TBaseDAO::fillerOf(const TSymbolLine& line) const
{
    for (int p = 10; p >= 2; --p) {
        const uint8_t a = line[p], b = line[p - 1];
        if (a != b || Skipped(a))
            continue;
        const TSymbole& s = symb(a);
        if (s.FsFnc == sfConnexion && s.FGenre == 2 && (s.FCont & kContTopBottom) && !s.FName.isEmpty())
            return a;
    }
    for (int p = 2; p <= 10; ++p)
        if (line[p] == 0 && line[p - 1] == 0)
            return 0;
    return Bib().Idc_Vrt();
}

// Shortens the line towards `keep` cells and lays the rest out again. The passes run from the
// least to the most costly loss, and from pass 2 on they stop as soon as the count fits. `retires`
// is read and extended: it lists the positions given up, so that a later build gives up the same
// ones first. With startAfter at 0 the cells are packed against the bottom; otherwise they follow
// that position.
void TBaseDAO::compact(TSymbolLine& line, int keep, QString& retires, int startAfter) const
{
    bool any = false;
    for (int p = 2; p <= 10; ++p)
        any = any || line[p] != 0;
    // A line with nothing below its top cell is returned untouched, before the refill with blank
    // cells further down.
    if (!any)
        return;
    const uint8_t nul = Bib().Idc_Nul(), vrt = Bib().Idc_Vrt();
    struct TCell {
        int pos;
        uint8_t id;
    };
    // Every cell carries its original position, because erasing shifts the indexes while `retires`
    // must name positions of the line as it came in.
    std::vector<TCell> cells;
    for (int p = 1; p <= 10; ++p)
        cells.push_back({p, line[p]});
    const auto isDeletable = [this](uint8_t id) {
        const TSymbole& s = symb(id);
        return !Skipped(id) && !s.FName.isEmpty() && s.FsFnc == sfConnexion && s.FGenre == 2;
    };
    const auto remove = [&](auto pred, bool record, bool onlyWhileTooMany) {
        for (size_t i = 0; i < cells.size();) {
            // The count is tested again before each candidate, so a pass removes no more than is
            // needed, starting from the top.
            if (onlyWhileTooMany && int(cells.size()) <= keep)
                return;
            if (pred(i)) {
                if (record)
                    retires += PositionChar(cells[i].pos);
                cells.erase(cells.begin() + long(i));
            } else {
                // The index moves on only when nothing was erased; after an erase the next cell
                // has already slid into place i.
                ++i;
            }
        }
    };
    // Pass 1: the busbar tenants and crossings, whatever the count.
    remove(
        [&](size_t i) {
            const TSymbole& s = symb(cells[i].id);
            return !Skipped(cells[i].id) && s.FsFnc == sfRecepteur && (s.FCompl == 2 || s.FCont == kContLeftRight);
        },
        false, false);
    // Pass 2: the positions removed by the previous build, when they are blank again.
    if (!retires.isEmpty()) {
        const QString listed = retires;
        remove(
            [&](size_t i) {
                const uint8_t id = cells[i].id;
                // A listed position is given up again only if it is blank or holds a plain
                // connection; a device drawn there since then stays. Nothing is recorded, as the
                // position is already in the list.
                return listed.contains(PositionChar(cells[i].pos)) && (id == 0 || id == nul || isDeletable(id));
            },
            false, true);
    }
    // Pass 3: leading blanks.
    while (int(cells.size()) > keep && !cells.empty() && (cells.front().id == 0 || cells.front().id == nul)) {
        retires += PositionChar(cells.front().pos);
        cells.erase(cells.begin());
    }
    // Pass 4: deletable connections other than the blank cell.
    remove([&](size_t i) { return cells[i].id != nul && isDeletable(cells[i].id); }, true, true);
    // Pass 5: trailing blanks.
    while (int(cells.size()) > keep && !cells.empty() && (cells.back().id == 0 || cells.back().id == nul)) {
        retires += PositionChar(cells.back().pos);
        cells.pop_back();
    }
    // Pass 6: any connection.
    remove(
        [&](size_t i) {
            const TSymbole& s = symb(cells[i].id);
            return !Skipped(cells[i].id) && !s.FName.isEmpty() && s.FsFnc == sfConnexion;
        },
        true, true);
    // Pass 7: leading vertical lines.
    while (int(cells.size()) > keep && !cells.empty() && cells.front().id == vrt)
        cells.erase(cells.begin());
    // Keeps the ten latest entries, one for each possible cell, so the list cannot grow from build
    // to build.
    if (retires.size() > 10)
        retires = retires.right(10);

    line = TSymbolLine::Filled(nul);
    // With nothing to keep, or no cell left below startAfter, the line stays entirely blank.
    if (keep <= 0 || (startAfter > 0 && startAfter + 1 > 10))
        return;
    // Here the cells run downwards without regard to `keep`, and what passes cell 10 is dropped.
    // With startAfter 2 and 7 cells left, they fill 3 to 9 and cell 10 stays blank.
    if (startAfter > 0) {
        int p = startAfter + 1;
        for (size_t i = 0; i < cells.size() && p <= 10; ++i, ++p)
            line[p] = cells[i].id;
        return;
    }
    // Packed against the bottom; if more than `keep` cells remain, the topmost are dropped. With
    // keep 8 and 6 cells left, they fill 5 to 10, cells 3 and 4 are set to 0, and cells 1 and 2
    // stay blank for the busbar levels.
    const int n = std::min<int>(int(cells.size()), keep);
    const size_t first = cells.size() - size_t(n);
    for (int i = 0; i < n; ++i)
        line[10 - n + 1 + i] = cells[first + size_t(i)].id;
    for (int p = 10 - n; p > 10 - keep && p >= 1; --p)
        line[p] = 0;
}

// Lays out the line of a circuit that feeds a sub-busbar: crossings down to its level, a tee
// there, then the protections, the cable content and the turn. A level above 9 leaves no cell
// under the tee, so the line is not touched.
void TBaseDAO::subBusbarLine(TRecCir& dcir, TSymbolLine& line, int niveau, bool bIsTab, QString& retires, bool isNew)
{
    if (niveau > 9)
        return;
    const TSymboles& b = Bib();
    const uint8_t vrt = b.Idc_Vrt(), nul = b.Idc_Nul();
    // 1. The top cell is kept; the receivers that are not tenants leave.
    const uint8_t top = line[1];
    for (int p = 1; p <= 10; ++p) {
        if (Skipped(line[p]))
            continue;
        const TSymbole& s = symb(line[p]);
        if (s.FsFnc == sfRecepteur && (s.FCompl == 1 || (s.FCompl >= 3 && s.FCompl <= 12)))
            line[p] = vrt;
    }
    // 2. The cells to keep.
    int trailingNul = 0;
    for (int p = 10; p >= 1 && line[p] == nul; --p)
        ++trailingNul;
    // The protections and two more cells are the minimum; otherwise the used length counts. With 2
    // protections and 3 trailing blanks this is max(4, 6) = 6. Blank or vertical cells above an
    // existing turn are then deducted, since compaction may take them: two of them bring 6 down to
    // 4.
    int keep = std::max(int(GetNbProts(line)) + 2, 9 - trailingNul);
    const uint8_t turn = FindIdxObjet(0, -1, -1, kContTopRight, line);
    if (turn) {
        for (int p = 1; p <= turn; ++p)
            if (line[p] == nul || line[p] == vrt)
                --keep;
    }
    keep = std::max(keep, 0);
    // 3. Compaction below the busbar level; the top cell back.
    compact(line, keep, retires, niveau);
    // Compaction has just removed the tenants and blanked the top, so the saved cell is put back;
    // for a level above 1 the crossing replaces it at once.
    line[1] = top;
    // 4. The crossings above the level and the tee at it.
    if (niveau > 1) {
        const uint8_t crossing = bIsTab ? S(sfRecepteur, 6, 2, kContLeftRight) : S(sfRecepteur, 7, 2, kContLeftRight);
        for (int p = 1; p < niveau; ++p)
            line[p] = crossing;
        line[niveau] = S(sfRecepteur, 6, 2, 38);
    }
    // 5. The protection block, the content and the turn into the sub-busbar.
    int pos = niveau + 1;
    if (pos > 10)
        return;
    if (dcir.DataSais.ProtBase != 0 && dcir.DataSais.ProtUC != 0) {
        TProt3 codes;
        // The old block's length must be read before the line is rearranged: it tells how far to
        // close up the cells, or how many to step over when the block is already right.
        const uint8_t oldK = GetProt3Line(codes, line, 0, 0);
        TProt3 ids = codes;
        const TProtBlockChoice choice = ProtectionChoice(dcir.DataSais.ProtBase, dcir.DataSais.ProtUC, ids, true);
        if (!choice.agreed) {
            // Protections and accessories, then the content, gathered at the position.
            std::vector<uint8_t> gathered, others;
            for (int p = pos; p <= 10; ++p) {
                const TSymbole& s = symb(line[p]);
                if (!Skipped(line[p]) && (s.FsFnc == sfProtection || s.FsFnc == sfAccessoire))
                    gathered.push_back(line[p]);
            }
            const uint8_t content = TopmostOfFunction(sfContenu, line);
            if (content >= pos)
                gathered.push_back(line[content]);
            for (int p = pos; p <= 10; ++p) {
                const TSymbole& s = symb(line[p]);
                const bool isGathered = !Skipped(line[p]) && (s.FsFnc == sfProtection || s.FsFnc == sfAccessoire ||
                                                               (p == content && content >= pos));
                if (!isGathered)
                    others.push_back(line[p]);
            }
            // Reorders the cells from `pos` down without losing any: protections and accessories,
            // then the content, then the remainder in their former order. Each cell is in one of
            // the two lists, so the total fits exactly.
            std::vector<uint8_t> order = gathered;
            order.insert(order.end(), others.begin(), others.end());
            for (int p = pos, i = 0; p <= 10; ++p, ++i)
                line[p] = i < int(order.size()) ? order[size_t(i)] : 0;
            for (int p = pos; p <= 10; ++p) {
                const TSymbole& s = symb(line[p]);
                if (!Skipped(line[p]) && (s.FsFnc == sfProtection || s.FsFnc == sfAccessoire || s.FName.isEmpty()))
                    line[p] = vrt;
            }
            // The new block goes over the cells just turned into vertical lines. If it is longer
            // than the old one it overwrites the content, which is written again below it further
            // down.
            for (int i = 0; i < choice.K && pos + i <= 10; ++i)
                line[pos + i] = ids[i];
            if (choice.K < oldK) {
                // The cells below the old block close up under the new one.
                const int gap = oldK - choice.K;
                // For example, with an old block of 3 at cells 2 to 4, the content at 5 and a new
                // block of 2, the content moves up to 4 and cell 10 becomes blank.
                for (int p = pos + choice.K; p <= 10; ++p)
                    line[p] = p + gap <= 10 ? line[p + gap] : nul;
            }
            pos += choice.K;
        } else {
            const uint8_t firstProt = TopmostOfFunction(sfProtection, line);
            pos = (firstProt ? firstProt : pos) + oldK;
        }
    }
    if (pos > 10)
        return;
    // The content cell.
    const uint8_t content = TopmostOfFunction(sfContenu, line);
    const uint8_t firstProt = TopmostOfFunction(sfProtection, line);
    // A content already under the first protection, or on a line without protection, stays where
    // the user has it. Its kind is not checked here: step 16 of BuildCir corrects it in place.
    const bool keepWhere = content != 0 && (firstProt == 0 || content > firstProt);
    if (!keepWhere) {
        if (content != 0 && content < pos) {
            // A content found above the block changes places with the cell at `pos`, so that
            // cell's symbol is kept.
            std::swap(line[content], line[pos]);
            if (symb(line[pos]).FGenre != int(dcir.DataSais.CabContenu))
                line[pos] = S(sfContenu, int(dcir.DataSais.CabContenu), 0, kContTopBottom);
        } else {
            line[pos] = S(sfContenu, int(dcir.DataSais.CabContenu), 0, kContTopBottom);
        }
    }
    const int contentPos = keepWhere ? content : pos;
    // The turn into the sub-busbar.
    const int turnPos = contentPos + 1;
    const uint8_t existingTurn = FindIdxObjet(0, -1, -1, kContTopRight, line);
    // On an existing line the turn already drawn is respected; one is added only when there is
    // none.
    if (turnPos <= 10 && (isNew || existingTurn == 0))
        line[turnPos] = S(sfConnexion, 0, 0, kContTopRight);
    if (isNew) {
        const uint8_t t = FindIdxObjet(0, -1, -1, kContTopRight, line);
        // A new line was filled with vertical lines, which must not run on past the turn. BuildCir
        // later changes these zeros into blank cells.
        for (int p = (t ? t : turnPos) + 1; p <= 10; ++p)
            line[p] = 0;
    }
}

bool TBaseDAO::TraitConnexionJdb(TRecCir& dcir, bool bIsTab)
{
    if (dcir.DataSais.TypRecepteur != 12)
        return false;
    const TSymboles& b = Bib();
    TSymbolLine line = TSymbolLine::From(dcir.DataUnif.Symboles);
    // 1. The cells below the first top-left corner are kept aside.
    const uint8_t corner = S(sfConnexion, 0, 0, kContTopLeft);
    TSymbolLine copy = line;
    int cornerAt = 0;
    for (int p = 1; p <= 10; ++p)
        if (line[p] == corner && corner != 0) {
            cornerAt = p;
            break;
        }
    // 2. The circuit fed, built first when needed.
    TRecCir fed{};
    bool haveFed = false;
    if (Parent) {
        haveFed = Parent->LitCirByMark(dcir.CtrlX2.RepAval.text(), fed);
        // The turn of the circuit fed gives the end of this line, so its own line must be up to
        // date first. The build is done on the local copy, and its list of removed positions is
        // dropped.
        if (haveFed && (fed.DataUnif.Symboles[0] == 0 || (fed.DataUnif.WfStPage & 8))) {
            QString retires;
            BuildCir(fed, bIsTab, retires, false);
        }
    }
    // 3. The line cleared and its tenant.
    line = TSymbolLine{};
    // The contact depends on cell 2, hence the second call at the end: at the first call the line
    // is empty and the result is a plain crossing, which the level's crossings then overwrite.
    const auto tenant = [&] {
        const TSymbole& below = symb(line[2]);
        const int t = (!Skipped(line[2]) && (below.FCont & kSideTop)) ? 38 : kContLeftRight;
        line[1] = S(sfRecepteur, bIsTab ? 6 : 7, 2, t);
    };
    tenant();
    // 4. The level of the connection.
    int n = 2;
    // With 2 levels reported for the upstream busbar, n is 3: crossings in cells 1 and 2, and the
    // connection leaves at cell 3.
    if (Parent && haveFed && !fed.DataSais.JdbAmont.text().isEmpty())
        n = Parent->NbNiveauJdb(dcir.DataSais.JdbAmont.text()) + 1;
    const uint8_t crossing = S(sfRecepteur, 6, 2, kContLeftRight);
    for (int p = 1; p <= std::min(n - 1, 9); ++p)
        line[p] = crossing;
    // 5. The target: the turn of the circuit fed.
    int target = 0;
    if (Parent && haveFed) {
        const TSymbolLine fedLine = TSymbolLine::From(fed.DataUnif.Symboles);
        // The bottom-most turn is the target, or failing that the last cell that is not blank.
        // Without a project, or when the circuit fed is not found, LastPosition serves instead.
        for (int p = 10; p >= 2 && !target; --p) {
            const TSymbole& s = symb(fedLine[p]);
            if (!Skipped(fedLine[p]) && s.FsFnc == sfConnexion && (s.FCont & kContTopRight))
                target = p;
        }
        for (int p = 10; p >= 2 && !target; --p)
            if (fedLine[p] != 0 && fedLine[p] != b.Idc_Nul())
                target = p;
    } else {
        target = LastPosition;
    }
    // 6. The vertical run and the two corners.
    for (int p = n + 1; p < target && p <= 10; ++p)
        line[p] = b.Idc_Vrt();
    // Equal levels need just a horizontal line. Otherwise, with n = 2 and target = 6, there is a
    // corner at 2, vertical lines at 3 to 5 and the other corner at 6.
    if (target == n) {
        if (n >= 1 && n <= 10)
            line[n] = b.Idc_Hrt();
    } else {
        if (target >= 1 && target <= 10)
            line[target] = corner;
        if (n >= 1 && n <= 10)
            line[n] = S(sfConnexion, 0, 0, kContBottomRight);
    }
    // 7. The tenant again, the kept cells below the target, the rebuild bit cleared.
    tenant();
    if (cornerAt > 0 && target >= 1)
        for (int p = target + 1, q = cornerAt + 1; p <= 10 && q <= 10; ++p, ++q)
            line[p] = copy[q];
    line.To(dcir.DataUnif.Symboles);
    dcir.DataUnif.WfStPage &= uint8_t(~8u);
    return true;
}

// Works on a local copy of the line and stores it near the end, so the early returns below leave
// the circuit and its rebuild bit as they were. symbolesRetires goes in with the positions removed
// before and comes back updated.
bool TBaseDAO::BuildCir(TRecCir& dcir, bool bIsTab, QString& symbolesRetires, bool forStyle)
{
    TPile w;
    const TSymboles& b = Bib();
    const uint8_t vrt = b.Idc_Vrt(), nul = b.Idc_Nul();
    const uint8_t typ = dcir.DataSais.TypRecepteur;
    TSymbolLine line = TSymbolLine::From(dcir.DataUnif.Symboles);
    w.LineSave = line;

    // 2. A busbar connection has a line of its own.
    if (typ == 12) {
        TraitConnexionJdb(dcir, bIsTab);
        return TSymbolLine::From(dcir.DataUnif.Symboles) != w.LineSave;
    }
    // 3. Only a line never built, or flagged, is rebuilt.
    const bool rebuildFlag = (dcir.DataUnif.WfStPage & 8) != 0;
    if (line[1] != 0 && !rebuildFlag)
        return false;
    const bool kind1to10 = typ >= 1 && typ <= 10;
    const QString jdbAmont = dcir.DataSais.JdbAmont.text();

    // 4. An empty line is refilled with vertical lines.
    if (kind1to10 && line == b.LineVide()) {
        line = TSymbolLine::Filled(vrt);
        w.IsNew = true;
    }
    // 5. The tenants are placed afresh.
    w.Niveau = 1;
    if (kind1to10) {
        // The filler is chosen before any tenant is replaced, so the cells changed by the loop do
        // not influence it. A filler of 0 becomes a blank cell in step 6.
        const uint8_t filler = fillerOf(line);
        for (int p = 1; p <= 10; ++p) {
            const TSymbole& s = symb(line[p]);
            if (!Skipped(line[p]) && s.FsFnc == sfRecepteur && s.FCompl == 2)
                line[p] = filler;
        }
    }
    // 6. Blank cells.
    for (int p = 1; p <= 10; ++p)
        if (line[p] == 0)
            line[p] = nul;
    // 7. The tenant at the top.
    const auto topTenant = [&] {
        const TSymbole& below = symb(line[2]);
        const int t = (!Skipped(line[2]) && !below.FName.isEmpty() && (below.FCont & kSideTop)) ? 38 : kContLeftRight;
        line[1] = S(sfRecepteur, bIsTab ? 6 : 7, 2, t);
    };
    topTenant();
    // 8. A sub-busbar's own line.
    if (typ == 10) {
        const int level = (Parent && !jdbAmont.isEmpty()) ? std::max(1, Parent->NbNiveauJdb(jdbAmont)) : 1;
        subBusbarLine(dcir, line, level, bIsTab, symbolesRetires, w.IsNew);
    }
    // 9. The busbar level of the circuit.
    if (Parent) {
        if (!jdbAmont.isEmpty() || typ == 11) {
            w.Niveau = std::max(1, Parent->NbNiveauJdb(jdbAmont));
            // There is no room for that many levels in ten cells; the circuit keeps its stored
            // line.
            if (w.Niveau > 10)
                return false;
            if (w.Niveau < 10) {
                const uint8_t b1 = S(sfRecepteur, 6, 2, kContLeftRight);
                const uint8_t bb = bIsTab ? b1 : S(sfRecepteur, 7, 2, kContLeftRight);
                // The circuit keeps the cells under its level. For level 3, keep is 7: the circuit
                // lies in cells 4 to 10, crossings fill 1 and 2, and step 10 fills cell 3. Level
                // 10 skips this, as keep would be 0 and blank the line.
                compact(line, 10 - w.Niveau, symbolesRetires, 0);
                line[1] = bb;
                for (int p = 2; p <= w.Niveau - 1; ++p)
                    line[p] = b1;
            }
        }
    } else if (!jdbAmont.isEmpty()) {
        // Without a project the levels cannot be counted, so a named upstream busbar is taken to
        // be at level 2. Cell 2 is emptied first, which makes the top tenant a plain crossing.
        w.Niveau = 2;
        line[2] = 0;
        topTenant();
    }
    // 10. The tenant of the circuit's own level: the user's tee when the saved line had one.
    {
        const int kind = (w.Niveau > 1 || bIsTab) ? 6 : 7;
        const int lowest = bIsTab ? 1 : 2;
        uint8_t kept = 0;
        // The search goes through the saved line and returns the lowest match, which is then
        // placed at the current level even if the circuit has changed level. For a circuit that is
        // not a board's, cell 1 is left out of the search.
        for (int p = 10; p >= lowest && !kept; --p) {
            const TSymbole& s = symb(w.LineSave[p]);
            if (!Skipped(w.LineSave[p]) && s.FsFnc == sfRecepteur && s.FCompl == 2 && s.FGenre == kind)
                kept = w.LineSave[p];
        }
        const int k = (bIsTab || !jdbAmont.isEmpty()) ? 6 : 7;
        if (kept)
            line[w.Niveau] = kept;
        else if (line[w.Niveau] == nul)
            line[w.Niveau] = S(sfRecepteur, k, 2, kContLeftRight);
        else
            line[w.Niveau] = S(sfRecepteur, k, 2, 38);
    }
    // 11. Blank cells again.
    for (int p = 1; p <= 10; ++p)
        if (line[p] == 0)
            line[p] = nul;
    // 12. The protection block.
    const uint8_t protBase = dcir.DataSais.ProtBase;
    if ((kind1to10 && protBase > 0 && dcir.DataSais.ProtUC > 0) || (typ == 11 && protBase > 0)) {
        w.PosCir = TopmostOfFunction(sfProtection, line);
        // A protection symbol of a kind outside 1 to 21 does not mark the place of the block; a
        // position is then computed after the cells are cleared.
        if (w.PosCir && (symb(line[w.PosCir]).FGenre < 1 || symb(line[w.PosCir]).FGenre > 21))
            w.PosCir = 0;
        w.K = GetProt3Line(w.Prot3, line, 0, 0);
        const uint8_t bOld = w.K;
        // The second device is noted now, because the loop below turns the protections and
        // accessories into vertical lines.
        int posApp2 = Appareil2ExisteManu(protBase, line);
        const uint8_t app2 = posApp2 ? line[posApp2] : 0;
        const uint8_t protUC = dcir.DataSais.ProtUC ? dcir.DataSais.ProtUC : 1;
        const TProtBlockChoice choice = ProtectionChoice(protBase, protUC, w.Prot3, true);
        if (!choice.agreed) {
            w.K = choice.K;
            for (int p = 1; p <= 10; ++p) {
                if (Skipped(line[p]))
                    continue;
                const TSymbole& s = symb(line[p]);
                if (s.FName.isEmpty() || s.FsFnc == sfProtection || s.FsFnc == sfAccessoire)
                    line[p] = vrt;
            }
            // A block of unchanged length takes the place of the old one; a different length asks
            // for a new position on the cleared line.
            if (w.PosCir == 0 || bOld != w.K)
                w.PosCir = GetPosCir(line);
            // Leaves at least three cells under the start of the block. From 9 it moves up to 7,
            // and the second device's position moves by the same 2 to stay in step.
            while (10 - w.PosCir < 3) {
                --w.PosCir;
                --posApp2;
            }
            std::vector<uint8_t> ids(w.Prot3.Entries, w.Prot3.Entries + std::min<int>(w.K, 3));
            if (app2 > 0 && w.K < 3) {
                // The second device returns to its own cell if that is now a vertical line, and is
                // written after the block so that it wins if they overlap. Otherwise it is
                // appended to the block. With a full block of three it is not put back here, and
                // step 19 settles it.
                if (posApp2 >= 1 && posApp2 <= 10 && line[posApp2] == vrt) {
                    for (size_t i = 0; i < ids.size(); ++i)
                        line[w.PosCir + int(i)] = ids[i];
                    line[posApp2] = app2;
                } else {
                    ids.push_back(app2);
                    for (size_t i = 0; i < ids.size() && w.PosCir + int(i) <= 10; ++i)
                        line[w.PosCir + int(i)] = ids[i];
                }
            } else {
                for (size_t i = 0; i < ids.size() && w.PosCir + int(i) <= 10; ++i)
                    line[w.PosCir + int(i)] = ids[i];
            }
        }
    }
    // 13. A charging point.
    if (typ == 5) {
        w.PosBorneIRVE = FindIdxObjet(sfRecepteur, 5, 12, -1, line);
        const bool charging = dcir.CirAttr1 == 10;
        if (charging && !w.PosBorneIRVE) {
            uint8_t pos = FindIdxObjetRecepteur(line);
            if (!pos)
                pos = 10;
            const uint8_t id = S(sfRecepteur, 5, 12, 0);
            // If the library gives no usable symbol, the cell keeps what it has rather than
            // becoming a vertical line; the same test guards the way back to the ordinary symbol.
            if (id != 0 && id != vrt)
                line[pos] = id;
        } else if (!charging && w.PosBorneIRVE) {
            const uint8_t id = S(sfRecepteur, 5, 1, kContTopBottom);
            if (id != 0 && id != vrt)
                line[w.PosBorneIRVE] = id;
        }
    }
    // 13b. A motor drawn with its number of phases, when the library has both.
    if (typ == 1) {
        if (const uint8_t pos = FindIdxObjetRecepteur(line)) {
            const TSymbole& s = symb(line[pos]);
            const int want = MotorComplement(dcir.DataSais.CabContenu);
            // Only complements 1 and 3 are exchanged for one another; a motor drawn with another
            // complement is left alone.
            if (s.FGenre == 1 && (s.FCompl == 1 || s.FCompl == 3) && s.FCompl != want) {
                const uint8_t id = S(sfRecepteur, 1, want, kContTopBottom);
                if (id != 0 && id != vrt)
                    line[pos] = id;
            }
        }
    }
    // 14. Drive and starter.
    w.PosVariateur = FindIdxObjet(sfDivers, 2, 6, -1, line);
    w.PosDemarreur = FindIdxObjet(sfDivers, 6, -1, -1, line);
    const bool driveWanted = (kind1to10 && dcir.CirVariateur) || (typ == 10 && dcir.CirAttr1 == 1);
    if (driveWanted) {
        // A drive takes the place of a starter, so the two are not drawn together.
        if (w.PosDemarreur)
            line[w.PosDemarreur] = vrt;
        if (!w.PosVariateur) {
            int pos = 0;
            if (typ == 10) {
                pos = TopmostOfFunction(sfContenu, line);
                if (pos)
                    for (int p = 10; p > pos; --p)
                        line[p] = line[p - 1];
            }
            if (!pos)
                pos = GetPosCir(line);
            if (pos >= 1 && pos <= 10)
                line[pos] = S(sfDivers, 2, 6, kContTopBottom);
        }
    } else {
        if (w.PosVariateur)
            line[w.PosVariateur] = vrt;
        if (typ == 1) {
            if (dcir.CirAttr1 == 6 && dcir.CirAttr2 == 1) {
                if (!w.PosDemarreur) {
                    const int pos = GetPosCir(line);
                    line[pos] = S(sfDivers, 6, 0, kContTopBottom);
                }
            } else if (w.PosDemarreur) {
                line[w.PosDemarreur] = vrt;
            }
        }
    }
    // 15. The overload relay.
    if (dcir.PosThermique != 0) {
        const uint8_t pos = FindIdxObjet(sfAccessoire, 1, -1, -1, line);
        const bool present = kind1to10 && pos != 0;
        const bool wanted = dcir.PosThermique == 1;
        if (present != wanted) {
            if ((protBase == 6 || protBase == 8 || protBase == 9) && dcir.PosThermique == 1)
                line[GetPosCir(line)] = S(sfAccessoire, 1, 0, kContTopBottom);
            else if (pos)
                line[pos] = vrt;
        }
    }
    // 16. The cable content.
    const uint8_t contenu = uint8_t(dcir.DataSais.CabContenu);
    if (kind1to10 && contenu != 0) {
        int cell = TopmostOfFunction(sfContenu, line);
        const bool correct = cell != 0 && symb(line[cell]).FGenre == contenu;
        if (!cell) {
            const uint8_t recv = FindIdxObjetRecepteur(line);
            // The content goes in the nearest free cell above the receiver. Without a receiver the
            // search starts at 9, which leaves cell 10 for the one step 17 adds. Cell 1 belongs to
            // the busbar and is not accepted.
            int p = recv ? recv : 9;
            const auto isFree = [&](int q) { return line[q] == 0 || line[q] == nul || line[q] == vrt; };
            while (p > 1 && !isFree(p))
                --p;
            cell = (p >= 2 && isFree(p)) ? p : GetPosCir(line);
        }
        if (!correct)
            line[cell] = S(sfContenu, contenu, 0, kContTopBottom);
    }
    // 17. The receiver.
    if (kind1to10) {
        uint8_t cell = FindIdxObjetRecepteur(line);
        bool correct = false;
        if (cell) {
            const TSymbole& s = symb(line[cell]);
            correct = s.FGenre == typ || s.FGenre == 10;
        } else {
            const auto isFree = [&](int q) { return line[q] == 0 || line[q] == nul || line[q] == vrt; };
            // A receiver to be added takes the first free cell from the content down, then the
            // lowest free cell anywhere, and as a last resort overwrites cell 10.
            const int from = std::max<int>(1, TopmostOfFunction(sfContenu, line));
            for (int p = from; p <= 10 && !cell; ++p)
                if (isFree(p))
                    cell = uint8_t(p);
            for (int p = 10; p >= 1 && !cell; --p)
                if (isFree(p))
                    cell = uint8_t(p);
            if (!cell)
                cell = 10;
        }
        bool haveBoard = false;
        uint8_t typeTransfo = 0;
        if (typ == 9) {
            if (Parent) {
                TTRec board{};
                haveBoard = Parent->LitBoard(dcir.CtrlX2.RepAval.text(), board);
                typeTransfo = board.Tab.TypeTransfo;
            } else if (PRecAval) {
                haveBoard = true;
                typeTransfo = PRecAval->Tab.TypeTransfo;
            }
            if (correct && haveBoard) {
                // The board's transformer type selects the complement: 2 gives 5, 1 gives 3,
                // anything else 1. If the board is not found, a symbol of the right kind is
                // accepted as it is.
                const int want = typeTransfo == 2 ? 5 : typeTransfo == 1 ? 3 : 1;
                correct = symb(line[cell]).FCompl == want;
            }
        }
        // A circuit of kind 10 ends in its turn, so it is given no receiver symbol.
        if (!correct && typ != 10) {
            if (typ == 1) {
                const uint8_t motor = S(sfRecepteur, 1, MotorComplement(dcir.DataSais.CabContenu), kContTopBottom);
                line[cell] = motor != 0 && motor != vrt ? motor : S(sfRecepteur, 1, 1, kContTopBottom);
            } else if (typ != 9 || !haveBoard) {
                line[cell] = S(sfRecepteur, typ, 1, kContTopBottom);
            } else {
                int kind = typeTransfo;
                // Outside a style, type 2 is drawn as type 1 unless the upstream scheme is 2 or 3:
                // with a scheme of 1, the complement is 3 instead of 5.
                if (kind == 2 && !forStyle && Parent && Parent->SchemaAmont() != 2 && Parent->SchemaAmont() != 3)
                    kind = 1;
                line[cell] = S(sfRecepteur, 9, kind == 2 ? 5 : kind == 1 ? 3 : 1, kContTopBottom);
            }
        }
    }
    // 18. Changed?
    bool changed = true;
    try {
        changed = line != w.LineSave || rebuildFlag;
    } catch (...) {
        changed = true;
    }
    // The line must be stored before step 19: DoAppareil2 works on the circuit's own symbols, not
    // on `line`, which is out of date from there on. That is why the change test reads the symbols
    // again.
    line.To(dcir.DataUnif.Symboles);
    // 19. The second device follows the circuit's flag.
    if (typ <= 10) {
        DoAppareil2(dcir, dcir.Appareil2Data.Appareil2Present,
                    Appareil2ExisteManu(protBase, TSymbolLine::From(dcir.DataUnif.Symboles)));
        // A second device added or removed here is a change of the line too.
        changed = changed || TSymbolLine::From(dcir.DataUnif.Symboles) != w.LineSave;
    }
    // 20. Built.
    dcir.DataUnif.WfStPage &= uint8_t(~8u);
    return changed;
}

} // namespace fer
