// The network check of the cable routes and the driver of their calculations.
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_write_batch.h"
#include "records/fixed_part.h"
#include "services/main_window_services.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/route_calc.h"
#include "studies/routes/route_ends.h"
#include "studies/routes/route_progress.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace fer {

// ---------------------------------------------------------------- look-ups

TRouteEnds::TRouteEnds(const TListChemins& list)
{
    // Rows are pushed in rising order, so each list of row numbers is sorted: front() is the
    // lowest row ending at a place and back() the highest.
    FEnds.reserve(list.Count());
    for (int i = 1; i <= list.Count(); ++i)
        FEnds[PlaceKey(list.GetIdx(i)->Chem.About.text())].push_back(i);
}

// The reference points into the map, or to the shared empty list for an unknown place, so it must
// not outlive this object.
const std::vector<int>& TRouteEnds::EndingAt(const QString& place) const
{
    const auto it = FEnds.constFind(PlaceKey(place));
    return it == FEnds.constEnd() ? FNone : *it;
}

// Rows count from 1, which leaves 0 free to mean that no row ends there.
int TRouteEnds::FirstEndingAt(const QString& place) const
{
    const std::vector<int>& v = EndingAt(place);
    return v.empty() ? 0 : v.front();
}

int TRouteEnds::LastEndingAt(const QString& place) const
{
    const std::vector<int>& v = EndingAt(place);
    return v.empty() ? 0 : v.back();
}

// ---------------------------------------------------------------- progress

TRouteRun::TRouteRun(TRouteCalc& calc) : FCalc(calc), FReads(calc.Doc())
{
    FCalc.InProgress = true;
    FCalc.StopCalc = false;
}

TRouteRun::~TRouteRun() { FCalc.InProgress = FCalc.StopCalc = false; }

TRouteProgress::TRouteProgress(TRouteCalc& calc, const QString& text, int max) : FCalc(calc), FText(text), FMax(max)
{
    // A maximum of 0 or less shows no bar, yet Step still lets events through.
    if (FMax > 0)
        if (TMainWindowServices* main = MainWindowServices())
            main->Progress(FText, FMax);
    FShown.start();
}

TRouteProgress::~TRouteProgress()
{
    if (FMax > 0)
        if (TMainWindowServices* main = MainWindowServices())
            main->ProgressEnd();
}

void TRouteProgress::Step(int position)
{
    // The last position passes even inside the 50 ms, so the bar gets to its end: with a maximum
    // of 200, step 120 arriving after 30 ms is dropped, step 200 is not.
    if (FShown.elapsed() < 50 && position < FMax)
        return;
    FShown.restart();
    if (FMax > 0)
        if (TMainWindowServices* main = MainWindowServices())
            main->ProgressStep(position);
    // Events are handled here, in the middle of the calling loop; this is where StopCalc can be
    // raised while a calculation runs.
    FCalc.ProcessEvents();
}

// ---------------------------------------------------------------- records

TRouteCalc::TRouteCalc(TProjectDocument& doc) : FDoc(doc) {}

TListChemins& TRouteCalc::List() const { return FDoc.Chemins(); }

void TRouteCalc::ProcessEvents()
{
    if (OnProcessEvents)
        OnProcessEvents();
}

// False has two meanings for the caller's rec: it is blank when the item has no record or the read
// threw, but it keeps the data read when only one of the two places is empty.
bool TRouteCalc::LitChem(int index, TRecChem& rec)
{
    rec = TRecChem{};
    const TIdx* item = List().GetIdx(index);
    // An item never written (a row inserted, not typed yet) has no record.
    if (!item || item->IdxSeek < fixedpart::kFixedPartSize)
        return false;
    try {
        return TRecordStore(FDoc).ReadRecord(List(), index, &rec) && !rec.ChemData.Tenant.isEmpty() &&
               !rec.ChemData.Aboutissant.isEmpty();
    } catch (const std::exception&) {
        rec = TRecChem{};
        return false;
    }
}

bool TRouteCalc::EcritChem(int index, TRecChem& rec)
{
    try {
        return TRecordStore(FDoc).WriteRecord(List(), index, &rec);
    } catch (const std::exception&) {
        return false;
    }
}

// ---------------------------------------------------------------- the check

void TRouteCalc::InvalideCalculs() { FRecalcArbre = FRecalcTable = FRecalcCoupes = FRecalcItine = true; }

// Row `row` itself is left out, so a row being edited does not clash with its own end place. Only
// the list items are compared; no record is read.
bool TRouteCalc::AboutissantUtilise(const QString& name, int row) const
{
    const TListChemins& list = List();
    for (int i = 1; i <= list.Count(); ++i)
        if (i != row && SameRef(list.GetIdx(i)->Chem.About, name))
            return true;
    return false;
}

// What one pass over the whole network shares between its rows. The arrays hold one slot more than
// there are rows, so that a row number, counted from 1, indexes them directly. `ends` is built
// once from the list and holds good only while no row is added, removed or renamed.
struct TRouteCalc::TCheckState {
    explicit TCheckState(const TListChemins& list)
        : ends(list), coords(size_t(list.Count()) + 1), placed(size_t(list.Count()) + 1, 0)
    {
    }
    TRouteEnds ends;
    std::vector<std::array<int16_t, 3>> coords;
    std::vector<uint8_t> placed;
};

// A check of one row on its own: with no shared state it scans the list and reads the upstream
// record instead.
int TRouteCalc::VerifTroncon(int index, bool withMessages) { return VerifTronconAvec(index, withMessages, nullptr); }

// Checks row `index` and works out its upstream row, end coordinates and length. Row 1 sets the
// origin of the network; any other row must end at a place no other row ends at, and start at the
// origin or at the end of some row. The result is a vt code. FNumeroEnrErreur holds the faulty
// row, but stays 0 when the record does not read.
int TRouteCalc::VerifTronconAvec(int index, bool withMessages, TCheckState* state)
{
    FNumeroEnrErreur = 0;
    TRecChem rec;
    if (!LitChem(index, rec))
        return vtIllisible;
    // The record as read, compared byte for byte at the end to decide whether to write.
    const TRecChem stored = rec;
    const TRouteEnds* ends = state ? &state->ends : nullptr;
    TListChemins& list = List();
    TChemData& d = rec.ChemData;
    const QString tenant = d.Tenant.text(), about = d.Aboutissant.text();
    int code = vtCorrect;
    int upstream = 0;
    // The first row skips the duplicate and upstream tests, so its coordinates are simply its
    // deltas. It has to be checked before the others, whose start places are compared with the
    // origin set here.
    if (index == 1) {
        FDoc.FRecCan.Origine = tenant;
    } else {
        bool twice = false;
        if (ends) {
            for (int k : ends->EndingAt(about))
                twice = twice || k != index;
        } else {
            for (int k = 1; k <= list.Count() && !twice; ++k)
                twice = k != index && SameRef(list.GetIdx(k)->Chem.About, about);
        }
        // A double end place is reported before an undefined start, and leaves the stored
        // coordinates and length as they are. When rows 2 and 5 end at the same place, each of
        // them fails.
        if (twice) {
            code = vtAboutissantDouble;
            FNumeroEnrErreur = index;
            if (withMessages)
                WarnUser(QStringLiteral("Le lieu '%1' est aboutissant de 2 tronçons").arg(about));
        } else if (!SameLieu(tenant, FDoc.FRecCan.Origine)) {
            if (ends) {
                upstream = ends->FirstEndingAt(tenant);
            } else {
                for (int k = 1; k <= list.Count() && upstream == 0; ++k)
                    if (SameRef(list.GetIdx(k)->Chem.About, tenant))
                        upstream = k;
            }
            // A start at the origin never gets here, so 0 can only mean that no row ends at this
            // start place. The geometry is zeroed, and that change is written below although the
            // check fails.
            if (upstream == 0) {
                code = vtTenantNonDefini;
                FNumeroEnrErreur = index;
                if (withMessages)
                    WarnUser(QStringLiteral("Le lieu '%1' n'est pas défini").arg(tenant));
                d.LSegment = 0;
                d.CoordX = d.CoordY = d.CoordZ = 0;
            }
        }
    }
    if (code == vtCorrect) {
        if (upstream != 0) {
            // The upstream number is kept both in the record and in the list item; the two must
            // agree.
            d.NumTenant = int16_t(upstream);
            list.GetIdx(index)->Chem.NumTenant = int16_t(upstream);
            TRecChem up;
            // A row already handled in this pass gives its coordinates from memory, any other from
            // its record. With the upstream end at (100, 0, 20) and deltas (50, -30, 0), this
            // section ends at (150, -30, 20).
            if (state && state->placed[size_t(upstream)]) {
                const std::array<int16_t, 3>& c = state->coords[size_t(upstream)];
                d.CoordX = int16_t(d.DeltaX + c[0]);
                d.CoordY = int16_t(d.DeltaY + c[1]);
                d.CoordZ = int16_t(d.DeltaZ + c[2]);
            } else if (LitChem(upstream, up)) {
                d.CoordX = int16_t(d.DeltaX + up.ChemData.CoordX);
                d.CoordY = int16_t(d.DeltaY + up.ChemData.CoordY);
                d.CoordZ = int16_t(d.DeltaZ + up.ChemData.CoordZ);
            }
        } else {
            d.NumTenant = 0;
            list.GetIdx(index)->Chem.NumTenant = 0;
            d.CoordX = d.DeltaX;
            d.CoordY = d.DeltaY;
            d.CoordZ = d.DeltaZ;
        }
        // A section with no geometry keeps the length it was given.
        const int64_t s = int64_t(d.DeltaX) * d.DeltaX + int64_t(d.DeltaY) * d.DeltaY + int64_t(d.DeltaZ) * d.DeltaZ;
        // Deltas 30, 40, 0 give s = 2500 and a length of 50; 10, 10, 0 give 14.14, rounded to 14.
        // With the grid's limit of 1000 per delta the length is at most 1732, well within 16 bits.
        if (s > 0)
            d.LSegment = int16_t(std::nearbyint(std::sqrt(double(s))));
    }
    // A row that failed is marked as placed too: after an undefined start, the rows hanging from
    // it count from (0, 0, 0). An unreadable row returned earlier and stays unmarked.
    if (state) {
        state->coords[size_t(index)] = {d.CoordX, d.CoordY, d.CoordZ};
        state->placed[size_t(index)] = 1;
    }
    // A section the check leaves as it was is not written again.
    if (std::memcmp(&stored, &rec, sizeof rec) != 0)
        EcritChem(index, rec);
    return code;
}

namespace {

// A run about to wait for the user: what it wrote so far goes to the working copy first.
void WritesShown()
{
    if (RecordWriteBatchOpen())
        FlushRecordWriteBatch();
}

} // namespace

// Without an Ask handler the question goes to the document's warnings together with the answer
// taken for it: "Abandonner le calcul" with batchAnswer true is logged as "Abandonner le calcul
// Oui". Carriage returns become spaces there.
bool TRouteCalc::AskUser(const QString& question, bool batchAnswer)
{
    if (Ask) {
        WritesShown();
        return Ask(question);
    }
    FDoc.Warning(QString(),
                 QString(question).replace(QLatin1Char('\r'), QLatin1Char(' ')) +
                     (batchAnswer ? QStringLiteral(" Oui") : QStringLiteral(" Non")),
                 0, mtWarning);
    return batchAnswer;
}

// Shows the text through the Warn handler, or logs it in the document when there is none.
void TRouteCalc::WarnUser(const QString& text)
{
    if (!Warn) {
        FDoc.Warning(QString(), QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')), 0, mtWarning);
        return;
    }
    WritesShown();
    Warn(text);
}

// Called between two rows. A refusal clears StopCalc, so the run goes on and the question comes
// back only after a new stop request.
bool TRouteCalc::DemandeArret()
{
    if (!StopCalc)
        return false;
    // A stop asked in a batch stops.
    if (AskUser(QStringLiteral("Abandonner le calcul"), true))
        return true;
    StopCalc = false;
    return false;
}

// Checks the rows from top to bottom and logs a warning for each one that fails. Returns 0 when
// they all pass, otherwise the number of the last row that failed: 7 when rows 3 and 7 do. An
// error does not end the loop, so one run reports them all; only a confirmed stop ends it.
int TRouteCalc::VerifReseauChemins(int first)
{
    // Needs a name, as a temporary would end the run on this very line. Being declared first it is
    // destroyed last, after the progress bar has been hidden.
    const TRouteRun run(*this);
    TListChemins& list = List();
    const int count = list.Count();
    TRouteProgress progress(*this, QStringLiteral("Calcul des cheminements"), count);
    TCheckState state(list);
    int failed = 0;
    bool stopped = false;
    for (int i = 1; i <= count && !stopped; ++i) {
        const TIdx* item = list.GetIdx(i);
        int code = vtCorrect;
        // A row still missing one of its places is passed over and counts as correct; CalculArbre
        // removes such rows before it calls this.
        if (!item->Chem.Tenant.isEmpty() && !item->Chem.About.isEmpty())
            code = VerifTronconAvec(i, false, &state);
        // A confirmed stop replaces whatever code the row's own check gave.
        if (DemandeArret())
            code = vtInterrompu;
        progress.Step(i);
        if (code == vtCorrect)
            continue;
        failed = i;
        // For an unreadable record the error number is 0, and the loop's own row is taken.
        const TIdx* at = list.GetIdx(FNumeroEnrErreur > 0 ? FNumeroEnrErreur : i);
        switch (code) {
        case vtTenantNonDefini:
            FDoc.Warning(QString(),
                         QStringLiteral("Ligne %1: ").arg(FNumeroEnrErreur) +
                             QStringLiteral("Le lieu '%1' n'est pas défini").arg(at ? at->Chem.Tenant.text() : QString()),
                         0, mtWarning);
            break;
        case vtAboutissantDouble:
            FDoc.Warning(QString(),
                         QStringLiteral("Le lieu '%1' est aboutissant de 2 tronçons")
                             .arg(at ? at->Chem.About.text() : QString()),
                         0, mtWarning);
            break;
        case vtIllisible:
            FDoc.Warning(QString(),
                         QStringLiteral("Troncon '%1: %2-%3' non trouvé !")
                             .arg(i)
                             .arg(item->Chem.Tenant.text(), item->Chem.About.text()),
                         0, mtWarning);
            break;
        default:
            FDoc.Warning(QString(), QStringLiteral("Calcul interrompu par l'utilisateur"), 0, mtWarning);
            stopped = true;
            break;
        }
    }
    // After a clean pass row `first` is checked once more, this time with the coordinates of the
    // whole pass at hand. The closing error is logged only for a run that went to its end; an
    // interrupted one has its own message.
    if (failed == 0 && count > 0)
        VerifTronconAvec(first, false, &state);
    else if (failed != 0 && !stopped)
        FDoc.Warning(QString(), QStringLiteral("Le calcul des cheminements a échoué !"), 0, mtError);
    return failed;
}

void TRouteCalc::SupprimeLignesIncompletes()
{
    TListChemins& list = List();
    bool removed = false;
    // Goes upwards from the last row, because a deletion shifts the rows below it: these have been
    // seen already.
    for (int i = list.Count(); i >= 1; --i) {
        const TIdx* item = list.GetIdx(i);
        if (!item->Chem.Tenant.isEmpty() && !item->Chem.About.isEmpty())
            continue;
        TRecordStore(FDoc).DeleteRecord(list, i);
        removed = true;
    }
    if (removed && OnRefreshList)
        OnRefreshList();
}

// Brings loads and trays up to date. The result tells whether the network is correct, not whether
// these two calculations succeeded.
bool TRouteCalc::CalculArbre()
{
    SupprimeLignesIncompletes();
    if (!FRecalcArbre && !FRecalcTable)
        return true;
    const bool correct = VerifReseauChemins(1) == 0;
    if (correct) {
        if (List().Count() == 0) {
            // No section: no load to carry, no tray to choose.
            FRecalcArbre = FRecalcTable = false;
        } else {
            // Each flag drops only when its own calculation succeeds. One left up makes the next
            // call check the network again and redo just that part.
            if (FRecalcArbre && CalculCharges())
                FRecalcArbre = false;
            if (FRecalcTable && CalculTablettes())
                FRecalcTable = false;
        }
    }
    if (OnRefreshList)
        OnRefreshList();
    return correct;
}

bool TRouteCalc::MajCoupes()
{
    if (!CalculArbre())
        return false;
    bool built = false;
    // A loop in the network arrives as an exception; its message is shown and FRecalcCoupes stays
    // up.
    try {
        built = CalculCoupes();
    } catch (const EChemBouclage& e) {
        WarnUser(e.message());
        return false;
    }
    if (built) {
        // The sections go to their file before the flag drops, so an exception in the writing
        // leaves them marked as out of date.
        EcritFichierChem(Coupes, fcCoupes);
        FRecalcCoupes = false;
    }
    return built;
}

bool TRouteCalc::MajItineraires()
{
    if (!CalculArbre())
        return false;
    const bool built = CalculItineraires();
    if (built)
        FRecalcItine = false;
    return built;
}

// Itineraries are not tried when the sections fail. Their own call to CalculArbre returns almost
// at once if the first one left both flags down.
bool TRouteCalc::CalculsChemins() { return MajCoupes() && MajItineraires(); }

} // namespace fer
