// Times the compliance values of 10,000 sized circuits protected by a
// breaker of the shipped catalogue (every clearing time read on its curves),
// and 1,000 route lengths on a route tree of 5,000 segments.
// Goals: under 150 ms and under 50 ms.
#include "calcrules/link_routes.h"
#include "calcrules/standards_file.h"
#include "calculation/c_amont.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_chem.h"
#include "services/folders.h"
#include "sizing/clearing_time.h"
#include "sizing/conformity_values.h"
#include "sizing/device_files_check.h"
#include "sources/source.h"
#include "studies/routes/list_chemins.h"

#include <QApplication>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace fer;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set before the breaker files are looked up further down, which come from the staged
    // catalogue.
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
    TMDIChild doc;
    doc.FNormale = TSource::CreateNormale();
    InitNormeDefaut(doc.FRecCan, &doc);
    doc.FRecCan.DefVar.CODE_NORME = 13;
    InitParamNorme(doc.FRecCan, 0);
    CopieCoefNorme(doc.FRecCan);
    doc.FAmont = std::make_unique<TCAmont>();
    doc.FAmont->FSchemaA = 3;
    doc.FOptCalc.OptCalcProt.AvecLim = true;
    doc.FIgnorerAlerte = true; // no log window: the findings are not shown

    // One circuit filled in by hand as if already sized, so that the compliance values can be
    // timed without running the sizing first.
    TRecCir base{};
    base.DataSais.RepCir.setText("C1");
    base.DataSais.TypRecepteur = 5;
    base.DataSais.CabContenu = TContenu::tc3PNT;
    base.DataSais.ProtBase = 2;
    base.DataSais.ProtUC = 1;
    base.DataSais.AmeCable = 1;
    base.DataSais.Longueur = 50;
    base.CtrlX1.FicConst.setText("DiziModulaires.dmi");
    base.DataForc.RefInterne.setText("DZC63");
    base.DataForc.ProtCalibre = 63;
    base.DataForc.INSUR = 63;
    base.DataForc.INCC = 630;
    base.DataForc.NBCPH = base.DataForc.NBCN = base.DataForc.NBCPE = 1;
    base.DataForc.SPH = base.DataForc.SN = base.DataForc.SPE = 16;
    base.DataResult.IBC = 50;
    base.DataResult.EtatCir = 4;
    base.DataHors.KSurC = 1;
    base.CirConformite.InSurchToler = 68;
    // 1.45 times the 63 A rating: 1.45 x 63 = 91.35.
    base.CirConformite.I2Prot = 91.35f;
    base.CtrlX1.ICC3 = 2100;
    base.CtrlX1.ICC2Min = 900;
    base.CtrlX1.ICC1 = 800;
    base.CtrlX1.ICC1max = 1300;
    base.CtrlX1.ID = 760;
    base.DataHors.IfMax = 1200;
    doc.FRecCan.ProtFictiveCir = 2;
    doc.FRecCan.TolCCDisj = 1.2;
    // Stops before any timing when the breaker file is missing, as the clearing times could not be
    // read on its curves.
    if (!MajFichiersProtCir(doc, base)) {
        std::fprintf(stderr, "the shipped breaker file is not there\n");
        return 1;
    }
    // The curves are loaded once and before the clock starts; the circuits below are copies of
    // this one and keep the same breaker.
    ChargeCourbesProtCir(doc, base);

    const int kCircuits = argc > 1 ? std::atoi(argv[1]) : 10000;
    std::vector<TRecCir> circuits(kCircuits, base);
    // Spreads the smallest fault current over 700 to 1599 A, so neighbouring circuits need
    // different readings on the curves; circuit 900 is back at 700.
    for (int i = 0; i < kCircuits; ++i)
        circuits[size_t(i)].CtrlX1.ICC2Min = float(700 + i % 900);
    const auto t0 = Clock::now();
    // Taken by reference, because the digest below reads what this call leaves in each record.
    for (TRecCir& c : circuits)
        CalculConformiteCir(doc, c, 0);
    const auto t1 = Clock::now();
    // A digest of every circuit's record after the compliance values, to show
    // that a change of speed moved no figure.
    std::uint64_t digest = 1469598103934665603ull;
    for (const TRecCir& c : circuits) {
        // Hashes the raw bytes of the record, so a change in the layout of TRecCir changes the
        // digest even when no figure moves.
        const auto* bytes = reinterpret_cast<const unsigned char*>(&c);
        for (std::size_t i = 0; i < sizeof(TRecCir); ++i)
            digest = (digest ^ bytes[i]) * 1099511628211ull;
    }
    std::printf("compliance values: %d circuits in %.1f ms (goal 150 ms), results digest %016llx\n", kCircuits,
                Ms(t0, t1), static_cast<unsigned long long>(digest));

    // A route tree: a trunk of 50 segments, each with a branch of 99.
    TListChemins& routes = doc.Chemins();
    constexpr int kSegments = 5000;
    for (int i = 1; i <= kSegments; ++i) {
        TRecChem r{};
        r.DebR.tRec = 33;
        r.ChemData.Aboutissant.setText(QStringLiteral("P%1").arg(i));
        // Only the list's index is filled, with no record stored. The list must start empty for
        // GetIdx(i) below to return the entry just added.
        routes.MajIdx(routes.Count() + 1, 1000 + i, &r);
        const int trunk = (i - 1) / 100;
        // Segments go in hundreds, the first of each on the trunk. Segment 1 starts at the origin
        // (0), 101 at 1 and 201 at 101, while 102 to 200 each follow the one before. The start is
        // always a lower number, so there is no loop.
        const int tenant = (i - 1) % 100 == 0 ? (trunk == 0 ? 0 : (trunk - 1) * 100 + 1) : i - 1;
        TIdx* idx = routes.GetIdx(i);
        idx->Chem.NumTenant = int16_t(tenant);
        idx->Chem.LSegment = int16_t(5 + i % 20);
    }
    doc.FRecCan.Origine = QStringLiteral("O");
    double total = 0;
    const auto t2 = Clock::now();
    for (int k = 0; k < 1000; ++k) {
        // The factors 37 and 91 scatter the pairs over the tree: k = 0 asks for P1 to P1, k = 1
        // for P38 to P92 on one branch, and k = 2 for P75 to P183 across two.
        QString from = QStringLiteral("P%1").arg(1 + (k * 37) % kSegments);
        QString to = QStringLiteral("P%1").arg(1 + (k * 91) % kSegments);
        float length = 0;
        bool found = false;
        VerifLiaisonsTenant(doc, QStringLiteral("C1"), from, to, length, found);
        // The printed sum shows whether a change of speed altered the lengths; a pair that leaves
        // length at 0 adds nothing.
        total += length;
    }
    const auto t3 = Clock::now();
    std::printf("route lengths: 1000 on %d segments in %.1f ms (goal 50 ms), sum %.0f m\n", kSegments, Ms(t2, t3),
                total);
    // The goals are printed for reading only: a slow run still ends with 0, and 1 is returned only
    // for the missing breaker file.
    return 0;
}
