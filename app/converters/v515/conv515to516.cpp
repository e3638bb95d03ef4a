/*
 * Changes values in place, since both ends of this step use the current layout and no field has to
 * move. The same rules serve whole projects and, through two free functions, single circuit and
 * trunking records.
 */
#include "converters/v515/conv515to516.h"

#include "converters/record_rules.h"

#include <cstring>

namespace fer {

void TRules515To516::Config(TPreferencesAfr& p, bool) const { ZeroConfigSpares(p); }

void TRules515To516::OptCalc(TOptCalcul& o) const
{
    ZeroOptCalcSpares(o);
    TakeActiveIrveFile(o, m_ctx);
}

void TRules515To516::Tab(TRecTab& t) const { ZeroTabPdC1TN(t); }

void TRules515To516::ASI(TRecASI& a) const { std::memset(a.AsiData.Reserve, 0, sizeof a.AsiData.Reserve); }

void TRules515To516::Kan(TRecKan& k) const
{
    ZeroKanProximity(k);
    k.IfMaxExtrKN = 0.0f;
    k.VerifIcw = true;
}

void TRules515To516::Cir(TRecCir& c) const
{
    ZeroCirNewFields(c);
    c.CtrlX1.IsForcPCAssocie = false;
    // With the forced flag off, this field starts equal to PCAssocie; the step from 5.14 sets it
    // to zero instead.
    c.CtrlX1.PCAssocieF = c.CtrlX1.PCAssocie;
    CheckResTerre(c.ReseauTerre);
}

void TRules515To516::Chem(TRecChem& c) const { std::memset(c.ChemData.Buffer, 0, sizeof c.ChemData.Buffer); }

void Cir515To516(const TRecCir& old, TRecCir& out)
{
    // The rules edit a full record, so the old one is copied over first.
    out = old;
    TRules515To516(TConverterContext{}).Cir(out);
}

void Kan515To516(const TRecKan& old, TRecKan& out)
{
    out = old;
    TRules515To516(TConverterContext{}).Kan(out);
}

std::unique_ptr<TOldProjectFile> MakeFerFile515(TConverterContext ctx)
{
    TStepDef def{"TFerFile515", 15, 16, 0, &CurrentLayout(), &CurrentLayout()};
    auto rules = std::make_shared<TRules515To516>(ctx);
    return std::make_unique<TOldProjectFile>(def, std::move(rules), std::move(ctx));
}

} // namespace fer
