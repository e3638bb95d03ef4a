// The equipment marks of the renaming tool: the protective device, the
// contactor and the thermal relay of every column of the board diagram of the
// distribution processed, named by the method the project's preferences choose.
#include "projectwindow/rename_objects.h"

#include "boarddiagram/board_model.h"
#include "circuits/list_circuits.h"
#include "editing/current_distrib_ops.h"
#include "projectwindow/mdi_child.h"
#include "records/preferences_afr.h"
#include "services/bulk_operation.h"
#include "services/main_window_services.h"
#include "symbols/protection_tables.h"
#include "symbols/symbols.h"

namespace fer {

namespace {

using M = TMethodeNommage;

// Under these methods the number comes from the column's place in the diagram, not from the next
// free one in a register.
bool RankMethod(M m)
{
    return m == M::mnRangCir || m == M::mnRangProt;
}

// Under these methods a mark extends that of the device feeding the busbar, such as Q3 giving
// Q3.1, Q3.2.
bool HierarchyMethod(M m)
{
    return m == M::mnHierarchie || m == M::mnHierarchie1 || m == M::mnHierarchie2;
}

// Only 0 to 9 count. QChar::isDigit would also accept the digits of other scripts.
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

constexpr uint8_t kRegBreakers = TAutoNameProt::kApp1Disj;
constexpr uint8_t kRegContact = TAutoNameProt::kApp2;
constexpr uint8_t kRegRelay = TAutoNameProt::kApp3;
constexpr int kMarkLength = 25;

// Receiver kinds of a column and of a record.
constexpr uint8_t kKindBusbarCircuit = 10;
// These kinds are compared with a column's TypR: 11 marks an associated circuit, 12 a busbar.
constexpr uint8_t kColumnAssociated = 11;
constexpr uint8_t kColumnBusbar = 12;

// The first non-empty of the three marks.
QString FirstMark(const TRecCir& rec)
{
    // The order matters: the protective device speaks for the column, then the contactor, then the
    // relay.
    for (const QString& m : {rec.ReperesApp.RepereProt.text(), rec.ReperesApp.RepereContact.text(),
                             rec.ReperesApp.RepereRelaisTh.text()})
        if (!m.isEmpty())
            return m;
    return QString();
}

} // namespace

// "Q1.12" gives "12"; a text that ends in a letter gives an empty string.
QString TrailingDigits(const QString& text)
{
    qsizetype i = text.size();
    while (i > 0 && IsDigit(text.at(i - 1)))
        --i;
    return text.mid(i);
}

// Keeps everything after the first digit, points included: "QF3.2" gives "3.2". That lets a
// contactor or relay repeat the whole position of the protective device.
QString DigitsFromFirst(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (IsDigit(text.at(i)))
            return text.mid(i);
    return QString();
}

// Mark "Q7" in circuit number 12 becomes "Q12.7". Without a circuit number or final digits the
// mark comes back unchanged, which is how the methods that pass no circuit number go through here.
QString InsertCircuitNumber(const QString& mark, const QString& circuitNumber)
{
    const QString digits = TrailingDigits(mark);
    if (circuitNumber.isEmpty() || digits.isEmpty())
        return mark;
    return (mark.left(mark.indexOf(digits)) + circuitNumber + QLatin1Char('.') + digits).left(kMarkLength);
}

// ------------------------------------------------------------ registers

TMethodeNommage TRenameRun::NamingMethod() const
{
    // Read from the project's options at each call, so the switch of method made during
    // RenameProtections takes effect at once.
    return FDoc.FOptGen.OptPrefix.PrefixMateriel.MethodeNommage;
}

void TRenameRun::PrepareProtRegisters()
{
    // New registers for each pass, so numbers used in one distribution don't count in the next.
    FAutoNameProt = std::make_unique<TAutoNameProt>();
    const TOptPrefixMateriel& p = FDoc.FOptGen.OptPrefix.PrefixMateriel;
    FAutoNameProt->SetNamePrefix(TAutoNameProt::kApp1Disj, p.PrefixDisj.text());
    FAutoNameProt->SetNamePrefix(TAutoNameProt::kApp1Fus, p.PrefixSectFus.text());
    FAutoNameProt->SetNamePrefix(TAutoNameProt::kApp1Autre, p.PrefixInter.text());
    FAutoNameProt->SetNamePrefix(TAutoNameProt::kApp2, p.PrefixContact.text());
    FAutoNameProt->SetNamePrefix(TAutoNameProt::kApp3, p.PrefixRelais.text());
    const uint8_t digits = FDoc.PrefixFormat();
    // A format of zero digits is raised to one.
    FAutoNameProt->SetPrefixFormat(digits == 0 ? 1 : digits);
}

void TRenameRun::RegisterProtMark(const QString& mark)
{
    if (!mark.isEmpty())
        FAutoNameProt->SetUniqueName(mark, true);
}

// Forms the mark of a given number without asking whether it is free, then marks it as used. So
// columns with the same rank get the same number. An unknown register gives an empty mark.
QString TRenameRun::ProtMarkOfNumber(uint8_t reg, int number)
{
    TAutoName* names = FAutoNameProt->ProtType2NamesList(reg);
    if (!names)
        return QString();
    const QString mark = names->FormName(number);
    names->SetUniqueName(mark, true);
    return mark;
}

QString TRenameRun::ProtPrefixOfKind(uint8_t protBase)
{
    // Index 0 means that this kind of protection has no register, and therefore no prefix.
    const uint8_t reg = TAutoNameProt::TypeProt2Index(protBase);
    return reg ? FAutoNameProt->GetNamePrefix(reg) : QString();
}

// Blocks a number by forming its mark in each register, so that a device of another type can't
// draw it later.
void TRenameRun::ReserveNumber(int number, std::initializer_list<uint8_t> registers)
{
    for (uint8_t reg : registers)
        ProtMarkOfNumber(reg, number);
}

// Draws the next free mark of one register and blocks its number in the others: if a breaker takes
// 4, the next contactor drawn freely skips 4. When the number can't be found back from the mark,
// nothing more is reserved.
QString TRenameRun::NextRegisterMark(uint8_t reg, std::initializer_list<uint8_t> reserveIn)
{
    const QString mark = FAutoNameProt->GetUniqueName(reg);
    RegisterProtMark(mark);
    const int number = FAutoNameProt->IsUniqueName(reg, mark);
    if (number >= 0)
        ReserveNumber(number, reserveIn);
    return mark;
}

void TRenameRun::RegisterLockedEquipment(const QString& distribName)
{
    if (distribName.isEmpty())
        return;
    // The registers start empty and receive only the marks of locked circuits, as the others are
    // about to be given new ones.
    FAutoNameProt->ClearAll();
    for (TListCircuits* list : {&FDoc.Circuits(), &FDoc.CircuitsAsso()}) {
        const bool associated = list == &FDoc.CircuitsAsso();
        for (int i = 1; i <= list->Count(); ++i) {
            const TIdx* item = list->GetIdx(i);
            if (!item || !SameRef(item->Cir.TabAmont, distribName))
                continue;
            TRecCir rec{};
            if (!(associated ? FDoc.LitCirAss(i, rec) : FDoc.LitCir(i, rec)))
                continue;
            // Protection kind 15 is passed over: none of the marks on such a record is reserved.
            if (!IsLockedForRename(rec, false) || rec.DataSais.ProtBase == 15)
                continue;
            RegisterProtMark(rec.ReperesApp.RepereProt.text());
            RegisterProtMark(rec.ReperesApp.RepereContact.text());
            RegisterProtMark(rec.ReperesApp.RepereRelaisTh.text());
            // Besides the registers, the protective marks go into the list that AvoidKeptMark
            // consults, because marks formed from a rank or a feeder never ask the registers
            // whether they are free.
            if (!rec.ReperesApp.RepereProt.text().isEmpty())
                FReperesUtilises << rec.ReperesApp.RepereProt.text();
        }
    }
}

// -------------------------------------------------------------- columns

bool TRenameRun::ColumnRecord(int column, TRecCir& rec)
{
    // Columns count from 1 while SymbScr counts from 0. The range is checked before the read, and
    // GetCurrentCir answers 0 on success. Without a diagram the answer is false.
    return FDiagram && column >= 1 && column <= FDiagram->SymbScr.Count() && FDiagram->GetCurrentCir(column, rec) == 0;
}

// Returns a column counted from 1; 0 means that the circuit isn't in the diagram.
int TRenameRun::ColumnOf(const QString& repCir) const
{
    if (repCir.isEmpty() || !FDiagram)
        return 0;
    for (int i = 0; i < FDiagram->SymbScr.Count(); ++i)
        if (SameRef(FDiagram->SymbScr.At(i).Name, repCir))
            return i + 1;
    return 0;
}

bool TRenameRun::CarriesNoDevice(int column)
{
    TRecCir rec{};
    // A column that can't be read counts as empty.
    if (!ColumnRecord(column, rec))
        return true;
    const uint8_t base = rec.DataSais.ProtBase;
    // Kinds 0 and 15 aren't devices in themselves, so the second device and then the symbols of
    // the line still have to be looked at.
    if (base != 0 && base != 15)
        return false;
    if (rec.Appareil2Data.Appareil2Present && !rec.DataComplement.CdeIntegre)
        return false;
    TProt3 prot3{};
    FDiagram->Dao().GetProt3Line(prot3, FDiagram->SymbScr.At(column - 1).ColLine);
    return CountProt3InRange(prot3) == 0;
}

int TRenameRun::ColumnRank(int column)
{
    int rank = column;
    const M method = NamingMethod();
    if (method == M::mnRangCir) {
        // Index FNbIdxArr is the first column after the incoming ones, and the column itself is
        // included. With one incoming column and a busbar in column 3, column 5 has rank 4.
        for (int p = FNbIdxArr; p < column; ++p) {
            const uint8_t kind = FDiagram->SymbScr.At(p).TypR;
            if (kind == kColumnBusbar || (kind == kColumnAssociated && CarriesNoDevice(p + 1)))
                --rank;
        }
    } else if (method == M::mnRangProt) {
        // Here the incoming columns are tested too, and every column without a device is taken
        // off: if only column 2 is empty, column 4 has rank 3. The rank can reach 0 when nothing
        // up to the column carries a device.
        for (int p = 0; p < column; ++p)
            if (FDiagram->SymbScr.At(p).TypR == kColumnBusbar || CarriesNoDevice(p + 1))
                --rank;
    }
    return rank;
}

// Finds the mark of the device that feeds the busbar. An empty result means no feeder to the left
// or a feeder without marks, and callers then fall back on other ways of naming.
QString TRenameRun::JdbProtMark(const QString& repCir, const QString& jdbAmont, const TRecCir& rec)
{
    const int column = ColumnOf(repCir);
    if (column == 0)
        return QString();
    // Index column - 2 is the left neighbour, so the nearest feeder wins. The incoming columns are
    // not searched.
    for (int p = column - 2; p >= FNbIdxArr; --p) {
        if (FDiagram->SymbScr.At(p).TypR != kKindBusbarCircuit)
            continue;
        TRecCir feeder{};
        if (!ColumnRecord(p + 1, feeder) || !SameRef(feeder.CtrlX2.JdBAval, jdbAmont))
            continue;
        QString mark = feeder.ReperesApp.RepereProt.text();
        QString prefix = ProtPrefixOfKind(feeder.DataSais.ProtBase);
        // The prefix changes along with the mark, so that the replacement below looks for the one
        // this mark was formed with.
        if (mark.isEmpty()) {
            mark = feeder.ReperesApp.RepereContact.text();
            prefix = FAutoNameProt->GetNamePrefix(kRegContact);
        }
        if (mark.isEmpty()) {
            mark = feeder.ReperesApp.RepereRelaisTh.text();
            prefix = FAutoNameProt->GetNamePrefix(kRegRelay);
        }
        // The mark is put under the prefix of the circuit's own kind of protection: with prefixes
        // Q for the feeder and F for the circuit, "Q3" becomes "F3".
        if (!mark.isEmpty() && feeder.DataSais.ProtBase != rec.DataSais.ProtBase && !prefix.isEmpty()) {
            const qsizetype at = mark.indexOf(prefix, 0, Qt::CaseSensitive);
            if (at >= 0)
                mark.replace(at, prefix.size(), ProtPrefixOfKind(rec.DataSais.ProtBase));
        }
        // Under this method only the root is kept, "Q3.2" giving "Q3", since the caller adds the
        // busbar level itself.
        if (NamingMethod() == M::mnHierarchie2 && mark.contains(QLatin1Char('.')))
            mark = mark.left(mark.indexOf(QLatin1Char('.')));
        return mark;
    }
    return QString();
}

// Gives the next position on the busbar by going left to the nearest marked column that hangs from
// it. If that column bears "Q3.2" and is the direct neighbour, the result is ".3"; with one
// unmarked device between them it is ".4". With no such column, numbering starts at ".1".
QString TRenameRun::HierarchySuffixFrom(int column, const QString& jdbAmont)
{
    int count = 0;
    for (int p = column - 2; p >= FNbIdxArr; --p) {
        const TUserData& col = FDiagram->SymbScr.At(p);
        if (col.TypR == kColumnBusbar)
            continue;
        TRecCir rec{};
        if (!ColumnRecord(p + 1, rec) || !SameRef(rec.DataSais.JdbAmont, jdbAmont))
            continue;
        // Under this method circuits that feed a busbar take no position among the others.
        if (NamingMethod() == M::mnHierarchie1 && rec.DataSais.TypRecepteur == kKindBusbarCircuit)
            continue;
        // The marked column itself is counted too, which makes the result its position plus one.
        // Associated circuits without a device take no position.
        if (col.TypR != kColumnAssociated || !CarriesNoDevice(p + 1))
            ++count;
        const QString mark = FirstMark(rec);
        if (mark.isEmpty())
            continue;
        const qsizetype dot = mark.lastIndexOf(QLatin1Char('.'));
        if (dot < 0) {
            // A kept mark without a position: the position of that column, counted on.
            if (rec.DataSais.Verrou) {
                // The call works out the position the locked column would have had. If that is
                // ".3", the next device gets ".4". Each call starts further left, so the recursion
                // ends.
                const QString before = HierarchySuffixFrom(p + 1, jdbAmont);
                bool ok = false;
                const int n = before.mid(1).toInt(&ok);
                return ok ? QStringLiteral(".%1").arg(n + count) : QStringLiteral(".1");
            }
            return QStringLiteral(".1");
        }
        QString tail = mark.mid(dot + 1);
        qsizetype last = tail.size();
        // Drops the letter given to identical marks, then the "-1" added by AvoidKeptMark:
        // "Q3.2-1a" leaves "2". What still isn't a number restarts at ".1".
        while (last > 0 && !IsDigit(tail.at(last - 1)))
            --last;
        tail = tail.left(last);
        if (const qsizetype dash = tail.indexOf(QLatin1Char('-')); dash >= 0)
            tail = tail.left(dash);
        bool ok = false;
        const int n = tail.toInt(&ok);
        return ok ? QStringLiteral(".%1").arg(n + count) : QStringLiteral(".1");
    }
    return QStringLiteral(".1");
}

QString TRenameRun::HierarchySuffix(const QString& repCir, const QString& jdbAmont)
{
    const int column = ColumnOf(repCir);
    return column == 0 ? QStringLiteral(".1") : HierarchySuffixFrom(column, jdbAmont);
}

// --------------------------------------------------------------- naming

QString TRenameRun::AvoidKeptMark(const QString& mark) const
{
    // If "Q3" belongs to a locked circuit the result is "Q3-1", or "Q3-2" when that is kept as
    // well. The list is finite, so the search ends.
    if (mark.isEmpty() || !FReperesUtilises.contains(mark))
        return mark;
    for (int k = 1;; ++k) {
        const QString other = QStringLiteral("%1-%2").arg(mark).arg(k);
        if (!FReperesUtilises.contains(other))
            return other;
    }
}

// Changes only the record in memory and returns whether a mark differs; the caller writes it back.
// The steps depend on their order, as the contactor reads the new protective mark and the relay
// reads either. The counter is both input and output.
bool TRenameRun::RenameEquipment(TRecCir& rec, int& counter)
{
    // 1.
    if (rec.DataSais.TypRecepteur == kColumnBusbar)
        return false;
    const TRepereApp before = rec.ReperesApp;
    const M method = NamingMethod();
    // A locked record skips the naming steps but still goes through the lettering of identical
    // marks.
    const bool exempt = IsLockedForRename(rec, false);
    const QString cirNumber = method == M::mnNumCir ? TrailingDigits(rec.DataSais.RepCir.text()) : QString();
    const QString repCir = rec.DataSais.RepCir.text();
    const QString jdb = rec.DataSais.JdbAmont.text();
    const uint8_t base = rec.DataSais.ProtBase;
    const uint8_t baseReg = TAutoNameProt::TypeProt2Index(base);
    // Notes whether a number was drawn, while counter itself stays put, so that the protective
    // device, contactor and relay of one column share the same number.
    int c = counter;
    auto set = [](auto& field, const QString& value) { field.setText(value.left(kMarkLength)); };
    if (!exempt) {
        // 2. The protective device.
        QString prot;
        // Without a register for the kind, the mark stays empty and the old one is cleared. The
        // same holds for an absent contactor or relay.
        if (baseReg != 0) {
            if (RankMethod(method)) {
                prot = ProtMarkOfNumber(baseReg, counter);
                // The number is blocked in all registers, except for rank 0, which isn't reserved.
                if (counter > 0)
                    ReserveNumber(counter, {kRegContact, TAutoNameProt::kApp1Disj, TAutoNameProt::kApp1Fus,
                                            TAutoNameProt::kApp1Autre, kRegRelay});
                ++c;
            } else if (HierarchyMethod(method)) {
                QString h;
                const bool busbarCircuit = rec.DataSais.TypRecepteur == kKindBusbarCircuit;
                // Under mnHierarchie2 a circuit that feeds a busbar doesn't extend its own
                // feeder's mark but draws a new root from the register.
                if (!jdb.isEmpty() && (method != M::mnHierarchie2 || !busbarCircuit)) {
                    h = JdbProtMark(repCir, jdb, rec);
                    if (method == M::mnHierarchie2) {
                        const int levels = FDoc.Circuits().NbNiveauJdb(jdb);
                        // The first level is left unwritten. For feeder root "Q3", the first
                        // circuit of a busbar at level 2 gets "Q3.2.1", and at level 1 "Q3.1".
                        if (levels != 1)
                            h += QStringLiteral(".%1").arg(levels);
                    }
                }
                if (!h.isEmpty())
                    prot = h + HierarchySuffix(repCir, jdb);
                else {
                    prot = NextRegisterMark(baseReg, {kRegContact, TAutoNameProt::kApp1Disj, TAutoNameProt::kApp1Fus,
                                                      TAutoNameProt::kApp1Autre, kRegRelay});
                    ++c;
                }
            } else {
                // The circuit number is empty unless the method is mnNumCir, so for the remaining
                // methods the register's mark is used as it is.
                prot = InsertCircuitNumber(NextRegisterMark(baseReg, {}), cirNumber);
            }
        }
        set(rec.ReperesApp.RepereProt, AvoidKeptMark(prot));
        // 3. The contactor.
        QString contact;
        // A contactor is named only when the second device is present and CdeIntegre is off, the
        // same test as in CarriesNoDevice.
        if (rec.Appareil2Data.Appareil2Present && !rec.DataComplement.CdeIntegre) {
            if (RankMethod(method)) {
                contact = ProtMarkOfNumber(kRegContact, counter);
                if (counter > 0)
                    ReserveNumber(counter, {kRegContact, TAutoNameProt::kApp1Disj, TAutoNameProt::kApp1Fus,
                                            TAutoNameProt::kApp1Autre, kRegRelay});
                ++c;
            } else if (HierarchyMethod(method)) {
                // Repeats the digits of the protective mark just set: with contactor prefix KM,
                // "Q3.2" gives "KM3.2". Without such digits, those of the busbar's feeder are used
                // with a new position, and failing that a free number.
                const QString digits = DigitsFromFirst(rec.ReperesApp.RepereProt.text());
                const QString d = digits.isEmpty() && !jdb.isEmpty() ? DigitsFromFirst(JdbProtMark(repCir, jdb, rec))
                                                                     : QString();
                if (!digits.isEmpty())
                    contact = FAutoNameProt->GetNamePrefix(kRegContact) + digits;
                else if (!d.isEmpty())
                    contact = FAutoNameProt->GetNamePrefix(kRegContact) + d + HierarchySuffix(repCir, jdb);
                else {
                    contact = NextRegisterMark(kRegContact, {TAutoNameProt::kApp1Disj, TAutoNameProt::kApp1Fus,
                                                             TAutoNameProt::kApp1Autre, kRegRelay});
                    ++c;
                }
            } else {
                contact = InsertCircuitNumber(NextRegisterMark(kRegContact, {}), cirNumber);
            }
        }
        set(rec.ReperesApp.RepereContact, AvoidKeptMark(contact));
        // 4. The thermal relay, when the symbol line shows one.
        QString relay;
        if (ShowsThermalRelay(rec)) {
            if (RankMethod(method)) {
                relay = ProtMarkOfNumber(kRegRelay, counter);
                if (counter > 0)
                    ReserveNumber(counter, {kRegContact, TAutoNameProt::kApp1Disj, TAutoNameProt::kApp1Fus,
                                            TAutoNameProt::kApp1Autre, kRegRelay});
                ++c;
            } else if (HierarchyMethod(method)) {
                // The relay follows the protective device, or the contactor when the column has no
                // protective mark.
                const QString from = rec.ReperesApp.RepereProt.text().isEmpty() ? rec.ReperesApp.RepereContact.text()
                                                                                 : rec.ReperesApp.RepereProt.text();
                const QString digits = DigitsFromFirst(from);
                const QString d = digits.isEmpty() && !jdb.isEmpty() ? DigitsFromFirst(JdbProtMark(repCir, jdb, rec))
                                                                     : QString();
                if (!digits.isEmpty())
                    relay = FAutoNameProt->GetNamePrefix(kRegRelay) + digits;
                else if (!d.isEmpty())
                    relay = FAutoNameProt->GetNamePrefix(kRegRelay) + d + HierarchySuffix(repCir, jdb);
                else {
                    relay = NextRegisterMark(kRegRelay, {TAutoNameProt::kApp1Disj, TAutoNameProt::kApp1Fus,
                                                         TAutoNameProt::kApp1Autre, kRegRelay});
                    ++c;
                }
            } else {
                relay = InsertCircuitNumber(NextRegisterMark(kRegRelay, {}), cirNumber);
            }
        }
        set(rec.ReperesApp.RepereRelaisTh, AvoidKeptMark(relay));
    }
    // 5. Identical marks get letters, kept marks too.
    TRepereApp& m = rec.ReperesApp;
    // Copies taken before any letter is added, since m refers to the record and its fields change
    // below.
    const QString p = m.RepereProt.text(), k = m.RepereContact.text(), r = m.RepereRelaisTh.text();
    auto letter = [&](auto& field, const QString& value, char l) { set(field, value + QLatin1Char(l)); };
    // The letters belong to the type of device, not to the rank: a relay gets c even when only two
    // marks agree. Once lettered the marks differ, so a locked circuit doesn't collect more
    // letters at the next run.
    if (!p.isEmpty() && p == k && p == r) {
        letter(m.RepereProt, p, 'a');
        letter(m.RepereContact, k, 'b');
        letter(m.RepereRelaisTh, r, 'c');
    } else if (!p.isEmpty() && p == k) {
        letter(m.RepereProt, p, 'a');
        letter(m.RepereContact, k, 'b');
    } else if (!p.isEmpty() && p == r) {
        letter(m.RepereProt, p, 'a');
        letter(m.RepereRelaisTh, r, 'c');
    } else if (!k.isEmpty() && k == r) {
        letter(m.RepereContact, k, 'b');
        letter(m.RepereRelaisTh, r, 'c');
    }
    // 6. A running counter advances at most once per column.
    if (c > counter)
        ++counter;
    // Compares the whole block of marks, so the lettering of a locked circuit is reported as a
    // change as well.
    return std::memcmp(&before, &rec.ReperesApp, sizeof before) != 0;
}

bool TRenameRun::ShowsThermalRelay(const TRecCir& rec)
{
    if (!FDiagram)
        return false;
    const TSymbolLine line = TSymbolLine::From(rec.DataUnif.Symboles);
    TProt3 prot3{};
    FDiagram->Dao().GetProt3LineApp2(prot3, line);
    if (CountProt3InRange(prot3) == 0)
        return false;
    const uint8_t position = FDiagram->Dao().FindIdxObjet(5, line, 255);
    // Outside 1 to 10 there is no symbol to look up. The relay then counts as shown, because the
    // line does hold objects of the second device.
    if (position < 1 || position > 10)
        return true;
    const int compl_ = FDiagram->Bib().GetSymb(line[position]).FCompl;
    return compl_ != 2 && compl_ != 3 && compl_ != 4;
}

// ----------------------------------------------------------------- pass

void TRenameRun::RenameProtections()
{
    // 1-2.
    Log(QStringLiteral("Protections renommées pour la distibution %1"));
    PrepareProtRegisters();
    FReperesUtilises.clear();
    // Must follow the two steps before it: it fills the new registers and adds to the list of kept
    // marks.
    RegisterLockedEquipment(FCurDistrib);
    // 3. The main window's bulk flag for the pass: the project window holds
    // back its prefix and view refreshes while the distribution changes.
    TMainWindowServices* services = MainWindowServices();
    // The cast gives null when there are no services or they have no bulk flag; the pass then runs
    // without touching it.
    auto* main = dynamic_cast<TBulkOperationFlag*>(services);
    // The earlier state is remembered so that a flag already set by an outer operation isn't
    // cleared at the end.
    const bool wasPrinting = main && services->Printing();
    if (main)
        main->SetPrinting(true);
    struct TEnd {
        TRenameRun& run;
        TBulkOperationFlag* main;
        TMainWindowServices* services;
        bool wasPrinting;
        ~TEnd()
        {
            // 7. On every path.
            if (main && MainWindowServices() == services)
                main->SetPrinting(wasPrinting);
            run.FReperesUtilises.clear();
            run.FDiagram = nullptr;
        }
    } end{*this, main, services, wasPrinting};
    // 4. The distribution current, its diagram's columns built.
    if (!SameRef(FDoc.FCurDistrib.FName, FCurDistrib))
        SetTabName(FDoc, FCurDistrib);
    TBoardDiagram diagram(FDoc);
    // The project's circuits are put in diagram order once per run.
    diagram.SortProjectCircuits = !FProjectCircuitsSorted;
    diagram.BuildDonDist(true);
    FProjectCircuitsSorted = true;
    // The column helpers depend on this pointer and on FNbIdxArr, so both are set before the first
    // column is read.
    FDiagram = &diagram;
    FNbIdxArr = diagram.FNbIdxArr;
    const int count = diagram.SymbScr.Count();
    // Among the incoming columns, those with a relative number above 1 are passed over and keep
    // their marks.
    const auto skipped = [&](int i) {
        const TUserData& col = diagram.SymbScr.At(i - 1);
        return i <= FNbIdxArr && col.noArriveeRelatif > 1;
    };
    const auto name = [&](int i, int& counter) {
        TRecCir rec{};
        if (ColumnRecord(i, rec) && RenameEquipment(rec, counter))
            diagram.SetCurrentCir(i, rec);
    };
    // This method needs two passes: circuits under a busbar extend the mark of its feeder, which
    // must already be named and stored in the diagram.
    if (NamingMethod() == M::mnHierarchie1) {
        // 5.1. First by device rank what hangs from no named busbar.
        TPreferencesAfr prefs = FDoc.FOptGen;
        prefs.OptPrefix.PrefixMateriel.MethodeNommage = M::mnRangProt;
        // The method is switched in the project's own options because NamingMethod reads it there,
        // also for ColumnRank and RenameEquipment.
        FDoc.SetOptGen(prefs);
        // One counter runs through the whole first pass. RenameEquipment moves it on when a column
        // draws a number, so columns without devices leave no gap.
        int counter = 1;
        // True for a circuit after the incoming columns whose busbar has a feeder with a mark.
        // Circuits that feed a busbar are excluded, since they have to be named in the first pass.
        const auto underNamedBusbar = [&](int i, const TRecCir& rec) {
            return i > FNbIdxArr && !rec.DataSais.JdbAmont.text().isEmpty() &&
                   rec.DataSais.TypRecepteur != kKindBusbarCircuit &&
                   !JdbProtMark(rec.DataSais.RepCir.text(), rec.DataSais.JdbAmont.text(), rec).isEmpty();
        };
        struct TRestore {
            TMDIChild& doc;
            ~TRestore()
            {
                // 5.2.
                TPreferencesAfr back = doc.FOptGen;
                back.OptPrefix.PrefixMateriel.MethodeNommage = M::mnHierarchie1;
                doc.SetOptGen(back);
            }
        };
        {
            // The inner block ends before the second pass, so mnHierarchie1 is back in force when
            // those circuits are named.
            TRestore restore{FDoc};
            for (int i = 1; i <= count; ++i) {
                if (skipped(i))
                    continue;
                TRecCir rec{};
                if (!ColumnRecord(i, rec) || underNamedBusbar(i, rec))
                    continue;
                if (RenameEquipment(rec, counter))
                    diagram.SetCurrentCir(i, rec);
            }
        }
        // 5.3. Then the circuits under a named busbar.
        for (int i = FNbIdxArr + 1; i <= count; ++i) {
            TRecCir rec{};
            // The test is made again on the new feeder marks, now that the first pass has stored
            // them.
            if (!ColumnRecord(i, rec) || !underNamedBusbar(i, rec))
                continue;
            // A local copy: the second pass takes the rank from each column afresh, and any
            // advance made by RenameEquipment is dropped.
            int rank = ColumnRank(i);
            if (RenameEquipment(rec, rank))
                diagram.SetCurrentCir(i, rec);
        }
        return;
    }
    // 6. Every other method.
    for (int i = 1; i <= count; ++i) {
        if (skipped(i))
            continue;
        // Worked out for each column, so nothing is carried from one to the next. Only the rank
        // methods turn this value into a mark.
        int counter = ColumnRank(i);
        name(i, counter);
    }
}

} // namespace fer
