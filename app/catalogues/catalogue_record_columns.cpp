/*
 * Describes each record kind as a list of columns and turns single cells of a raw record into text
 * and back. TLayoutBuilder derives offsets and field kinds from the record structs through
 * FER_COL; the layouts without a struct write their offsets by hand. RecordLayoutOfKind builds the
 * layouts once and hands out pointers to them. RecordCellText and SetRecordCellText work from a
 * TRecordColumn alone, so its offset, kind, length, pick list and trip unit mark must describe the
 * stored bytes exactly. Trip unit codes go through one ordered list, TripUnitCodes, in both
 * directions.
 */
#include "catalogues/catalogue_record_columns.h"

#include "platform/dataset/real48.h"
#include "records/def_var_si.h"
#include "records/device_records.h"
#include "records/pose_records.h"
#include "records/source_catalogue_records.h"
#include "records/switch_record.h"
#include "records/text_fields.h"
#include "records/trunking_record.h"

#include <QLocale>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <map>
#include <type_traits>

namespace fer {

namespace {

// The column titles of a grid, one resource text separated by tabs; columns
// beyond the titles are named after their field.
QStringList Titles(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\t'));
}

// Empty lines are kept by the split. That matters for pick lists, where an item's position is the
// stored code.
QStringList Lines(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\r'));
}

// Collects the columns of one layout in display order. Titles are handed out by position, one for
// each column added, so the order of the calls must follow the order of the titles; Pick and Last
// act on the newest column only.
class TLayoutBuilder {
public:
    // size is the record's full length, which may be more than the columns cover.
    TLayoutBuilder(int size, QStringList titles) : m_titles(std::move(titles)) { m_layout.Size = size; }

    void Add(const QString& name, int offset, TRecordFieldKind kind, int length = 0)
    {
        TRecordColumn column;
        const int n = int(m_layout.Columns.size());
        // The running column count picks the title. An array field that gives three columns uses
        // up three titles, and once the titles run out the field name stands in.
        column.Title = n < m_titles.size() ? m_titles[n] : name;
        column.Offset = offset;
        column.Kind = kind;
        column.Length = length;
        m_layout.Columns.push_back(std::move(column));
    }
    template <typename M>
    void Member(const char* name, std::size_t offset)
    {
        AddOf<M>(QString::fromLatin1(name), int(offset));
    }
    // The last column added gets a pick list.
    void Pick(const QStringList& items)
    {
        // Needs a column added before it. After an array field, only the column of its last
        // element would get the list.
        m_layout.Columns.back().PickList = items;
    }
    TRecordColumn& Last() { return m_layout.Columns.back(); }
    // Moves the layout out, so the builder is not to be used afterwards.
    TRecordLayout Take() { return std::move(m_layout); }

private:
    // Tells a RangeArray from other types at compile time and exposes its element type and both
    // bounds, which AddOf needs to number the columns.
    template <typename T>
    struct IsRange : std::false_type {};
    template <typename T, int Lo, int Hi>
    struct IsRange<RangeArray<T, Lo, Hi>> : std::true_type {
        using Element = T;
        static constexpr int low = Lo;
        static constexpr int high = Hi;
    };
    // Tells a ShortString from other types; its length is the number of characters, without the
    // length byte in front.
    template <typename T>
    struct IsShort : std::false_type {};
    template <std::size_t N>
    struct IsShort<ShortString<N>> : std::true_type {
        static constexpr int length = int(N);
    };

    // Chooses the column kind from the C++ type of the field, at compile time. Arrays and
    // TIcwPoint call back into it for their parts, so an array of points opens out into two
    // columns for each element.
    template <typename M>
    void AddOf(const QString& name, int offset)
    {
        if constexpr (IsShort<M>::value) {
            Add(name, offset, TRecordFieldKind::Text, IsShort<M>::length);
        } else if constexpr (IsRange<M>::value) {
            using E = typename IsRange<M>::Element;
            // Names carry the array's own index while offsets count from its low bound. A float
            // array running from 1 to 3 at offset 20 gives columns 1, 2 and 3 at 20, 24 and 28.
            for (int i = IsRange<M>::low; i <= IsRange<M>::high; ++i)
                AddOf<E>(name + QString::number(i), offset + int(sizeof(E)) * (i - IsRange<M>::low));
        } else if constexpr (std::is_same_v<M, TIcwPoint>) {
            // A point is two floats side by side, the time first and the current 4 bytes later.
            AddOf<float>(name + QStringLiteral(".Tcw"), offset);
            AddOf<float>(name + QStringLiteral(".Icw"), offset + 4);
        } else if constexpr (std::is_array_v<M>) {
            // A counted text of bytes.
            Add(name, offset, TRecordFieldKind::Text, int(sizeof(M)) - 1);
        } else if constexpr (std::is_same_v<M, Bool8>) {
            Add(name, offset, TRecordFieldKind::Boolean);
        } else if constexpr (std::is_same_v<M, Real48>) {
            Add(name, offset, TRecordFieldKind::Real48);
        } else if constexpr (std::is_same_v<M, float>) {
            Add(name, offset, TRecordFieldKind::Single);
        } else if constexpr (std::is_same_v<M, double>) {
            Add(name, offset, TRecordFieldKind::Double);
        } else if constexpr (std::is_same_v<M, std::uint8_t>) {
            Add(name, offset, TRecordFieldKind::Byte);
        } else if constexpr (std::is_same_v<M, std::int8_t>) {
            Add(name, offset, TRecordFieldKind::ShortInt);
        } else if constexpr (std::is_same_v<M, std::int16_t>) {
            Add(name, offset, TRecordFieldKind::SmallInt);
        } else if constexpr (std::is_same_v<M, std::uint16_t>) {
            Add(name, offset, TRecordFieldKind::Word);
        } else {
            // A field of a type not handled above stops the build here instead of being shown with
            // a wrong size.
            static_assert(std::is_same_v<M, std::int32_t>, "a field kind the grids do not show");
            Add(name, offset, TRecordFieldKind::Integer);
        }
    }

    TRecordLayout m_layout;
    QStringList m_titles;
};

// Takes type and offset from the struct itself, so a column follows its field when the record
// changes. The field's name is the title used once the given titles run out.
#define FER_COL(B, R, m) (B).Member<decltype(R::m)>(#m, offsetof(R, m))

const QStringList& FuseSizes()
{
    // The position is the stored code, not the size printed: code 4 is "4", code 5 is "4a" and
    // code 6 is "0". An item put in the middle would change what existing records show.
    static const QStringList sizes = Lines(" \r1\r2\r3\r4\r4a\r0\r0P\r00\r00C\r000\r0000\r70\r71\r72\r73\r8.5x31.5\r"
                                           "10x38\r14x51\r22x58\r30\r31\r32\r33");
    return sizes;
}

const QStringList& DeviceSymbols()
{
    // Codes 0 to 25, from "Néant" to "Différentiel".
    static const QStringList items = Lines(
        "Néant\rDisjonct. Gén\rDisjonct. Gén Diff.\rDisjonct. C\rDisjonct. C Diff.\rDisjonct. B\rDisjonct. B Diff.\r"
        "Disjonct. D\rDisjonct. D Diff.\rDisjonct. Mot\rDisjonct. Mot Diff.\rFusible gG\rSectionneur Fusible gG\r"
        "Interrupteur Fusible gG\rSectionneur Fusible aM\rInterrupteur Fusible aM\rInterrupteur\rInterrupteur Diff\r"
        "Sectionneur\rContacteur\rInterrupteur Sectionneur\rInterrupteur Sectionneur Différentiel\r"
        "Relais de surcharge\rMagnétique\rMagnétothermique\rDifférentiel");
    return items;
}

const QStringList& DeviceSymbolsContinued()
{
    // The first list comes first, so codes 0 to 25 mean the same in both; the added items run from
    // 26, "Magnétothermique Différentiel", to 37, "Démarreur progressif".
    static const QStringList items =
        DeviceSymbols() + Lines("Magnétothermique Différentiel\rMagnétique Différentiel\rElectronique LR + CR\r"
                                "Electronique sans thermique\rElectronique + Diff\r"
                                "Relais de surveillance de courant\rLimiteur\rBobine de protection-cde\r"
                                "Bobine de relais\rContacts de relais\rContacteur statique\rDémarreur progressif");
    return items;
}

TRecordLayout NormeLayout()
{
    // Only four titles are given; the columns after them show their field names.
    TLayoutBuilder b(sizeof(TDefVarSi), Titles("Norme\tType CENELEC\tRésistivité Cu\tResistivité Al"));
    using R = TDefVarSi;
    FER_COL(b, R, NORME); FER_COL(b, R, BCENELEC); FER_COL(b, R, R0_20_CU); FER_COL(b, R, R0_20_ALU);
    FER_COL(b, R, R0_PVC); FER_COL(b, R, R0_PR); FER_COL(b, R, R1_PVC); FER_COL(b, R, R1_PR);
    FER_COL(b, R, R2_PVC); FER_COL(b, R, R2_PR); FER_COL(b, R, R2_PVC300); FER_COL(b, R, R2_PR300);
    FER_COL(b, R, R3_PVC); FER_COL(b, R, R3_PR); FER_COL(b, R, R3_PVC300); FER_COL(b, R, R3_PR300);
    FER_COL(b, R, REACT_MULT); FER_COL(b, R, REACT_PLAT); FER_COL(b, R, REACT_SEPA); FER_COL(b, R, COEF_U_VIDE);
    FER_COL(b, R, C_MIN); FER_COL(b, R, C_MAX); FER_COL(b, R, SECMAXUNI); FER_COL(b, R, SECMAXMULTI);
    FER_COL(b, R, RES_SOL); FER_COL(b, R, KIMAGPDJ); FER_COL(b, R, KIMAGDIS); FER_COL(b, R, T_AIR);
    FER_COL(b, R, T_SOL); FER_COL(b, R, DU_ECLAI_PRIVE); FER_COL(b, R, DU_AUTRE_PRIVE);
    FER_COL(b, R, DU_ECLAI_PUBLI); FER_COL(b, R, DU_AUTRE_PUBLI); FER_COL(b, R, DU_DEMARRAGE);
    FER_COL(b, R, SECMIN_ECLAI); FER_COL(b, R, SECMIN_AUTRE); FER_COL(b, R, NOM_CABLE); FER_COL(b, R, CALCUL_UC);
    FER_COL(b, R, CODE_NORME); FER_COL(b, R, Is1P1DAuto); FER_COL(b, R, NrmFrequence); FER_COL(b, R, Famille);
    FER_COL(b, R, NrmAnnee); FER_COL(b, R, NrmIntitule); FER_COL(b, R, NrmPays); FER_COL(b, R, NrmCommentaires);
    FER_COL(b, R, NrmActive); FER_COL(b, R, IsDemiNeAutorSansDecl); FER_COL(b, R, IsHarmoCEI);
    FER_COL(b, R, KNeutre); FER_COL(b, R, IsSurchC15100); FER_COL(b, R, IsTypeMarine);
    FER_COL(b, R, IsTypeMarine85); FER_COL(b, R, IsNormeUK); FER_COL(b, R, IsVdeTuc5s);
    FER_COL(b, R, IsC15100France); FER_COL(b, R, IsTNImpedAutorise); FER_COL(b, R, RefCalculIz);
    FER_COL(b, R, RefCalculIk);
    // Added without FER_COL to give a readable name, as no title is left for these columns. The
    // type is then written by hand and must be that of the field, since it sets how many bytes are
    // read.
    b.Member<Bool8>("AFDD Requis", offsetof(R, AFDDRequis));
    b.Member<float>("AFDD Calibre max.", offsetof(R, AFDDCalMax));
    return b.Take();
}

TRecordLayout PoseLayout()
{
    TLayoutBuilder b(sizeof(TTypPos), Titles("Pose\tDésignation\tMulti PVC3\tMulti PVC2\tMulti PR3\tMulti PR2\t"
                                             "Uni PVC3\tUni PVC2\tUni PR3\tUni PR2\tDifficulté\tType Pose\t"
                                             "Pose compatible\tType conducteur\tCoeff. K52G\tIRVE\t"
                                             "Code Norme Pse\tDivers"));
    using R = TTypPos;
    FER_COL(b, R, Pose); FER_COL(b, R, Desi); FER_COL(b, R, MPVC3); FER_COL(b, R, MPVC2); FER_COL(b, R, MPR3);
    FER_COL(b, R, MPR2); FER_COL(b, R, UPVC3); FER_COL(b, R, UPVC2); FER_COL(b, R, UPR3); FER_COL(b, R, UPR2);
    FER_COL(b, R, NivDif);
    FER_COL(b, R, TypePose);
    // Attached right after TypePose, before another column takes its place as the last one. Codes
    // 0 to 2.
    b.Pick(Lines("Tout type\rEnterré sans prot. mécanique\rEnterré avec prot. mécanique"));
    FER_COL(b, R, PoseCompat);
    FER_COL(b, R, TypeCond);
    // Codes 0 to 5, from "Multi+Uni" to "Uni seul".
    b.Pick(Lines("Multi+Uni\rCond. isolé seul\rCond. isolé+câbles\rCond. isolé+Uni\rMulti seul\rUni seul"));
    FER_COL(b, R, K52G); FER_COL(b, R, EVSE); FER_COL(b, R, CodeNormePse); FER_COL(b, R, Divers);
    return b.Take();
}

TRecordLayout CoefLayout()
{
    TLayoutBuilder b(sizeof(TTypCoef), Titles("Col\tA S≤16 Cu\tA S>25 Cu\tn S≤16 Cu\tn S>25 Cu\tA S≤16 Alu\t"
                                              "A S>25 Alu\tn S≤16 Alu\tn S>25 Alu"));
    using R = TTypCoef;
    FER_COL(b, R, Col); FER_COL(b, R, A16Cu); FER_COL(b, R, A25Cu); FER_COL(b, R, n16Cu); FER_COL(b, R, n25Cu);
    FER_COL(b, R, A16Alu); FER_COL(b, R, A25Alu); FER_COL(b, R, n16Alu); FER_COL(b, R, n25Alu);
    return b.Take();
}

// Shared by kinds 7 to 10. Six titles are given, so from PdF on the columns are named after their
// fields.
TRecordLayout BreakerLayout()
{
    TLayoutBuilder b(sizeof(TTypDIS),
                     Titles("Réf. Interne\tRéf. Coupure\tRéf. Décl\tRéf. DDR\tTechnologie\tDéclencheur"));
    using R = TTypDIS;
    FER_COL(b, R, RefInterne); FER_COL(b, R, RefCoupure); FER_COL(b, R, RefDecl); FER_COL(b, R, RefDR);
    FER_COL(b, R, Technologie);
    FER_COL(b, R, Declencheur);
    // Marks the column just added: its number is shown and typed through TripUnitCodes instead of
    // as plain digits. It must stay directly after Declencheur.
    b.Last().TripUnit = true;
    FER_COL(b, R, PdF); FER_COL(b, R, IInstMin); FER_COL(b, R, IInstMax); FER_COL(b, R, SurclassCrCC);
    FER_COL(b, R, InstOnOffable); FER_COL(b, R, I2TOnOffable); FER_COL(b, R, NoSelectIInstOff);
    FER_COL(b, R, NoCoordContact); FER_COL(b, R, NoCransLRiFin); FER_COL(b, R, NoCranLRI);
    FER_COL(b, R, NoCranLRt); FER_COL(b, R, NoCranCRI); FER_COL(b, R, NoCranCRt); FER_COL(b, R, TolCrCC);
    FER_COL(b, R, TolInst); FER_COL(b, R, NoCranInst); FER_COL(b, R, CaliBlocCoupure); FER_COL(b, R, Calibre);
    FER_COL(b, R, CalibreDec); FER_COL(b, R, Poles); FER_COL(b, R, IrThMin); FER_COL(b, R, IrmgMin);
    FER_COL(b, R, IrmgMax); FER_COL(b, R, TypeDecl); FER_COL(b, R, Tolerance_CC); FER_COL(b, R, TDeclench);
    FER_COL(b, R, Selectif); FER_COL(b, R, TempoMin_CR); FER_COL(b, R, TempoMax_CR); FER_COL(b, R, ReglInIr);
    FER_COL(b, R, CalUR); FER_COL(b, R, PdcNom); FER_COL(b, R, PdcIT); FER_COL(b, R, AptCoup1P);
    FER_COL(b, R, Filiation_1_Pole); FER_COL(b, R, DDR_Non_Sep); FER_COL(b, R, DDR); FER_COL(b, R, IrDiff_Min);
    FER_COL(b, R, IrDiff_Max); FER_COL(b, R, TempoDiff_Min); FER_COL(b, R, TempoDiff_Max); FER_COL(b, R, PU);
    FER_COL(b, R, TU); FER_COL(b, R, NoAsso); FER_COL(b, R, NoSelect); FER_COL(b, R, NoAssoSelRenf);
    FER_COL(b, R, CrbesDecl); FER_COL(b, R, CrbesI2t); FER_COL(b, R, CrbesIp); FER_COL(b, R, I2tA);
    FER_COL(b, R, I2tB); FER_COL(b, R, I2tX); FER_COL(b, R, IcrA); FER_COL(b, R, IcrB); FER_COL(b, R, IcrX);
    FER_COL(b, R, DemiDecAgitCR); FER_COL(b, R, NoCDI); FER_COL(b, R, TLRMin); FER_COL(b, R, TLRMax);
    FER_COL(b, R, TypeSelLogic); FER_COL(b, R, IsBlocLimiteur); FER_COL(b, R, Fonction);
    FER_COL(b, R, NoCranCRiFin); FER_COL(b, R, NoCranDDRi); FER_COL(b, R, NoCranDDRt);
    FER_COL(b, R, IsTeteDeGroupe); FER_COL(b, R, IsTeteDeDepart); FER_COL(b, R, IsConsolable);
    FER_COL(b, R, IsTypeAbonne); FER_COL(b, R, Icn); FER_COL(b, R, TolCrDCMin); FER_COL(b, R, Tolerance_ACMin);
    FER_COL(b, R, TolInstMin); FER_COL(b, R, IsThermOffable); FER_COL(b, R, IsCrOffable);
    FER_COL(b, R, IsPlugInStd); FER_COL(b, R, NoCranStd); FER_COL(b, R, IsPlugInBas); FER_COL(b, R, NoCranBas);
    FER_COL(b, R, IsPlugInHaut); FER_COL(b, R, NoCranHaut); FER_COL(b, R, AFD); FER_COL(b, R, TypeDifferentiel);
    FER_COL(b, R, NoCransLRTFin); FER_COL(b, R, Icu1TN); FER_COL(b, R, NoCoordTN);
    // Past the titles, so the name given here is the one displayed.
    b.Member<decltype(R::Num_Traitement)>("Numéro Traitement", offsetof(R, Num_Traitement));
    return b.Take();
}

TRecordLayout DthLayout()
{
    TLayoutBuilder b(sizeof(TypDth), Titles("Ie Max.\tN° Coord.\tContacteur\tThermique\tP.U.\tT.U."));
    using R = TypDth;
    FER_COL(b, R, Iemax); FER_COL(b, R, noCoord); FER_COL(b, R, CONTACT); FER_COL(b, R, THERM);
    FER_COL(b, R, PU); FER_COL(b, R, TU);
    return b.Take();
}

TRecordLayout AmtLayout()
{
    // The fuse section stands where the coordination number of the relays is.
    TLayoutBuilder b(sizeof(TypaMTh), Titles("Ie Max.\tN° Coord.\tContacteur\tThermique\tP.U.\tT.U."));
    using R = TypaMTh;
    FER_COL(b, R, Iemax); FER_COL(b, R, sectFus); FER_COL(b, R, CONTACT); FER_COL(b, R, THERM);
    FER_COL(b, R, PU); FER_COL(b, R, TU);
    return b.Take();
}

TRecordLayout GgLayout()
{
    // The titles count on the array fields: three columns each for Id_In, Fact and Exp, then six
    // for Icu. An array of another length would move each title after it onto the wrong column.
    TLayoutBuilder b(sizeof(TTypgG), Titles("Réf. Interne\tNom\tIn\tI2\tAvec courbes\tP.U.\tT.U.\tId/In 5s\t"
                                            "Id/In 1s\tId/In limitation\tCoef. B 5s\tCoef. B 1s\t"
                                            "Coef. B limitation\tExpo A 5s\tExpo A 1s\tExpo A limitation\t"
                                            "En paral\tIcu 60\tIcu 133\tIcu 240\tIcu 415\tIcu 440\tIcu 500\t"
                                            "I/In\tTaille"));
    using R = TTypgG;
    FER_COL(b, R, RefInterne); FER_COL(b, R, Nom); FER_COL(b, R, Calibre); FER_COL(b, R, I2); FER_COL(b, R, Crbe);
    FER_COL(b, R, PUpole); FER_COL(b, R, TUpole); FER_COL(b, R, Id_In); FER_COL(b, R, Fact); FER_COL(b, R, Exp);
    FER_COL(b, R, IsInParal); FER_COL(b, R, Icu); FER_COL(b, R, IsurIn);
    FER_COL(b, R, Taille);
    // Taille holds a position in FuseSizes, so code 17 shows as "10x38".
    b.Pick(FuseSizes());
    return b.Take();
}

TRecordLayout AmLayout()
{
    // Icu has eight titles here, up to 1000, against six in GgLayout.
    TLayoutBuilder b(sizeof(TTypaM), Titles("Réf. Interne\tNom\tIn\tP.U.\tT.U.\tEn paral\tIcu 60\tIcu 133\t"
                                            "Icu 240\tIcu 415\tIcu 440\tIcu 500\tIcu 660\tIcu 1000\tI/In\t"
                                            "Taille"));
    using R = TTypaM;
    FER_COL(b, R, RefInterne); FER_COL(b, R, Nom); FER_COL(b, R, Calibre); FER_COL(b, R, PUpole);
    FER_COL(b, R, TUpole); FER_COL(b, R, IsInParal); FER_COL(b, R, Icu); FER_COL(b, R, IsurIn);
    FER_COL(b, R, Taille);
    b.Pick(FuseSizes());
    return b.Take();
}

TRecordLayout InterLayout()
{
    TLayoutBuilder b(sizeof(TTypInter),
                     Titles("Réf. Interne\tRéf. Coupure\tRéf. Décl\tRéf. DDR\tTechno\tFonction\tCalibre\tCal. 20\t"
                            "Cal. 25\tCal. 30\tCal. 35\tCal. 40\tCal. 45\tCal. 50\tCal. 55\tCal. 60\tCal. 65\t"
                            "Cal. 70\tPôles\tCo Vis\tCo App\tCo Omni\tDifférentiel\tIDiff Min\tIDiff Max\t"
                            "Tempo Min\tTempo Max\tIcm 60\tIcm 133\tIcm 240\tIcm 415\tIcm 440\tIcm 500\tIcm 660\t"
                            "Icm 1000\tTcw 1\tIcw 1\tTcw 2\tIcw 2\tTcw 3\tIcw 3\tTcw 4\tIcw 4\tTcw 5\tIcw 5\t"
                            "Cal. Min gG\tCal. Min aM\tCal. Max Ne\tFus. en paral\tAsso Icm Disj\tAsso Icm gG\t"
                            "Asso Icm aM\tAsso Icw Disj\tAsso Icw gG\tAsso Icw aM\tTaille\tDecl. Int.\tP.U.\t"
                            "T.U.\tTemp Max\tTemp Réf.\tTête Groupe\tType différentiel"));
    using R = TTypInter;
    FER_COL(b, R, RefInterne); FER_COL(b, R, RefCoupure); FER_COL(b, R, RefDecl); FER_COL(b, R, RefDR);
    FER_COL(b, R, Techno); FER_COL(b, R, Fonction); FER_COL(b, R, Calibre); FER_COL(b, R, CalibreDecl);
    FER_COL(b, R, NbPole); FER_COL(b, R, IsCoupVis); FER_COL(b, R, IsCoupApp); FER_COL(b, R, IsCoupOmni);
    FER_COL(b, R, TypeDDR); FER_COL(b, R, IDiffMin); FER_COL(b, R, IDiffMax); FER_COL(b, R, TempoMin);
    FER_COL(b, R, TempoMax); FER_COL(b, R, Icm); FER_COL(b, R, TIcw); FER_COL(b, R, CalMingG);
    FER_COL(b, R, CalMinaM); FER_COL(b, R, CalMaxNe); FER_COL(b, R, IsFusInParal); FER_COL(b, R, NoAsIcmDisj);
    FER_COL(b, R, NoAsIcmgG); FER_COL(b, R, NoAsIcmaM); FER_COL(b, R, NoAsIcwDisj); FER_COL(b, R, NoAsIcwgG);
    FER_COL(b, R, NoAsIcwaM); FER_COL(b, R, Taille); FER_COL(b, R, DecInt); FER_COL(b, R, PU); FER_COL(b, R, TU);
    FER_COL(b, R, TMax); FER_COL(b, R, TRef); FER_COL(b, R, IsTeteDeGroupe); FER_COL(b, R, TypeDifferentiel);
    return b.Take();
}

TRecordLayout TransfoLayout()
{
    // Twenty titles for twenty fields, in the same order; a field added in the middle needs its
    // title at the same place.
    TLayoutBuilder b(sizeof(TTypTR), Titles("Numero\tFichier\tCatalogue\tNom_Serie\tType\tFonction\tSrt (MVA)\t"
                                            "Uht (kV)\tUbt (kV)\tUkr (%)\tPkrT (kW)\tUrr (%)\tUx (%)\tRt (mΩ)\t"
                                            "Xt (mΩ)\tCos φ\tne (mΩ)\tte (s)\tIDFabricantTransfo\tCodeTKRTransfo"));
    using R = TTypTR;
    FER_COL(b, R, Numero); FER_COL(b, R, Fichier); FER_COL(b, R, Catalogue); FER_COL(b, R, Nom_Serie);
    FER_COL(b, R, Typ); FER_COL(b, R, Fonction); FER_COL(b, R, Srt); FER_COL(b, R, Uht); FER_COL(b, R, Ubt);
    FER_COL(b, R, Ukr); FER_COL(b, R, Pkrt); FER_COL(b, R, Urr); FER_COL(b, R, Ux); FER_COL(b, R, Rt);
    FER_COL(b, R, Xt); FER_COL(b, R, CosFi); FER_COL(b, R, ne); FER_COL(b, R, te); FER_COL(b, R, IDFabricant);
    FER_COL(b, R, CodeProduitTKR);
    return b.Take();
}

TRecordLayout GeLayout()
{
    TLayoutBuilder b(sizeof(TTypGE), Titles("P (KVA)\tX'd %\tX'o %\tX'' %"));
    using R = TTypGE;
    FER_COL(b, R, PNominale); FER_COL(b, R, XdGE); FER_COL(b, R, XoGE); FER_COL(b, R, XSub);
    return b.Take();
}

TRecordLayout KanLayout()
{
    TLayoutBuilder b(sizeof(TTypKan), Titles("Famille\tRéf. Interne\tMétal\tCalibre\tI Admi."));
    using R = TTypKan;
    FER_COL(b, R, Famille); FER_COL(b, R, RefInterne);
    FER_COL(b, R, met_con);
    // Code 0 is "Cu" and 1 is "Alu"; any other stored value shows an empty cell.
    b.Pick(QStringList{QStringLiteral("Cu"), QStringLiteral("Alu")});
    FER_COL(b, R, Calibre); FER_COL(b, R, Iadm); FER_COL(b, R, rb1_pn); FER_COL(b, R, k_pse_ct);
    FER_COL(b, R, k_pse_ve); FER_COL(b, R, i2t_ph); FER_COL(b, R, i2t_ne); FER_COL(b, R, i2t_pe);
    FER_COL(b, R, i2t_pn); FER_COL(b, R, ip_ph);
    FER_COL(b, R, fnc);
    // The neutral's codes start at 1 (half).
    b.Pick(Lines("\r1/2Ne\rNe\r2Ne"));
    FER_COL(b, R, KNeuCharge); FER_COL(b, R, R0Ph); FER_COL(b, R, R0PhPh); FER_COL(b, R, R0PhN);
    FER_COL(b, R, R0PhPe); FER_COL(b, R, R1Ph); FER_COL(b, R, R1PhPh); FER_COL(b, R, R1PhN); FER_COL(b, R, R1PhPE);
    FER_COL(b, R, R2PhPh); FER_COL(b, R, R2PhN); FER_COL(b, R, R2PhPe); FER_COL(b, R, XPh); FER_COL(b, R, XPhPh);
    FER_COL(b, R, XPhN); FER_COL(b, R, XPhPE); FER_COL(b, R, T1); FER_COL(b, R, ICW1); FER_COL(b, R, T2);
    FER_COL(b, R, ICW2); FER_COL(b, R, TNC); FER_COL(b, R, TNS); FER_COL(b, R, TT); FER_COL(b, R, IT);
    FER_COL(b, R, Reserve);
    return b.Take();
}

TRecordLayout TabletteLayout()
{
    // No struct stands behind this layout. The text takes bytes 0 to 9, its length byte included,
    // three floats start at 10, 14 and 18, and two words at 22 and 24 end the record at 26, the
    // size GetRecordSizeOfFicExt gives for ".tbl".
    TLayoutBuilder b(26, Titles("Type\tLargeur utile\tHauteur utile\tCharge utile\tP.U.\tT.U."));
    b.Add(QStringLiteral("Type"), 0, TRecordFieldKind::Text, 9);
    b.Add(QStringLiteral("Largeur"), 10, TRecordFieldKind::Single);
    b.Add(QStringLiteral("Hauteur"), 14, TRecordFieldKind::Single);
    b.Add(QStringLiteral("Charge"), 18, TRecordFieldKind::Single);
    b.Add(QStringLiteral("PU"), 22, TRecordFieldKind::Word);
    b.Add(QStringLiteral("TU"), 24, TRecordFieldKind::Word);
    return b.Take();
}

TRecordLayout CstLayout()
{
    // The manufacturer list's grid writes no titles.
    TLayoutBuilder b(7, QStringList{QString()});
    // A length byte and six characters, the same 7-byte record that
    // TListNameConst::ReadManufacturerNames reads.
    b.Add(QString(), 0, TRecordFieldKind::Text, 6);
    return b.Take();
}

// One byte for each column, in a 6-byte record. With withSens (kind 27) byte 5 is the Sens column;
// without it (kind 28) the byte has no column, so the sixth title goes unused and cell edits leave
// that byte alone.
TRecordLayout ProtLayout(bool withSens)
{
    TLayoutBuilder b(6, Titles("Protection\tDifférentiel\tAttribut Symb.1\tAttribut Symb.2\tAttribut Symb.3\tSens"));
    b.Add(QStringLiteral("ProtB"), 0, TRecordFieldKind::Byte);
    b.Add(QStringLiteral("ProtUC"), 1, TRecordFieldKind::Byte);
    // A Byte column with a pick list: 0 shows "Non" and 1 shows "Oui".
    b.Pick(QStringList{QStringLiteral("Non"), QStringLiteral("Oui")});
    for (int i = 0; i < 3; ++i) {
        b.Add(QStringLiteral("Symb%1").arg(i + 1), 2 + i, TRecordFieldKind::Byte);
        // With withSens the three symbols share the long list. Without it the first symbol stops
        // at code 25, and the other two get one more item, "Tous", at code 38.
        if (withSens)
            b.Pick(DeviceSymbolsContinued());
        else if (i == 0)
            b.Pick(DeviceSymbols());
        else
            b.Pick(DeviceSymbolsContinued() + QStringList{QStringLiteral("Tous")});
    }
    if (withSens) {
        b.Add(QStringLiteral("Sens"), 5, TRecordFieldKind::Byte);
        // Code 0 is "<>", 1 is "->" and 2 is "<-".
        b.Pick(Lines("<>\r->\r<-"));
    }
    return b.Take();
}

#undef FER_COL

// Minus zero equals 0, so it also shows as "0", without a sign.
QString NumberText(double value)
{
    // As the grid shows a number: shortest text that reads back the same.
    if (value == 0)
        return QStringLiteral("0");
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString FloatText(float value)
{
    // Seven digits hide the noise of widening a float to double: 0.1f shows "0.1", not
    // "0.1000000015". A large value loses the plus sign of its exponent, 1e+10 becoming "1E10",
    // while a small one keeps its "e-".
    return QString::number(double(value), 'g', 7).replace(QStringLiteral("e+"), QStringLiteral("E"));
}

template <typename T>
T Load(const QByteArray& record, int offset)
{
    // A field that runs past the end of the record reads as zero.
    T value{};
    if (offset + int(sizeof(T)) <= record.size())
        std::memcpy(&value, record.constData() + offset, sizeof(T));
    return value;
}

template <typename T>
void Store(QByteArray& record, int offset, T value)
{
    // Has no bounds check of its own; SetRecordCellText compares FieldSize with the record's
    // length before any store.
    std::memcpy(record.data() + offset, &value, sizeof(T));
}

// The bytes a column takes in the record, the length byte of a text included. It guards each cell
// access and bounds the scan of RecordIsEmptyFrom, so it must agree with what Load and Store move
// for the same kind.
int FieldSize(const TRecordColumn& column)
{
    switch (column.Kind) {
    case TRecordFieldKind::Text: return column.Length + 1;
    case TRecordFieldKind::Byte:
    case TRecordFieldKind::ShortInt:
    case TRecordFieldKind::Boolean: return 1;
    case TRecordFieldKind::SmallInt:
    case TRecordFieldKind::Word: return 2;
    case TRecordFieldKind::Integer:
    case TRecordFieldKind::Single: return 4;
    case TRecordFieldKind::Real48: return 6;
    case TRecordFieldKind::Double: return 8;
    }
    return 0;
}

// The number of a cell's text: "," or "." as decimal separator, blank is 0.
bool ReadNumber(const QString& text, double& value)
{
    QString t = text.trimmed();
    if (t.isEmpty()) {
        value = 0;
        return true;
    }
    // Each comma becomes a point, so "12,5" reads as 12.5. Thousands separators are not
    // understood: "1,234.5" turns into "1.234.5" and is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = QLocale::c().toDouble(t, &ok);
    // Infinity and not-a-number are refused as well. On failure value may have been overwritten,
    // so callers go by the result.
    return ok && std::isfinite(value);
}

template <typename T>
bool StoreInteger(QByteArray& record, int offset, double value)
{
    // The range is tested while the value is still a double, because converting one that does not
    // fit is undefined. For a byte, 255 is stored, while 256, -1 and 2.5 are refused and leave the
    // record unchanged.
    if (value != std::floor(value) || value < double(std::numeric_limits<T>::min()) ||
        value > double(std::numeric_limits<T>::max()))
        return false;
    Store<T>(record, offset, T(value));
    return true;
}

} // namespace

// The trip unit codes with their labels, in the order of the list's lines. It is built once, and
// the references handed out stay valid. Codes are unique but labels are not.
const std::vector<TTripUnitCode>& TripUnitCodes()
{
    static const std::vector<TTripUnitCode> codes = [] {
        std::vector<TTripUnitCode> list;
        // Gives the label of one code. Names are set singly, then in groups, and a code without a
        // name is just "Electronique", as 300 is.
        const auto label = [](int code) -> QString {
            static const std::map<int, const char*> names = [] {
                std::map<int, const char*> m{
                    {1, "Courbe B"}, {2, "Courbe C"}, {3, "Courbe D"}, {4, "Courbe Z"}, {5, "Courbe K"},
                    {6, "Modulaire Sans thermique"}, {7, "Courbe A"}, {8, "Courbe UCB"}, {9, "Courbe UCK"},
                    {99, "Sans"}, {100, "Magnéto-thermique"}, {354, "Magnéto-thermique"},
                    {101, "Magnéto-thermique Bas"}, {102, "Magnéto-thermique moteur"},
                    {103, "Magnéto-thermique moteur"}, {104, "Magnéto-thermique transfo"},
                    {105, "Magnéto-thermique lignes"}, {106, "Magnéto-thermique lignes + transfo"},
                    {110, "Magnéto-thermique sélectif"}, {200, "Magnétique seul "}, {201, "Magnétique seul"},
                    {202, "Magnétique seul"}, {203, "Magnétique seul"}, {351, "Magnéto-thermique générateur"},
                    {307, "Electronique magnétique seul"}, {387, "Electronique magnétique seul"},
                    {347, "Electronique réseau"}, {355, "Electronique lignes"},
                    {356, "Electronique lignes + transfo"}, {357, "Electronique moteur + générateur"},
                    {358, "Electronique moteur + transfo"}, {413, "Elect LCD prot mot"}};
                for (int c : {301, 330, 332, 350, 384, 385, 386})
                    m[c] = "Electronique moteur";
                for (int c : {306, 352, 353, 375, 376, 377, 381, 389, 390, 391, 396, 412, 425, 426, 427})
                    m[c] = "Electronique sélectif";
                // The capital G sets this label apart from that of 362 to 365. Typed labels are
                // compared with letter case, so one leads to 322 and the other to 362.
                for (int c = 322; c <= 325; ++c)
                    m[c] = "Electronique Générateur";
                for (int c = 362; c <= 365; ++c)
                    m[c] = "Electronique générateur";
                return m;
            }();
            const auto it = names.find(code);
            return QString::fromUtf8(it == names.end() ? "Electronique" : it->second);
        };
        const auto range = [&](int from, int to) {
            for (int c = from; c <= to; ++c)
                list.push_back({c, label(c)});
        };
        range(1, 7); range(99, 104); range(110, 110); range(200, 200); range(300, 333); range(346, 359);
        range(8, 9); range(105, 106); range(201, 203); range(334, 344); range(360, 413); range(424, 427);
        return list;
    }();
    return codes;
}

// The line of a code in TripUnitCodes, counted from 0, or -1 when the list does not hold it. The
// reverse map is built on the first call, so a lookup does not scan the list.
int TripUnitLineOfCode(int code)
{
    static const std::map<int, int> lines = [] {
        std::map<int, int> m;
        const std::vector<TTripUnitCode>& codes = TripUnitCodes();
        for (int i = 0; i < int(codes.size()); ++i)
            m.emplace(codes[size_t(i)].Code, i);
        return m;
    }();
    const auto it = lines.find(code);
    return it == lines.end() ? -1 : it->second;
}

// The pointer stays valid for the rest of the program, since the map is static and not changed
// once built. Kinds 0 to 3, 25 and 29 have no layout and give null, which callers must check.
const TRecordLayout* RecordLayoutOfKind(int kind)
{
    static const std::map<int, TRecordLayout> layouts = [] {
        std::map<int, TRecordLayout> m;
        m[4] = NormeLayout();
        m[5] = PoseLayout();
        m[6] = CoefLayout();
        // Kinds that share a record structure each get their own copy of the layout.
        for (int k = 7; k <= 10; ++k)
            m[k] = BreakerLayout();
        m[11] = DthLayout();
        m[12] = m[17] = m[18] = GgLayout();
        m[13] = m[14] = AmtLayout();
        m[15] = m[16] = AmLayout();
        m[19] = InterLayout();
        m[20] = TransfoLayout();
        m[21] = GeLayout();
        m[22] = m[23] = KanLayout();
        m[24] = TabletteLayout();
        m[26] = CstLayout();
        m[27] = ProtLayout(true);
        m[28] = ProtLayout(false);
        return m;
    }();
    const auto it = layouts.find(kind);
    return it == layouts.end() ? nullptr : &it->second;
}

// Shows one cell as text. An empty result may be an empty text, a record too short for the column,
// or a code that its list does not hold.
QString RecordCellText(const TRecordColumn& column, const QByteArray& record)
{
    const int at = column.Offset;
    if (at + FieldSize(column) > record.size())
        return QString();
    if (column.TripUnit) {
        const int line = TripUnitLineOfCode(Load<std::int16_t>(record, at));
        return line < 0 ? QString() : TripUnitCodes()[size_t(line)].Label;
    }
    double number = 0;
    // Text, Boolean and Single return from here, so a pick list has an effect only on the other
    // kinds.
    switch (column.Kind) {
    case TRecordFieldKind::Text: return textfield::readShort(record.constData() + at, size_t(column.Length));
    case TRecordFieldKind::Boolean: return Load<std::uint8_t>(record, at) ? QStringLiteral("1") : QStringLiteral("0");
    case TRecordFieldKind::Byte: number = Load<std::uint8_t>(record, at); break;
    case TRecordFieldKind::ShortInt: number = Load<std::int8_t>(record, at); break;
    case TRecordFieldKind::SmallInt: number = Load<std::int16_t>(record, at); break;
    case TRecordFieldKind::Word: number = Load<std::uint16_t>(record, at); break;
    case TRecordFieldKind::Integer: number = Load<std::int32_t>(record, at); break;
    case TRecordFieldKind::Single: return FloatText(Load<float>(record, at));
    case TRecordFieldKind::Double: number = Load<double>(record, at); break;
    case TRecordFieldKind::Real48:
        number = platform::real48ToDouble(reinterpret_cast<const std::uint8_t*>(record.constData() + at));
        break;
    }
    // The stored number is the position in the list. Fuse size code 5 shows "4a"; a code past the
    // end shows nothing instead of reading outside the list.
    if (!column.PickList.isEmpty()) {
        const int item = int(number);
        return item >= 0 && item < column.PickList.size() ? column.PickList[item] : QString();
    }
    return NumberText(number);
}

// Writes a typed cell into the record. The checks come before the stores, so false means the
// record is unchanged and the caller can keep the old text.
bool SetRecordCellText(const TRecordColumn& column, QByteArray& record, const QString& text)
{
    const int at = column.Offset;
    // The record is never lengthened; a column that does not fit whole is refused.
    if (at + FieldSize(column) > record.size())
        return false;
    double number = 0;
    if (column.TripUnit) {
        // A blank cell stores 0, the counterpart of RecordCellText showing code 0 as blank.
        if (text.trimmed().isEmpty()) {
            Store<std::int16_t>(record, at, 0);
            return true;
        }
        // A code of the list, or the first line of that name (names repeat).
        bool isCode = false;
        // A number is taken as a code before labels are tried. "354" is stored as it is, while
        // "345" is refused because the list does not hold it.
        const int typed = text.trimmed().toInt(&isCode);
        if (isCode) {
            if (TripUnitLineOfCode(typed) < 0)
                return false;
            Store<std::int16_t>(record, at, std::int16_t(typed));
            return true;
        }
        // Several codes share a label and the first line wins: "Magnéto-thermique" stores 100, so
        // 354 can be entered only by its number. The text is compared untrimmed, so "Magnétique
        // seul" finds 201, as the label of 200 ends with a blank.
        for (const TTripUnitCode& code : TripUnitCodes()) {
            if (code.Label == text) {
                Store<std::int16_t>(record, at, std::int16_t(code.Code));
                return true;
            }
        }
        return false;
    }
    if (column.Kind == TRecordFieldKind::Text) {
        // A text too long for the field is cut, not refused.
        textfield::writeShort(record.data() + at, size_t(column.Length), text.left(column.Length));
        return true;
    }
    if (!column.PickList.isEmpty()) {
        // The text must equal an item exactly. An empty text is also accepted when the first item
        // is blank, as in FuseSizes where it is a single space; the position is then -1 and max
        // turns it into code 0.
        const int item = column.PickList.indexOf(text);
        if (item < 0 && !(text.isEmpty() && column.PickList.first().trimmed().isEmpty()))
            return false;
        number = std::max(item, 0);
    } else if (!ReadNumber(text, number)) {
        return false;
    }
    switch (column.Kind) {
    // Texts have already returned above; the case only completes the switch.
    case TRecordFieldKind::Text: break;
    case TRecordFieldKind::Boolean:
        // A typed number other than 0 or 1 is refused, although reading shows any non-zero byte as
        // "1".
        if (number != 0 && number != 1)
            return false;
        Store<std::uint8_t>(record, at, std::uint8_t(number));
        return true;
    case TRecordFieldKind::Byte: return StoreInteger<std::uint8_t>(record, at, number);
    case TRecordFieldKind::ShortInt: return StoreInteger<std::int8_t>(record, at, number);
    case TRecordFieldKind::SmallInt: return StoreInteger<std::int16_t>(record, at, number);
    case TRecordFieldKind::Word: return StoreInteger<std::uint16_t>(record, at, number);
    case TRecordFieldKind::Integer: return StoreInteger<std::int32_t>(record, at, number);
    case TRecordFieldKind::Single:
        // Checked before the conversion, as a double beyond the float range has no finite float to
        // become. 1e39 is refused.
        if (std::fabs(number) > double(std::numeric_limits<float>::max()))
            return false;
        Store<float>(record, at, float(number));
        return true;
    case TRecordFieldKind::Double: Store<double>(record, at, number); return true;
    case TRecordFieldKind::Real48:
        platform::doubleToReal48(number, reinterpret_cast<std::uint8_t*>(record.data() + at));
        return true;
    }
    return false;
}

// Tells whether the columns from position first on hold only zero bytes. first counts columns, not
// bytes: 1 leaves the first column out. With first at or past the last column nothing is looked at
// and the answer is true.
bool RecordIsEmptyFrom(const TRecordLayout& layout, const QByteArray& record, int first)
{
    for (int c = first; c < int(layout.Columns.size()); ++c) {
        const TRecordColumn& column = layout.Columns[size_t(c)];
        const int size = FieldSize(column);
        // Raw bytes are tested, not the displayed text, so characters left behind a zero length
        // byte make the record not empty. Bytes past the end of a short record count as empty, and
        // bytes that belong to no column are not looked at.
        for (int i = column.Offset; i < column.Offset + size && i < record.size(); ++i)
            if (record[i] != 0)
                return false;
    }
    return true;
}

} // namespace fer
