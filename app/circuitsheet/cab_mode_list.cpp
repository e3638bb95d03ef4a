// The pole arrangements the circuit sheet offers.
#include "circuitsheet/cab_mode_list.h"

#include "calcrules/cable_corrections.h"
#include "catalogues/fer_cables.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

// The enum value is the bit number, so it must stay below 16 to fit the mask.
constexpr uint16_t Bit(TModePol m) { return uint16_t(1u << uint8_t(m)); }

} // namespace

// Answers from fixed ranges and single codes; a code in neither counts as knowing the mixed
// arrangement. For example 20 falls in 16 to 37 and gives true, while 38 gives false.
bool NormeSansMixte(int code)
{
    if ((code >= 16 && code <= 37) || (code >= 44 && code <= 47) || (code >= 201 && code <= 205))
        return true;
    switch (code) {
    case 3: case 4: case 6: case 7: case 8: case 10: case 11: case 12: case 14: case 40: case 41: case 82:
    case 89: case 90: case 97: case 98: case 105: case 106: case 109: case 111: case 114: case 116: case 117:
    case 124: case 125: case 128: case 226: case 227:
        return true;
    default:
        return false;
    }
}

// Builds the mask by adding bits, so the rules are independent of one another and their order does
// not matter. The exception is two conductors per pole, which returns early with its own range.
uint16_t CabModesMasques(const TCabModeContext& c)
{
    uint16_t mask = 0;
    // Two conductors per pole: multi-core cables only.
    if (c.DeuxConParPole) {
        // The loop relies on the numeric order of TModePol: a value inserted between MIXTE and
        // mCEP would be masked here too.
        for (int m = int(TModePol::MIXTE); m <= int(TModePol::mCEP); ++m)
            mask |= uint16_t(1u << m);
        return mask;
    }
    if (c.Torsade || c.Batterie || !c.Cenelec)
        mask |= Bit(TModePol::UNI_Jointif) | Bit(TModePol::UNI_Separe);
    if (NormeSansMixte(c.CodeNorme))
        mask |= Bit(TModePol::MIXTE);
    if (!c.CondIsoles)
        mask |= Bit(TModePol::Cond_Isole);
    // A multi-core cable with a separate PE needs contents with one.
    switch (c.Contenu) {
    case TContenu::tc3PT: case TContenu::tc3PNT: case TContenu::tcPNT: case TContenu::tc2PT: case TContenu::tc1PT:
        break;
    default:
        mask |= Bit(TModePol::MULTI_et_T);
    }
    return mask;
}

// The family's default replaces an unset arrangement before the mask is tested, so a masked
// default gives way as well. With no default either, Rien2 comes back unchanged.
TModePol CabModeRetenu(TModePol current, uint16_t mask, TModePol defaut, const TCabModeContext& c)
{
    TModePol m = current == TModePol::Rien2 ? defaut : current;
    if (m == TModePol::Rien2 || !(mask & Bit(m)))
        return m;
    // CabModesMasques masks MIXTE in just these two cases, so MIXTE is never the fallback while
    // masked. For example, under code 20 a current MIXTE is masked and becomes MULTI.
    return c.DeuxConParPole || NormeSansMixte(c.CodeNorme) ? TModePol::MULTI : TModePol::MIXTE;
}

TCabModeContext CabModeContextOf(const TCirFormModel& model)
{
    const TProjectDocument& doc = model.CurDoc;
    const TRecCir& r = model.RecCir;
    TCabModeContext c;
    c.DeuxConParPole = r.IsDeuxConParPole;
    // Without a catalogue the cable counts as not twisted, and insulated conductors below count as
    // available, so a missing catalogue masks nothing.
    c.Torsade = doc.FerCables && doc.FerCables->IsFamilleTorsade(r.DataSais.TypCable.text());
    const TSourceData* normale = doc.SourceNormale();
    c.Batterie = normale != nullptr && normale->FData.NatSource == 8;
    c.Cenelec = doc.FRecCan.DefVar.BCENELEC;
    c.CondIsoles = !doc.FerCables || doc.FerCables->IsWithCondIsol();
    c.CodeNorme = doc.FRecCan.DefVar.CODE_NORME;
    c.Contenu = r.DataSais.CabContenu;
    return c;
}

std::vector<std::pair<TModePol, QString>> CabModesOfferts(const TCirFormModel& model)
{
    const TCabModeContext c = CabModeContextOf(model);
    const uint16_t mask = CabModesMasques(c);
    const QStringList labels =
        SheetPickList(QStringLiteral("WRK"), c.Batterie ? QStringLiteral("CabMode") : QStringLiteral("CabModeCENELEC"));
    std::vector<std::pair<TModePol, QString>> modes;
    // Without the program's labels, the arrangements by their numbers.
    for (int i = 0; i < 8; ++i) {
        const auto mode = TModePol(i + 1);
        if (!(mask & Bit(mode)))
            modes.emplace_back(mode, i < labels.size() ? labels.at(i) : QString::number(i + 1));
    }
    return modes;
}

// Call it after a change to anything the context reads, so that the record does not keep a masked
// arrangement. It writes the record directly, without EditField, and leaves any follow-up to the
// caller through the result.
bool UpdateCabModeList(TCirFormModel& model)
{
    const TCabModeContext c = CabModeContextOf(model);
    TRecCir& r = model.RecCir;
    // The default is asked for on a copy with no arrangement set, so the present one is not passed
    // on and the working record stays untouched.
    TRecCir famille = r;
    famille.DataSais.CabMode = TModePol::Rien2;
    const TModePol defaut = GetCabModeCir(model.CurDoc, famille);
    const TModePol retenu = CabModeRetenu(r.DataSais.CabMode, CabModesMasques(c), defaut, c);
    if (retenu == r.DataSais.CabMode)
        return false;
    r.DataSais.CabMode = retenu;
    return true;
}

} // namespace fer
