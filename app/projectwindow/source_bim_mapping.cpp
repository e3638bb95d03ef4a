/*
 * Turns a supply described by a BIM export into a supply of the project. CreateSourceImportBIM
 * picks the normal or the backup description, initialises the TSource for its nature and board,
 * then has AppliqueSourceBim lay the exported values over a copy of its record. The copy goes back
 * into source.FData before the catalogue is loaded and the supply is closed and written. Most
 * exported values are checked or capped first, to fit the narrower fields of the record.
 */
#include "projectwindow/source_bim_mapping.h"

#include "calcrules/tensions_vide.h"
#include "projectwindow/mdi_child.h"
#include "catalogues/fer_cables.h"
#include "helpers/misc_helpers.h"
#include "sources/source.h"

#include <algorithm>

namespace fer {

void AppliqueSourceBim(TMDIChild& window, const TSourceBim& bim, TRecSource& rec, const TSourceBimLookups& lookups)
{
    if (!bim.SrcRepere.isEmpty())
        rec.Repere.setText(bim.SrcRepere.left(25));
    // An equal power leaves CaractSource and UccOuXd as they are; a new one resets both. 630 gives
    // 4, 800 gives 6.
    if (bim.SrcPuissance > 0 && bim.SrcPuissance != rec.PSource) {
        rec.PSource = static_cast<int16_t>(std::min(bim.SrcPuissance, 32767));
        rec.CaractSource = 2;
        rec.UccOuXd = bim.SrcPuissance > 630 ? 6.0f : 4.0f;
    }
    if (bim.SrcSchema >= 1 && bim.SrcSchema <= 4)
        rec.Schema = static_cast<uint8_t>(bim.SrcSchema);
    if (bim.SrcUTransfo > 0) {
        rec.UTransfo = static_cast<int16_t>(std::min(bim.SrcUTransfo, 32767));
        int16_t uaVide = rec.UaVide;
        SetTensionsVide(window, rec.UTransfo, uaVide);
        rec.UaVide = uaVide;
    }
    if (bim.SrcCabContenu >= 1 && bim.SrcCabContenu <= 11)
        rec.NatureAlim = static_cast<TContenu>(bim.SrcCabContenu);
    if (bim.SrcLiaisonTrTGBT >= 1 && bim.SrcLiaisonTrTGBT <= 3)
        rec.LiaisonTrTGBT = static_cast<TLiaison>(bim.SrcLiaisonTrTGBT);
    if (!bim.SrcModePose.isEmpty()) {
        if (lookups.ChercheModePose)
            lookups.ChercheModePose(bim.SrcModePose);
        rec.PoseG.setText(bim.SrcModePose.left(3));
    }
    // Zero counts as a value here, unlike the source counts below, where it keeps the record's
    // own; 300 is stored as 255.
    if (bim.SrcLTRTGBT != rec.LTRTGBT)
        rec.LTRTGBT = static_cast<uint8_t>(std::clamp(bim.SrcLTRTGBT, 0, 255));
    if (bim.SrcAmeLiaison == 1 || bim.SrcAmeLiaison == 2)
        rec.AmeLiaison = static_cast<uint8_t>(bim.SrcAmeLiaison);
    if (!bim.SrcFicherCable.isEmpty())
        rec.TypKanTr.setText(bim.SrcFicherCable.left(30));
    // Runs after AmeLiaison and TypKanTr are set: the lookup made by CreateSourceImportBIM reads
    // both, and its label then replaces the file name just stored.
    if (lookups.GetFamilleMetal)
        rec.TypKanTr.setText(lookups.GetFamilleMetal(rec.AmeLiaison).left(30));
    if (const uint8_t code = FreqToCode(bim.SrcFrequence); code != rec.Frequence)
        rec.Frequence = code;
    if (!bim.SrcGUID_.isEmpty())
        rec.GUID.setText(bim.SrcGUID_.left(40));
    auto count = [](int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    if (bim.SrcNbSrcMin != 0)
        rec.NbSourceMin = count(bim.SrcNbSrcMin);
    if (bim.SrcNbSrcMax != 0)
        rec.NbSourceMax = count(bim.SrcNbSrcMax);
    if (bim.SrcNbSrcActives != 0)
        rec.NbSources = count(bim.SrcNbSrcActives);
}

bool CreateSourceImportBIM(TMDIChild& window, TSource& source, bool normale, const TSourcesBim& sources)
{
    if (normale ? !sources.SrcNormalePresente : !sources.SrcSecoursPresente)
        return false;
    source.FIsNewRec = true;
    const TSourceBim& n = sources.SrcNormale;
    const TSourceBim& bim = normale ? sources.SrcNormale : sources.SrcSecours;
    source.InitGen(bim.SrcNature, bim.NameNorme);
    QString board = bim.RepereTGBT.toUpper();
    if (!normale) {
        const bool differents =
            n.SrcCabContenu != bim.SrcCabContenu || n.SrcSchema != bim.SrcSchema || n.SrcUTransfo != bim.SrcUTransfo;
        // A backup supply that differs in cable content, scheme or voltage cannot share the normal
        // one's board: "tgbt" against "TGBT" becomes "TGBTS", while "TGBT2" stays.
        if (differents && (bim.RepereTGBT.isEmpty() || bim.RepereTGBT.compare(n.RepereTGBT, Qt::CaseInsensitive) == 0))
            board = QStringLiteral("TGBTS");
    }
    source.InitialiseRecSource(board);
    window.MajAmont(nullptr, true);
    TRecSource rec = source.FData;
    TSourceBimLookups lookups;
    // `rec` is captured by reference so that the lookup sees the TypKanTr written during
    // AppliqueSourceBim, not the initial one.
    if (window.FerCables)
        lookups.GetFamilleMetal = [&window, &rec](uint8_t ame) {
            return window.FerCables->GetFamilleMetal(rec.TypKanTr.text(), ame);
        };
    AppliqueSourceBim(window, bim, rec, lookups);
    source.FData = rec;
    // The upstream data of a supply fed by another board.
    if (n.SrcNature == 3)
        source.CollerDonneesIk(sources.SrcNormaleIk);
    else if (n.SrcNature == 4)
        source.CollerDonnees(&sources.SrcNormaleRX);
    else if (sources.SrcSecours.SrcNature == 3)
        source.CollerDonneesIk(sources.SrcSecoursIk);
    else if (sources.SrcSecours.SrcNature == 4)
        source.CollerDonnees(&sources.SrcSecoursRX);
    // Needs source.FData already put back; it fills the window's catalogue tables for natures 1
    // and 2 only.
    window.DonAppGen(source.FData.NatSource, source.FData.FichierSource.text());
    window.FRecCan.IErrDon = 0;
    source.CloseQuery();
    source.CloseEdit(0, 0, nullptr, 0);
    source.EcrireSource();
    return true;
}

} // namespace fer
