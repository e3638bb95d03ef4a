/*
 * Works out the format of a manufacturer file and keeps a protection's chosen device in step with
 * the file it names. The format is looked for in the catalogue header, then in the file's first
 * record, and TFileFormatAsked holds the last answer. A file change runs from SetProtFicConstCir,
 * which unpacks a circuit into a TProtChoice, through SetProtFicConst to ClearChoixProt, and the
 * results are then packed into the circuit again. The upstream helpers take their data from a
 * TCAmont and accept a null one.
 */
#include "protection/manufacturer_file.h"

#include "calculation/c_amont.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/catalogue_reads.h"
#include "document/busbar_feeders.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "helpers/protection_kinds.h"
#include "protection/double_supply_choice.h"
#include "records/rec_cir.h"

#include "catalogues/catalogue_header.h"
#include "protection/device_files.h"
#include "records/device_records.h"

namespace fer {

std::int32_t GetFormatFicConst(TProtFiles& pf, const QString& fileName, int kind, std::uint8_t modeChoixProt)
{
    if (modeChoixProt == 3 || !IsBreakerKind(kind))
        return 1;
    TEnTeteDis header;
    if (!ChercheFicConst(pf, fileName, kind, header))
        return 0;
    // A format written in the header wins; the first record is read just for a header holding 0.
    if (header.FormatType != 0)
        return header.FormatType;
    TTypDIS first{};
    if (GetTypDisByIndex(pf, fileName, kind, first, header, 1) < 0)
        return 0;
    bool allPoles = true;
    for (int i = 1; i <= 7; ++i)
        allPoles = allPoles && bool(first.Poles.at(i));
    const double irMin = first.IrDiff_Min, irMax = first.IrDiff_Max;
    // With all seven arrangements offered, a least current of 1 gives 0 whatever the highest is,
    // while 30 to 30000 gives 2. A range of 1 to 50000 also gives 2 once one arrangement is
    // missing.
    return allPoles && (irMin == 1 || irMax >= 50000) ? 0 : 2;
}

std::int32_t TFileFormatAsked::Of(TProtFiles& pf, const QString& fileName, int kind, std::uint8_t modeChoixProt)
{
    const bool modeThree = modeChoixProt == 3;
    // Modes 1 and 2 share an answer because GetFormatFicConst tests the mode against 3 alone. The
    // read counter must match too, since a catalogue loaded in between could change the answer.
    if (m_known && m_reads == CatalogueReads() && m_kind == kind && m_modeThree == modeThree && m_file == fileName)
        return m_format;
    m_format = GetFormatFicConst(pf, fileName, kind, modeChoixProt);
    // Taken after the asking: a file it loaded is part of the answer.
    m_reads = CatalogueReads();
    m_file = fileName;
    m_kind = kind;
    m_modeThree = modeThree;
    m_known = true;
    return m_format;
}

void InitFlagsSelectivite(bool formatOne, int mode, int kind, bool delayShown, TSelectivityFlags& flags)
{
    // Has to run before the branches below overwrite RequiredBoxShown. It matters where the
    // incoming flag is carried through, as in mode 0 for a breaker with format one.
    if (flags.IsCCRetarde && !flags.RequiredBoxShown && flags.Tempo == 0)
        flags.IsCCRetarde = false;
    const bool calcKind = (kind >= 1 && kind <= 5) || kind == 7 || kind == 11 || (kind >= 16 && kind <= 20);
    if (mode == 0) {
        if (IsBreakerKind(kind)) {
            if (formatOne) {
                flags.RequiredBoxShown = delayShown;
            } else {
                flags.IsCCRetarde = kind == 1 || kind == 5 || kind == 17;
                flags.RequiredBoxShown = false;
            }
        } else {
            flags.RequiredBoxShown = false;
            flags.Tempo = 0;
            flags.IsCCRetarde = false;
        }
    } else if (mode == 1) {
        if (formatOne) {
            flags.RequiredBoxShown = delayShown;
            if (!flags.RequiredBoxShown || !calcKind)
                flags.IsCCRetarde = false;
        } else {
            // Mode 1 accepts more kinds than mode 0: kind 2 gets true here, whereas the mode 0
            // branch gives it false. Tempo is left as it came.
            flags.IsCCRetarde = calcKind;
            flags.RequiredBoxShown = false;
        }
    } else {
        flags.RequiredBoxShown = false;
        flags.Tempo = 0;
        flags.IsCCRetarde = false;
    }
}

void ClearChoixProt(int kind, bool forced, TProtChoice& choice)
{
    choice.ModeChoixProt = 0;
    choice.RefInterne.clear();
    if (!forced) {
        choice.Calibre = 0;
        choice.InSurch = 0;
    }
    // Kind 11 loses its overload current even when forced; other kinds keep their INCC.
    if (kind == 11) {
        choice.INCC = 0;
        choice.InSurch = 0;
    }
}

QString GetCodeConstructeur(std::int32_t number)
{
    switch (number) {
    case 1: return QStringLiteral("ABB");
    case 3: return QStringLiteral("MGE");
    case 5: return QStringLiteral("KLO");
    case 6: return QStringLiteral("AUN");
    case 7: return QStringLiteral("KWZ");
    case 8: return QStringLiteral("SBT");
    case 9: return QStringLiteral("LGE");
    case 11: return QStringLiteral("GEW");
    case 12: return QStringLiteral("TEE");
    case 13: return QStringLiteral("SOM");
    case 14: return QStringLiteral("FEZ");
    default: return QString();
    }
}

void SetProtFicConst(TProjectDocument& doc, int kind, QString& ficConst, QString* companion, bool& forced,
                     TProtChoice& choice, bool choixInter)
{
    const TCatalogueFiles files(nullptr, {});
    files.MajFicConst(doc.FOptCalc.NameCons, std::uint8_t(kind), ficConst, choixInter, companion);
    // Set before the call, so ClearChoixProt sees false and also resets the rating and the
    // overload current, even for a choice that was forced until now.
    forced = false;
    ClearChoixProt(kind, forced, choice);
    doc.FRecCan.NumPRCC = 0;
    doc.FRecCan.NumPRSur = 0;
}

void SetProtFicConstCir(TProjectDocument& doc, TRecCir& rec, int kind, QString& ficConst, QString& companion)
{
    ficConst = rec.CtrlX1.FicConst.text();
    companion = rec.CtrlX1.FicDTH.text();
    TCirResultForc f = rec.DataForc;
    bool forced = f.ProtecForce;
    // Positional initialisation: the order must follow TProtChoice. INCC comes before InSurch, and
    // as both are floats a swap would still compile.
    TProtChoice choice{rec.CtrlX1.ModeChoixProtec, f.RefInterne.text(), f.ProtCalibre, f.INCC, f.INSUR};
    SetProtFicConst(doc, kind, ficConst, &companion, forced, choice, true);
    rec.CtrlX1.FicConst.setText(ficConst.left(25));
    rec.CtrlX1.FicDTH.setText(companion.left(25));
    f.ProtecForce = forced;
    f.RefInterne.setText(choice.RefInterne);
    f.ProtCalibre = choice.Calibre;
    f.INCC = choice.INCC;
    f.INSUR = choice.InSurch;
    rec.DataForc = f;
}

bool MemeProtAmontModes(TProjectDocument& doc, const TRecCir& rec, bool defaut)
{
    return IsCalculDoubleNS(doc, rec, defaut);
}

bool IsProtBaseModifiable(TProjectDocument& doc, const TRecCir& rec)
{
    if (rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
        return true;
    if (IsJdBWithProt(doc, rec.DataSais.TabAmont.text(), rec.DataSais.JdbAmont.text()))
        return true;
    // These are the document's current upstream data, not looked up from rec, so they must already
    // belong to this circuit. A null pointer counts as kind 15 and ends in false.
    const TCAmont* amont = doc.Amont();
    const int upstream = amont ? amont->FData.ProtA : 15;
    if (upstream == 0 || (upstream >= 11 && upstream <= 15))
        return false;
    return MemeProtAmontModes(doc, rec, true);
}

void MajDonneesKana(TRecCan& can, const TCAmont* amont, TRecCir& cir)
{
    const TDonAmont none;
    const TDonAmont& up = amont ? amont->FData : none;
    can.ProtFictiveCir = cir.DataSais.ProtBase;
    can.UnProtCir = up.UnCir;
    if (cir.DataSais.ProtBase != 15)
        return;
    can.INCCX = up.INCCA;
    cir.CtrlX1.ProtNeutre = up.PolProtA;
    // With a code outside 2 to 5 the circuit keeps its own residual-current settings.
    if (up.ProtUCA >= 2 && up.ProtUCA <= 5) {
        cir.CtrlX1.zzIrDiff = up.IrDiffA;
        cir.CtrlX1.zzTempoDiff = up.TpDiffA;
    }
    can.ProtFictiveCir = up.ProtCCA;
    can.UnProtCir = up.UnProtA;
    // The pointer is tested again because FDataDisjA lies outside the data that up refers to;
    // without an upstream record the reference is emptied.
    cir.DataForc.RefInterne.setText(amont ? amont->FDataDisjA.RefInterne.text().left(25) : QString());
    cir.KDeclFus = up.KDeclFusA;
}

} // namespace fer
