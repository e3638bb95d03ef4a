/*
 * Turns the project's prefix options into the prefixes held by the name registers. MkPrefixCirs
 * takes the prefix of a kind, puts the distribution's name before it where the options ask for it,
 * and cuts the result to leave room for the number. MajPrefixesCir and MajPrefixesItems hand the
 * prefixes and the number format to the registers, and need to be called again when the options
 * change or, for circuits, when the distribution does.
 */
#include "project/name_prefixes.h"

#include "project/auto_names.h"

#include <algorithm>

namespace fer {

namespace {

QString KindPrefix(const TOptPrefix& opt, uint8_t cirType)
{
    const TOptPrefixEx& ex = opt.PrefixEx;
    switch (cirType) {
    case 0: return opt.PrefixBase.PrefixCirs.text();
    case 1: return ex.PrefixMoteur.text();
    case 2: return ex.PrefixPC.text();
    case 3: return ex.PrefixEclairage.text();
    case 4: return ex.PrefixChauffage.text();
    case 5: return ex.PrefixDivers.text();
    case 6: return ex.PrefixTableau.text();
    case 7: return ex.PrefixKana.text();
    case 8: return ex.PrefixCondo.text();
    case 9: return ex.PrefixTransfo.text();
    case 10: return ex.PrefixCirJdb.text();
    case kPrefixCirAss: return opt.PrefixBase.PrefixCirAss.text();
    case kPrefixCable: return opt.PrefixEquip.PrefixCable.text();
    case kPrefixRecept: return opt.PrefixEquip.PrefixRecept.text();
    default: return {};
    }
}

bool UsesDistName(const TOptPrefix& opt, uint8_t cirType)
{
    if (cirType <= 10)
        return opt.PrefixBase.CirUseDistName;
    if (cirType == kPrefixCirAss)
        return opt.PrefixBase.CirAssoUseDistName;
    if (cirType == kPrefixCable)
        return opt.PrefixEquip.CableUseDistName;
    // Whatever is left is treated as kPrefixRecept, which is why MkPrefixCirs turns unknown kinds
    // away before asking.
    return opt.PrefixEquip.ReceptUseDistName;
}

// A null register is skipped, so a caller can leave out those it does not have.
void SetRegister(TAutoName* reg, const QString& prefix, uint8_t format)
{
    if (!reg)
        return;
    reg->SetNamePrefix(prefix);
    reg->SetPrefixFormat(format);
}

} // namespace

QString MkPrefixCirs(const TOptPrefix& opt, uint8_t cirType, const QString& distribName)
{
    const bool known = cirType <= kPrefixCirAss || cirType == kPrefixCable || cirType == kPrefixRecept;
    if (!known)
        return {};
    // 25 is also the default MaxLength of a register. At least two places are kept for the number:
    // format 1 leaves 23 characters and format 4 leaves 21.
    const int available = 25 - std::max<int>(opt.PrefixBase.PrefixFormat, 2);
    const QString prefix = KindPrefix(opt, cirType).left(9);
    // A kind from 1 to 10 without a prefix of its own gives nothing, even when the distribution's
    // name is wanted. Kind 0 goes on and may consist of that name alone.
    if (cirType >= 1 && cirType <= 10 && prefix.isEmpty())
        return {};
    if (!UsesDistName(opt, cirType))
        return prefix;
    QString dist = distribName;
    // The distribution's name gives way and the prefix stays whole: 20 + 5 characters with 23
    // available cut the name to 18.
    while (dist.size() + prefix.size() > available && !dist.isEmpty())
        dist.chop(1);
    return (dist + prefix).left(available);
}

void MajPrefixesCir(const TOptPrefix& opt, const QString& distribName, const TCirPrefixRegisters& regs)
{
    const uint8_t format = opt.PrefixBase.PrefixFormat;
    if (regs.Circuits) {
        regs.Circuits->SetUsePrefixEx(opt.PrefixEx.UseAdvancedPrefix);
        for (uint8_t kind = 0; kind <= 10; ++kind)
            regs.Circuits->SetNamePrefix(kind, MkPrefixCirs(opt, kind, distribName));
        regs.Circuits->SetPrefixFormat(format);
    }
    SetRegister(regs.Cables, MkPrefixCirs(opt, kPrefixCable, distribName), format);
    SetRegister(regs.Recepts, MkPrefixCirs(opt, kPrefixRecept, distribName), format);
    // This prefix is taken as entered, without the distribution's name or the cut to 9 characters
    // made in MkPrefixCirs.
    SetRegister(regs.Jdb, opt.PrefixBase.PrefixJdb.text(), format);
    SetRegister(regs.CirAsso, MkPrefixCirs(opt, kPrefixCirAss, distribName), format);
}

void MajPrefixesItems(const TOptPrefix& opt, const TItemPrefixRegisters& regs)
{
    const uint8_t format = opt.PrefixBase.PrefixFormat;
    SetRegister(regs.Tableaux, opt.PrefixBase.PrefixTableaux.text(), format);
    SetRegister(regs.CanaPrefs, opt.PrefixBase.PrefixCanaPrefs.text(), format);
    SetRegister(regs.Styles, opt.PrefixBase.PrefixStyles.text(), format);
    SetRegister(regs.Asi, opt.PrefixBase.PrefixASI.text(), format);
}

} // namespace fer
