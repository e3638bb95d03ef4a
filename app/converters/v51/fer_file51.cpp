/*
 * Converts a project of the first layout record by record, from the l51 structures to the l53
 * ones. The base class reads the file into lists; AfterRead then corrects the boards of type 28 in
 * those old records, and ConvertedBytes writes header, fixed part, records and chunks in the order
 * the reader expects. Each record converter zeroes its output, copies the shared fields and then
 * fills those that need a derived or default value. Boards and trunkings look up their feeding
 * circuits in the old lists, which must therefore keep the old layout until the output is
 * complete.
 */
#include "converters/v51/fer_file51.h"

#include "protection/protection_settings.h"

#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace fer {

namespace {

// TContenu values of the records.
enum : std::uint8_t {
    tcNeant = 0, tc3PT = 1, tc3PNT = 2, tc3P = 3, tc3PN = 4, tcPNT = 5, tcPN = 6, tc3PPEN = 7, tc2P = 8, tc2PT = 9,
    tc1P = 10, tc1PT = 11
};
enum : std::uint8_t { MonoPh = 0, BiPh = 1, TriPh = 2, TetraPh = 3 };

// Two-phase contents 8 and 9, and tcNeant, belong to neither group, so a false from one test does
// not imply a true from the other.
bool ThreePhase(std::uint8_t c) { return c == tc3PT || c == tc3PNT || c == tc3P || c == tc3PN || c == tc3PPEN; }
bool SinglePhase(std::uint8_t c) { return c == tcPNT || c == tcPN || c == tc1P || c == tc1PT; }

template <std::size_t N>
QString Text(const std::uint8_t (&f)[N])
{
    return QString::fromLatin1(PText(f));
}

template <std::size_t N>
bool SameText(const std::uint8_t (&a)[N], const QByteArray& b)
{
    return SameName(PText(a), b);
}

void SetGuid(std::uint8_t (&guid)[41]) { SetPText(guid, NewGuidAnsi().left(40)); }

// The sizes are those of the l51 structures, so changing one of these shifts everything read after
// it. rec31 stays 0 and styleChunks false: code 31 is unknown in this layout, and a Sty or Cfg tag
// ends the chunk loop. The base class keeps a reference to this object, which has to outlive the
// converters.
const TEarlyLayout kLayout51 = [] {
    TEarlyLayout l;
    l.infos = sizeof(l51::TInfoAfr);
    l.prefs = sizeof(l51::TPreferencesAfr);
    l.optCalc = sizeof(l51::TOptCalcul);
    l.source = sizeof(l51::TRecSource);
    l.cir = sizeof(l51::TRecCir);
    l.tab = sizeof(l51::TRecTab);
    l.kan = sizeof(l51::TRecKan);
    l.chem = sizeof(l51::TRecChem);
    l.indice = sizeof(l51::TRecIndice);
    l.cirEtatAt = int(offsetof(l51::TRecCir, DataResult) + offsetof(l51::TCirResultats, EtatCir));
    l.paramImp = sizeof(l51::TOptPrintAfrXX);
    l.step = "TFerFile51";
    l.toRevision = 2;
    return l;
}();

// The LV/LV transformer rules work on the records as read.
void MakeTabSinglePhase(l51::TRecTab& t)
{
    t.HorsData.ContenuTab = tcPNT;
    // The voltage between phases becomes a phase voltage, rounded: 400 / 1.732 gives 231. Each
    // call divides again, so a board may pass through here only once.
    t.TabData.UsTab = std::int16_t(std::lround(t.TabData.UsTab / std::sqrt(3.0)));
    t.TabData.U0Tab = std::int16_t(std::lround(t.TabData.U0Tab / std::sqrt(3.0)));
    t.HorsData.TabPhase = MonoPh;
    t.HorsData.TabAvecN = 1;
    t.HorsData.TabAvecT = 1;
    t.HorsData.TabAvecPEN = 0;
}

void MakeKanSinglePhase(l51::TRecKan& k)
{
    k.KanData.ContenuKan = tcPNT;
    k.KanData.UsKan = std::int16_t(std::lround(k.KanData.UsKan / std::sqrt(3.0)));
    k.KanData.U0Kan = std::int16_t(std::lround(k.KanData.U0Kan / std::sqrt(3.0)));
    k.HorsData.KanPhase = MonoPh;
    k.HorsData.KanAvecN = 1;
    k.HorsData.KanAvecT = 1;
    k.HorsData.KanAvecPEN = 0;
}

// Unlike MakeTabSinglePhase this leaves the voltages alone, since two phases still have the
// voltage between phases.
void MakeTwoPhase(l51::TRecTab& t)
{
    t.HorsData.ContenuTab = tc2PT;
    t.HorsData.TabPhase = BiPh;
    t.HorsData.TabAvecN = 0;
    t.HorsData.TabAvecT = 1;
    t.HorsData.TabAvecPEN = 0;
}

} // namespace

const TEarlyLayout& Layout51() { return kLayout51; }

TFerFile51::TFerFile51(TConverterContext ctx) : TEarlyProjectFile(kLayout51, std::move(ctx)) {}

void TFerFile51::Source51To52(const l51::TRecSource& old, l53::TRecSource& out)
{
    ZeroRecord(out);
    CopyByName(old, out);
    std::memset(out.Buffer, 0, sizeof out.Buffer);
    // A forced count or a forced section of the neutral forces both: flags 0 and 1 come out as 1
    // and 1.
    const bool neutralForced = old.NbNEGForce || old.SNEGForce;
    out.NbNEGforce = neutralForced;
    out.SNEGForce = neutralForced;
    // With a LiaisonTrTGBT of 2 the value is AmeLiaison less 2, so 4 becomes 2; any other link
    // type gets 1.
    out.PoseKan = old.LiaisonTrTGBT == 2 ? std::uint8_t(old.AmeLiaison - 2) : 1;
    SetGuid(out.GUID);
    UpdateCoefFs(out);
}

void TFerFile51::UpdateCoefFs(l53::TRecSource& s)
{
    if (s.ARecalculer)
        return;
    s.KDesequil = (s.CoefDes == 2 || s.NbPHG == 3) ? 0.8 : 1.0;
    // Applies to odd counts from 5 upwards; 1 and 3 are left out.
    if (s.NbPHG % 2 == 1 && s.NbPHG > 1 && s.NbPHG != 3)
        s.CoefDes = 2;
}

void TFerFile51::Config51To52(const l51::TPreferencesAfr& old, l53::TPreferencesAfr& out)
{
    ZeroRecord(out);
    const auto* o = reinterpret_cast<const std::uint8_t*>(&old);
    auto* n = reinterpret_cast<std::uint8_t*>(&out);
    // Byte offsets in the old and the new structure, then the length. The first five ranges, up to
    // 914 + 822 = 1736, keep their place; the last two move up by 163 and 165. Bytes outside the
    // ranges stay zero unless a field is set by name below.
    auto block = [&](int from, int to, int len) { std::memcpy(n + to, o + from, std::size_t(len)); };
    block(0, 0, 33);       // passwords and read-only flag
    block(44, 44, 284);    // display
    block(339, 339, 510);  // grids and the 4 bytes after them
    block(856, 856, 58);   // print options and the 11 bytes after them
    block(914, 914, 822);  // default values
    block(1821, 1984, 20); // last use
    block(1850, 2015, 130);
    l53::TOptPrefixBase& p = out.OptPrefix.PrefixBase;
    CopyPText(p.PrefixTableaux, old.OptPrefix.PrefixTableaux, 8);
    CopyPText(p.PrefixCanaPrefs, old.OptPrefix.PrefixCanaPrefs, 8);
    CopyPText(p.PrefixCirs, old.OptPrefix.PrefixCirs, 8);
    CopyPText(p.PrefixCirAss, old.OptPrefix.PrefixCirAss, 8);
    CopyPText(p.PrefixJdb, old.OptPrefix.PrefixJdb, 8);
    CopyPText(p.PrefixStyles, old.OptPrefix.PrefixStyles, 8);
    p.CirUseDistName = 0;
    p.CirAssoUseDistName = 0;
    p.PrefixFormat = 1;
}

void TFerFile51::OptCalc51To52(const l51::TOptCalcul& old, l53::TOptCalcul& out)
{
    ZeroRecord(out);
    // Copying by the old size relies on the new structure beginning with the same fields. The
    // assignments after each copy must stay after it, or the copied bytes would overwrite them.
    std::memcpy(&out.OptCalcProt, &old.OptCalcProt, sizeof old.OptCalcProt);
    out.OptCalcProt.P1D1Autor = 0;
    out.OptCalcProt.P2D1Autor = out.OptCalcProt.P2D2Autor = out.OptCalcProt.P3D3Autor = 15;
    out.OptCalcProt.P4D3Autor = out.OptCalcProt.P4D4Autor = out.OptCalcProt.P4D3N2Autor = 15;
    std::memcpy(&out.OptCalcCab, &old.OptCalcCab, sizeof old.OptCalcCab);
    out.OptCalcCab.WithEquipot = 0;
    out.OptCalcCab.SEquipot = 0;
    std::memcpy(&out.OptCalc, &old.OptCalc, sizeof old.OptCalc);
    // The flag is inverted for the new layout: 0 is written as 1. Cir51To52 receives the old
    // options and inverts the flag in the same way, so project and circuits agree.
    out.OptCalc.NonAssSurchCC = !old.OptCalc.NonAssSurchCC;
    CopyByName(old.NameCons, out.NameCons);
    std::memset(out.NameCons.AutreFichier, 0, sizeof out.NameCons.AutreFichier);
    CopyPText(out.NameCons.MonnaieBase, old.NameCons.MonnaieBase, 3);
    CopyByName(old.OptChemin, out.OptChemin);
    out.BornesSectionMax = 0;
}

// The order matters: shared fields are copied first, then derived ones are set, then the
// catalogues are asked for the device kind, and last come the protection settings, which depend on
// that kind. Without a context the catalogues are not asked and the pole count is 0.
void TFerFile51::Cir51To52(const l51::TRecCir& old, const l51::TOptCalcul& options, l53::TRecCir& out,
                           const QByteArray& languageExt, const TConverterContext* ctx)
{
    ZeroRecord(out);
    out.DebR = RecordFrom<l53::TDebRec>(RecordBytes(old.DebR));
    // A zero link marks the record as live; in file order ReadRecords skips a record whose link is
    // not zero. The other record converters clear it for the same reason.
    out.DebR.LibreS = 0;
    CopyByName(old.DataSais, out.DataSais);
    out.DataSais.ProtUC = old.DataSais.ProtUC == 0 ? 1 : old.DataSais.ProtUC;
    std::memcpy(out.DataSais.zDesiCir, old.DataSais.zDesiCir, sizeof old.DataSais.zDesiCir);
    if (old.DataSais.TypRecepteur == 10)
        std::memset(out.DataSais.RepereCable, 0, sizeof out.DataSais.RepereCable);

    CopyByName(old.DataForc, out.DataForc);
    const auto& f = old.DataForc;
    // For neutral and PE, a forced count or section sets both flags: 0 and 1 come out as 1 and 1.
    // For the phases only the count flag takes the union.
    out.DataForc.NBCPHForce = f.NBCPHForce || f.SPHForce;
    out.DataForc.NBCNForce = out.DataForc.SNForce = f.NBCNForce || f.SNForce;
    out.DataForc.NBCPEForce = out.DataForc.SPEForce = f.NBCPEForce || f.SPEForce;
    // A ProtUC of 5 counts as a forced protection even when the flag is not set; Tab51To52 applies
    // this rule to each of its two supplies.
    out.DataForc.ProtecForce = f.ProtecForce || old.DataSais.ProtUC == 5;

    CopyByName(old.DataResult, out.DataResult);
    CopyByName(old.CtrlX1, out.CtrlX1);
    out.CtrlX1.WithDeclIkMin = 0;
    CopyByName(old.CtrlX2, out.CtrlX2);
    out.Textes = RecordFrom<l53::TTextes>(RecordBytes(old.Textes));
    CopyByName(old.CoefProx, out.CoefProx);
    CopyByName(old.DataHors, out.DataHors);
    out.DataHors.IfMax = old.CtrlX1.ID;
    out.DataHors.NumBorne = 0;
    CopyByName(old.DataUnif, out.DataUnif);
    out.DataUnif.Redessiner = 0;
    out.DataHarmoV5 = RecordFrom<l53::TCirHarmoV5>(RecordBytes(old.DataHarmoV5));

    // The common part of the compliance block, by offset.
    {
        // The raw copy covers the shorter of the two sizes. It can put old bytes into the fields
        // cleared next, so the clearing has to follow it.
        const auto* o = reinterpret_cast<const std::uint8_t*>(&old.CirConformite);
        auto* n = reinterpret_cast<std::uint8_t*>(&out.CirConformite);
        std::memcpy(n, o, std::min(sizeof old.CirConformite, sizeof out.CirConformite));
        std::memset(out.CirConformite.EtatSelDiff, 0, sizeof out.CirConformite.EtatSelDiff);
        std::memset(out.CirConformite.EtatSelTherm, 0, sizeof out.CirConformite.EtatSelTherm);
        std::memset(out.CirConformite.EtatCircuit, 0, sizeof out.CirConformite.EtatCircuit);
        out.CirConformite.I2mxTdifPE = 0;
        out.CirConformite.PolInter = 0;
        out.CirConformite.SansProtec = 0;
    }
    out.SelecGraf = RecordFrom<l53::TSelecGraf>(RecordBytes(old.SelecGraf));
    out.Img.x0 = old.Img.x0;
    out.Img.y0 = old.Img.y0;
    out.Img.Height = old.Img.Height;
    out.Img.Width = old.Img.Width;
    // Tenths become a real factor: 15 is written as 1.5.
    out.Img.Proportion = old.Img.Proportion / 10.0f;
    {
        // The old name may fill its field without a closing zero, so the search for its end stops
        // at the field size.
        QByteArray name(reinterpret_cast<const char*>(old.Img.FileName),
                        int(qstrnlen(reinterpret_cast<const char*>(old.Img.FileName), sizeof old.Img.FileName)));
        // Names in the program's own schema folder for the language get the shorter root $[SCHFER]
        // and keep what follows the folder. Names elsewhere stay as they are.
        const QByteArray own = "$[FERLAN]Database\\" + languageExt + "\\Schema\\";
        if (name.startsWith(own))
            name = "$[SCHFER]" + name.mid(own.size());
        std::memcpy(out.Img.FileName, name.constData(), std::min<std::size_t>(name.size(), sizeof out.Img.FileName - 1));
    }
    out.Courbes = RecordFrom<l53::TCourbeCharge>(RecordBytes(old.Courbes));
    std::memcpy(&out.ConfHarmoV5, &old.ConfHarmoV5, sizeof old.ConfHarmoV5);

    SetGuid(out.CirEx.GUID);
    out.CirEx.I2TOnOff = 1;
    out.CirEx.PdFDisj = 0;
    out.CirOptions.NonAssSurchCCC = !options.OptCalc.NonAssSurchCC;
    out.CirOptions.PECondTC = options.OptCalcCab.PECondT;
    out.CirOptions.NbCabPEC = options.OptCalcCab.NbCabPE;
    out.CirOptions.NbCondSup = 0;
    out.Bornier.CablageBorne = old.DataSais.TypRecepteur != 10;
    out.CirCoefs.KResSol = 1.0f;
    out.CirCoefs.KAutre = old.DataSais.KexP;
    // With KT 0.9, the other factors at 1 and IsNeCharge set, the product is 0.9 * 0.84 = 0.756.
    // It is formed in double and rounded to float once.
    out.CirCoefs.KCumule = float(double(old.DataSais.KT) * old.DataSais.KN * old.DataSais.KexP *
                                 old.DataHors.KDesequil * (old.DataSais.IsNeCharge ? 0.84 : 1.0));
    // The device kind as the catalogues tell it, once the fields it reads are set.
    if (ctx && ctx->disjDoc)
        out.DataSais.ProtBase =
            ctx->DisjDoc(QString::fromLatin1(PText(out.CtrlX1.FicConst)), out.DataSais.ProtBase,
                         out.CirConformite.ColPdCNominal, QString::fromLatin1(PText(out.DataForc.RefInterne)),
                         out.DataSais.CabContenu, out.CirConformite.ColPdCIT);
    out.Appareil2Data.TypeAppareil2 = 19;
    // Read only now because the catalogue step may have changed ProtBase.
    const std::uint8_t kind = out.DataSais.ProtBase;
    if (kind == 6 || kind == 8 || kind == 9) {
        out.Appareil2Data.Appareil2Present = 1;
        out.Appareil2Data.CalibreAppareil2 = out.DataForc.INSUR;
        const std::uint8_t poles =
            ctx && ctx->secondDevicePoles ? ctx->secondDevicePoles(out.CtrlX1.ProtNeutre, kind) : 0;
        out.Appareil2Data.NbPolesAppareil2 = poles;
    }
    // InitReglagesDefaut works on these two doubles, and they are written back to the float fields
    // afterwards. The second device above has already taken its rating from INSUR as it was before
    // this.
    double incc = out.DataForc.INCC, insur = out.DataForc.INSUR;
    InitReglagesDefaut(kind, !out.DataForc.ProtecForce, out.CtrlX1.ModeChoixProtec, incc, insur,
                       out.DataForc.ProtCalibre, out.ConfHarmoV5.CalBlocCoupure);
    out.DataForc.INCC = float(incc);
    out.DataForc.INSUR = float(insur);
}

void TFerFile51::Chem51To52(const l51::TRecChem& old, l53::TRecChem& out)
{
    ZeroRecord(out);
    out.DebR = RecordFrom<l53::TDebRec>(RecordBytes(old.DebR));
    out.DebR.LibreS = 0;
    CopyByName(old.ChemData, out.ChemData);
    SetGuid(out.ChemData.GUID);
    std::memset(out.ChemData.Buffer, 0, sizeof out.ChemData.Buffer);
}

void TFerFile51::Indice51To52(const l51::TRecIndice& old, l53::TRecIndice& out)
{
    ZeroRecord(out);
    out.DebR = RecordFrom<l53::TDebRec>(RecordBytes(old.DebR));
    out.DebR.LibreS = 0;
    CopyByName(old.Data, out.Data);
}

// Finds the circuit named circAmont and writes the current it offers into normal, backup or both.
// Side 1 leaves backup alone, 3 leaves normal alone, 0 allows both. The source is tried only when
// no circuit has the name, because every path after a match returns. When no current can be worked
// out the outputs keep the caller's values, which both callers start at 0.
void TFerFile51::FirstAvailableCurrent(const QByteArray& circAmont, int side, const l51::TRecSource* source,
                                       float usOwn, std::uint8_t contenuOwn, float& normal, float& backup) const
{
    const l51::TOptCalcul options = RecordFrom<l51::TOptCalcul>(m_optCalc);
    for (const QByteArray& b : m_cir) {
        const auto c = RecordFrom<l51::TRecCir>(b);
        if (PText(c.DataSais.RepCir) != circAmont)
            continue;
        l53::TRecCir n{};
        Cir51To52(c, options, n);
        const std::uint8_t rec = n.DataSais.TypRecepteur;
        if (rec != 6 && rec != 7 && rec != 9)
            return;
        // The voltage is searched among the boards, then among the trunkings. When neither has the
        // name no current is given, even for receivers 6 and 7, which do not use the voltage.
        const QByteArray up = PText(c.DataSais.TabAmont);
        float usUp = 0;
        std::uint8_t contenuUp = 0;
        bool found = false;
        for (const QByteArray& tb : m_tab) {
            const auto t = RecordFrom<l51::TRecTab>(tb);
            if (PText(t.TabData.RepTab) == up) {
                usUp = t.TabData.UsTab;
                contenuUp = t.HorsData.ContenuTab;
                found = true;
                break;
            }
        }
        for (std::size_t i = 0; !found && i < m_kan.size(); ++i) {
            const auto k = RecordFrom<l51::TRecKan>(m_kan[i]);
            if (PText(k.KanData.RepKan) == up) {
                usUp = k.KanData.UsKan;
                contenuUp = k.KanData.ContenuKan;
                found = true;
            }
        }
        if (!found)
            return;
        float value = n.DataResult.IBC;
        // For receiver type 9 the current is scaled by the ratio of the two voltages: 100 A at 400
        // V becomes 100 * 400 / 230 = 174 A. From three-phase to single-phase it is also
        // multiplied by 1.732, giving 301 A. The test on usOwn avoids a division by zero.
        if (rec == 9 && usOwn != 0) {
            value = value * usUp / usOwn;
            if (ThreePhase(contenuUp) && SinglePhase(contenuOwn))
                value *= float(std::sqrt(3.0));
        }
        // Mode 1 feeds the normal side, 3 the backup side and 2 both.
        const std::uint8_t mode = n.DataSais.ModeCir;
        if ((mode == 1 || mode == 2) && side != 3)
            normal = value;
        if ((mode == 2 || mode == 3) && side != 1)
            backup = value;
        return;
    }
    if (source && SameText(source->Repere, circAmont)) {
        // The full output of the source: 2 units of 1000 A give 2000 A.
        const float v = float(source->NbSourceMax) * source->INTransfo;
        (side == 3 ? backup : normal) = v;
    }
}

void TFerFile51::Tab51To52(const l51::TRecTab& old, const l51::TOptCalcul& options, l53::TRecTab& out) const
{
    ZeroRecord(out);
    out.DebR = RecordFrom<l53::TDebRec>(RecordBytes(old.DebR));
    out.DebR.LibreS = 0;
    CopyByName(old.TabData, out.TabData);
    // Values outside 1 to 5 fall back to 1, for each supply on its own.
    if (old.TabData.ProtUCN < 1 || old.TabData.ProtUCN > 5)
        out.TabData.ProtUCN = 1;
    if (old.TabData.ProtUCS < 1 || old.TabData.ProtUCS > 5)
        out.TabData.ProtUCS = 1;
    out.NSData = RecordFrom<l53::TTabNSData>(RecordBytes(old.NSData));
    if (old.TabData.ProtUCN == 5)
        out.NSData.ProtecForceN = 1;
    if (old.TabData.ProtUCS == 5)
        out.NSData.ProtecForceS = 1;
    out.BilanData.PTrBT = old.BilanData.PTrBT;
    out.BilanData.UccTrBT = old.BilanData.UccTrBT;
    out.InfoData = RecordFrom<l53::TTabInfoData>(RecordBytes(old.InfoData));
    CopyByName(old.HorsData, out.HorsData);
    SetGuid(out.TabEx.GUID);
    out.TabEx.I2TOnOffN = 1;
    out.TabEx.I2TOnOffS = 1;
    std::memcpy(out.TypColArr, old.HorsData.TypColArr, sizeof out.TypColArr);
    // Symboles has 16 columns of 10 bytes, so column 4 starts at byte 40. The low two bits of the
    // type tell the side: 1 and 2 go to the normal one, 3 to the backup one, 0 to neither. The
    // first matching column is used; with none the symbols stay zero.
    for (int col = 0; col < 16; ++col) {
        const int type = old.HorsData.TypColArr[col] & 3;
        if (type == 1 || type == 2) {
            std::memcpy(out.DataUnifN.Symboles, old.HorsData.Symboles + 10 * col, 10);
            break;
        }
    }
    for (int col = 0; col < 16; ++col)
        if ((old.HorsData.TypColArr[col] & 3) == 3) {
            std::memcpy(out.DataUnifS.Symboles, old.HorsData.Symboles + 10 * col, 10);
            break;
        }
    out.TabOptions.LocDeclasstTh = options.OptCalcProt.kDeclasstTh;
    out.TabOptions.LocDeclasstFus = options.OptCalcProt.kDeclasstFus;
    out.TabOptions.LocTetaProtDis = options.OptCalcProt.TetaProtDis;
    out.TabOptions.LocTetaProtPdj = options.OptCalcProt.TetaProtPdj;
    out.TabOptions.LocWithEquipot = 0;
    out.BornesSectionMax = 0;
    {
        // The settings are worked out with the device kinds as read; the catalogue step further
        // down may replace the kinds afterwards. Each side has its own currents, so incc and insur
        // are reloaded between the calls.
        double incc = out.NSData.INCCProtN, insur = out.NSData.InSurchProtN;
        InitReglagesDefaut(out.TabData.ProtTabN, !out.NSData.ProtecForceN, out.NSData.ModeChoixProtecN, incc, insur,
                           out.NSData.CalProtN, out.TabEx.CalBlocN);
        out.NSData.INCCProtN = float(incc);
        out.NSData.InSurchProtN = float(insur);
        incc = out.NSData.INCCProtS;
        insur = out.NSData.InSurchProtS;
        InitReglagesDefaut(out.TabData.ProtTabS, !out.NSData.ProtecForceS, out.NSData.ModeChoixProtecS, incc, insur,
                           out.NSData.CalProtS, out.TabEx.CalBlocS);
        out.NSData.INCCProtS = float(incc);
        out.NSData.InSurchProtS = float(insur);
    }
    // The device kinds as the catalogues tell them.
    if (m_ctx.disjDoc) {
        const std::uint8_t contenu = out.HorsData.ContenuTab;
        out.TabData.ProtTabN = m_ctx.DisjDoc(QString::fromLatin1(PText(out.NSData.FicConstTN)), out.TabData.ProtTabN,
                                             out.HorsData.ColPdCNominal_N,
                                             QString::fromLatin1(PText(out.NSData.RefInterneN)), contenu,
                                             out.HorsData.ColPdCIT_N);
        out.TabData.ProtTabS = m_ctx.DisjDoc(QString::fromLatin1(PText(out.NSData.FicConstTS)), out.TabData.ProtTabS,
                                             out.HorsData.ColPdCNominal_S,
                                             QString::fromLatin1(PText(out.NSData.RefInterneS)), contenu,
                                             out.HorsData.ColPdCIT_S);
    }
    // The first available current, from the feeding circuits.
    const auto srcN = RecordFrom<l51::TRecSource>(m_sourceN);
    const auto srcS = RecordFrom<l51::TRecSource>(m_sourceS);
    float normal = 0, backup = 0;
    // Mode 1 has a normal feeder, 3 a backup one and 2 both. As the calls use sides 1 and 3,
    // neither can overwrite the other's result, and a side without a feeder keeps 0.
    const std::uint8_t mode = old.HorsData.ModeTab;
    if (mode == 1 || mode == 2)
        FirstAvailableCurrent(PText(old.TabData.CircAmontN), 1, &srcN, old.TabData.UsTab, old.HorsData.ContenuTab,
                              normal, backup);
    if (mode == 2 || mode == 3)
        FirstAvailableCurrent(PText(old.TabData.CircAmontS), 3, &srcS, old.TabData.UsTab, old.HorsData.ContenuTab,
                              normal, backup);
    out.BilanData.IAutoriseTab = normal;
    out.BilanSecours.IAutoriseTabS = backup;
}

void TFerFile51::Kan51To52(const l51::TRecKan& old, const l51::TOptCalcul& options, l53::TRecKan& out) const
{
    ZeroRecord(out);
    out.DebR = RecordFrom<l53::TDebRec>(RecordBytes(old.DebR));
    out.DebR.LibreS = 0;
    CopyByName(old.KanData, out.KanData);
    out.ResultKan = RecordFrom<l53::TResultKan>(RecordBytes(old.ResultKan));
    out.InfoData = RecordFrom<l53::TKanInfoData>(RecordBytes(old.InfoData));
    CopyByName(old.HorsData, out.HorsData);
    CopyByName(old.KanConformite, out.KanConformite);
    out.KanConformite.Io2toPE_I2mxTdif = 0;
    // The UPS fields of the compliance block start empty.
    auto& kc = out.KanConformite;
    kc.ASI_Pkva = 0;
    kc.ASI_Nbre = 0;
    kc.ASI_Ik3 = kc.ASI_Ik2 = kc.ASI_Ik1 = kc.ASI_Id = kc.ASI_Tcc = 0;
    SetGuid(out.KanEx.GUID);
    std::memcpy(out.TypColArr, old.HorsData.TypColArr, sizeof out.TypColArr);
    // The bit of value 4 marks the trunking's column whatever the low two bits say, so types 4 and
    // 5 both match.
    for (int col = 0; col < 16; ++col)
        if (old.HorsData.TypColArr[col] & 4) {
            std::memcpy(out.DataUnif.Symboles, old.HorsData.Symboles + 10 * col, 10);
            break;
        }
    out.TabOptions.LocDeclasstTh = options.OptCalcProt.kDeclasstTh;
    out.TabOptions.LocDeclasstFus = options.OptCalcProt.kDeclasstFus;
    out.TabOptions.LocTetaProtDis = options.OptCalcProt.TetaProtDis;
    out.TabOptions.LocTetaProtPdj = options.OptCalcProt.TetaProtPdj;
    out.BornesSectionMax = 0;
    float normal = 0, backup = 0;
    // Side 0 lets the single feeder supply either value or both, according to its mode. No source
    // is passed, so a feeder name that matches no circuit leaves both at 0.
    FirstAvailableCurrent(PText(old.KanData.CircAmontKan), 0, nullptr, old.KanData.UsKan, old.KanData.ContenuKan,
                          normal, backup);
    out.ResultKan.IAutoriseKan = normal;
    out.BilanSecours.IAutoriseKanS = backup;
}

// Only the first board fed by this source gives its symbols; without such a board the output is
// left as it was.
void TFerFile51::SourceSymbols(const QByteArray& repere, bool normal, l53::TRecSource& out) const
{
    for (const QByteArray& b : m_tab) {
        const auto t = RecordFrom<l51::TRecTab>(b);
        const QByteArray up = PText(normal ? t.TabData.CircAmontN : t.TabData.CircAmontS);
        if (normal ? !SameName(up, repere) : up != repere)
            continue;
        int entry = 0;
        // At most six symbols are taken. Each goes to offset 173 of a 185-byte entry, so the third
        // lands at 2 * 185 + 173 = 543. The entry number advances only on a match, which packs
        // them without gaps.
        for (int col = 0; col < 16 && entry < 6; ++col)
            if ((t.HorsData.TypColArr[col] & 3) == (normal ? 1 : 3))
                std::memcpy(out.DataUnif + 185 * entry++ + 173, t.HorsData.Symboles + 10 * col, 10);
        return;
    }
}

// Makes the content of each type 28 board agree with the circuits it feeds. It changes the old
// records, so the later conversion and its current lookups see the corrected values. One turn can
// also change another board, and a board further down the list is then read in its new state.
void TFerFile51::AfterRead()
{
    Progress(QStringLiteral("Mise à jour des transformateurs BT-BT"), std::max(0, int(m_tab.size()) - 1));
    for (std::size_t ti = 0; ti < m_tab.size(); ++ti) {
        ProgressValue(int(ti));
        auto t = RecordFrom<l51::TRecTab>(m_tab[ti]);
        if ((t.DebR.tRec & 0x7F) != 28)
            continue;
        const QByteArray rep = PText(t.TabData.RepTab);
        // Positions are kept rather than copies, so that content reads the bytes m_cir holds at
        // the time of the call.
        std::vector<std::size_t> fed;
        for (std::size_t i = 0; i < m_cir.size(); ++i)
            if (SameName(PText(RecordFrom<l51::TRecCir>(m_cir[i]).DataSais.TabAmont), rep))
                fed.push_back(i);
        auto content = [&](std::size_t i) { return RecordFrom<l51::TRecCir>(m_cir[i]).DataSais.CabContenu; };
        auto anyOf = [&](auto pred) {
            for (std::size_t i : fed)
                if (pred(content(i)))
                    return true;
            return false;
        };
        const std::uint8_t c = t.HorsData.ContenuTab;
        const auto isPN = [](std::uint8_t x) { return x == tcPNT || x == tcPN; };
        const auto is2P = [](std::uint8_t x) { return x == tc2P || x == tc2PT; };
        if (isPN(c)) {
            if (!anyOf(isPN))
                MakeTwoPhase(t);
        } else if (is2P(c)) {
            if (!anyOf(is2P)) {
                // Set here field by field, because MakeTabSinglePhase would also divide the
                // voltages.
                t.HorsData.ContenuTab = tcPNT;
                t.HorsData.TabPhase = MonoPh;
                t.HorsData.TabAvecN = 1;
                t.HorsData.TabAvecT = 1;
                t.HorsData.TabAvecPEN = 0;
            }
        } else {
            // Stays true when the board feeds nothing, so such a board becomes two-phase here.
            bool all2P = true;
            for (std::size_t i : fed)
                all2P = all2P && is2P(content(i));
            bool done = false;
            if (all2P) {
                MakeTwoPhase(t);
                done = true;
            }
            if (!done) {
                // One three-phase feeder to a busbar, all the others single-phase on busbars.
                int single = -1, count = 0;
                bool othersOk = true;
                for (std::size_t i : fed) {
                    const auto f = RecordFrom<l51::TRecCir>(m_cir[i]);
                    const std::uint8_t x = f.DataSais.CabContenu;
                    if ((x == tc3PNT || x == tc3PN || x == tc3PPEN) && f.DataSais.JdbAmont[0] == 0 &&
                        f.DataSais.TypRecepteur == 10) {
                        single = int(i);
                        ++count;
                    } else if (!(isPN(x) && f.DataSais.JdbAmont[0] != 0)) {
                        othersOk = false;
                    }
                }
                // Example: a 400 V board has one 3PNT circuit to a busbar, and its other circuits
                // are PN ones on busbars. The first becomes tcPNT and the board a 231 V
                // single-phase one.
                if (count == 1 && othersOk) {
                    auto f = RecordFrom<l51::TRecCir>(m_cir[std::size_t(single)]);
                    f.DataSais.CabContenu = tcPNT;
                    m_cir[std::size_t(single)] = RecordBytes(f);
                    MakeTabSinglePhase(t);
                    done = true;
                }
            }
            if (!done) {
                // The next rule needs exactly one three-phase circuit, leading to another board or
                // trunking. Circuits that are not three-phase do not prevent it.
                int three = -1, count = 0;
                for (std::size_t i : fed)
                    if (ThreePhase(content(i))) {
                        three = int(i);
                        ++count;
                    }
                if (count == 1) {
                    auto f = RecordFrom<l51::TRecCir>(m_cir[std::size_t(three)]);
                    const std::uint8_t x = f.DataSais.CabContenu;
                    const std::uint8_t r = f.DataSais.TypRecepteur;
                    const QByteArray aval = PText(f.CtrlX2.RepAval);
                    // The circuits fed by the downstream element must all be PNT or PN; when it
                    // feeds none, the condition holds.
                    bool downstreamOk = true;
                    for (const QByteArray& cb : m_cir) {
                        const auto d = RecordFrom<l51::TRecCir>(cb);
                        if (SameName(PText(d.DataSais.TabAmont), aval) && !isPN(d.DataSais.CabContenu))
                            downstreamOk = false;
                    }
                    // The feeder must also have a length of zero. The circuit, the element it
                    // feeds and this board then change together, so that all three agree on
                    // single-phase.
                    if ((x == tc3PNT || x == tc3PN || x == tc3PPEN) && (r == 6 || r == 7 || r == 9) &&
                        f.DataSais.Longueur == 0 && downstreamOk) {
                        f.DataSais.CabContenu = tcPNT;
                        m_cir[std::size_t(three)] = RecordBytes(f);
                        bool madeTab = false;
                        for (std::size_t k = 0; k < m_tab.size(); ++k) {
                            auto d = RecordFrom<l51::TRecTab>(m_tab[k]);
                            // The current board is passed over: its state is in t, and a change
                            // made in the list would be lost when t is stored at the end of the
                            // turn.
                            if (k != ti && PText(d.TabData.RepTab) == aval) {
                                MakeTabSinglePhase(d);
                                m_tab[k] = RecordBytes(d);
                                madeTab = true;
                                break;
                            }
                        }
                        for (std::size_t k = 0; !madeTab && k < m_kan.size(); ++k) {
                            auto d = RecordFrom<l51::TRecKan>(m_kan[k]);
                            if (PText(d.KanData.RepKan) == aval) {
                                MakeKanSinglePhase(d);
                                m_kan[k] = RecordBytes(d);
                                break;
                            }
                        }
                        MakeTabSinglePhase(t);
                        done = true;
                    }
                }
            }
            if (!done) {
                // The last resort goes by what is fed: one PEN circuit is enough for 3PPEN, else
                // one circuit with a neutral gives 3PNT, else the board becomes 3PT. The voltages
                // stay as they are.
                if (anyOf([](std::uint8_t x) { return x == tc3PPEN; })) {
                    t.HorsData.ContenuTab = tc3PPEN;
                    t.HorsData.TabPhase = TetraPh;
                    t.HorsData.TabAvecN = 0;
                    t.HorsData.TabAvecT = 0;
                } else if (anyOf([&](std::uint8_t x) { return x == tc3PNT || x == tc3PN || isPN(x); })) {
                    t.HorsData.ContenuTab = tc3PNT;
                    t.HorsData.TabPhase = TetraPh;
                    t.HorsData.TabAvecN = 1;
                    t.HorsData.TabAvecT = 1;
                } else {
                    t.HorsData.ContenuTab = tc3PT;
                    t.HorsData.TabPhase = TriPh;
                    t.HorsData.TabAvecN = 0;
                    t.HorsData.TabAvecT = 1;
                }
            }
        }
        m_tab[ti] = RecordBytes(t);
    }
    Progress(QString(), 0);
}

// The reader finds the fixed part by position alone, so each block must come in this order and
// with exactly its l53 size. Records follow, and chunks close the file.
QByteArray TFerFile51::ConvertedBytes(bool affaireInstallee, bool lectureSeule)
{
    QByteArray out;
    out.append(WrittenHeader(2));

    Progress(QStringLiteral("Conversion des informations d'affaire"), 0);
    // Pads with zero bytes or cuts, to give the block the new size.
    out.append(m_infos.leftJustified(int(sizeof(l53::TInfoAfr)), '\0', true));
    Progress(QStringLiteral("Conversion des préférences"), 0);
    l53::TPreferencesAfr prefs;
    Config51To52(RecordFrom<l51::TPreferencesAfr>(m_prefs), prefs);
    out.append(RecordBytes(prefs));
    Progress(QStringLiteral("Conversion des options de calcul"), 0);
    // Kept for the record converters, which expect the options in the old layout.
    const auto oldOptions = RecordFrom<l51::TOptCalcul>(m_optCalc);
    l53::TOptCalcul options;
    OptCalc51To52(oldOptions, options);
    out.append(RecordBytes(options));

    const bool installee = affaireInstallee;
    // In an installed project a source that needs no recalculation is locked; otherwise it is set
    // to be recalculated. A read-only conversion leaves both fields as converted.
    auto markSource = [&](l53::TRecSource& s) {
        if (lectureSeule)
            return;
        if (installee && !s.ARecalculer)
            s.Verrou = 1;
        else
            s.ARecalculer = 1;
    };
    Progress(QStringLiteral("Conversion de la source normale"), 0);
    const auto oldN = RecordFrom<l51::TRecSource>(m_sourceN);
    l53::TRecSource sn;
    Source51To52(oldN, sn);
    SourceSymbols(PText(oldN.Repere), true, sn);
    m_ctx.NoteNormalSupply(sn.NatSource);
    markSource(sn);
    out.append(RecordBytes(sn));
    Progress(QStringLiteral("Conversion de la source secours"), 0);
    const auto oldS = RecordFrom<l51::TRecSource>(m_sourceS);
    l53::TRecSource ss;
    Source51To52(oldS, ss);
    SourceSymbols(PText(oldS.Repere), false, ss);
    markSource(ss);
    out.append(RecordBytes(ss));

    // Done only after a reading that had to search for a signature, and before any board, trunking
    // or circuit is converted, since the converters look these up by reference. The 9 is the
    // record header in front of the first data block.
    if (Resynchronised())
        SupprimeDoublons(9 + offsetof(l51::TTabData, RepTab), 9 + offsetof(l51::TKanData, RepKan),
                         9 + offsetof(l51::TCirDataSais, RepCir), 9 + offsetof(l51::TCirDataSais, TabAmont),
                         9 + offsetof(l51::TIndData, Indice));

    AppendEach(out, m_indices, QStringLiteral("Conversion des indices de révision"), [](const QByteArray& b) {
        l53::TRecIndice n;
        Indice51To52(RecordFrom<l51::TRecIndice>(b), n);
        return RecordBytes(n);
    });
    AppendEach(out, m_tab, QStringLiteral("Conversion des tableaux"), [&](const QByteArray& b) {
        l53::TRecTab n;
        Tab51To52(RecordFrom<l51::TRecTab>(b), oldOptions, n);
        return RecordBytes(n);
    });
    AppendEach(out, m_kan, QStringLiteral("Conversion des canalisation préfabriquées"), [&](const QByteArray& b) {
        l53::TRecKan n;
        Kan51To52(RecordFrom<l51::TRecKan>(b), oldOptions, n);
        return RecordBytes(n);
    });
    AppendEach(out, m_cir, QStringLiteral("Conversion des circuits"), [&](const QByteArray& b) {
        l53::TRecCir n;
        Cir51To52(RecordFrom<l51::TRecCir>(b), oldOptions, n, QByteArrayLiteral("FRA"), &m_ctx);
        MarkCircuit(n.DataResult.EtatCir, n.DataSais.Verrou, installee, lectureSeule);
        return RecordBytes(n);
    });
    AppendEach(out, m_cirAss, QStringLiteral("Conversion des circuits associés"), [&](const QByteArray& b) {
        l53::TRecCir n;
        Cir51To52(RecordFrom<l51::TRecCir>(b), oldOptions, n, QByteArrayLiteral("FRA"), &m_ctx);
        // The state comes from the main circuit as it was read, not from the mark just set on its
        // converted copy.
        MarkAssociated(PText(n.CtrlX2.RepAval), n.DataResult.EtatCir, n.DataSais.Verrou, installee, lectureSeule);
        return RecordBytes(n);
    });
    AppendEach(out, m_chem, QStringLiteral("Conversion des chemins de câbles"), [](const QByteArray& b) {
        l53::TRecChem n;
        Chem51To52(RecordFrom<l51::TRecChem>(b), n);
        return RecordBytes(n);
    });

    // No index chunk is written, so the early reader walks the records of this file in file order.
    AppendRecordChunks(out);
    // The print chunk is built anew from the converted preferences, not from the m_paramImp that
    // was read. Fields not set here stay zero.
    l53::TOptPrintAfr print{};
    print.bDistri_Toutes = 1;
    print.LangueImp = kLangueImpFrench;
    print.DateDoc = prefs.OptPrintAfr.DateDoc;
    std::memcpy(print.NumeroPlan, prefs.OptPrintAfr.NumeroPlan, sizeof print.NumeroPlan);
    print.PageGarde = prefs.OptPrintAfr.PageGarde;
    print.ListeFolios = prefs.OptPrintAfr.ListeFolios;
    print.TypeDoc = prefs.OptPrintAfr.TypeDoc;
    print.IDDoc = 0;
    AppendLengthChunk(out, earlychunk::QMI, RecordBytes(print));
    return out;
}

std::unique_ptr<TFerFileConverter> MakeFerFile51(const TConverterContext& ctx)
{
    return std::make_unique<TFerFile51>(ctx);
}

} // namespace fer
