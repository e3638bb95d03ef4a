/*
 * Sizes conductors from the current they must carry, and gives back the current a section can
 * carry. Both directions use the power law whose coefficients ChercheCoefPose leaves in the
 * document's FRecCan for the column in NumCol, so a column must be set before coefficients are
 * looked up, and each lookup replaces the last. Standards that publish tables replace the
 * formula's result with a table value, with the formula kept as a fallback. The neutral check is
 * built on the sizing, and the symmetry factor for parallel conductors is worked out separately.
 */
#include "calcrules/theoretical_section.h"

#include "calcrules/capacity_table.h"
#include "calcrules/install_method.h"
#include "calcrules/method_table_index.h"
#include "calculation/small_routines.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "platform/dataset/real48.h"
#include "records/rec_cir.h"

#include <bitset>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

double R(const Real48& r) { return platform::real48ToDouble(r.bytes); }

// A coefficient's value, converted again only when other bytes come (the
// section loops read the same row of coefficients at every step).
struct TLastCoef {
    Real48 bytes{};
    double value = 0;
    bool valid = false;

    double Of(const Real48& r)
    {
        // The raw bytes are compared, so a repeated coefficient costs no conversion; equal bytes
        // always decode to the same value.
        if (!valid || std::memcmp(bytes.bytes, r.bytes, sizeof bytes.bytes) != 0) {
            bytes = r;
            value = R(r);
            valid = true;
        }
        return value;
    }
};

// A field's text, converted again only when another text comes (the section
// loops ask for the same circuit's method and mark at every step).
template <std::size_t N>
struct TLastText {
    WideText<N> field{};
    QString text;
    bool valid = false;

    // The reference points into this object, and the next call with a different text overwrites
    // it. Callers that keep the text must copy it.
    const QString& Of(const WideText<N>& f)
    {
        if (!valid || !f.sameText(field)) {
            field = f;
            text = f.text();
            valid = true;
        }
        return text;
    }
};

// S with A × D × S^m = i.
double SectionPourCourant(double i, double a, double d, double m) { return std::exp(std::log(i / (a * d)) / m); }

} // namespace

void ChercheCoefPose(TProjectDocument& doc, std::uint8_t ameCable, double s)
{
    TRecCan& can = doc.FRecCan;
    const TDtaCons2& t = can.DtaCons2;
    // The stored count is capped at the array's size, so the scan cannot read beyond the rows that
    // exist.
    const int count = std::min<int>(t.nbTypCoef, int(t.CoefPose.size()));
    // Cleared before any return: callers recognise a failed lookup by the zeros, and would
    // otherwise size with the previous column's coefficients.
    can.NumCoefPose = 0;
    can.INAdm1 = can.CoefExp = 0;
    if (count < 1)
        return;
    // The first row of the method's column, else the last row; four rows a
    // step, the column wanted held aside.
    const int wanted = can.NumCol;
    int first = -1;
    if (!PremiereLigneCoefGardee(t, count, wanted, first)) {
        const auto col = [&t](int i) { return int(t.CoefPose[std::size_t(i)].Col); };
        const int last = count - 1;
        int i = 0;
        // A block that holds a match stops this loop at its start, and the single steps then find
        // the first matching row. With 10 rows the blocks begin at 0 and 4; rows 8 and 9 are left
        // to the single steps.
        while (i + 4 <= last && col(i) != wanted && col(i + 1) != wanted && col(i + 2) != wanted &&
               col(i + 3) != wanted)
            i += 4;
        while (i < last && col(i) != wanted)
            ++i;
        // The single steps stop at the last row without testing it, so this test tells a match
        // there from a column that has no row.
        if (col(i) == wanted)
            first = i;
    }
    // No row of the method's column: no coefficient (never another column's row).
    if (first < 0)
        return;
    const int row = first + 1;
    // Rows are numbered from 1 here, since 0 means none; the array index is one less.
    can.NumCoefPose = std::int16_t(row);
    const TTypCoef& c = t.CoefPose[std::size_t(row - 1)];
    const bool cuivre = ameCable == 1 || ameCable == 3;
    // A section equal to the threshold still takes the small-section coefficients.
    const bool grande = s > can.SCoeffIz;
    // One holder for each coefficient: a shared one would see different bytes on nearly every call
    // and convert each time. Being thread_local, they need no lock.
    thread_local TLastCoef lastA, lastN;
    if (cuivre) {
        can.INAdm1 = float(lastA.Of(grande ? c.A25Cu : c.A16Cu));
        can.CoefExp = float(lastN.Of(grande ? c.n25Cu : c.n16Cu));
    } else {
        can.INAdm1 = float(lastA.Of(grande ? c.A25Alu : c.A16Alu));
        can.CoefExp = float(lastN.Of(grande ? c.n25Alu : c.n16Alu));
    }
}

// The formula is tried with small-section coefficients, repeated with the large ones if the result
// exceeds their threshold, and then possibly replaced by the table's section. NumCol and the
// coefficients stay in FRecCan afterwards, so CalculIzSection can follow on the same column.
float CalculSectionTheoIz(TProjectDocument& doc, const TSectionTheoInput& in)
{
    TRecCan& can = doc.FRecCan;
    const double kexP = in.kexP == 0 ? 1.0 : in.kexP;
    double k = in.k;
    // The factor kexP is applied once: here on the current, or, for a fire safety circuit, on the
    // section further down.
    if (!in.fireSafety)
        k *= kexP;
    if (in.column > 0) {
        can.NumCol = in.column;
    } else {
        std::bitset<256> reported;
        reported.set(23); // an unknown method is told by the sizing itself
        can.NumCol = ChercheModePose(doc, in.pose, reported, in.repere, in.contenu);
    }
    if (can.NumCol < 1)
        return 0;
    if (in.isNeCharge)
        k *= can.DefVar.KNeutre != 0 ? can.DefVar.KNeutre : 0.86f;
    // The section is not known yet, so the search starts from a small one, 1.5 mm².
    ChercheCoefPose(doc, in.ameCable, 1.5);
    // Methods whose admissible currents start at a large section (single-core
    // cables in free air) have only the large-section coefficients.
    if (!(double(can.INAdm1) * can.CoefExp > 0))
        ChercheCoefPose(doc, in.ameCable, double(can.SCoeffIz) + 1);
    // Written as negated comparisons so that NaN is rejected too; past this point the logarithm
    // has a usable argument.
    if (!(in.i > 0) || !(double(can.INAdm1) * k * in.nbCables * can.CoefExp > 0))
        return 0;
    // The conventional current may reach 1.45 times the admissible one. With i = 145 A, two
    // conductors and all factors at 1, each conductor must carry 145 / 1.45 / 2 = 50 A.
    const double d = k * 1.45 * in.nbCables * in.tolerance;
    // For fire safety the section itself is enlarged: with kexP = 0.8, 10 mm² becomes 12.5 mm².
    const double div = in.fireSafety ? kexP : 1.0;
    double s = SectionPourCourant(in.i, can.INAdm1, d, can.CoefExp) / div;
    // The second result stands even if it falls back to the threshold or below; there is no third
    // pass that could swing between the two sets.
    if (s > can.SCoeffIz) {
        ChercheCoefPose(doc, in.ameCable, s);
        if (!(double(can.INAdm1) * can.CoefExp > 0))
            return 0;
        s = SectionPourCourant(in.i, can.INAdm1, d, can.CoefExp) / div;
    }
    // A zero tolerance, for one, makes the section infinite; callers get 0, the same answer as for
    // the other failures.
    if (!std::isfinite(s))
        return 0;
    if (IsNormeTableIz(can.DefVar.CODE_NORME) && in.nbCables > 0 && k > 0 && in.tolerance > 0) {
        // The current each conductor needs from the table, with the tolerance divided out. The
        // test on izInf multiplies the tolerance back in and asks for 5 % to spare: for a need of
        // 20 A the row must carry at least 21 A.
        const double iz = in.i / 1.45 / in.nbCables / k / in.tolerance;
        const int temp = doc.FerCables ? doc.FerCables->TempMaxPose() : 90;
        const TInterpolationIz t = InterpoleSectionTable(in.pose, temp, in.contenu, in.cabMode, iz, in.ameCable,
                                                         can.NumCol, can.DefVar.CODE_NORME);
        // Below the table's first row the formula's section stays when the row carries enough anyway.
        if (t.status != 0 || !(t.izInf / 1.05 >= iz * in.tolerance))
            s = t.section;
        // The minimum is only ever raised, and a null pointer means the caller does not want it.
        if (in.sectionMin && t.sInf > *in.sectionMin)
            *in.sectionMin = float(t.sInf);
    }
    return float(s);
}

// Works on the column already in NumCol and looks up only the coefficients. With A = 15, m = 0.5,
// two conductors of 16 mm² and factors of 0.8 in all, the formula gives 2 × 15 × 4 × 0.8 = 96 A.
double CalculIzSection(TProjectDocument& doc, const TRecCir& rec, int nbCables, double s)
{
    if (nbCables <= 0 || !(s > 0.01))
        return 0;
    TRecCan& can = doc.FRecCan;
    ChercheCoefPose(doc, rec.DataSais.AmeCable, s);
    const double kNeutre = rec.DataSais.IsNeCharge ? (can.DefVar.KNeutre != 0 ? can.DefVar.KNeutre : 0.86) : 1.0;
    // For fire safety kexP is left out of the current, because CalculSectionTheoIz applies it to
    // the section instead; counting it here too would apply it twice.
    const double kexP = rec.FireSafety ? 1.0 : (rec.DataSais.KexP == 0 ? 1.0 : double(rec.DataSais.KexP));
    const double facteurs = double(rec.DataSais.KT) * rec.DataHors.KDesequil * rec.DataSais.KN * kNeutre * kexP;
    const double izF = nbCables * double(can.INAdm1) * facteurs * std::pow(s, double(can.CoefExp));
    const int code = can.DefVar.CODE_NORME;
    if (!IsNormeTableIz(code))
        return izF;
    const QString norme = can.DefVar.NORME.text();
    // Warns that the table does not cover the section, and still hands back the formula's current
    // so that the calculation can go on.
    const auto horsTable = [&] {
        doc.Warning(norme,
                    QStringLiteral("Hors %1 : Votre câble a été dimensionné par calcul (La section de votre câble "
                                   "n'est pas proposée dans les tables normatives).")
                        .arg(norme),
                    126, mtError);
        return izF;
    };
    // The table gives a current for one conductor, so number and factors are applied as in the
    // formula. A result of 0 is taken to mean that the section is not listed.
    const double iz = nbCables * LitCourantAdmissibleTable(code, can.NumCol, rec.DataSais.AmeCable, s) * facteurs;
    if (iz == 0)
        return horsTable();
    const QString pose = rec.DataSais.Pose.text().trimmed();
    const TModePol mode = rec.DataSais.CabMode;
    if ((pose == QLatin1String("31") || pose == QLatin1String("32") || pose == QLatin1String("34") ||
         pose == QLatin1String("35")) &&
        (mode == TModePol::UNI_Trefle || mode == TModePol::UNI_Jointif || mode == TModePol::UNI_Separe)) {
        const TContenu c = rec.DataSais.CabContenu;
        const bool tri = c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tc3P ||
                         c == TContenu::tc3PN || c == TContenu::tc3PPEN;
        const bool mono = c == TContenu::tc2P || c == TContenu::tc2PT || c == TContenu::tc1P || c == TContenu::tc1PT;
        // Single-core three-phase cables not laid in trefoil take the table's current raised by
        // 4.15 % above 16 mm², so 100 A becomes 104.15 A; 16 mm² itself and below use the formula.
        // Trefoil cables keep the plain table value.
        if (tri && mode != TModePol::UNI_Trefle)
            return s > 16 ? iz * 1.0415 : izF;
        const int temp = doc.FerCables ? doc.FerCables->TempMaxPose() : 90;
        // At 90 °C the table is not used below 25 mm² for these one- and two-conductor circuits;
        // 25 mm² itself takes the table value.
        if (mono && temp == 90 && s < 25)
            return horsTable();
    }
    return iz;
}

double ToleranceIth(const TProjectDocument& doc) { return 1.0 + doc.FOptCalc.OptCalcCab.TolInSurch / 100.0; }

// The factor k must not include kexP or the loaded-neutral factor, because CalculSectionTheoIz
// applies both from the fields set here. Column and sectionMin keep their defaults, so the method
// is looked up and no minimum is raised.
TSectionTheoInput SectionTheoInputCir(const TProjectDocument& doc, const TRecCir& rec, int n, double k, double i)
{
    TSectionTheoInput in;
    in.nbCables = n;
    in.ameCable = rec.DataSais.AmeCable;
    in.tolerance = ToleranceIth(doc);
    in.i = i;
    in.k = k;
    in.isNeCharge = rec.DataSais.IsNeCharge;
    thread_local TLastText<4> pose;
    thread_local TLastText<26> repere;
    in.pose = pose.Of(rec.DataSais.Pose);
    in.contenu = rec.DataSais.CabContenu;
    in.repere = repere.Of(rec.DataSais.RepCir);
    in.kexP = rec.DataSais.KexP;
    in.fireSafety = rec.FireSafety;
    in.cabMode = rec.DataSais.CabMode;
    return in;
}

// Runs the full sizing for the neutral's own conductors, which overwrites the column and
// coefficients in FRecCan. If the sizing returns 0, for an unknown method for example, the
// comparison fails and the neutral is not reported.
bool IsSectionNeutreInsuffisante(TProjectDocument& doc, const TRecCir& rec, double factor)
{
    const TContenu c = rec.DataSais.CabContenu;
    const double i2 = rec.CirConformite.I2Prot;
    if (!(c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tc3PPEN) || i2 == 0)
        return false;
    const bool pen = c == TContenu::tc3PPEN;
    const int n = pen ? rec.DataForc.NBCPE : rec.DataForc.NBCN;
    const double section = pen ? rec.DataForc.SPE : rec.DataForc.SN;
    const double k = double(rec.DataSais.KN) * rec.DataSais.KT * factor;
    return section < CalculSectionTheoIz(doc, SectionTheoInputCir(doc, rec, n, k, i2));
}

bool IsNormeCoefSymetrie(int codeNorme)
{
    static constexpr int kNormes[] = {1, 13, 81, 85, 102, 103, 118, 122, 123};
    return std::find(std::begin(kNormes), std::end(kNormes), codeNorme) != std::end(kNormes);
}

// The unbalance flag is decided first and overrides every other condition, the standard included.
// Without it, 3 or 5 parallel conductors can get the factor, while 1, 2 or 4 cannot.
float CoefSymetrieFs(const TProjectDocument& doc, int nbCables, int avecCoefDes, const QString& critere,
                     bool parCourant, double i)
{
    if (avecCoefDes == 1)
        return 0.8f;
    const TRecCan& can = doc.FRecCan;
    // The cheap conditions first: the criterion's code is looked for only when they hold.
    if (can.NotAppliFs || nbCables < 2 || nbCables % 2 != 1 || can.CabPol != UNIPOL ||
        !IsNormeCoefSymetrie(can.DefVar.CODE_NORME))
        return 1.0f;
    const bool type2 = doc.FerCables && doc.FerCables->DataDB().TypeConduct == 2;
    // The two criteria are alternatives: with parCourant the text is not looked at, and a current
    // exactly equal to SI still gets the factor.
    const bool applique = parCourant ? !(i > can.SI) : IsCritere(2, critere);
    return applique && !type2 ? 0.8f : 1.0f;
}

double GetCoefParalleles(const TProjectDocument& doc, int nbCables, int avecCoefDes, const QString& critere)
{
    // Only the choice is taken from the float; the value returned is the double 0.8, without the
    // rounding error that widening 0.8f would bring in.
    return CoefSymetrieFs(doc, nbCables, avecCoefDes, critere) < 1 ? 0.8 : 1.0;
}

} // namespace fer
