/*
 * Fills in what 5.7.1 adds to or changes in the records of 5.7. The rule methods edit typed
 * records in place, setting defaults, turning countries into codes and repairing simultaneity
 * factors. A board that has a UPS also yields a separate UPS record, built by CreationTabASI from
 * the old bytes of the board and its typed record. The same rules serve project files, settings
 * files and typical blocks; only project files create them with the flag that allows the program's
 * own options to be consulted.
 */
#include "converters/v57/conv57to571.h"

#include "converters/v57/layout57.h"
#include "converters/v571/layout571.h"
#include "helpers/country_names.h"
#include "platform/rtl/short_string.h"

#include <cmath>
#include <cstring>

namespace fer {

namespace {

template <class T>
T At(const QByteArray& b, int at)
{
    T v{};
    // A field reaching past the end of the record reads as zero. The copy through memcpy also
    // allows places that are not aligned for T.
    if (at + int(sizeof v) <= b.size())
        std::memcpy(&v, b.constData() + at, sizeof v);
    return v;
}

} // namespace

void TRules57To571::Infos(TInfoAfr& i) const
{
    for (TRecCoord* c : {&i.LocAffaire, &i.Client, &i.Etude, &i.Oeuvre, &i.Controle, &i.Exploitant}) {
        // A fresh code for each address, so that one country's result cannot carry over to the
        // next.
        QString code;
        CountryToISO3(c->Pays.text(), code);
        c->Pays.setText(code.left(40));
    }
    i.nbASIs = 0;
}

void TRules57To571::Config(TPreferencesAfr& p, bool) const
{
    p.OptPrintAfr.PageDeGardeGlobale = false;
    p.OptPrefix.PrefixBase.PrefixASI.setText(QStringLiteral("ASI"));
    p.OptGrids.ColsMasqueesCh = 0;
}

void TRules57To571::OptCalc(TOptCalcul& o) const
{
    o.OptCalc.IsVerifIcu = true;
    o.OptCalc.TransfertTypCalcCir = false;
    o.OptCalc.CalculsSuivantC15500 = false;
    // Cleared first, so the name stays empty unless the rules were made for a project and the
    // context supplies options.
    o.NameCons.CatalogueASI.clear();
    TOptCalcul program{};
    if (m_isAfr && m_ctx.activeOptions && m_ctx.activeOptions(program))
        o.NameCons.CatalogueASI.setText(program.NameCons.CatalogueASI.text().left(60));
    o.OptBilanPuis.TypeCalculBP = 0;
    o.OptBilanPuis.DispoBP = 30;
    o.OptBilanPuis.TypeCoefSimult = 0;
    o.OptBilanPuis.DefaultkFoist = 1.0f;
    o.OptBilanPuis.UniteBilan = 0;
}

void TRules57To571::Source(TRecSource& s) const
{
    s.IsPEAccole = false;
    s.CosPhi = 0.8f;
    s.CabMode = DefaultSourceCabMode(s.LiaisonTrTGBT, s.PE.text());
    s.Xd = s.UccOuXd;
    s.Trans = 0;
    s.Rg = 0;
    s.TSubt = 0;
    s.Td = 0;
    s.Ik3Perm = 0;
    s.TIk3Per = 0;
}

void TRules57To571::Tab(TRecTab& t) const
{
    t.DebR.LibreS = 0;
    t.IsRaccToLEP = true;
    t.RPECumuleN = 0;
    t.RPECumuleS = 0;
    t.RegleParConsoleN = false;
    t.RegleParConsoleS = false;
    t.ModeCalc = 0;
    t.Adjusted = false;
    t.Disponibilite = 30.0f;
    t.SJBAdjusted = true;
    t.ITotalDistEquil = {};
    t.PTotalDistEquil = {};
    t.BilanPuissancePN = {};
    t.BilanPuissancePS = {};
}

void TRules57To571::Kan(TRecKan& k) const
{
    k.DebR.LibreS = 0;
    k.IsRaccToLEP = true;
    k.RPECumuleN = 0;
    k.RPECumuleS = 0;
    k.ModeCalc = 0;
    k.Adjusted = false;
    k.Disponibilite = 30.0f;
    k.SJBAdjusted = true;
    k.IfMaxExtrKN = 0;
    k.ITotalDistEquil = {};
    k.PTotalDistEquil = {};
    k.BilanPuissancePN = {};
    k.BilanPuissancePS = {};
}

void TRules57To571::Cir(TRecCir& c) const
{
    c.DebR.LibreS = 0;
    const float k = c.DataSais.KSimult;
    // NaN needs its own test, since it compares false with 0. Both NaN and factors of zero or less
    // become 1.
    if (std::isnan(k) || k <= 0.0f)
        c.DataSais.KSimult = 1.0f;
}

void TRules57To571::CirUpstream(TRecCir& c, const TRecTab* board, const TRecKan* kan) const
{
    // Receiver type 10 takes its factor from what lies upstream, the board going before the kan
    // when both are given. With neither, the circuit keeps its own factor.
    if (c.DataSais.TypRecepteur == 10) {
        if (board)
            c.DataSais.KSimult = board->TabData.kFoistT;
        else if (kan)
            c.DataSais.KSimult = kan->KanData.KFoistK;
    }
    // Checked again here because the factor may just have been replaced by an upstream value that
    // is zero, negative or NaN.
    const float k = c.DataSais.KSimult;
    if (std::isnan(k) || k <= 0.0f)
        c.DataSais.KSimult = 1.0f;
}

void TRules57To571::Chem(TRecChem& c) const { c.DebR.LibreS = 0; }

void TRules57To571::Print(TOptPrintAfr& p) const
{
    p.DossierParTableau = false;
    p.LogoAffaire2.clear();
    p.LogoAffaire3.clear();
    p.LogoAffaire4.clear();
}

bool TRules57To571::UpsAfterBoard(const QByteArray& old, const TRecTab& board, TRecASI& ups) const
{
    return CreationTabASI(old, board, ups);
}

bool CreationTabASI(const QByteArray& b, const TRecTab& board, TRecASI& u)
{
    using namespace v57::tab;
    // Without a UPS the caller's record is left untouched.
    if (!board.HorsData.ASI_Oui)
        return false;
    // Fields not set below therefore hold zero bytes, which is also how the reference stays empty
    // when the old record is too short for it.
    std::memset(&u, 0, sizeof u);
    std::memcpy(&u.DebR.Signature, "$DR$", 4);
    u.DebR.LibreS = 0;
    u.DebR.tRec = 76;
    TDataAsi& a = u.AsiData;
    // The board's reference and GUID are copied so that the UPS record can be matched to its
    // board.
    a.RepTab.setText(board.TabData.RepTab.text());
    a.GUIDTab.setText(board.TabEx.GUID.text());
    a.ErroneTab = board.HorsData.ErroneTab;
    a.HorsCataLogue = true;
    // Nine bytes are needed: the length byte and up to 8 characters.
    if (ASI_Nom + 9 <= b.size())
        a.ASI_Reference.setText(platform::readShortString(b.constData() + ASI_Nom, 8));
    a.ASI_Un = board.TabData.UsTab;
    a.ASI_Puissance = At<float>(b, ASI_Pkva);
    const float ik3 = At<std::int16_t>(b, ASI_Ik3), ik2 = At<std::int16_t>(b, ASI_Ik2),
                ik1 = At<std::int16_t>(b, ASI_Ik1);
    // The old board has one short-circuit current per fault type, so maximum and minimum start out
    // equal; the single time at ASI_Tcc likewise fills all six durations.
    a.nI3Max = a.nI3Min = ik3;
    a.nI2Max = a.nI2Min = ik2;
    a.nI1Max = a.nI1Min = ik1;
    const std::int16_t tcc = At<std::int16_t>(b, ASI_Tcc);
    a.t3Max = a.t2Max = a.t1Max = a.t3Min = a.t2Min = a.t1Min = tcc;
    a.ASI_Nbre = a.ASI_NbreMax = At<std::uint8_t>(b, ASI_Nbre);
    a.ASI_NbreMin = At<std::uint8_t>(b, ASI_NbreMin);
    a.ASI_OffLine = false;
    a.UnBypassParASI = false;
    a.WithIsoGalva = true;
    a.PosTransfo = 3;
    a.ContenuEntree = a.ContenuSortie = board.HorsData.ContenuTab;
    a.RegNeSortie = std::uint8_t(board.TabData.TabNeutre);
    return true;
}

std::unique_ptr<TOldProjectFile> MakeFerFile57(TConverterContext ctx)
{
    TStepDef def{"TFerFile57", 7, 7, 1, &v57::Layout(), &v571::Layout()};
    def.bothSupplies = true;
    def.busbarCircuitsLast = true;
    // The rules have to be made before ctx is moved into the project file on the next line.
    auto rules = std::make_shared<TRules57To571>(ctx, true);
    return std::make_unique<TOldProjectFile>(def, std::move(rules), std::move(ctx));
}

bool ConvertCfg57(QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    // The size test has to come first, as at(6) needs at least 7 bytes.
    if (image.size() < 7 || image.at(6) != 0)
        return false; // a settings file of 5.7.1 is not of this step
    // The conversion runs on a copy, so image keeps its content if it fails.
    QByteArray work = image;
    if (!ConvertSettingsHead(work, autentic, 7, v57::Layout(), v571::Layout(), TRules57To571(ctx, false)))
        return false;
    // The same revision, the next index.
    autentic.Revision = 7;
    autentic.Indice = 1;
    std::memcpy(work.data(), &autentic, sizeof autentic);
    image = work;
    return true;
}

bool ConvertSchmTypV8(QIODevice& source, QIODevice& dest)
{
    // An empty context and a false flag suffice here, so the rules do not look up the program's
    // options.
    return ConvertShortTextBlocks(source, dest, v57::kBlockSlot, 4426, v57::Layout(), v571::Layout(),
                                  TRules57To571(TConverterContext{}, false));
}

bool ReadNormeInfos57(QIODevice& file, TNormeInfos& out)
{
    return ReadNormeInfos(file, v57::kPreferencesAt, v57::kSourceNAt, v57::Layout(), out);
}

} // namespace fer
