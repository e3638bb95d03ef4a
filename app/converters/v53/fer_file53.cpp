/*
 * Converts a whole 5.3 project, held as raw records by the base class, into the bytes of a 5.4
 * file. ConvertedBytes writes the header, information, preferences, options and supplies, then the
 * item records and the trailing chunks. Preferences and options must come before the items: their
 * converted forms are kept in m_config54 and m_optCalc54, which the table, trunking and circuit
 * routines take as arguments. The static routines share one pattern: zero the new record, copy
 * what the old one has, then set the remaining fields.
 */
#include "converters/v53/fer_file53.h"

#include "protection/protection_settings.h"

#include <cstring>

namespace fer {

namespace {

// Copies a block whose layout did not change; a size difference stops the build, but two fields
// swapped at equal size would pass unnoticed.
template <class A, class B>
void Same(const A& a, B& b)
{
    static_assert(sizeof a == sizeof b);
    std::memcpy(static_cast<void*>(&b), &a, sizeof b);
}

const TEarlyLayout kLayout53 = [] {
    TEarlyLayout l;
    l.infos = sizeof(l53::TInfoAfr);
    l.prefs = sizeof(l53::TPreferencesAfr);
    l.optCalc = sizeof(l53::TOptCalcul);
    l.source = sizeof(l53::TRecSource);
    l.cir = sizeof(l53::TRecCir);
    l.tab = sizeof(l53::TRecTab);
    l.kan = sizeof(l53::TRecKan);
    l.rec31 = 2492;
    l.chem = sizeof(l53::TRecChem);
    l.indice = sizeof(l53::TRecIndice);
    l.cirEtatAt = int(offsetof(l53::TRecCir, DataResult) + offsetof(l53::TCirResultats, EtatCir));
    l.paramImp = sizeof(l53::TOptPrintAfr);
    l.styleChunks = true;
    l.progressWithOriginalName = true;
    l.step = "TFerFile53";
    l.toRevision = 4;
    return l;
}();

} // namespace

const TEarlyLayout& Layout53() { return kLayout53; }

TFerFile53::TFerFile53(TConverterContext ctx) : TEarlyProjectFile(kLayout53, std::move(ctx)) {}

void TFerFile53::Infos53To54(const l53::TInfoAfr& old, l54::TInfoAfr& out)
{
    ZeroRecord(out);
    CopyByName(old, out);
    // Cleared after the copy by name, so that no old filler bytes stay in the new record.
    std::memset(out.Filler, 0, sizeof out.Filler);
}

void TFerFile53::Config53To54(const l53::TPreferencesAfr& old, l54::TPreferencesAfr& out)
{
    ZeroRecord(out);
    Same(old.OptEnregAfr, out.OptEnregAfr);
    Same(old.OptAffiche, out.OptAffiche);
    Same(old.OptGrids, out.OptGrids);
    Same(old.OptPrintAfr, out.OptPrintAfr);
    Same(old.OptDefValues, out.OptDefValues);
    Same(old.OptPrefix, out.OptPrefix);
    Same(old.OptLastUse, out.OptLastUse);
    Same(old.OptEtiqUnif, out.OptEtiqUnif);
    // OptTampon is copied by name instead of as one block, and its text colour and font then get
    // fixed first values.
    CopyByName(old.OptTampon, out.OptTampon);
    out.OptTampon.CouleurTexte = 0;
    SetPText(out.OptTampon.FonteTexte, QByteArrayLiteral("Tahoma"));
    out.AlternateSymbAfr = old.AlternateSymbAfr;
    out.ReplaceSymbEditionAfr = old.ReplaceSymbEditionAfr;
}

void TFerFile53::OptCalc53To54(const l53::TOptCalcul& old, const l54::TOptCalcul& defaults, l54::TOptCalcul& out)
{
    ZeroRecord(out);
    CopyByName(old.OptCalcProt, out.OptCalcProt);
    out.OptCalcProt.kDeclasstSpe = 0;
    const std::uint8_t idx = defaults.OptCalcProt.IdxTempInter;
    // Only 1 to 253 are kept from the defaults: 7 stays 7, while 0, 254 and 255 become 2.
    out.OptCalcProt.IdxTempInter = (idx == 0 || idx > 253) ? 2 : idx;
    out.OptCalcProt.VerIcw = defaults.OptCalcProt.VerIcw;
    // The old struct's size bounds the copy, so its fields must be the leading part of the new
    // struct in the same order; this holds for OptCalc and NameCons below too.
    std::memcpy(&out.OptCalcCab, &old.OptCalcCab, sizeof old.OptCalcCab);
    out.OptCalcCab.TypePEMin = 0;
    std::memcpy(&out.OptCalc, &old.OptCalc, sizeof old.OptCalc);
    out.OptCalc.IsCalcSI = out.OptCalc.IsCalcDU = out.OptCalc.IsCalcCI = out.OptCalc.IsCalcCC = 1;
    std::memcpy(&out.NameCons, &old.NameCons, sizeof old.NameCons);
    // These four names come from the defaults and are written after the block copy, so that it
    // cannot overwrite them.
    std::memcpy(out.NameCons.FaMFichier, defaults.NameCons.FaMFichier, sizeof out.NameCons.FaMFichier);
    std::memcpy(out.NameCons.FaRFichier, defaults.NameCons.FaRFichier, sizeof out.NameCons.FaRFichier);
    std::memcpy(out.NameCons.FgRFichier, defaults.NameCons.FgRFichier, sizeof out.NameCons.FgRFichier);
    std::memcpy(out.NameCons.FgSFichier, defaults.NameCons.FgSFichier, sizeof out.NameCons.FgSFichier);
    Same(old.OptChemin, out.OptChemin);
    out.BornesSectionMax = old.BornesSectionMax;
}

void TFerFile53::Source53To54(const l53::TRecSource& old, l54::TRecSource& out)
{
    ZeroRecord(out);
    // The rest of the 3195-byte record stays zero until the assignments below, which come after
    // the copy so that it cannot undo them.
    std::memcpy(&out, &old, 3123); // every field from Repere to IfMaxG
    out.IsCalcSI = out.IsCalcCC = out.IsCalcDU = 1;
    out.MetalSPo = old.AmeLiaison;
    out.RatioIn = 100;
    out.ContribMot = 1.0f;
    out.InConso = old.INTransfo;
    out.NbSources = old.NbSourceMax;
    out.KCompl = 1.0f;
    out.IsRaOk = 1;
    out.ULMaxi = 0;
}

void TFerFile53::Bornier53To54(const l53::TBorniers& old, l54::TBorniers& out, const l54::TPreferencesAfr& prefs)
{
    ZeroRecord(out);
    out.CablageBorne = old.CablageBorne;
    out.ForceBorne = old.ForceBorne;
    out.NbBornesSup = old.NbBornesSup;
    CopyPText(out.BorneNum, old.BorneNum, 10);
    // Number 0 leaves the name empty; with the prefix X, number 12 becomes X12, and longer results
    // are cut to 15 bytes.
    if (old.NumBornier != 0)
        SetPText(out.NumBornier, (PText(prefs.OptPrefix.PrefixMateriel.PrefixBornier) +
                                  QByteArray::number(old.NumBornier))
                                     .left(15));
}

void TFerFile53::Tab53To54(const l53::TRecTab& old, l54::TRecTab& out, const l54::TPreferencesAfr& prefs,
                           const l54::TOptCalcul& options)
{
    ZeroRecord(out);
    CopyByName(old, out);
    std::memset(out.Buffer, 0, sizeof out.Buffer);
    Bornier53To54(old.BornierN, out.BornierN, prefs);
    Bornier53To54(old.BornierS, out.BornierS, prefs);
    const auto& p = options.OptCalcProt;
    // A zero local value is replaced by the project option, here and in the three tests below.
    // With the zeroed options of a typical block it stays zero.
    if (out.TabOptions.LocDeclasstTh == 0)
        out.TabOptions.LocDeclasstTh = p.kDeclasstTh;
    if (out.TabOptions.LocDeclasstFus == 0)
        out.TabOptions.LocDeclasstFus = p.kDeclasstFus;
    if (out.TabOptions.LocTetaProtDis == 0)
        out.TabOptions.LocTetaProtDis = p.TetaProtDis;
    if (out.TabOptions.LocTetaProtPdj == 0)
        out.TabOptions.LocTetaProtPdj = p.TetaProtPdj;
    // Strictly above 1250: 1250 gives 0 and 1600 gives 1; each side is judged by its own value.
    out.IsFusInParalN = old.NSData.INCCProtN > 1250;
    out.IsFusInParalS = old.NSData.INCCProtS > 1250;
    out.IsCoupVisN = out.IsCoupAppN = out.IsOmniN = 1;
    out.IsCoupVisS = out.IsCoupAppS = out.IsOmniS = 1;
    out.CategorieN = std::uint8_t(GetTypeDeclDemarrage(false, old.BilanData.CosPhiTab, 1));
    out.CategorieS = std::uint8_t(GetTypeDeclDemarrage(false, old.BilanSecours.CosPhiTabS, 1));
    out.IdxTempInter = p.IdxTempInter;
    out.IsCalcSI = out.IsCalcDU = out.IsCalcCI = out.IsCalcCC = 1;
    out.I2tAdm = 0;
    out.KDeclFusN = out.KDeclFusS = old.TabOptions.LocDeclasstFus;
    out.KDeclFusForcN = out.KDeclFusForcS = 1;
    // The copy by name brings these values over whatever ASI_Oui says, so they are cleared when it
    // is not set.
    if (!old.HorsData.ASI_Oui) {
        out.HorsData.ASI_Ik3 = out.HorsData.ASI_Ik2 = out.HorsData.ASI_Ik1 = 0;
        out.HorsData.ASI_Id = out.HorsData.ASI_Tcc = 0;
        out.HorsData.ASI_Pkva = 0;
        out.HorsData.ASI_Nbre = 0;
        std::memset(out.HorsData.ASI_Nom, 0, sizeof out.HorsData.ASI_Nom);
    }
    out.IsVerifIcu = 1;
}

void TFerFile53::Kan53To54(const l53::TRecKan& old, const l54::TOptCalcul& options, l54::TRecKan& out,
                           const l54::TPreferencesAfr& prefs)
{
    ZeroRecord(out);
    CopyByName(old, out);
    std::memset(out.Buffer, 0, sizeof out.Buffer);
    Bornier53To54(old.Bornier, out.Bornier, prefs);
    out.IdxTempInter = options.OptCalcProt.IdxTempInter;
    // One old value seeds both new fields.
    out.CosPhiReelS2 = out.CosPhiReelS3 = old.BilanSecours.CosPhiReelS;
    out.IsCalcSI = out.IsCalcDU = out.IsCalcCI = out.IsCalcCC = 1;
}

void TFerFile53::Cir53To54(const l53::TRecCir& old, const l54::TOptCalcul&, l54::TRecCir& out,
                           const l54::TPreferencesAfr& prefs)
{
    ZeroRecord(out);
    CopyByName(old, out);
    std::memset(out.Buffer, 0, sizeof out.Buffer);
    Bornier53To54(old.Bornier, out.Bornier, prefs);
    // A count of 0 becomes -1; other values pass as they are.
    if (out.DataResult.NbCab == 0)
        out.DataResult.NbCab = -1;
    const std::uint8_t rec = out.DataSais.TypRecepteur;
    // The negated test also catches a section that is negative or not a number. Type 5 with
    // section 0 gets 1.5, type 13 keeps 0.
    if (rec >= 1 && rec <= 12 && !(out.DataHors.SectionMin > 0))
        out.DataHors.SectionMin = 1.5f;
    out.StyleSpec = 0;
    out.CirInterne = rec == 10;
    out.CirAttr1 = out.CirAttr2 = out.CirAttr3 = 0;
    out.IsFusInParal = old.DataForc.INCC > 1250;
    out.IsCoupVis = out.IsCoupApp = out.IsOmni = 1;
    out.TailleFus = 0;
    out.IsCalcSI = out.IsCalcDU = out.IsCalcCI = out.IsCalcCC = 1;
    out.IsVerifIcu = 1;
    // Protection bases 8 and 16 get this file name in place of whatever the copy by name left in
    // FicConst.
    if (old.DataSais.ProtBase == 8 || old.DataSais.ProtBase == 16)
        SetPText(out.CtrlX1.FicConst, QByteArrayLiteral("aM98.fsa"));
}

void TFerFile53::Chem53To54(const l53::TRecChem& old, l54::TRecChem& out)
{
    ZeroRecord(out);
    CopyByName(old, out);
    out.DebR.LibreS = 0;
    // A new GUID is drawn on each conversion, so two runs on the same project give different
    // bytes.
    SetPText(out.ChemData.GUID, NewGuidAnsi().left(40));
    std::memset(out.ChemData.Buffer, 0, sizeof out.ChemData.Buffer);
}

void TFerFile53::Indice53To54(const l53::TRecIndice& old, l54::TRecIndice& out)
{
    ZeroRecord(out);
    CopyByName(old, out);
    out.DebR.LibreS = 0;
}

QByteArray TFerFile53::ConvertedBytes(bool affaireInstallee, bool lectureSeule)
{
    QByteArray out;
    out.append(WrittenHeader(4));

    Progress(QStringLiteral("Conversion des informations d'affaire"), 0);
    // infos has no initial value here; Infos53To54 begins with ZeroRecord, as the other record
    // routines do, so nothing undefined is written out.
    l54::TInfoAfr infos;
    Infos53To54(RecordFrom<l53::TInfoAfr>(m_infos), infos);
    out.append(RecordBytes(infos));
    Progress(QStringLiteral("Conversion des préférences"), 0);
    Config53To54(RecordFrom<l53::TPreferencesAfr>(m_prefs), m_config54);
    out.append(RecordBytes(m_config54));
    Progress(QStringLiteral("Conversion des options de calcul"), 0);
    l54::TOptCalcul options;
    // The result goes to a separate variable because OptCalc53To54 zeroes its output first;
    // passing m_optCalc54 for both would wipe the defaults before they are read.
    OptCalc53To54(RecordFrom<l53::TOptCalcul>(m_optCalc), m_optCalc54, options);
    m_optCalc54 = options;
    out.append(RecordBytes(options));

    // A read-only run leaves the supply as converted. Otherwise a supply of an installed project
    // that needs no recalculation is locked, and the rest are marked for recalculation, including
    // an installed one that already had the mark.
    auto markSource = [&](l54::TRecSource& s) {
        if (lectureSeule)
            return;
        if (affaireInstallee && !s.ARecalculer)
            s.Verrou = 1;
        else
            s.ARecalculer = 1;
    };
    Progress(QStringLiteral("Conversion de la source normale"), 0);
    l54::TRecSource sn;
    Source53To54(RecordFrom<l53::TRecSource>(m_sourceN), sn);
    m_ctx.NoteNormalSupply(sn.NatSource);
    markSource(sn);
    out.append(RecordBytes(sn));
    Progress(QStringLiteral("Conversion de la source secours"), 0);
    l54::TRecSource ss;
    Source53To54(RecordFrom<l53::TRecSource>(m_sourceS), ss);
    markSource(ss);
    out.append(RecordBytes(ss));

    // The offsets are those of 5.3 records, so duplicates have to be removed before the lists
    // below are converted.
    if (Resynchronised())
        SupprimeDoublons(9 + offsetof(l53::TTabData, RepTab), 9 + offsetof(l53::TKanData, RepKan),
                         9 + offsetof(l53::TCirDataSais, RepCir), 9 + offsetof(l53::TCirDataSais, TabAmont),
                         9 + offsetof(l53::TIndData, Indice));

    AppendEach(out, m_indices, QStringLiteral("Conversion des indices de révision"), [](const QByteArray& b) {
        l54::TRecIndice n;
        Indice53To54(RecordFrom<l53::TRecIndice>(b), n);
        return RecordBytes(n);
    });
    AppendEach(out, m_tab, QStringLiteral("Conversion des tableaux"), [&](const QByteArray& b) {
        l54::TRecTab n;
        Tab53To54(RecordFrom<l53::TRecTab>(b), n, m_config54, m_optCalc54);
        return RecordBytes(n);
    });
    AppendEach(out, m_kan, QStringLiteral("Conversion des canalisation préfabriquées"), [&](const QByteArray& b) {
        l54::TRecKan n;
        Kan53To54(RecordFrom<l53::TRecKan>(b), m_optCalc54, n, m_config54);
        return RecordBytes(n);
    });
    AppendEach(out, m_cir, QStringLiteral("Conversion des circuits"), [&](const QByteArray& b) {
        l54::TRecCir n;
        Cir53To54(RecordFrom<l53::TRecCir>(b), m_optCalc54, n, m_config54);
        // Done after Cir53To54, which zeroes the record and would erase a mark set earlier.
        MarkCircuit(n.DataResult.EtatCir, n.DataSais.Verrou, affaireInstallee, lectureSeule);
        return RecordBytes(n);
    });
    AppendEach(out, m_cirAss, QStringLiteral("Conversion des circuits associés"), [&](const QByteArray& b) {
        l54::TRecCir n;
        Cir53To54(RecordFrom<l53::TRecCir>(b), m_optCalc54, n, m_config54);
        MarkAssociated(PText(n.CtrlX2.RepAval), n.DataResult.EtatCir, n.DataSais.Verrou, affaireInstallee, lectureSeule);
        return RecordBytes(n);
    });
    AppendEach(out, m_chem, QStringLiteral("Conversion des chemins de câbles"), [](const QByteArray& b) {
        l54::TRecChem n;
        Chem53To54(RecordFrom<l53::TRecChem>(b), n);
        return RecordBytes(n);
    });

    AppendRecordChunks(out);
    // An empty style or settings part writes no chunk, while the print options further down are
    // written in every case.
    if (!m_sty.isEmpty()) {
        Progress(QStringLiteral("Conversion des styles"), 0);
        AppendOffsetChunk(out, earlychunk::Sty, m_sty);
    }
    if (!m_cfg.isEmpty()) {
        Progress(QString(), 0);
        AppendOffsetChunk(out, earlychunk::Cfg, m_cfg);
    }
    // leftJustified with truncation forces the exact size: shorter data is padded with zero bytes,
    // longer data is cut, and empty data gives a chunk of zeros.
    AppendLengthChunk(out, earlychunk::QMI, m_paramImp.leftJustified(int(sizeof(l53::TOptPrintAfr)), '\0', true));
    return out;
}

std::unique_ptr<TFerFileConverter> MakeFerFile53(const TConverterContext& ctx)
{
    return std::make_unique<TFerFile53>(ctx);
}

} // namespace fer
