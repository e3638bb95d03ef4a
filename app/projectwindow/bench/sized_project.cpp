/*
 * Builds a project whose circuits are ready to size, and condenses the sized results into one
 * number. The standard's parameters are set first, then the boards and circuits are generated
 * through the two shaping callbacks, and the supply, laying tables and cable sections follow.
 * Everything is derived from circuit numbers, so the same count gives the same input and digests
 * can be compared between runs.
 */
#include "sized_project.h"

#include "calcrules/install_tables.h"
#include "calcrules/standards_file.h"
#include "catalogues/fer_cables.h"
#include "circuits/list_circuits.h"
#include "protection/pole_arrangements.h"

#include <cstdio>

namespace fer::bench {

namespace {

// Written into each circuit and also used to select the catalogue sections, so both must keep the
// same spelling.
const QString kFamily = QStringLiteral("XLPE-1KV (90°C)");

// Boards in TN with neutral, 400 V (420 V no-load); the main board at the
// terminals of a 160 kVA transformer (its supply calculated, about 5.7 kA),
// without incoming device of its own; feeders protected by a moulded-case
// breaker, final circuits by a modular one, all on multi-core XLPE cables
// laid by method C.
void ShapeBoard(TRecTab& t, int board)
{
    t.DebR.tRec = 26;
    t.TabData.U0Tab = 420;
    t.TabData.TabNeutre = 3;
    t.HorsData.TabPhase = TPhase::TetraPh;
    if (board == 0)
        t.TabData.ProtTabN = 15;
}

void ShapeCircuit(TRecCir& r)
{
    const bool feeder = r.DataSais.TypRecepteur == 6;
    // The number after the first letter of the name varies the figures below: C12 gives 12, and a
    // name without a number there gives 0.
    const int n = r.DataSais.RepCir.text().mid(1).toInt();
    r.DataSais.ProtBase = feeder ? 1 : 2;
    r.DataSais.ProtUC = 1;
    r.CtrlX1.FicConst.setText(feeder ? QStringLiteral("DiziBoitiers.dug") : QStringLiteral("DiziModulaires.dmi"));
    r.CtrlX1.ProtNeutre = pc4P4D;
    r.CirConformite.ColPdCNominal = r.CirConformite.ColPdCIT = 4;
    r.CirConformite.ColPdC1TN = 3;
    r.DataSais.TypCable.setText(kFamily);
    r.DataSais.Pose.setText(QStringLiteral("C"));
    r.DataSais.AmeCable = 1;
    r.DataSais.CabMode = TModePol::MULTI;
    r.DataSais.KT = r.DataSais.KN = r.DataSais.KexP = 1;
    r.DataSais.DUmax = 5;
    // Feeders get 20 to 49 m and final circuits 10 to 69 m: C12 as a final circuit gives 10 + 84 %
    // 60 = 34 m.
    r.DataSais.Longueur = int16_t(feeder ? 20 + n % 30 : 10 + (n * 7) % 60);
    // Final circuits draw 6 to 40 A; C12 gives 6 + 60 % 35 = 31 A.
    r.DataResult.IBC = feeder ? 160.f : float(6 + (n * 5) % 35);
    r.DataHors.KSurC = 1;
    r.IsVerifIcu = true;
    r.IsCalcSI = r.IsCalcCI = r.IsCalcCC = r.IsCalcDU = true;
}

} // namespace

void GenerateSizedProject(TGeneratedProject& p, int finals, const QString& configFolder)
{
    TMDIChild& doc = p.child;
    InitNormeDefaut(doc.FRecCan, &doc);
    doc.FRecCan.DefVar.CODE_NORME = 13;
    InitParamNorme(doc.FRecCan, 0);
    CopieCoefNorme(doc.FRecCan);
    OpenGeneratedProject(p);
    GenerateBoards(p, finals, ShapeBoard, ShapeCircuit);
    doc.FNormale->FData = TransformerSupply(160);
    // A failure here is only reported: generation goes on, and the circuits are then sized from a
    // supply still to be recalculated.
    if (!CalculateSupply(doc))
        std::fprintf(stderr, "the supply stays to recalculate\n");
    QString norme = QStringLiteral("C1510002");
    ChargeTablesModesPose(doc, norme, configFolder + QLatin1Char('/'));
    doc.FerCables = std::make_shared<TFerCables>(&doc, QStringLiteral("DIZI"));
    doc.FerCables->SetCabPol(MULTIPOL);
    QString family = kFamily;
    doc.FerCables->SelectSections(TContenu::tc3PNT, family, 1, false, 0, 0, false, 400);
    doc.FOptCalc.OptCalcProt.AutomatProt = true;
}

// Reads the records back through the document, so writes still held in a batch must be flushed
// before the call.
uint64_t ResultsDigest(TMDIChild& doc)
{
    uint64_t h = 1469598103934665603ull;
    const auto add = [&](const QString& text) {
        for (QChar ch : text)
            h = (h ^ ch.unicode()) * 1099511628211ull;
        // Closes each text with a separator, so that "ab" then "c" does not digest like "a" then
        // "bc".
        h = (h ^ 0xffu) * 1099511628211ull;
    };
    for (int i = 1; i <= doc.Circuits().Count(); ++i) {
        TRecCir r{};
        doc.LitCir(i, r);
        add(r.DataSais.RepCir.text());
        add(r.DataResult.Cable.text());
        add(r.DataForc.RefInterne.text());
        add(r.DataResult.Critere.text());
        const double figures[] = {double(r.DataResult.EtatCir), double(r.IErreurCir), double(r.DataForc.ProtCalibre),
                                  double(r.DataForc.INSUR), double(r.DataForc.INCC), double(r.DataForc.NBCPH),
                                  double(r.DataForc.SPH), double(r.DataForc.SN), double(r.DataForc.SPE),
                                  double(r.CtrlX1.ICC3), double(r.CtrlX1.ICC1), double(r.CtrlX1.ICC2Min),
                                  double(r.CtrlX1.ID), double(r.DataResult.DUTotal), double(r.DataResult.ICCMaxAv)};
        // Nine significant digits tell any two different float values apart; a double that differs
        // only beyond them leaves the digest unchanged.
        for (double f : figures)
            add(QString::number(f, 'g', 9));
    }
    return h;
}


} // namespace fer::bench
