/*
 * Settles the reduced-neutral flag through a run of early exits, where the first condition met
 * decides, then hands that flag with the circuit's data to the pole choice.
 */
#include "protection/reduced_neutral.h"

#include "records/rec_cir.h"

namespace fer {

bool IsNeutreReduitPossible(const TRecCir& rec, const TReducedNeutralRules& rules)
{
    const auto contents = std::uint8_t(rec.DataSais.CabContenu);
    if (!(contents == 2 || contents == 4 || contents == 7) || rec.DataSais.TypeHarmoniq != 1)
        return false;
    const std::uint8_t mode = rec.CtrlX1.ModeChoixProtec;
    if ((mode >= 1 && mode <= 3) || rec.DataForc.ProtecForce)
        return true;
    const TCirResultForc& f = rec.DataForc;
    // Both rules are tested before use, since calling an empty std::function throws; the factor
    // from the first feeds the second.
    if (f.NBCPHForce && f.SPHForce && f.SNForce && rules.CoefParalleles && rules.SectionNeutreInsuffisante &&
        rules.SectionNeutreInsuffisante(rec, rules.CoefParalleles(rec)))
        return true;
    double k = double(rec.DataSais.KN) * rec.DataSais.KT;
    // KexP enters k only when FireSafety is clear.
    if (!rec.FireSafety)
        k *= rec.DataSais.KexP;
    const double current = f.INSUR > 0 && f.ProtecForce ? double(f.INSUR)
                                                         : double(rec.DataResult.IBC) * rec.DataHors.KSurC;
    // Testing k first guards the division. With k = 0.8 the limit is 212.5 A: 220 A returns true,
    // while 200 A goes on to the section rules.
    if (contents == 7 || (k > 0 && current > 170 / k))
        return true;
    if (!rules.SectionTheorique || !rules.SectionReduiteAutorisee)
        return false;
    const double section = rules.SectionTheorique(rec, 1.45 * current, k);
    return section > 0 && rules.SectionReduiteAutorisee(rec, section);
}

TPoleList CalculINSurch(const TRecCir& rec, int kind, bool calcFlag, const TPolesInput& base,
                        const TReducedNeutralRules& rules, bool* filterContradiction)
{
    // Works on a copy: the caller's base stays as it was, and whatever it held in the fields set
    // below is replaced by the circuit's data or a fixed value.
    TPolesInput in = base;
    in.Mode = rec.CtrlX1.ModeChoixProtec;
    in.PenCode = 0;
    in.ReducedNeutral = IsNeutreReduitPossible(rec, rules);
    in.AutoReset = calcFlag;
    in.PenSpecial = false;
    in.LoadedNeutral = rec.DataSais.IsNeCharge;
    in.Harmonic = rec.DataSais.TypeHarmoniq;
    in.NeutralRequest = 1;
    in.Contents = std::uint8_t(rec.DataSais.CabContenu);
    in.ResidualCurrent = rec.DataSais.ProtUC >= 2 && rec.DataSais.ProtUC <= 5;
    in.Kind = std::uint8_t(kind);
    in.Receiver = rec.DataSais.TypRecepteur;
    in.FourPolesFirst = rec.CirOptions.NonAssSurchCCC;
    return ChoixPolesProtection(in, filterContradiction);
}

} // namespace fer
