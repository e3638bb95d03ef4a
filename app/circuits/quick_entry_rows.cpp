/*
 * Carries rows between the quick-entry grid and the project's circuits: it reads a row, checks
 * typed cells, completes the row and saves it. A row travels as raw bytes laid over a full circuit
 * record, so fields outside the row's range keep their stored values. A row with a circuit is
 * updated in place or given a new style, while the entry row, which has none, becomes a new
 * circuit. For the entry row, CompleteRow remembers between calls which values came from the
 * style, and SaveRow uses that memory when it creates the circuit. Document changes go through the
 * document and its edit services.
 */
#include "circuits/quick_entry_rows.h"

#include "circuits/list_circuits.h"
#include "circuits/project_styles.h"
#include "catalogues/liste_cir_classe_conso.h"
#include "catalogues/puis_std.h"
#include "circuits/quick_entry_changes.h"
#include "circuits/quick_entry_commands.h"
#include "circuits/style_service.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "helpers/refused_value.h"
#include "helpers/rec_array.h"
#include "records/blank_values.h"
#include "records/tt_rec.h"
#include "services/main_window_services.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

// The receiver kinds for which CompleteRow sets the number of receivers to 1.
bool FeederKind(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9 || kind == 10; }

TRecCir WithBuffer(const TRecCir& base, const uint8_t* buffer, size_t len)
{
    TRecCir rec = base;
    // A buffer shorter than the row leaves the remaining fields as in base, and a longer one is
    // cut, so the copy never runs past the lock flag.
    std::memcpy(RowBuffer(rec), buffer, std::min(len, kRowBufferSize));
    return rec;
}

// Compares raw bytes, so 0.0 and -0.0 count as different. It suits records copied from one
// another, as rec is from old in SaveRow.
bool SameBytes(const TRecCir& a, const TRecCir& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A new mark, designation, consumption class or simultaneity leaves the
// circuit's calculation as it is.
bool ChangesTheCalculation(const TRecCir& rec, const TRecCir& old)
{
    // The four fields are put back to their old values in a copy and the rest is compared: a row
    // with only a new designation comes out equal, one with a new length as well does not.
    TRecCir a = rec;
    TCirDataSais s = a.DataSais;
    const TCirDataSais& o = old.DataSais;
    s.RepCir = o.RepCir;
    s.zDesiCir = o.zDesiCir;
    s.ClasseConso = o.ClasseConso;
    s.KSimult = o.KSimult;
    a.DataSais = s;
    return !SameBytes(a, old);
}

// Cells left empty come from the grid as the blank values: a new circuit
// reads them as nothing entered.
void ClearBlanks(TCirDataSais& s)
{
    const auto whole = [](int16_t v) { return v == kBlankSmallInt ? int16_t(0) : v; };
    // The blank is recognised by its bit pattern, since comparing as numbers would fail if the
    // pattern were a NaN, which is not equal even to itself.
    const auto real = [](float v) { return std::bit_cast<uint32_t>(v) == kBlankSingleBits ? 0.0f : v; };
    s.NbRecept = whole(s.NbRecept);
    s.Longueur = whole(s.Longueur);
    s.DistOrigine = whole(s.DistOrigine);
    s.Dist1erRecep = whole(s.Dist1erRecep);
    s.ClasseConso = whole(s.ClasseConso);
    s.DUmax = real(s.DUmax);
    s.KT = real(s.KT);
    s.KN = real(s.KN);
    s.KexP = real(s.KexP);
    s.kUtil = real(s.kUtil);
    s.KFoison = real(s.KFoison);
    s.KSimult = real(s.KSimult);
    s.CosPhi = real(s.CosPhi);
}

} // namespace

std::function<void(TProjectDocument&)> TQuickEntryRows::UndoLastStep;

// The board's list holds one entry more than its circuits, hence the 1 taken off; an empty list
// gives 0, not -1.
int TQuickEntryRows::Count() const { return std::max(0, int(FDoc.CirDistrib().size()) - 1); }

bool TQuickEntryRows::ReadRow(int row, TRecCir& rec) const
{
    // The record is emptied first, so when there is no circuit the caller gets a blank one.
    // CompleteRow and SaveRow build the new circuit on that blank record.
    rec = TRecCir{};
    const int global = IsCircuitRow(row) ? FDoc.NoCirLoc2Gbl(row) : 0;
    return global > 0 && FDoc.LitCir(global, rec);
}

QString TQuickEntryRows::DistName() const { return FDoc.FCurDistrib.FName; }

void TQuickEntryRows::Warn(const QString& text) const
{
    // A handler that is set replaces the dialog, so the caller decides whether a warning stops the
    // user.
    if (OnWarning)
        OnWarning(text);
    else
        MessageDlgEx(text, mtWarning, btn(mbOK), 0, FDoc.HostWidget());
}

// A zero or an empty text means not entered. Busbar, origin distance, place, distance of the first
// device, consumption class, receiver kind and lock are never reported, so a style is not asked to
// fill them on account of this result. Bits are indexed by column number, from 1.
TEmptyCols TQuickEntryRows::EmptyColumnsOf(const TRecCir& rec)
{
    const TCirDataSais& s = rec.DataSais;
    TEmptyCols e;
    e.set(qcRepere, s.RepCir.isEmpty());
    e.set(qcStyle, s.Style.isEmpty());
    e.set(qcContenu, s.CabContenu == TContenu::tcNeant);
    e.set(qcNb, s.NbRecept == 0);
    e.set(qcConsommation, s.Consommation.isEmpty());
    e.set(qcLongueur, s.Longueur == 0);
    e.set(qcProtection, s.ProtBase == 0);
    e.set(qcProtCI, s.ProtUC == 0);
    e.set(qcAlimentation, s.ModeCir == 0);
    e.set(qcDesignation, s.zDesiCir.isEmpty());
    e.set(qcTypeCable, s.TypCable.isEmpty());
    e.set(qcAme, s.AmeCable == 0);
    e.set(qcPole, uint8_t(s.CabMode) == 0);
    e.set(qcPose, s.Pose.isEmpty());
    e.set(qcDUMax, s.DUmax == 0);
    e.set(qcKTemp, s.KT == 0);
    e.set(qcKProx, s.KN == 0);
    e.set(qcKComplem, s.KexP == 0);
    e.set(qcKUtil, s.kUtil == 0);
    e.set(qcKFoison, s.KFoison == 0);
    e.set(qcKSimult, s.KSimult == 0);
    e.set(qcCosPhi, s.CosPhi == 0);
    return e;
}

TEmptyCols TQuickEntryRows::ChangedColumnsOf(const TCirDataSais& a, const TCirDataSais& b)
{
    // Numbers go through the grid's text: equal to a few digits is the same.
    const auto differ = [](float x, float y) { return std::fabs(x - y) > 1e-4f * std::max(1.0f, std::fabs(y)); };
    TEmptyCols e;
    e.set(qcContenu, a.CabContenu != b.CabContenu);
    e.set(qcNb, a.NbRecept != b.NbRecept);
    e.set(qcConsommation, a.Consommation.text() != b.Consommation.text());
    e.set(qcLongueur, a.Longueur != b.Longueur);
    e.set(qcProtection, a.ProtBase != b.ProtBase);
    e.set(qcProtCI, a.ProtUC != b.ProtUC);
    e.set(qcAlimentation, a.ModeCir != b.ModeCir);
    e.set(qcDesignation, a.zDesiCir.text() != b.zDesiCir.text());
    e.set(qcTypeCable, a.TypCable.text() != b.TypCable.text());
    e.set(qcAme, a.AmeCable != b.AmeCable);
    e.set(qcPole, a.CabMode != b.CabMode);
    e.set(qcPose, a.Pose.text() != b.Pose.text());
    // The tolerance is relative above 1 and absolute below it: 20.0 and 20.001 are the same (limit
    // 0.002), 0.80 and 0.81 are not (limit 0.0001).
    e.set(qcDUMax, differ(a.DUmax, b.DUmax));
    e.set(qcKTemp, differ(a.KT, b.KT));
    e.set(qcKProx, differ(a.KN, b.KN));
    e.set(qcKComplem, differ(a.KexP, b.KexP));
    e.set(qcKUtil, differ(a.kUtil, b.kUtil));
    e.set(qcKFoison, differ(a.KFoison, b.KFoison));
    e.set(qcKSimult, differ(a.KSimult, b.KSimult));
    e.set(qcCosPhi, differ(a.CosPhi, b.CosPhi));
    return e;
}

// Returns the text the cell should hold. Only Nb, K Utilisation and Cos φ are checked here; the
// other columns give back what was typed. CheckCell detects a refusal by comparing the result with
// the typed text.
QString TQuickEntryRows::CheckedCellText(int col, const QString& typed, const QString& old)
{
    const auto valid = [col](const QString& text) {
        bool ok = false;
        if (col == qcNb) {
            const int n = text.trimmed().toInt(&ok);
            return ok && n > 0;
        }
        QString t = text.trimmed();
        // Both decimal signs are accepted, so "0,8" and "0.8" read alike; the text itself is
        // returned unchanged.
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        double v = t.toDouble(&ok);
        if (!ok)
            v = 0; // an unreadable text counts as 0
        return col == qcKUtil ? v >= 0 : v > 0;
    };
    if (col != qcNb && col != qcKUtil && col != qcCosPhi)
        return typed;
    if (valid(typed))
        return typed;
    // The old text returns only if it would pass the same test: Cos φ typed as "0" over "0,8"
    // gives "0,8", but over an empty cell gives "1".
    return valid(old) ? old : QStringLiteral("1");
}

namespace {

const QString kConsumptionLimit = QStringLiteral("999999");

QString Trimmed(const QString& text)
{
    QString t = text;
    // A tab becomes a space so that it is cut at the ends like one, and a tab inside the mark does
    // not stay there.
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t.trimmed();
}

} // namespace

void TQuickEntryRows::Status(const QString& text) const
{
    // Without a handler the text goes to the main window, and with neither of them it is dropped.
    if (OnStatus)
        OnStatus(text);
    else if (TMainWindowServices* main = MainWindowServices())
        main->ShowStatusMessage(text);
}

TQuickEntryRows::TCellCheck TQuickEntryRows::CheckConsumption(const QString& typed, const QString& old)
{
    QString text = typed;
    // Spaces are removed from a working copy only; an accepted entry goes back to the cell as it
    // was typed.
    text.remove(QLatin1Char(' '));
    // Nothing typed, or a form the consumption reader takes as it is.
    if (text.isEmpty() || text.contains(QLatin1String("+N")))
        return {typed, {}};
    qsizetype split = text.size();
    // Walks back over the closing letters to part number and unit: "12,5 kW" has become "12,5kW"
    // and splits into "12,5" and "kW".
    while (split > 0 && text[split - 1].isLetter())
        --split;
    const QString unit = text.mid(split);
    QString number = text.left(split);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    const bool knownUnit = unit.isEmpty() || TPuisStd::TypeConsoFromUnite(unit) != 0;
    // A unit typed alone leaves an empty number, which fails the conversion and is refused like a
    // zero, a negative value or a unit that TPuisStd does not know.
    if (!ok || !knownUnit || !(value > 0))
        return {old, RefusedConsumptionText(typed)};
    // A value too large is cut down rather than refused and keeps its unit: "2000000W" becomes
    // "999999W". Exactly 999999 passes.
    if (value > kConsumptionLimit.toDouble())
        return {kConsumptionLimit + unit, QStringLiteral("Consommation %1 ramenée à %2%3, la plus grande admise")
                                              .arg(typed, kConsumptionLimit, unit)};
    return {typed, {}};
}

QString TQuickEntryRows::RefusedValueMessage(int col)
{
    const QString title = QuickEntryTitles().value(col - 1);
    double lo = 0, hi = 0;
    QuickEntryBounds(col, lo, hi);
    return RefusedValueText(title, lo, hi);
}

TQuickEntryRows::TCellCheck TQuickEntryRows::CheckCell(int col, int row, const QString& typed, const QString& old) const
{
    if (col == qcConsommation)
        return CheckConsumption(typed, old);
    if (col == qcRepere) {
        TRecCir stored{};
        const bool hasCircuit = ReadRow(row, stored);
        const QString mark = Trimmed(typed);
        // On the entry row an empty mark is accepted, because CompleteRow gives the new circuit a
        // name.
        if (mark.isEmpty())
            return hasCircuit ? TCellCheck{old, QStringLiteral("Un circuit garde un repère : %1 est remis").arg(old)}
                              : TCellCheck{typed, {}};
        // Only the first 25 characters are looked up, the length to which CompleteRow cuts a mark.
        const int other = FDoc.Circuits().NoItem(mark.left(25));
        const bool another = other > 0 && (!hasCircuit || !SameRef(stored.DataSais.RepCir.text(), mark));
        if (another || IsSupplyReference(FDoc, mark))
            return {old, QStringLiteral("Le circuit '%1' existe déjà. (C98)").arg(mark), true};
        return {typed, {}};
    }
    const QString kept = CheckedCellText(col, typed, old);
    if (kept == typed)
        return {typed, {}};
    switch (col) {
    case qcNb: return {kept, QStringLiteral("Nb : un nombre entier de récepteurs supérieur à 0")};
    case qcKUtil: return {kept, QStringLiteral("K Utilisation : une valeur de 0 ou plus")};
    case qcCosPhi: return {kept, QStringLiteral("Cos φ : une valeur supérieure à 0")};
    default: return {kept, {}};
    }
}

// Works on the caller's buffer: the row is corrected and written back into it, and empty is
// updated for the mark and the style. Nothing is saved here. The steps must keep their order: the
// style gives the receiver kind, and the kind is needed to make up a mark. False means the
// document may not be modified and the buffer is untouched.
bool TQuickEntryRows::CompleteRow(int row, uint8_t* buffer, TEmptyCols& empty)
{
    if (FDoc.GetModifInterdite())
        return false;
    TRecCir stored{};
    const bool hasCircuit = ReadRow(row, stored);
    TRecCir rec = WithBuffer(stored, buffer, kRowBufferSize);
    TCirDataSais& s = rec.DataSais;
    const TEditServices& services = FDoc.EditServices;
    // 1-2. Mark and style.
    const QString typed = s.RepCir.text().trimmed().left(25);
    s.RepCir.setText(typed);
    if (typed.isEmpty())
        empty.set(qcRepere);
    if (empty.test(qcStyle) || s.Style.isEmpty()) {
        empty.set(qcStyle);
        // An emptied style takes the one selected in the editing bar; a stored circuit falls back
        // on its own style when nothing is selected there.
        const QString def = services.GetSelectorStyle ? services.GetSelectorStyle().left(25) : QString();
        s.Style.setText(hasCircuit && def.isEmpty() ? stored.DataSais.Style.text() : def);
    }
    // 3-4. The receiver kind of the style.
    const auto kindOf = [&services](const QString& style) {
        return services.Style2TypRecepteur ? services.Style2TypRecepteur(style) : uint8_t(0);
    };
    uint8_t kind = kindOf(s.Style.text());
    if (kind == 0 && hasCircuit) {
        // A name the styles do not know: the circuit keeps its own style.
        s.Style = stored.DataSais.Style;
        kind = stored.DataSais.TypRecepteur;
    } else if (kind == 0) {
        // On the entry row: the style of the editing bar.
        s.Style.setText(services.GetSelectorStyle ? services.GetSelectorStyle().left(25) : QString());
        kind = kindOf(s.Style.text());
    }
    // A kind of 0 means that no style was recognised, so the kind already in the row stays.
    if (kind != 0)
        s.TypRecepteur = kind;
    // 5. The mark: a new one, or one that no other circuit has.
    TListCircuits& circuits = FDoc.Circuits();
    if (empty.test(qcRepere)) {
        s.RepCir.setText(hasCircuit ? stored.DataSais.RepCir.text()
                                    : circuits.UsedCirNumbers()->GetUniqueName(s.TypRecepteur).trimmed().left(25));
        empty.reset(qcRepere);
    } else {
        const int other = circuits.NoItem(typed);
        const TIdx* item = other > 0 ? circuits.GetIdx(other) : nullptr;
        // A circuit of another board holding this mark is a clash even when the text equals the
        // mark stored on this row.
        const bool elsewhere = item && !SameRef(item->Cir.TabAmont, DistName());
        const bool notThisRow = item && (!hasCircuit || !SameRef(stored.DataSais.RepCir.text(), typed));
        if ((item && (elsewhere || notThisRow)) || IsSupplyReference(FDoc, typed)) {
            s.RepCir.setText(hasCircuit ? stored.DataSais.RepCir.text()
                                        : circuits.UsedCirNumbers()->GetUniqueName(s.TypRecepteur).trimmed().left(25));
            // While pasting, the replacement is made without a warning, so a block of rows does
            // not raise one message after another.
            if (!Pasting)
                Warn(QStringLiteral("Le circuit '%1' existe déjà. (C98)").arg(typed));
        }
    }
    // The entry row: what the user has not typed comes from the style, again
    // whenever the style changes.
    if (!hasCircuit && kind != 0) {
        // The memory of the entry row belongs to one row number; on another row it starts empty,
        // so values typed earlier do not affect the new circuit.
        if (row != FEntryRow) {
            FEntryRow = row;
            FEntryAuto.reset();
            FEntryStyle.clear();
            FEntryLaid.reset();
        }
        // A column no longer holding what the last completion left there was typed.
        if (FEntryLaid)
            FEntryAuto &= ~ChangedColumnsOf(s, *FEntryLaid);
        // Columns empty now join those the style may fill. Mark and style are taken out again, as
        // they are settled above.
        FEntryAuto |= empty;
        FEntryAuto.reset(qcRepere);
        FEntryAuto.reset(qcStyle);
        // Applied only when the style's name changes. If the user takes style A, types a length of
        // 50 and then picks style B, the length has left FEntryAuto and stays 50, while untouched
        // columns take B's values.
        if (!SameRef(s.Style.text(), FEntryStyle)) {
            ApplyStyleValues(rec, s.Style.text(), FEntryAuto);
            FEntryStyle = s.Style.text();
        }
    }
    // 6-8. Counts and distances.
    if (FeederKind(s.TypRecepteur))
        s.NbRecept = 1;
    // A board has no trunking along which a distance from the origin could be measured.
    if (FDoc.DistribIsTab(DistName()))
        s.DistOrigine = 0;
    // A single receiver sits at the end of the circuit, so the distance to the first one is the
    // whole length.
    if (s.NbRecept == 1)
        s.Dist1erRecep = s.Longueur;
    // 11. A busbar has no length and no place of its own.
    if (s.TypRecepteur == 10) {
        s.Longueur = 0;
        s.PtRecepteur.clear();
    }
    // 13. Coefficients.
    s.DUmax = DefaultCoefValue(qcDUMax, s.DUmax);
    // The bounds come after the style, so they reach only the coefficients that neither the user
    // nor the style has given.
    s.KT = DefaultCoefValue(qcKTemp, s.KT);
    s.KN = DefaultCoefValue(qcKProx, s.KN);
    s.KexP = DefaultCoefValue(qcKComplem, s.KexP);
    s.kUtil = DefaultCoefValue(qcKUtil, s.kUtil);
    s.KFoison = DefaultCoefValue(qcKFoison, s.KFoison);
    s.KSimult = DefaultCoefValue(qcKSimult, s.KSimult);
    s.CosPhi = DefaultCoefValue(qcCosPhi, s.CosPhi);
    // The snapshot is taken after the last correction. Taken earlier, the corrections made here
    // would look like typed values on the next call and the style could no longer replace them.
    if (!hasCircuit && row == FEntryRow)
        FEntryLaid = s;
    std::memcpy(buffer, RowBuffer(rec), kRowBufferSize);
    return true;
}

void TQuickEntryRows::ApplyStyleValues(TRecCir& rec, const QString& style, const TEmptyCols& columns) const
{
    // The project's styles, else the program's library.
    TStyleDef* def = ProjectStyleDef(FDoc);
    if (!def)
        def = TStyleDef::Global();
    if (!def || columns.none())
        return;
    // The style service is shared, so the document it was working for is noted and put back at the
    // end.
    TProjectDocument* previous = def->CurDoc();
    def->SetCurDoc(&FDoc);
    try {
        TStyle st{};
        if (def->GetStyle(style, st)) {
            const TCirDataSais kept = rec.DataSais;
            def->InitCirWithStylePrim(st, columns, rec, true, false, false);
            // The mark, the count and the load typed stay.
            rec.DataSais.RepCir = kept.RepCir;
            // The style is applied to the whole record, so the board feeding the circuit is
            // restored along with the mark.
            rec.DataSais.TabAmont = kept.TabAmont;
        }
    } catch (const std::exception&) {
    }
    // Also reached after a standard exception, which is swallowed above: a style that cannot be
    // applied does not stop the row from being completed.
    def->SetCurDoc(previous);
}

bool TQuickEntryRows::BusbarAccepted(const TRecCir& rec, const TRecCir& old)
{
    const QString jdb = rec.DataSais.JdbAmont.text();
    if (jdb.isEmpty() || SameRef(jdb, old.DataSais.JdbAmont.text()))
        return true;
    QString list;
    // The search uses the stored circuit with the current board as its supply, so the busbars
    // offered do not depend on the other values just typed.
    TRecCir probe = old;
    probe.DataSais.TabAmont.setText(DistName());
    try {
        FDoc.Circuits().ExistJdbAmont(probe, list);
    } catch (const std::exception&) {
    }
    // Each name in the list follows a tab. Searching with a tab on both sides matches whole names
    // only: "JB1" is not found in "JB10". If the list could not be read it is empty, and the
    // busbar is refused.
    if ((list + QLatin1Char('\t')).contains(QLatin1Char('\t') + jdb + QLatin1Char('\t'), Qt::CaseInsensitive))
        return true;
    // The refused name is kept for the caller to see; SaveRow clears it at the start of the next
    // save.
    RefusedBusbar = jdb;
    Warn(QStringLiteral("Jeu de barres amont incorrect (%1).").arg(jdb));
    return false;
}

// Creates the circuit through the style service, with the typed record as its starting point. The
// columns in empty are those the style fills. An unknown style is first replaced by the one of the
// editing bar.
bool TQuickEntryRows::CreateFromRow(const TRecCir& typed, const TEmptyCols& empty)
{
    const TEditServices& services = FDoc.EditServices;
    if (!services.ChangeStyleCir)
        return false;
    TRecCir rec = typed;
    rec.DataSais.TabAmont.setText(DistName());
    if (services.Style2TypRecepteur && services.Style2TypRecepteur(rec.DataSais.Style.text()) == 0 &&
        services.GetSelectorStyle)
        rec.DataSais.Style.setText(services.GetSelectorStyle().left(25));
    if (services.Style2TypRecepteur)
        if (const uint8_t kind = services.Style2TypRecepteur(rec.DataSais.Style.text()); kind != 0)
            rec.DataSais.TypRecepteur = kind;
    rec.DebR.tRec = rec.DataSais.TypRecepteur;
    // Only kinds 1 to 10 can be created; without a recognised style the kind may still be 0, and
    // the row is then refused.
    if (rec.DataSais.TypRecepteur == 0 || rec.DataSais.TypRecepteur > 10)
        return false;
    TCirArray records;
    records.Add(TTRec::from(rec));
    int k = 0;
    // The style gives what the row leaves empty.
    TEmptyCols fromStyle = empty;
    fromStyle.reset(qcRepere);
    fromStyle.reset(qcStyle);
    const int before = FDoc.Circuits().Count();
    const bool keep = FDoc.FConserverRepere;
    // The flag is raised for this call only and gets its earlier value back on both paths, so a
    // failure does not leave it set for later operations on the document.
    FDoc.FConserverRepere = true;
    bool ok = false;
    try {
        ok = services.ChangeStyleCir(records, k, fromStyle, rec.DataSais.Style.text(), true, true);
    } catch (...) {
        FDoc.FConserverRepere = keep;
        throw;
    }
    FDoc.FConserverRepere = keep;
    // The answer of the service is not enough: the list must also have grown, or the row does not
    // count as created.
    return ok && FDoc.Circuits().Count() > before;
}

bool TQuickEntryRows::ChangeStyle(int row, const TRecCir& stored, const TRecCir& typed)
{
    const TEditServices& services = FDoc.EditServices;
    if (!services.ChangeStyleCir)
        return false;
    // The typed values enter the circuit first, then the style takes its place.
    TRecCir rec = typed;
    // The record goes in with its old style and kind, while the new style is passed separately, so
    // the service sees a change from one to the other.
    rec.DataSais.Style = stored.DataSais.Style;
    rec.DataSais.TypRecepteur = stored.DataSais.TypRecepteur;
    TCirArray records;
    records.Add(TTRec::from(rec));
    int k = 0;
    // Starts from all columns and takes out what describes this very circuit: mark, style,
    // consumption, length, designation, place and busbar. The style may replace the rest.
    TEmptyCols all;
    all.set();
    for (int c : {int(qcRepere), int(qcStyle), int(qcConsommation), int(qcLongueur), int(qcDesignation),
                  int(qcLieu), int(qcJdb)})
        all.reset(size_t(c));
    (void)row;
    // When the caller has named the columns to take from the style, only those are replaced, and
    // the exclusions above still hold.
    if (StyleValues)
        all &= *StyleValues;
    return services.ChangeStyleCir(records, k, all, typed.DataSais.Style.text(), false, true);
}

// Saves one row and says whether it was handled. Three paths lead from here: creation for the
// entry row, a style change through the style service, and a plain update. An unchanged row
// returns true without writing.
bool TQuickEntryRows::SaveRow(int row, const uint8_t* buffer, uint16_t len)
{
    // Saving can lead back to the same row, for example when a message moves the focus; the second
    // call returns at once instead of writing twice.
    if (FSaving == row || !buffer || FDoc.GetModifInterdite())
        return false;
    FSaving = row;
    // Frees the row on each return below and on an exception; left set, it would block later saves
    // of this row.
    struct TDone {
        int& saving;
        ~TDone() { saving = 0; }
    } done{FSaving};
    TRecCir old{};
    const bool hasCircuit = ReadRow(row, old);
    TRecCir rec = WithBuffer(old, buffer, len);
    // The row shows a busbar feeder's two coefficients exchanged.
    if (old.DataSais.TypRecepteur == 10 && rec.DataSais.TypRecepteur == 10)
        ExchangeBusbarCoefficients(rec);
    RefusedBusbar.clear();
    if (!hasCircuit) {
        // With neither mark nor style there is nothing to create from, so leaving a blank entry
        // row does nothing.
        if (rec.DataSais.RepCir.isEmpty() && rec.DataSais.Style.isEmpty())
            return false;
        TCirDataSais s = rec.DataSais;
        // Must come before EmptyColumnsOf, which recognises a missing number by its 0 and would
        // take a blank value for an entry.
        ClearBlanks(s);
        rec.DataSais = s;
        TEmptyCols fromStyle = EmptyColumnsOf(rec);
        // Values that came from the style while the row was being completed are handed back to the
        // style, so the circuit takes them from it and not as typed values.
        if (row == FEntryRow)
            fromStyle |= FEntryAuto;
        const bool created = CreateFromRow(rec, fromStyle);
        // Forgets the entry row, so the next completion starts a new circuit even on the same row
        // number.
        if (created)
            FEntryRow = 0;
        SavedRows += created ? 1 : 0;
        return created;
    }
    if (!BusbarAccepted(rec, old))
        return false;
    // A new style takes the whole row with it: ChangeStyle does the writing and the steps below
    // are skipped. Columns named in StyleValues lead there too, even if the style's name is the
    // same.
    if (!SameRef(rec.DataSais.Style.text(), old.DataSais.Style.text()) || (StyleValues && StyleValues->any()))
        return ChangeStyle(row, old, rec);
    FDoc.ChargeAval(rec.DataSais.TypRecepteur, old.DataSais.RepCir.text());
    if (SameBytes(rec, old))
        return true;
    const TEditServices& services = FDoc.EditServices;
    if (!services.EcritCirSais)
        return false;
    FDoc.BeginUndo(QStringLiteral("Saisie circuit ") + old.DataSais.RepCir.text());
    struct TStep {
        TProjectDocument& doc;
        ~TStep() { doc.EndUndo(); }
    } step{FDoc};
    FDoc.FRecFer.OldCur = old;
    ApplyEntryChanges(FDoc, rec, old);
    const bool othersChanged = ConsumptionClassStep(rec, old);
    // Compared after the two steps above, so that what they carried into other fields counts as
    // well. State 2 marks the circuit as to be recalculated.
    if (ChangesTheCalculation(rec, old))
        rec.DataResult.EtatCir = 2;
    // A new consumption, count, factor or content gives the circuit its design
    // current (the content decides the voltage of its formula).
    const TCirDataSais& n = rec.DataSais;
    const TCirDataSais& o = old.DataSais;
    if (services.SetIB && (n.Consommation.text() != o.Consommation.text() || n.NbRecept != o.NbRecept ||
                           n.CosPhi != o.CosPhi || n.kUtil != o.kUtil || n.KFoison != o.KFoison ||
                           n.CabContenu != o.CabContenu))
        services.SetIB(rec);
    services.EcritCirSais(rec, 0, true, Pasting);
    // Comes after the circuit itself is written, and inside the same undo step, so one undo takes
    // back the distances below it too.
    PropagateBusbarDistance(FDoc, rec, old);
    ++SavedRows;
    // The other circuits of the class take their new simultaneity.
    if (othersChanged && FDoc.ListeCirClasseConso)
        FDoc.ListeCirClasseConso->ApplyCoeffSimultaneite();
    return true;
}

// Brings the circuit's consumption class in line with the row and returns true when other circuits
// of the class need their simultaneity applied, which SaveRow does after writing this one. Without
// a class before or after the change there is nothing to do.
bool TQuickEntryRows::ConsumptionClassStep(TRecCir& rec, const TRecCir& old)
{
    TListeCirClasseConso* list = FDoc.ListeCirClasseConso;
    const TCirDataSais& n = rec.DataSais;
    const TCirDataSais& o = old.DataSais;
    if (!list || (n.ClasseConso == 0 && o.ClasseConso == 0))
        return false;
    const bool loads = n.NbRecept != o.NbRecept || n.Consommation.text() != o.Consommation.text() ||
                       n.kUtil != o.kUtil || n.CosPhi != o.CosPhi;
    const bool busbar = !SameRef(n.JdbAmont.text(), o.JdbAmont.text());
    // A change of class or busbar forces the update; changed loads only let it run without
    // forcing.
    bool force = n.ClasseConso != o.ClasseConso || busbar;
    // The list is prepared from old, which still carries the class, before the class is set to 0
    // in rec.
    if (n.KSimult != o.KSimult && n.ClasseConso == o.ClasseConso) {
        // A simultaneity typed by hand: the circuit leaves its class.
        list->PrepareListe(old, true);
        TCirDataSais s = rec.DataSais;
        s.ClasseConso = 0;
        rec.DataSais = s;
        force = true;
    } else if (!force && !loads) {
        return false;
    }
    const bool changed = list->GestionClasseConso(TShowVision::tvTableur, rec, force);
    if (changed && !rec.DataSais.RepCir.isEmpty()) {
        TCirDataSais s = rec.DataSais;
        // The class works out a new simultaneity for the edited circuit too; it is put into rec
        // here because SaveRow has yet to write the record.
        s.KSimult = list->KSimultOfEdited();
        rec.DataSais = s;
    }
    return changed && list->Count() > 0;
}

bool TQuickEntryRows::InsertCircuitAtRow(const TRecCir& carried, int row)
{
    const TEditServices& services = FDoc.EditServices;
    if (!services.PrepSaisCir || !services.InsertCirAt)
        return false;
    TCirArray records;
    TRecCir rec = carried;
    rec.DataSais.TabAmont.setText(DistName());
    records.Add(TTRec::from(rec));
    int k = 0;
    if (!services.PrepSaisCir(0, records, k))
        return false;
    const int global = IsCircuitRow(row) ? FDoc.NoCirLoc2Gbl(row) : 0;
    // The position is that of the circuit before the row: global number 5 gives 4. For the first
    // circuit this would be 0, which already stands for a row without a circuit, so -1 is passed.
    const int posit = global > 1 ? global - 1 : global == 1 ? -1 : 0;
    const int before = FDoc.Circuits().Count();
    return services.InsertCirAt(records, posit) > 0 && FDoc.Circuits().Count() > before;
}

bool TQuickEntryRows::DeleteRow(int row)
{
    // The entry row has no global number, so there is nothing to delete and the answer is false.
    const int global = IsCircuitRow(row) ? FDoc.NoCirLoc2Gbl(row) : 0;
    return global > 0 && FDoc.EffaceCir(uint16_t(global), false, false, false, false);
}

} // namespace fer
