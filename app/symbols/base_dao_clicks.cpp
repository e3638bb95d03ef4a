// A symbol clicked (or dropped) on a cell of a circuit's column or of a
// board's incoming column: whether it may go there, what the line becomes,
// and what the circuit's or the board's data become.
#include "symbols/base_dao.h"

#include "records/rec_source.h"
#include "symbols/symbol_line_host.h"

#include <algorithm>

namespace fer {

namespace {

// Ids 0 and 255 stand for no symbol. The scans of a line step over them, so neither value is taken
// for a device.
bool Skipped(uint8_t id) { return id == 0 || id == 255; }
bool IsBase689(uint8_t b) { return b == 6 || b == 8 || b == 9; }

// Counts over all ten cells without a ceiling, whereas GetNbProts stops at 3. Four devices on a
// line give 4 here and 3 there, so only this count can show that a line has gone past three.
int CountProtAndAccessories(const TSymboles& bib, const TSymbolLine& line)
{
    int n = 0;
    for (int p = 1; p <= 10; ++p) {
        if (Skipped(line[p]))
            continue;
        const int f = bib.GetSymb(line[p]).FsFnc;
        n += f == sfProtection || f == sfAccessoire;
    }
    return n;
}

// Raises the flag for the life of the scope and lowers it on each way out, early returns included.
// It does not restore the earlier value: an inner scope on the same flag would lower it while the
// outer one still runs.
struct TFlagScope {
    bool& flag;
    explicit TFlagScope(bool& f) : flag(f) { flag = true; }
    ~TFlagScope() { flag = false; }
};

} // namespace

bool TBaseDAO::clickLineLimits(const TSymbolLine& line) const { return CountProtAndAccessories(Bib(), line) <= 3; }

// Makes room at the cell by moving what is there one row down, then writes the id. It returns
// nothing: when there is no room the line stays as it was, and PlaceSymbol finds out by comparing
// the cell with the id.
void TBaseDAO::insertBefore(TSymbolLine& line, int cell, uint8_t id) const
{
    const uint8_t vrt = Bib().Idc_Vrt();
    int free = 0;
    for (int p = cell + 1; p <= 10 && !free; ++p)
        if (line[p] == vrt)
            free = p;
    if (!free) {
        // With no Idc_Vrt cell below, the row just under the lowest protection or accessory is
        // used. That device must lie below the clicked cell and above row 10, otherwise nothing is
        // inserted.
        int bottom = 0;
        for (int p = 10; p >= 1 && !bottom; --p) {
            const int f = symb(line[p]).FsFnc;
            if (!Skipped(line[p]) && (f == sfProtection || f == sfAccessoire))
                bottom = p;
        }
        if (bottom > cell && bottom < 10)
            free = bottom + 1;
    }
    if (!free)
        return;
    // Goes upwards from the free row, so each cell is copied before it is overwritten. With cell 3
    // and free 6, row 5 goes to 6, 4 to 5 and 3 to 4, which leaves row 3 for the new id.
    for (int p = free; p > cell; --p)
        line[p] = line[p - 1];
    line[cell] = vrt;
    line[cell] = id;
}

// Decides by the function of the symbol now in the cell, then by that of the new one; pairs not
// listed are refused. The changes are made on a copy, so a refusal leaves the caller's line
// untouched. With checkOnly the answer is the same but the line is not written.
bool TBaseDAO::PlaceSymbol(TSymbolLine& line, int cell, const TSymbole& n, bool checkOnly, bool freeColumn,
                           bool forced)
{
    if (cell < 1 || cell > 10)
        return false;
    const uint8_t nid = n.Id();
    // A symbol dropped on itself counts as a refusal, even when forced. The insertion tests
    // further down rely on this: since the cell did not hold the id at the start, finding it there
    // proves that the insertion took place.
    if (line[cell] == nid)
        return false;
    TSymbolLine work = line;
    const auto commit = [&] {
        if (!checkOnly)
            line = work;
        return true;
    };
    // Forced placement skips the compatibility rules, but not the row range or the same-symbol
    // test above.
    if (forced) {
        work[cell] = nid;
        return commit();
    }
    const TSymbole& o = symb(line[cell]);
    const uint8_t vrt = Bib().Idc_Vrt();
    // Clears the other cells of one function so that the new symbol does not stand beside a rival.
    // Without tenantsToo, symbols whose FCompl is 2 keep their place.
    const auto othersToVrt = [&](int fnc, bool tenantsToo) {
        for (int p = 1; p <= 10; ++p) {
            if (p == cell || Skipped(work[p]))
                continue;
            const TSymbole& s = symb(work[p]);
            if (s.FsFnc == fnc && (tenantsToo || s.FCompl != 2))
                work[p] = vrt;
        }
    };
    switch (o.FsFnc) {
    case sfConnexion:
    case sfDivers:
        switch (n.FsFnc) {
        case sfConnexion:
        case sfDivers:
            work[cell] = nid;
            return commit();
        // A line keeps one content: placing a new one on a connection clears the content found in
        // any other row.
        case sfContenu:
            othersToVrt(sfContenu, true);
            work[cell] = nid;
            return commit();
        case sfRecepteur:
            // Outside a free column a main receiver replaces the other main receivers of the line.
            // Tenants (FCompl 2) may stay beside it, and placing a tenant clears nothing.
            if (!freeColumn && n.FCompl != 2)
                othersToVrt(sfRecepteur, false);
            work[cell] = nid;
            return commit();
        case sfSource:
            if (n.FGenre != 3)
                return false;
            work[cell] = nid;
            return commit();
        case sfProtection:
        case sfAccessoire:
            // The protection block has three entries, so a line that already codes three devices
            // takes no fourth one.
            if (GetNbProts(line) > 2)
                return false;
            work[cell] = nid;
            return commit();
        default:
            return false;
        }
    case sfContenu:
        if (n.FsFnc != sfContenu)
            return false;
        work[cell] = nid;
        return commit();
    case sfRecepteur:
        if (freeColumn) {
            work[cell] = nid;
            return commit();
        }
        // A connection may take the place of a tenant, but not of the main receiver, which would
        // leave the circuit without one.
        if (n.FsFnc == sfConnexion) {
            if (o.FCompl != 2)
                return false;
            work[cell] = nid;
            return commit();
        }
        if (n.FsFnc == sfRecepteur) {
            // Equal FCompl values can be exchanged. Otherwise a genre 9 receiver accepts only a
            // change within 1, 3 and 5, and the other genres accept any change that does not
            // involve a tenant. Going from FCompl 3 to 4 is thus refused on genre 9 and taken on
            // genre 4.
            bool ok = n.FCompl == o.FCompl;
            if (!ok && o.FGenre == 9) {
                const auto t = [](int c) { return c == 1 || c == 3 || c == 5; };
                ok = t(n.FCompl) && t(o.FCompl);
            } else if (!ok) {
                ok = n.FCompl != 2 && o.FCompl != 2;
            }
            if (!ok)
                return false;
            work[cell] = nid;
            return commit();
        }
        return false;
    case sfSource:
        // A source of genre 3 gives way to any symbol. Any other source gives way only to a source
        // that is not of genre 3.
        if ((o.FGenre == 3 || n.FsFnc == sfSource) && (o.FGenre == 3 || n.FGenre != 3)) {
            if (n.FsFnc == sfContenu)
                othersToVrt(sfContenu, true);
            work[cell] = nid;
            return commit();
        }
        return false;
    case sfProtection:
    case sfAccessoire:
        // One device for another leaves the number of devices unchanged, so the limit of three
        // needs no test here.
        if (n.FsFnc == sfProtection || n.FsFnc == sfAccessoire) {
            work[cell] = nid;
            return commit();
        }
        if (n.FsFnc == sfConnexion) {
            // A protection of genre 19 may be wiped out by a connection only when the line codes
            // at least one more device.
            const bool contactorInBlock = o.FsFnc == sfProtection && o.FGenre == 19 && GetNbProts(line) > 1;
            // Accessories, and protections outside genres 1 to 21, are simply replaced. A basic
            // device goes on to the stricter steps below, which try to keep it.
            if (o.FsFnc == sfAccessoire || o.FGenre < 1 || o.FGenre > 21 || contactorInBlock) {
                work[cell] = nid;
                return commit();
            }
            // A genre 1 connection goes in above the basic device and pushes it down a row, so the
            // protection is not lost.
            if (n.FGenre == 1)
                insertBefore(work, cell, nid);
            // Under the subscriber rule, genres 16 and 20 can also be overwritten. If the
            // insertion has already worked, this writes the same id again and the device stays one
            // row lower.
            if (o.FsFnc == sfProtection && subscriberRule() && (o.FGenre == 16 || o.FGenre == 20))
                work[cell] = nid;
            if (work[cell] != nid)
                return false;
            return commit();
        }
        if (n.FsFnc == sfDivers) {
            // Other symbols are put above the device and do not replace it, so a line without room
            // refuses them.
            insertBefore(work, cell, nid);
            if (work[cell] != nid)
                return false;
            return commit();
        }
        return false;
    default:
        return false;
    }
}

// Places a symbol in a circuit's line, then brings the circuit's data into step with it. Refusals
// beep through Parent when there is one; a row outside 1 to 10 returns false silently. isModif is
// separate from the result: a click can be accepted and leave it false.
bool TBaseDAO::DoClickSymb(uint8_t idS, uint16_t posCol, int /*col*/, int row, TTRec& trec, bool bIsTab,
                           bool bIsDoc, bool& isModif)
{
    TraiteSymbArr = false;
    isModif = false;
    if (row < 1 || row > 10)
        return false;
    TRecCir& rec = trec.Cir;
    const TSymbole& n = symb(idS);
    const auto refuse = [this] {
        if (Parent)
            Parent->Beep();
        return false;
    };
    // A symbol without a name is treated as unknown to the library and refused before the record
    // is touched.
    if (n.FName.isEmpty())
        return refuse();
    const uint8_t typ = rec.DataSais.TypRecepteur;
    TSymbolLine line = TSymbolLine::From(rec.DataUnif.Symboles);
    const TSymbole& o = symb(line[row]);
    const uint8_t base = rec.DataSais.ProtBase;
    bool accepted = false;
    std::set<uint8_t> excluded;

    if (posCol > 32766 || typ == 11 || typ == 12) {
        // 2. Associated circuits: the symbol is written, then the block is checked.
        PlaceSymbol(line, row, n, false, false, true);
        // The line is stored before the checks, so on this branch a false result comes back with
        // the symbol already in the record.
        line.To(rec.DataUnif.Symboles);
        accepted = clickLineLimits(line);
        if (n.FsFnc == sfProtection || n.FsFnc == sfAccessoire) {
            TProt3 block;
            // Base and option 0 switch off the recoding of genres 1 and 2, so the block holds each
            // device's own code.
            GetProt3Line(block, line, 0, 0);
            if (RepeatedDevice(block))
                return refuse();
            if (TwoProtectiveDevices(block) || TwoSwitchingDevices(block, true) || CountEntries22To37(block) > 1 ||
                CountEntries2To21Or38Up(block) > 2)
                accepted = false;
            // FirstBasicDevice gives a position counted from 1, and 0 for none. Genre 19 is coded
            // 20, so a contactor counts as second device only if the first basic device is not
            // itself a contactor.
            const uint8_t first = FirstBasicDevice(block);
            const bool secondKind = n.FsFnc == sfProtection &&
                                    ((n.FGenre >= 22 && n.FGenre <= 35) ||
                                     (n.FGenre == 19 && first != 0 && block[first - 1] != 20));
            // The type is taken over only if the clicked row is the one the search picks, since
            // another device of the line may come before it.
            if (secondKind && Appareil2ExisteManu(base, line) == row) {
                rec.Appareil2Data.TypeAppareil2 = uint8_t(n.FGenre);
                rec.Appareil2Data.Appareil2Present = true;
            }
        }
    } else {
        switch (n.FsFnc) {
        case sfProtection:
        case sfAccessoire: {
            if (Parent)
                Parent->PositionsThermiquesExclues(rec, excluded);
            // The block is tested on a trial copy. The working line receives the symbol only once
            // the resulting combination of devices is accepted.
            TSymbolLine trial = line;
            if (PlaceSymbol(trial, row, n, false, false, false)) {
                TProt3 block;
                GetProt3Line(block, trial, 0, 0);
                if (!TwoProtectiveDevices(block) && !TwoSwitchingDevices(block, base != 15) &&
                    CountEntries22To37(block) <= 1)
                    accepted = PlaceSymbol(line, row, n, false, false, false);
            }
            if (!accepted)
                break;
            // The new line goes into the circuit only once it is taken: a
            // device that contradicts the circuit's protection is asked about
            // first, and a No leaves the circuit's line as it was.
            const TSymbolLine before = TSymbolLine::From(rec.DataUnif.Symboles);
            bool asked = false;
            if (typ >= 1 && typ <= 10) {
                // Starts from "modified" and goes back to false when the block agrees with the
                // circuit's protection. Without bIsDoc no question is asked: the contradicting
                // line is stored and isModif tells the caller.
                isModif = true;
                if (Parent) {
                    TProt3 coded;
                    GetProt3Line(coded, line, base, rec.DataSais.ProtUC);
                    if (AgreementTest(base, rec.DataSais.ProtUC, coded)) {
                        isModif = false;
                    } else if (bIsDoc) {
                        bool keep = false;
                        // No question is needed when the line has a second device, the table's
                        // block has no contactor (code 20) and each coded device occurs in that
                        // block. A line coded 4, 1, 1 against a table block 4, 30, 1 is such a
                        // partial match.
                        if (Appareil2ExisteManu(base, line) != 0) {
                            const TProt3 table = TableBlock(base, rec.DataSais.ProtUC);
                            bool contactor = false, allIn = true;
                            for (int i = 0; i < 3; ++i)
                                contactor = contactor || table[i] == 20;
                            for (int i = 0; i < 3; ++i)
                                if (coded[i] > 1)
                                    allIn = allIn && std::find(table.Entries, table.Entries + 3, coded[i]) !=
                                                         table.Entries + 3;
                            keep = !contactor && allIn;
                        }
                        if (!keep) {
                            asked = true;
                            if (Parent->AskYesNo(QStringLiteral(
                                    "Le symbole est en contradiction avec la protection choisie\r\nCorriger le circuit ?"))) {
                                Parent->EditCircuit(rec);
                                TSymbolLine fixed = before;
                                // If the edited circuit does not show the symbol in this row, it
                                // is tried once more on the line as it was before the click, and
                                // saved only if it agrees with the protection now chosen.
                                if (TSymbolLine::From(rec.DataUnif.Symboles)[row] != n.Id()) {
                                    fixed[row] = n.Id();
                                    TProt3 again;
                                    // Base and option are read from the record again because
                                    // EditCircuit may have changed them; the local base still
                                    // holds the earlier value.
                                    GetProt3Line(again, fixed, rec.DataSais.ProtBase, rec.DataSais.ProtUC);
                                    if (AgreementTest(rec.DataSais.ProtBase, rec.DataSais.ProtUC, again)) {
                                        fixed.To(rec.DataUnif.Symboles);
                                        Parent->EcritCircuit(rec);
                                    }
                                }
                            }
                            // Once the question is asked the click ends as refused, whatever the
                            // answer. The circuit keeps what the editor or the retry stored, and
                            // the follow-up at the end does not run.
                            accepted = false;
                            isModif = false;
                        }
                    }
                }
            }
            // After a question the record may hold an edited line, which writing the working line
            // would overwrite.
            if (!asked)
                line.To(rec.DataUnif.Symboles);
            if (typ >= 1 && typ <= 10) {
                // The second device's kind follows a control device placed at its position.
                const TSymbolLine now = TSymbolLine::From(rec.DataUnif.Symboles);
                if (n.FsFnc == sfProtection && (n.FGenre == 19 || (n.FGenre >= 22 && n.FGenre <= 35)) &&
                    Appareil2ExisteManu(base, now) == row && n.FGenre != rec.Appareil2Data.TypeAppareil2) {
                    // A new kind of second device drops the article and contactor kept for the
                    // former one, and the control maker code starts again from the protection's.
                    // If the kind is unchanged they all stay.
                    rec.Appareil2Data.TypeAppareil2 = uint8_t(n.FGenre);
                    rec.IdArticlesAppareils[1] = 0;
                    rec.CtrlX1.Contacteur.clear();
                    rec.DataComplement.CdeCodeConstTKR = rec.DataComplement.ProtCodeConstTKR;
                }
                if (n.FsFnc == sfAccessoire && n.FGenre == 1) {
                    const bool special = (base >= 10 && base <= 16) || base == 18;
                    // Bases other than 10 to 16 and 18 take thermal position 1 without a look at
                    // the exclusions. Those bases take it if StyleSpec is 2 without a drive, or if
                    // position 1 is not excluded. With base 15, StyleSpec 3 and 1 excluded, the
                    // position stays as it was.
                    if (!special || (rec.StyleSpec == 2 && !rec.CirVariateur) || !excluded.count(1))
                        rec.PosThermique = 1;
                }
            }
            // Serves the receiver types outside 1 to 10; for the others the block above has
            // already set position 1 for these bases.
            if (IsBase689(base) && n.FsFnc == sfAccessoire && n.FGenre == 1 && rec.PosThermique != 1 &&
                !excluded.count(1))
                rec.PosThermique = 1;
            line = TSymbolLine::From(rec.DataUnif.Symboles);
            break;
        }
        case sfContenu:
            accepted = PlaceSymbol(line, row, n, false, false, false);
            if (accepted) {
                // Compared before the assignment below, which would make the two values equal.
                isModif = uint8_t(rec.DataSais.CabContenu) != n.FGenre;
                rec.DataSais.CabContenu = TContenu(n.FGenre);
                line.To(rec.DataUnif.Symboles);
            }
            break;
        case sfRecepteur: {
            if (Parent && Parent->NatSourceNormale() == 8 &&
                (n.FGenre == 1 || n.FGenre == 7 || n.FGenre == 8 || n.FGenre == 9))
                return refuse();
            const bool tenant = n.FCompl == 2 || (o.FsFnc == sfRecepteur && o.FCompl == 2);
            if (!tenant) {
                TSymbolLine trial = line;
                // Only asks whether the symbol could go there. RepriseStyle may rewrite the
                // record, so the real placement waits until the line has been read again.
                accepted = PlaceSymbol(trial, row, n, true, false, false);
                bool styled = false;
                if (accepted && typ >= 1 && typ <= 10 && n.FGenre < 10 && Parent) {
                    const QString style = Parent->StyleStdOfKind(uint8_t(n.FGenre));
                    bool keepsNothing = false;
                    if (!Parent->RepriseStyle(style, rec, keepsNothing)) {
                        accepted = false;
                    } else if (keepsNothing && rec.DataSais.TypRecepteur == n.FGenre) {
                        return true;
                    } else {
                        styled = true;
                        if (rec.DataSais.TypRecepteur == 9 && !AttributsSymbole2AttributsCir(n, rec))
                            accepted = false;
                    }
                }
                if (accepted) {
                    line = TSymbolLine::From(rec.DataUnif.Symboles);
                    // This can be false though the click is accepted, for instance when the new
                    // style already put the symbol in this row. isModif then stays false.
                    const bool placed = PlaceSymbol(line, row, n, false, false, false);
                    line.To(rec.DataUnif.Symboles);
                    isModif = styled && placed;
                }
            } else {
                // Among tenants, genre 6 is refused in row 1 unless bIsTab is set, and genre 7 is
                // refused when it is set. The other genres have no such limit.
                const bool ok = (n.FGenre == 6 && (bIsTab || row != 1)) || (n.FGenre == 7 && !bIsTab) ||
                                (n.FGenre != 6 && n.FGenre != 7);
                accepted = ok && PlaceSymbol(line, row, n, false, false, false);
                if (accepted)
                    line.To(rec.DataUnif.Symboles);
            }
            break;
        }
        case sfConnexion:
        case sfDivers: {
            if (Parent)
                Parent->PositionsThermiquesExclues(rec, excluded);
            const bool isStarter = n.FsFnc == sfDivers && n.FGenre == 6;
            const bool isDrive = n.FsFnc == sfDivers && n.FGenre == 2 && n.FCompl == 6;
            if (isStarter && typ != 1)
                return refuse();
            if (isDrive || isStarter) {
                const uint8_t d = FindIdxObjet(sfDivers, 2, 6, -1, line);
                const uint8_t st = FindIdxObjet(sfDivers, 6, -1, -1, line);
                // A line holds one drive or one starter, not both. One in the clicked row does not
                // count, because the new symbol replaces it.
                if ((d && d != row) || (st && st != row))
                    return refuse();
            }
            if (isDrive) {
                // A drive needs a receiver type of 0 or from 10 up, or one of 1, 3, 4 and 5 with a
                // StyleSpec other than 2.
                const bool allowed = typ == 0 || typ >= 10 ||
                                     ((typ == 1 || typ == 3 || typ == 4 || typ == 5) && rec.StyleSpec != 2);
                if (!allowed)
                    return refuse();
            }
            const bool onRelay = o.FsFnc == sfAccessoire && o.FGenre == 1;
            accepted = PlaceSymbol(line, row, n, false, false, false);
            if (!accepted)
                break;
            line.To(rec.DataUnif.Symboles);
            // The thermal relay has just been covered on base 15, so position 1 no longer matches
            // the line. StyleSpec 2 to 5 prefers position 5 and falls back to 3: with StyleSpec 3
            // and 5 excluded the result is 3. If 3 is excluded too, position 1 remains.
            if (onRelay && base == 15 && rec.PosThermique == 1) {
                if (rec.StyleSpec >= 2 && rec.StyleSpec <= 5 && !excluded.count(5))
                    rec.PosThermique = 5;
                else if (!excluded.count(3))
                    rec.PosThermique = 3;
            }
            if (typ >= 1 && typ <= 10) {
                const bool drive = FindIdxObjet(sfDivers, 2, 6, -1, line) != 0;
                const bool starter = FindIdxObjet(sfDivers, 6, -1, -1, line) != 0;
                const bool hadDrive = rec.CirVariateur || (typ == 10 && rec.CirAttr1 == 1);
                // Acts only on a change between the line and the record, so EtatCir becomes 2 when
                // a drive appears or goes, not on each click.
                if (drive && !hadDrive) {
                    if (typ == 1 || typ == 3 || typ == 4 || typ == 5 || typ == 10)
                        rec.CirVariateur = true;
                    if (typ == 10)
                        rec.CirAttr1 = 1;
                    rec.DataResult.EtatCir = 2;
                } else if (!drive && hadDrive) {
                    if (typ == 1 || (typ == 10 && rec.CirAttr1 == 1))
                        rec.CirAttr1 = 0;
                    rec.CirVariateur = false;
                    rec.DataResult.EtatCir = 2;
                }
                // Must follow the drive step. When a starter replaces a drive, that step sets
                // CirAttr1 to 0 and this one then sets it to 6; in the opposite order the 6 would
                // be lost.
                if (typ == 1) {
                    const bool hadStarter = rec.CirAttr1 == 6 && rec.CirAttr2 == 1;
                    if (starter && !hadStarter) {
                        rec.CirVariateur = false;
                        rec.CirAttr1 = 6;
                        rec.CirAttr2 = 1;
                        rec.DataResult.EtatCir = 2;
                    } else if (!starter && hadStarter) {
                        rec.CirAttr1 = 0;
                        rec.CirAttr2 = 0;
                        rec.DataResult.EtatCir = 2;
                    }
                }
                // For these bases the thermal position follows the relay on the line: 1 when it is
                // there, 3 when it has gone, unless the wanted position is excluded.
                if (IsBase689(base)) {
                    const bool relay = FindIdxObjet(sfAccessoire, 1, -1, -1, line) != 0;
                    if (relay && rec.PosThermique != 1 && !excluded.count(1))
                        rec.PosThermique = 1;
                    else if (!relay && rec.PosThermique == 1 && !excluded.count(3))
                        rec.PosThermique = 3;
                }
            }
            break;
        }
        case sfSource:
        case sfCommande:
            accepted = true;
            break;
        default:
            break;
        }
    }
    // 4. The circuit's data follow the accepted line.
    if (!accepted)
        return refuse();
    DoAppareil1(rec);
    // Base and line come from the record, not from the locals, because the steps above may have
    // changed it.
    const uint8_t pos2 = Appareil2ExisteManu(rec.DataSais.ProtBase, TSymbolLine::From(rec.DataUnif.Symboles));
    rec.Appareil2Data.Appareil2Present = pos2 != 0;
    DoAppareil2(rec, pos2 != 0, pos2);
    // Bases 6, 8 and 9 keep the flag raised even when no second device was found on the line. This
    // comes after DoAppareil2, which is told what the line really shows.
    if (rec.Appareil2Data.Appareil2Present || IsBase689(rec.DataSais.ProtBase))
        rec.Appareil2Data.Appareil2Present = true;
    DoAppareil3(rec);
    AttributsSymbole2AttributsCir(n, rec);
    return true;
}

// Edits the incoming line of a board or of a Kan record on a local copy, stored back at the very
// end, so a refusal does not write the clicked symbol. FSurArrivee and FIsDisjAbonne hold during
// the call because subscriberRule reads them from PlaceSymbol and AgreementTest.
bool TBaseDAO::DoClickSymbArr(uint8_t idS, uint16_t posCol, int /*col*/, int row, TTRec& trec, bool& isModif,
                              TNatTableau& natTableau)
{
    TFlagScope arrivee(FSurArrivee);
    // Only lowers the flag on exit; locate is what sets it, and only for a board.
    struct TClearSubscriber {
        bool& flag;
        ~TClearSubscriber() { flag = false; }
    } clearSubscriber{FIsDisjAbonne};
    TraiteSymbArr = true;
    natTableau = TNatTableau::nDivisionnaire;
    isModif = false;
    const auto refuse = [this] {
        if (Parent)
            Parent->Beep();
        return false;
    };
    if (row < 1 || row > 10)
        return false;
    const TSymbole& n = symb(idS);
    if (n.FName.isEmpty())
        return refuse();
    const bool isKan = trec.Kan.DebR.tRec == 27;
    const bool associated = posCol > 32766;

    // 1. The line edited and where it is stored back.
    TSymboles16* target = nullptr;
    uint8_t typArr = 0;
    bool normalSide = true;
    // Keeps the index inside the column table. An associated column, whose posCol is above 32766,
    // becomes 12.
    const int column = std::clamp(int(posCol), 1, 12);
    // Finds the side, the incoming type and the stored line for the column. It has to run before
    // any placement or agreement test, since it also sets the flag behind subscriberRule.
    const auto locate = [&] {
        if (isKan) {
            target = &trec.Kan.DataUnif.Symboles;
            typArr = trec.Kan.HorsData.TypArrN;
            return;
        }
        TRecTab& tab = trec.Tab;
        // The two low bits give the side: 3 is the second side and any other value the normal one.
        // A stored 7 gives 3. Associated columns count as normal.
        const uint8_t code = associated ? 1 : tab.TypColArr.at(column) & 3;
        normalSide = code != 3;
        typArr = normalSide ? tab.HorsData.TypArrN : tab.HorsData.TypArrS;
        FIsDisjAbonne = (normalSide ? tab.NSData.FicConstTN.text() : tab.NSData.FicConstTS.text())
                            .contains(QLatin1String(".dug"), Qt::CaseInsensitive);
        target = normalSide ? &tab.DataUnifN.Symboles : &tab.DataUnifS.Symboles;
        const QString name = tab.TabData.RepTab.text();
        if (Parent && (normalSide ? Parent->TabIsTGBTN(name) : Parent->TabIsTGBTS(name))) {
            if (TRecSource* src = Parent->SourceRecord(normalSide)) {
                // A main board's incoming line is kept in the source record, at the rank of the
                // column among those of its side. With codes 1, 3, 2, column 3 is the second
                // normal one and uses DataUnif[1]. Without a source record the board's own line is
                // used.
                int k = 0;
                for (int c = 1; c <= column; ++c) {
                    const uint8_t side = tab.TypColArr.at(c) & 3;
                    if (normalSide ? (side == 1 || side == 2) : side == 3)
                        ++k;
                }
                k = std::clamp(k, 1, 6);
                target = &src->DataUnif[k - 1].Symboles;
                natTableau = normalSide ? TNatTableau::nTgbtn : TNatTableau::nTgbts;
            }
        }
    };
    locate();
    TSymbolLine line = TSymbolLine::From(*target);
    // 2. A free incoming type, or an associated column, takes the symbol as it is first.
    const bool free = associated || (typArr != 0 && (typArr < 13 || typArr > 15));
    if (free)
        PlaceSymbol(line, row, n, false, true, true);
    bool accepted = false;
    if (n.FsFnc == sfProtection || n.FsFnc == sfAccessoire) {
        // 3. A protection, checked against the board's incoming protection.
        accepted = free || PlaceSymbol(line, row, n, false, true, associated);
        if (accepted && !isKan && Parent) {
            const TRecTab& tab = trec.Tab;
            const uint8_t pb = normalSide ? tab.TabData.ProtTabN : tab.TabData.ProtTabS;
            const uint8_t pu = normalSide ? tab.TabData.ProtUCN : tab.TabData.ProtUCS;
            TProt3 coded;
            GetProt3Line(coded, line, pb, pu);
            // A contradiction opens the distribution editor. If it is given up the click is
            // refused; if it is confirmed, the line stored in the edited record replaces the
            // working copy.
            if (!AgreementTest(pb, pu, coded)) {
                if (!Parent->EditDistribution(trec))
                    return refuse();
                // The record read again: the line is taken from it as before.
                locate();
                line = TSymbolLine::From(*target);
            }
        }
        if (!isKan)
            isModif = accepted;
    } else {
        // 4. Any other symbol; a content must be the distribution's.
        accepted = free || PlaceSymbol(line, row, n, false, true, associated);
        if (accepted && n.FsFnc == sfContenu) {
            const uint8_t contenu = isKan ? uint8_t(trec.Kan.KanData.ContenuKan) : uint8_t(trec.Tab.HorsData.ContenuTab);
            // A content symbol cannot change the distribution: it is refused unless its genre is
            // the content already recorded, even in a free column.
            accepted = n.FGenre == contenu;
        }
    }
    if (!accepted)
        return refuse();
    // 5. The second device of the side, and the line stored back.
    if (!isKan) {
        TRecTab& tab = trec.Tab;
        const uint8_t pb = normalSide ? tab.TabData.ProtTabN : tab.TabData.ProtTabS;
        const uint8_t pos2 = Appareil2ExisteManu(pb, line);
        TAppareil2Data& app2 = normalSide ? tab.Appareil2N : tab.Appareil2S;
        // Recomputed on each accepted click, so a second device that has left the line is also
        // cleared from the record, with type 0.
        app2.Appareil2Present = pos2 != 0;
        if (pos2) {
            const TSymbole& dev = symb(line[pos2]);
            const bool device = dev.FsFnc == sfProtection && (dev.FGenre == 19 || (dev.FGenre >= 22 && dev.FGenre <= 35));
            app2.TypeAppareil2 = device ? uint8_t(dev.FGenre) : GetTypeAppareil2(pb, line, pos2);
        } else {
            app2.TypeAppareil2 = 0;
        }
    }
    line.To(*target);
    return true;
}

} // namespace fer
