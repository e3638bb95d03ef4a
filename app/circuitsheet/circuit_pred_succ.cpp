#include "circuitsheet/circuit_pred_succ.h"

#include "boards/board_list.h"
#include "catalogues/liste_cir_classe_conso.h"
#include "calculation/earth_network.h"
#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "editing/circuit_entry_prep.h"
#include "editing/circuit_sheet_entry.h"
#include "helpers/rec_array.h"
#include "helpers/timing_log.h"

#include "platform/window_messages.h"

#include <array>
#include <exception>

namespace fer {

namespace {

// A mark as the work views read it: 26 UTF-16 characters, zero-terminated.
struct TMarkText {
    explicit TMarkText(const QString& mark) { Set(mark); }
    void Set(const QString& mark)
    {
        text.fill(0);
        const QString m = mark.left(25);
        for (int i = 0; i < m.size(); ++i)
            text[size_t(i)] = m.at(i).unicode();
    }
    intptr_t Address() { return reinterpret_cast<intptr_t>(text.data()); }
    std::array<char16_t, 26> text{};
};

QString MarkAt(TProjectDocument& doc, int no)
{
    const TIdx* e = no >= 1 && no <= doc.Circuits().Count() ? doc.Circuits().GetIdx(no) : nullptr;
    return e ? e->Repere.text() : QString();
}

bool DiagramView(const TProjectDocument& doc)
{
    return doc.ShowGrid() == TShowVision::tvUnifGen || doc.ShowGrid() == TShowVision::tvUnifTab;
}

// The sheet's active flag and the timed step, ended on every way out.
struct TMoveScope {
    TMoveScope(bool& actif, const TProjectDocument& doc) : flag(actif)
    {
        flag = true;
        if (TimingLog) {
            TimingLog->TempsDebut(QStringLiteral("Fiche circuit Suivante/précédente"));
            TimingLog->Ajouter_ligne(QStringLiteral("      Editeur ") + NomVueTravail(doc.ShowGrid()));
        }
    }
    ~TMoveScope()
    {
        flag = false;
        if (TimingLog)
            TimingLog->TempsFin(QStringLiteral("fiche circuit Suivante/précédente"));
    }
    TMoveScope(const TMoveScope&) = delete;
    TMoveScope& operator=(const TMoveScope&) = delete;
    bool& flag;
};

} // namespace

TCirPredSucc::TCirPredSucc(TCirFormModel& model) : FModel(model) {}

intptr_t TCirPredSucc::Send(uint32_t msg, intptr_t wParam, intptr_t lParam) const
{
    if (SendView)
        return SendView(msg, wParam, lParam);
    return FModel.CurDoc.SendDocActive(msg, wParam, lParam);
}

TPredSuccState TCirPredSucc::UpdatePredSucc(const QString& mark) const
{
    TPredSuccState s;
    TProjectDocument& doc = FModel.CurDoc;
    // 1. No move from the synoptic, outside a work view, without a mark or
    // while an upstream mark is being typed; else the work view answers.
    intptr_t answer = 0;
    if (!(SynoptiqueActif && SynoptiqueActif()) && FromWorkView && !mark.trimmed().isEmpty() && !FModel.FIsTabAmontModified) {
        TMarkText text(mark);
        answer = Send(platform::WM_HAS_PREV_NEXT, 0, text.Address());
    }
    // 2-3. Enabled with the neighbour's mark in the hint.
    s.Pred = (answer & 0xFFFF) != 0;
    s.Succ = ((answer >> 16) & 0xFFFF) != 0;
    if (s.Pred)
        s.PredHint += QLatin1Char('\r') + MarkAt(doc, FModel.FNumeroCir - 1);
    if (s.Succ)
        s.SuccHint += QLatin1Char('\r') + MarkAt(doc, FModel.FNumeroCir + 1);
    return s;
}

bool TCirPredSucc::EcritCircuit(QString& error)
{
    TProjectDocument& doc = FModel.CurDoc;
    const TRecCir onScreen = doc.FRecFer.DonEcranCir;
    const bool modified = FModel.FModified || FModel.FForcerEnregistrement;
    try {
        AfterSaisCir(doc, FModel.FNumeroCir, FModel.RecCir, modified, FModel.FCoeffSimultaneiteChanged);
        if (doc.EditServices.AffectSelectorCir)
            doc.EditServices.AffectSelectorCir(0, 0);
    } catch (const std::exception& e) {
        // The move stops: the document keeps the circuit it had, the sheet
        // keeps its edits.
        doc.FRecFer.DonEcranCir = onScreen;
        error = QString::fromUtf8(e.what());
        if (error.isEmpty())
            error = QStringLiteral("Ecriture du circuit impossible.");
        return false;
    }
    FModel.FModified = false;
    FModel.FForcerEnregistrement = false;
    return true;
}

bool TCirPredSucc::ChercheCircuit(bool next, const QString& mark)
{
    TProjectDocument& doc = FModel.CurDoc;
    TMarkText reference(mark);
    // In the general diagram the view may no longer answer once the circuit
    // was written back: its answer from before is the fallback.
    intptr_t fallback = FFallback;
    FFallback = 0;
    // Each refused circuit moves the view on; the list bounds the search.
    for (int tries = 0; tries <= doc.Circuits().Count(); ++tries) {
        intptr_t answer = Send(platform::WM_MOVE_TO_CIRCUIT, next ? 1 : 0, reference.Address());
        if (answer == 0) {
            answer = fallback;
            fallback = 0;
        }
        if (answer == 0 || (answer & 0xFFFF) == 0)
            return false;
        const int position = int((answer >> 16) & 0xFFFF);
        if (position <= 0 || position > doc.Circuits().Count())
            return false;
        doc.PositionCir = position;
        TCirArray records;
        TTRec item{};
        item.Cir = doc.FRecFer.DonEcranCir;
        records.SetItems(0, item);
        int index = 0;
        const bool prepared = PrepSaisCir(doc, position, records, index);
        const TRecCir rec = records.Items(index).Cir;
        reference.Set(rec.DataSais.RepCir.text());
        if (DiagramView(doc))
            Send(platform::WM_MAKE_CIRCUIT_CURRENT, 0, position);
        if (prepared) {
            // The class the sheet ranks the circuit in is that of its board.
            doc.FRecFer.DonEcranCir = rec;
            if (doc.ListeCirClasseConso)
                doc.ListeCirClasseConso->PrepareListe(rec, true);
            return true;
        }
    }
    return false;
}

TCirPredSucc::TResult TCirPredSucc::BtnPredSuccClick(bool next, QString& error)
{
    error.clear();
    if (FPredSuccActif || !FModel.FInitialized)
        return TResult::Ignored;
    TProjectDocument& doc = FModel.CurDoc;
    // 1-2. One move at a time, timed.
    const TMoveScope scope(FPredSuccActif, doc);
    // 3. The pending edit validated.
    FModel.BtnOKClick();
    // 4. Not while an upstream mark is being typed.
    if (FModel.FIsTabAmontModified || doc.GetModifInterdite()) {
        FModel.FInitialized = true;
        return TResult::Ignored;
    }
    // 5.1 An incomplete LV/LV transformer fed is completed.
    if (BeforeWriteBack)
        BeforeWriteBack();
    // 5.2 The mark; in the general diagram the view's answer before the write.
    const QString mark = FModel.RecCir.DataSais.RepCir.text();
    if (doc.ShowGrid() == TShowVision::tvUnifGen && FModel.FModified) {
        TMarkText text(mark);
        FFallback = Send(platform::WM_MOVE_TO_CIRCUIT, next ? 1 : 0, text.Address());
    }
    // 5.3 The circuit handed back to the document; the undo step closed.
    if (!EcritCircuit(error)) {
        FFallback = 0;
        if (DiagramView(doc))
            Send(platform::WM_MAKE_CIRCUIT_CURRENT, 0, FModel.FNumeroCir);
        FModel.FInitialized = true;
        return TResult::WriteFailed;
    }
    doc.EndUndo();
    // 5.4-5.6 The other circuit searched and prepared.
    const int kept = doc.PositionCir;
    const int keptNo = FModel.FNumeroCir;
    bool found = false;
    try {
        found = ChercheCircuit(next, mark);
    } catch (...) {
        doc.PositionCir = kept;
        doc.BeginUndo(QStringLiteral("Saisie circuit ") + mark);
        FModel.FInitialized = true;
        throw;
    }
    TResult result = TResult::Moved;
    if (found && doc.PositionCir != 0) {
        // 5.7 The prepared circuit on screen and on the sheet.
        if (doc.EditServices.AffectSelectorCir)
            doc.EditServices.AffectSelectorCir(0, 0);
        FModel.FIsNewCir = false;
        FModel.FModified = false;
        const TRecCir& cir = doc.FRecFer.DonEcranCir;
        doc.FRecFer.NumTabSel =
            cir.DataSais.TypRecepteur == 6 ? doc.Tableaux().NoItem(doc.FRecFer.Aval.Tab.TabData.RepTab.text()) : -1;
        doc.FRecFer.NumTabN = 0;
        doc.FRecFer.NumTabS = 0;
        doc.FRecFer.bRaccordTabNenNS = false;
        FModel.FirstInit(cir, doc.PositionCir, true);
    } else {
        // 5.8 No other circuit: the view selects this one again, whose
        // records are prepared again (a refused neighbour may have replaced them).
        result = TResult::Stayed;
        doc.PositionCir = kept;
        Send(platform::WM_MAKE_CIRCUIT_CURRENT, 0, kept);
        TCirArray records;
        int index = 0;
        if (keptNo > 0 && PrepSaisCir(doc, keptNo, records, index))
            doc.FRecFer.DonEcranCir = records.Items(index).Cir;
        FModel.FirstInit(doc.FRecFer.DonEcranCir, keptNo, true);
    }
    // 5.9 The earth network kept as the default; the next undo step opened.
    MemoResTerre(doc, FModel.RecCir.ReseauTerre);
    doc.BeginUndo(QStringLiteral("Saisie circuit ") + FModel.RecCir.DataSais.RepCir.text());
    return result;
}

} // namespace fer
