// A typical block's records brought into line with the project before insertion.
#include "projectwindow/block_preparation.h"

#include "calcrules/voltage_drop.h"
#include "catalogues/catalogue_files.h"
#include "document/project_document.h"
#include "helpers/cir_predicates.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"

#include <cstring>

namespace fer {

namespace {

// The project's catalogue resolution, else one over the program's base folder
// (no manufacturers' codes then).
const TCatalogueFiles& Catalogues(const TProjectDocument& doc)
{
    static const TCatalogueFiles programs(nullptr, TCatalogueMessage());
    return doc.FCatalogues ? *doc.FCatalogues : programs;
}

bool FilePresent(const TProjectDocument& doc, const QString& name)
{
    return Catalogues(doc).IsPresent(name);
}

// The protection catalogue and its costing codes of one device (a circuit's or
// a board's incoming side): a forced device whose file exists keeps it, any
// other gets the project's file for its kind and loses the forced flag.
template <typename TextFic, typename TextCode>
void RefreshProtection(TProjectDocument& doc, uint8_t kind, TextFic& ficConst, TextFic* ficDth, Bool8& forced,
                       TextCode& protCode, TextCode& cdeCode, TDataAuxiliaire& aux, bool isCircuit)
{
    if (forced && FilePresent(doc, ficConst.text()))
        return;
    const TCatalogueFiles& catalogues = Catalogues(doc);
    QString fic = ficConst.text();
    QString dth = ficDth ? ficDth->text() : QString();
    catalogues.MajFicConst(doc.FOptCalc.NameCons, kind, fic, !isCircuit, ficDth ? &dth : nullptr);
    ficConst.setText(fic.left(25));
    if (ficDth)
        ficDth->setText(dth.left(25));
    forced = false;
    QString cde = cdeCode.text();
    QString prot = protCode.text();
    if (catalogues.MajProtCodeConstTKR(kind, fic, cde, prot, ficDth ? &dth : nullptr))
        TProjectDocument::AuxiliairesModifies(aux);
    protCode.setText(prot.left(5));
    cdeCode.setText(cde.left(5));
}

void PrepareCircuit(TProjectDocument& doc, TRecCir& cir)
{
    // 1. The protection's catalogue, unless the device is out of catalogue.
    if (cir.CtrlX1.ModeChoixProtec != 3)
        RefreshProtection(doc, cir.DataSais.ProtBase, cir.CtrlX1.FicConst, &cir.CtrlX1.FicDTH,
                          cir.DataForc.ProtecForce, cir.DataComplement.ProtCodeConstTKR,
                          cir.DataComplement.CdeCodeConstTKR, cir.DataAuxiliaire, true);
    // 2. A charging point chosen in another catalogue (or a missing one) loses its choice.
    if (IsCirType5Attr10(cir)) {
        const QString projectFile = doc.FOptCalc.NameCons.IrveFichier.text();
        const QString own = cir.BorneIRVE.IrveFichierConst.text();
        if (own.compare(projectFile, Qt::CaseInsensitive) != 0 || !FilePresent(doc, own)) {
            std::memset(&cir.BorneIRVE, 0, sizeof(cir.BorneIRVE));
            cir.NomRecepteur.setText(QString());
            cir.BorneIRVE.IrveFichierConst.setText(projectFile);
        }
    }
    // 3. The project's current revision index.
    cir.CtrlX2.Indice.setText(doc.FInfos.IndiceG.text().left(4));
    // 4. The maximum voltage drop of the receiver kind.
    cir.DataSais.DUmax = cir.DataSais.TypRecepteur == 10
                             ? 0.0f
                             : float(GetDUMaxOption(&doc, cir.DataSais.TypRecepteur, cir.DataSais.DUmax));
}

void PrepareBoard(TProjectDocument& doc, TRecTab& tab)
{
    if (!tab.TabData.CircAmontN.text().isEmpty() && tab.NSData.ModeChoixProtecN != 3)
        RefreshProtection(doc, tab.TabData.ProtTabN, tab.NSData.FicConstTN, decltype(&tab.NSData.FicConstTN){},
                          tab.NSData.ProtecForceN, tab.DataComplementN.ProtCodeConstTKR,
                          tab.DataComplementN.CdeCodeConstTKR, tab.DataAuxiliaireN, false);
    if (!tab.TabData.CircAmontS.text().isEmpty() && tab.NSData.ModeChoixProtecS != 3)
        RefreshProtection(doc, tab.TabData.ProtTabS, tab.NSData.FicConstTS, decltype(&tab.NSData.FicConstTS){},
                          tab.NSData.ProtecForceS, tab.DataComplementS.ProtCodeConstTKR,
                          tab.DataComplementS.CdeCodeConstTKR, tab.DataAuxiliaireS, false);
}

void PrepareTrunking(TProjectDocument& doc, TRecKan& kan)
{
    if (kan.KanData.KanForce && FilePresent(doc, kan.KanData.FicConstKan.text())) {
        kan.CanaCodeConstTKR.setText(QString());
        return;
    }
    const uint8_t t = kan.KanData.TypDistrKan;
    kan.KanData.FicConstKan.setText(((t >= 1 && t <= 4) ? doc.FOptCalc.NameCons.KanFichier
                                                         : doc.FOptCalc.NameCons.KasFichier)
                                        .text()
                                        .left(25));
    kan.KanData.KanForce = false;
    QString code = kan.CanaCodeConstTKR.text();
    Catalogues(doc).MajCanaCodeConstTKR(kan.KanData.FicConstKan.text(), code);
    kan.CanaCodeConstTKR.setText(code.left(5));
}

} // namespace

void PrepareBlockForPaste(TProjectDocument& doc, TCirArray& block)
{
    for (int i = 0; i < block.Count(); ++i) {
        TTRec rec{};
        std::memcpy(rec.Bytes, block.Item(i), sizeof(TTRec));
        const uint8_t kind = rec.DebR.tRec;
        if (kind >= 1 && kind <= 12)
            PrepareCircuit(doc, rec.Cir);
        else if (kind == 26)
            PrepareBoard(doc, rec.Tab);
        else if (kind == 27)
            PrepareTrunking(doc, rec.Kan);
        std::memcpy(block.Item(i), rec.Bytes, sizeof(TTRec));
    }
}

} // namespace fer
