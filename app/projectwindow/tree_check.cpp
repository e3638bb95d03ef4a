// Project window: the check of the project's structure (its distribution tree,
// indexes and busbar returns) and its silent form for imports, the receiver
// references of feeders and busbars, and the label fields of the general diagram.
#include "projectwindow/mdi_child.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "document/name_index.h"
#include "document/record_store.h"
#include "editing/circuit_insertion.h"
#include "helpers/message_dialogs.h"
#include "platform/rtl/date_time.h"
#include "projectwindow/cfg_table_checks.h"
#include "projectwindow/consumption_class_check.h"
#include "projectwindow/tree_repair.h"
#include "records/rec_cir.h"
#include "services/main_window_services.h"

#include <QFileInfo>
#include <QPointer>
#include <memory>

namespace fer {

// Runs the structure passes in a fixed order and returns whether the circuit, distribution or
// associated-circuit passes reported something. Busbar returns, free slots and annex tables do not
// count in that result. bErase is handed to the repair object; 0 is the checking run that
// CheckArbo starts before asking its question.
bool TMDIChild::VerifArbo(uint8_t bErase, bool verifTablesAnnexes)
{
    // Turns null if the window is destroyed while the passes run, so the handler below does not
    // call EndLog on a dead object.
    const QPointer<TMDIChild> alive(this);
    bool previousReport = true;
    // Only a run with bErase 0 opens a log section, and so only that run may close it and restore
    // the previous report state.
    const bool ownSection = bErase == 0;
    if (ownSection)
        previousReport =
            BeginLog(QStringLiteral("Vérification effectuée le : %1").arg(platform::DateTimeToStr(platform::Now())),
                     true);
    TTreeRepair repair(*this, bErase);
    bool repaired = false;
    TMainWindowServices* main = MainWindowServices();
    try {
        // 1. The calculation options.
        repair.CheckIdxTempInter();
        // 2. Both sources under one reference.
        repair.FEcrasementSource = FNormale && FSecours && !FSecours->FData.Repere.text().isEmpty() &&
                                   SameRef(FNormale->FData.Repere.text(), FSecours->FData.Repere.text());
        // 3. GUIDs.
        repair.CheckGUIDsAbsents();
        // 4. Circuits.
        repaired = repair.AnalyseIndexCircuits() || repaired;
        // 5. Distributions.
        if (LogDial())
            Warning(QStringLiteral(" "), QStringLiteral("Analyse des index des distributions"), 0, mtTrace);
        // Captured by reference and shared by both distribution passes, so the count carries on
        // from the first to the second. With 3 boards and 2 trunkings the progress maximum is 5.
        qint64 step = 0;
        if (main)
            main->Progress(QStringLiteral("Analyse des index des distributions"),
                           Tableaux().Count() + KanaPrefs().Count());
        repair.StepMain = [main, &step] {
            if (main)
                main->ProgressStep(++step);
        };
        // The call stands left of the ||, so the pass runs even when an earlier one has already
        // set repaired; the other way round it would be skipped.
        repaired = repair.AnalyseIndexDistributions(false) || repaired;
        repaired = repair.AnalyseIndexDistributions(true) || repaired;
        if (main)
            main->ProgressEnd();
        // 6. Associated circuits.
        repaired = repair.AnalyseIndexCircuitsAsso() || repaired;
        // 7. Busbar returns.
        CtrlRemonteeJdb();
        // 8. The circuits sharing a consumption class take their factors again.
        CheckClasseConso(*this);
    } catch (...) {
        // An exception leaves the passes before the normal ProgressEnd, so the progress display
        // has to be ended here too.
        if (main)
            main->ProgressEnd();
        if (alive && ownSection)
            EndLog(previousReport);
        throw;
    }
    // 9. The section ends.
    if (ownSection)
        EndLog(previousReport);
    // 10. Free slots still in use, and the repaired message.
    const bool freeSlots = repair.CheckListeLibre();
    // Both checks are evaluated before the test below, so a positive free slot check does not keep
    // the annex tables from being checked.
    const bool tables = verifTablesAnnexes && CheckTablesAnnexes(*this);
    // With bErase 0, a positive result alone does not enter this block: the project is not marked
    // here and no message appears, as CheckArbo asks the user first.
    if (freeSlots || tables || (bErase != 0 && repaired)) {
        if (repaired)
            SetAffModified(true);
        if (bErase != 0 && repaired)
            MessageDlgEx(QStringLiteral("L'affaire \"%1\" a été réparée.\rVeuillez contrôler l'intégrité de l'affaire.")
                             .arg(QFileInfo(FFileName).fileName()),
                         mtWarning, btn(mbOK), 0, HostWidget());
    }
    // 11. The images of the board diagrams.
    CheckImagesUnifTab(*this);
    return repaired;
}

// Warnings are appended to ListeAvertissement without clearing it, and the scan goes on after the
// first damaged circuit so that each one is listed.
bool TMDIChild::OpeningTreeDamaged()
{
    // Read only: the circuits whose upstream distribution is neither a board
    // nor a busbar trunking of the project, each logged.
    bool damaged = false;
    TListCircuits& cirs = Circuits();
    // Every circuit names its distribution: the names are gathered once.
    const TNameIndexScope boardNames(TableauxItems()), trunkingNames(KanaPrefsItems());
    // List positions start at 1, and NoItem returning 0 or less means that the name was not found.
    for (int i = 1; i <= cirs.Count(); ++i) {
        const TIdx* idx = cirs.GetIdx(i);
        if (!idx)
            continue;
        const QString tab = idx->Cir.TabAmont.text();
        // An empty upstream name counts as damaged without any lookup.
        if ((!tab.isEmpty() && (Tableaux().NoItem(tab) > 0 || KanaPrefs().NoItem(tab) > 0)))
            continue;
        damaged = true;
        const QString ref = idx->Repere.text();
        // Padding lines up the columns but does not cut: a 3-character reference gets 22 spaces
        // and then the tab, a 30-character one stays whole.
        const QString msg = QStringLiteral("Circuit : %1 Distribution Amont : %2 Non Trouvée.")
                                .arg(ref.leftJustified(25, QLatin1Char(' ')) + QLatin1Char('\t'),
                                     tab.leftJustified(25, QLatin1Char(' ')) + QLatin1Char('\t'));
        ListeAvertissement << ref + QLatin1Char('\t') + msg;
        if (LogDial())
            Warning(ref, msg, 0, mtInformation);
    }
    return damaged;
}

// The warning list is emptied on entry and on exit, so a caller gets only the result. In the
// interactive form this is the result of the first check, even after a repair has been run.
bool TMDIChild::CheckArbo(bool silence)
{
    ListeAvertissement.clear();
    bool result;
    if (silence) {
        // Inside the caller's undo step and log section: damaged items are deleted unasked.
        result = VerifArbo(2, false);
    } else {
        result = VerifArbo(0, true);
        if (result) {
            // Answer 2 leaves the project as it is. Any other answer becomes the repair mode by
            // subtracting 99: 101 gives mode 2, the one the silent form uses.
            const int answer = RepairQuestion(FFileName);
            if (answer != 2)
                VerifArbo(uint8_t(answer - 99), false);
        }
    }
    ListeAvertissement.clear();
    return result;
}

// Returns the position of the first associated circuit of kind 12 that matches both the upstream
// distribution and the circuit reference, or 0 when there is none.
int TMDIChild::RemonteeJdbOf(const QString& tabAmont, const QString& repereCir)
{
    TListCircuits& asso = CircuitsAsso();
    for (int i = 1; i <= asso.Count(); ++i)
        if (const TIdx* idx = asso.GetIdx(i); idx && idx->Recept == 12 && SameRef(idx->Cir.TabAmont.text(), tabAmont) &&
                                              SameRef(idx->Cir.RepAval.text(), repereCir))
            return i;
    return 0;
}

// Pairs each circuit of kind 10 with an associated circuit of kind 12 that bears the name of its
// downstream busbar. An existing return is only renamed in the index; a missing one is created.
void TMDIChild::CtrlRemonteeJdb()
{
    TListCircuits& cirs = Circuits();
    TListCircuits& asso = CircuitsAsso();
    for (int i = 1; i <= cirs.Count(); ++i) {
        const TIdx* idx = cirs.GetIdx(i);
        if (!idx || idx->Recept != 10)
            continue;
        const QString tabAmont = idx->Cir.TabAmont.text();
        const QString ref = idx->Repere.text();
        const QString busbar = idx->Cir.JdBAval.text();
        if (const int r = RemonteeJdbOf(tabAmont, ref); r > 0) {
            if (!SameRef(asso.GetIdx(r)->Repere.text(), busbar)) {
                // The return's index entry is made again from its record.
                TRecCir back;
                asso.GetItems(r, back);
                asso.GetIdx(r)->Repere.setText(QString());
                TRecordStore(*this).MajIdx(asso, r, asso.GetIdx(r)->IdxSeek, &back);
                SetAffModified(true);
            }
            continue;
        }
        // A busbar without its return gets one of style 12.
        TRecCir cir;
        // The index entry does not supply all that is needed: ModeCir and JdbAmont are taken from
        // the full record.
        cirs.GetItems(i, cir);
        TEditStyles styles(*this);
        auto style = std::make_unique<TStyle>();
        styles.Def().GetStylePrim(12, *style, true, false);
        TRecCir back{};
        // Defaults come first, then the style, then the circuit's own values. The fields set
        // afterwards must stay last, or these steps could overwrite them.
        TStyleDef::InitCirAssocPrim(back);
        styles.Def().Style2CirAss(*style, 1, back, false);
        TStyleDef::AfterInitCirAss(back, tabAmont, cir.DataSais.ModeCir, ref, cir.DataSais.JdbAmont.text());
        back.DataSais.RepCir.setText(busbar);
        back.DataSais.Style.setText(style->StyleIdent.text().left(25));
        back.DataResult.EtatCir = idx->Etat;
        // With the upstream distribution and kind 12, this reference is what RemonteeJdbOf
        // matches, so the next run finds this return instead of adding a second one.
        back.CtrlX2.RepAval.setText(ref);
        back.DataSais.TypRecepteur = 12;
        back.DebR.tRec = 12;
        TRecordStore(*this).AddRecord(asso, &back);
        SetAffModified(true);
    }
}

void TMDIChild::ControleRepRecept_JdbAval() { ControleRepRecept(true); }
void TMDIChild::ControleRepRecept_RepAval() { ControleRepRecept(false); }

// Copies the downstream name into RepRecept: JdBAval for kind 10, RepAval for kinds 6, 7 and 9.
// Records that already agree are not written, so a consistent project is not marked modified.
void TMDIChild::ControleRepRecept(bool busbars)
{
    TListCircuits& cirs = Circuits();
    for (int i = 1; i <= cirs.Count(); ++i) {
        const TIdx* idx = cirs.GetIdx(i);
        if (!idx)
            continue;
        const bool concerned = busbars ? idx->Recept == 10 : (idx->Recept == 6 || idx->Recept == 7 || idx->Recept == 9);
        if (!concerned)
            continue;
        TRecCir rec;
        cirs.GetItems(i, rec);
        const QString target = busbars ? rec.CtrlX2.JdBAval.text() : rec.CtrlX2.RepAval.text();
        if (SameRef(rec.CtrlX2.RepRecept.text(), target))
            continue;
        rec.CtrlX2.RepRecept.setText(target);
        TRecordStore(*this).WriteRecord(cirs, i, &rec);
        SetAffModified(true);
    }
}

namespace {

// A label field list: a 16-bit count, then `capacity` 16-bit codes; each code kept once, at its first place.
template <size_t N>
void UniqueFields(uint8_t (&bytes)[N])
{
    // One 16-bit slot goes to the count: an array of 22 bytes holds 11 slots, hence 10 codes.
    constexpr int capacity = int(N / 2) - 1;
    // Low byte first, whatever the machine's byte order: bytes 0x2C, 0x01 read as 300.
    auto get = [&bytes](int i) { return uint16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    auto set = [&bytes](int i, uint16_t v) {
        bytes[2 * i] = uint8_t(v & 0xFF);
        bytes[2 * i + 1] = uint8_t(v >> 8);
    };
    // The stored count is capped, so a damaged value cannot lead the reads past the array.
    const int count = std::min<int>(get(0), capacity);
    std::vector<uint16_t> kept;
    for (int i = 1; i <= count; ++i)
        if (std::find(kept.begin(), kept.end(), get(i)) == kept.end())
            kept.push_back(get(i));
    // Codes close up and the remaining slots are zeroed: a count of 4 with 5, 3, 5, 7 becomes a
    // count of 3 with 5, 3, 7, 0.
    for (int i = 1; i <= capacity; ++i)
        set(i, i <= int(kept.size()) ? kept[size_t(i - 1)] : 0);
    set(0, uint16_t(kept.size()));
}

} // namespace

// Each list is cleaned on its own, so a code present in two lists stays in both. The options are
// changed in place without marking the project modified.
void TMDIChild::ControleEtiquetteUnifGen()
{
    TOptEtiqUnif& o = FOptGen.OptEtiqUnif;
    UniqueFields(o.ChampsCir);
    UniqueFields(o.ChampsGen);
    UniqueFields(o.ChampsTab);
    UniqueFields(o.ChampsKan);
    UniqueFields(o.ChampsASI);
}

} // namespace fer
