#include "circuitsheet/symbol_images.h"

#include "records/rec_cir.h"
#include "symbols/base_dao.h"
#include "symbols/head_protection.h"
#include "symbols/protection_tables.h"

namespace fer {

namespace {

// No protection: the protection kind of a circuit without device.
constexpr uint8_t kSansProtection = 15;
constexpr uint8_t kJeuDeBarres = 10;

uint8_t Symbole(const TSymbolLine& line, uint8_t position)
{
    return position >= 1 && position <= 10 ? line[position] : 0;
}

} // namespace

std::array<uint8_t, 4> SymbolesImages(const TBaseDAO& dao, const TRecCir& rec)
{
    const TSymbolLine line = TSymbolLine::From(rec.DataUnif.Symboles);
    const uint8_t base = rec.DataSais.ProtBase;
    std::array<uint8_t, 4> ids{};
    // 1. The protection: none without a device; a busbar's first protection
    //    symbol, else the first one of a device kind.
    if (base != kSansProtection)
        ids[siProtection] = Symbole(line, rec.DataSais.TypRecepteur == kJeuDeBarres
                                              ? dao.FindIdxObjet(sfProtection, line, 255)
                                              : HeadProtectionCell(dao, line));
    // 2. The second device of the protection kind.
    ids[siAppareil2] = Symbole(line, dao.Appareil2ExisteManu(base, line));
    // 3. A third device when the second device's line holds an accessory.
    TProt3 block;
    dao.GetProt3LineApp2(block, line, base, rec.DataSais.ProtUC);
    if (CountProt3InRange(block) > 0)
        ids[siAppareil3] = Symbole(line, dao.FindIdxObjet(sfAccessoire, line, 255));
    // 4. The receiver.
    ids[siRecepteur] = Symbole(line, dao.FindIdxObjetRecepteur(line));
    // The empty cells of a line are no picture.
    for (uint8_t& id : ids)
        if (id == 255)
            id = 0;
    return ids;
}

} // namespace fer
