/*
 * Brings 5.7.1 data to the 5.8 form: TRules571To58 goes with the two layouts to the shared
 * converters for project files, settings files and typical blocks. The layouts tell which fields
 * both versions hold; the rules fill those that 5.7.1 lacks and recode those that changed. Cables
 * of options, supplies and circuits pass through SettleCable, which asks the catalogue through the
 * queries taken from the context. Style files have a rule of their own, which takes the
 * catalogue's first class instead.
 */
#include "converters/v571/conv571to58.h"

#include "calculation/small_routines.h"
#include "catalogues/cable_labels.h"
#include "catalogues/cpr_classes.h"
#include "converters/v571/layout571.h"
#include "converters/v58/layout58.h"
#include "helpers/country_names.h"

#include <algorithm>
#include <cstring>

namespace fer {

namespace {

// Cuts the value to `max` characters before it is stored, so callers may pass a longer text.
template <class Text>
void SettleText(Text& field, const QString& value, int max)
{
    field.setText(value.left(max));
}

// A cable's manufacturer code brought up to date, then its class from its family.
template <class Maker, class Family>
void SettleCable(Maker& makerField, Family& familyField, std::uint8_t& code, Bool8& forcedField,
                 const TCprQueries& q)
{
    // The manufacturer code is renewed first because the catalogue is asked under the new one:
    // "ES" is looked up as "ESP".
    const QString maker = ChangeCodeConstructeur(makerField.text()).left(5);
    SettleText(makerField, maker, 5);
    QString family = familyField.text();
    bool forced = false;
    SettleCableCPR(maker, family, code, forced, q);
    // Written back because SettleCableCPR may have taken the class name out of the family.
    SettleText(familyField, family, 30);
    forcedField = forced;
}

} // namespace

// An empty context leaves both functions empty, but class names in brackets are still recognised,
// as the labels do not come from the context.
TCprQueries CprQueriesOf(const TConverterContext& ctx)
{
    TCprQueries q;
    q.classes = CprClassLabels();
    q.classExists = ctx.cprClassExists;
    q.firstClass = ctx.cprFirstClass;
    return q;
}

void TRules571To58::Infos(TInfoAfr& i) const
{
    for (TRecCoord* c : {&i.LocAffaire, &i.Client, &i.Etude, &i.Oeuvre, &i.Controle, &i.Exploitant}) {
        QString code;
        CountryToISO3(c->Pays.text(), code);
        SettleText(c->Pays, code, 40);
    }
    i.nbASIs = 0;
}

void TRules571To58::Config(TPreferencesAfr& p, bool) const
{
    p.OptGrids.DrawContacts = TDrawContacts(0);
    p.OptPrintAfr.PageDeGardeGlobale = false;
    p.OptGrids.ColsMasqueesCh = 0;
    p.OptEtiqUnif.AfficheASI = false;
    p.OptEtiqUnif.ClFondASI = 0;
    // The default cable is settled like one of a circuit, since 5.7.1 options hold no class for
    // it.
    TOptDefValues& d = p.OptDefValues;
    SettleCable(d.DefaultConstructeurCable, d.DefaultCable, d.DefaultCodeCPRCable, d.CodeCPRCableForce, m_cpr);
}

void TRules571To58::OptCalc(TOptCalcul& o) const
{
    // In the 5.8 form: 1 is "no earth network".
    o.OptCalcCab.TypeResTerre = TTypeReseauTerre(1);
    o.OptCalcCab.ValDefResTerre = false;
    o.OptCalcCab.KRho1Te = 1.28f;
    // The step to 5.9 multiplies this by 1000, so 0.00013 becomes 0.13 there.
    o.OptCalcCab.XTeParM = 0.00013f;
    o.OptCalcCab.KI2tTe = 153.0f;
}

void TRules571To58::Source(TRecSource& s) const
{
    if (s.LiaisonTrTGBT == TLiaison::tlCEP) {
        // Busbar trunking to the main board: no cable class.
        SettleText(s.CableCodeConstTKR, ChangeCodeConstructeur(s.CableCodeConstTKR.text()).left(5), 5);
        // Class 0 is set without the forced flag and without asking the catalogue; the family text
        // stays as it is.
        s.CodeCPRCable = 0;
        s.CodeCPRCableForce = false;
        return;
    }
    SettleCable(s.CableCodeConstTKR, s.TypKanTr, s.CodeCPRCable, s.CodeCPRCableForce, m_cpr);
}

void TRules571To58::Tab(TRecTab& t) const { t.DebR.LibreS = 0; }

void TRules571To58::ASI(TRecASI& a) const { a.DebR.LibreS = 0; }

void TRules571To58::Kan(TRecKan& k) const { k.DebR.LibreS = 0; }

void TRules571To58::Chem(TRecChem& c) const { c.DebR.LibreS = 0; }

// The 5.7.1 layout carries nothing over into the HV block, so the kind comes from the caller's
// flag alone.
void TRules571To58::SelectiviteHT(TRecSelectiviteHT& h, bool normale) const { h.TypeGen = normale ? 1 : 2; }

void TRules571To58::Cir(TRecCir& c) const
{
    c.DebR.LibreS = 0;
    SettleText(c.DataResult.Critere, CritereTexteToCode(c.DataResult.Critere.text()), 5);
    SettleText(c.CtrlX2.LMaxProtegee, CritereTexteToCode(c.CtrlX2.LMaxProtegee.text()), 12);
    std::memset(&c.DataASI, 0, sizeof c.DataASI);
    // In the 5.8 form: 1 is "no earth network".
    c.ReseauTerre.TypeResTerre = TTypeReseauTerre(1);
    SettleCable(c.CableCodeConstTKR, c.DataSais.TypCable, c.CodeCPRCable, c.CodeCPRCableForce, m_cpr);
}

std::unique_ptr<TOldProjectFile> MakeFerFile571(TConverterContext ctx)
{
    TStepDef def{"TFerFile571", 7, 8, 0, &v571::Layout(), &v58::Layout()};
    def.bothSupplies = true; // compared from 5.8 on
    // The rules get copies of the context, which may be moved only after that.
    auto rules = std::make_shared<TRules571To58>(ctx, CprQueriesOf(ctx));
    return std::make_unique<TOldProjectFile>(def, std::move(rules), std::move(ctx));
}

bool ConvertCfg571(QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    // An image shorter than 7 bytes has no such byte and is left to ConvertSettingsHead.
    if (image.size() >= 7 && image.at(6) != 1)
        return false; // 5.7 settings are not of this step
    return ConvertSettingsHead(image, autentic, 7, v571::Layout(), v58::Layout(), TRules571To58(ctx, CprQueriesOf(ctx)));
}

bool ReadNormeInfos571(QIODevice& file, TNormeInfos& out)
{
    return ReadNormeInfos(file, v571::kPreferencesAt, v571::kSourceNAt, v571::Layout(), out);
}

// With an empty context the catalogue confirms no class: a cable whose family names none ends with
// class 0 and the forced flag set.
bool ConvertSchmTypV9(QIODevice& source, QIODevice& dest)
{
    return ConvertShortTextBlocks(source, dest, v571::kSourceSize, v58::kBlockSlot, v571::Layout(), v58::Layout(),
                                  TRules571To58(TConverterContext{}, CprQueriesOf(TConverterContext{})));
}

bool ConvertStyV9(int version, const QString& fileName, QString* error, const TCprQueries& cpr)
{
    auto rule = [&cpr](TStyle& s) {
        // A style naming no manufacturer takes the program's default one.
        QString maker = s.Cable.FabCab.text();
        if (maker.isEmpty())
            maker = QStringLiteral("DIZI");
        // The items are looked up under the style's manufacturer too; without a query the class is
        // 0.
        auto first = [&](const QString& family) -> std::uint8_t {
            return cpr.firstClass ? cpr.firstClass(maker, FamilleCableSansTemperature(family)) : 0;
        };
        s.Cable.InitCodeCPRForce = TInitial(0);
        s.Cable.CodeCPRForce = false;
        s.Cable.InitCodeCPR = TInitial(0);
        s.Cable.CodeCPR = first(s.Cable.TypCab.text());
        // The stored count is capped, so that a larger one does not lead past the items.
        const int used = std::min<int>(s.ExSchema.m_NbCir, kStyleDiagramCircuits);
        for (int i = 0; i < used; ++i) {
            s.ExSchema.Data[i].CodeCPR = first(s.ExSchema.Data[i].TypeCable.text());
            s.ExSchema.Data[i].CodeCPRForce = false;
        }
    };
    return ConvertStyleFile(version, 9, fileName, error, &v571::StyleLayout9(), &v58::StyleLayout10(), nullptr,
                            rule);
}

} // namespace fer
