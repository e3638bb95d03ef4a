#include "calcrules/theoretical_section.h"

#include "calcrules/install_method.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "platform/dataset/real48.h"
#include "records/rec_cir.h"

#include <bitset>
#include <cmath>

namespace fer {

namespace {

double R(const Real48& r) { return platform::real48ToDouble(r.bytes); }

// S with A × D × S^m = i.
double SectionPourCourant(double i, double a, double d, double m) { return std::exp(std::log(i / (a * d)) / m); }

} // namespace

void ChercheCoefPose(TProjectDocument& doc, std::uint8_t ameCable, double s)
{
    TRecCan& can = doc.FRecCan;
    const TDtaCons2& t = can.DtaCons2;
    const int count = std::min<int>(t.nbTypCoef, int(t.CoefPose.size()));
    can.NumCoefPose = 0;
    can.INAdm1 = can.CoefExp = 0;
    if (count < 1)
        return;
    int row = 0;
    do
        ++row;
    while (row < count && t.CoefPose[std::size_t(row - 1)].Col != can.NumCol);
    // No row of the method's column: no coefficient (never another column's row).
    if (t.CoefPose[std::size_t(row - 1)].Col != can.NumCol)
        return;
    can.NumCoefPose = std::int16_t(row);
    const TTypCoef& c = t.CoefPose[std::size_t(row - 1)];
    const bool cuivre = ameCable == 1 || ameCable == 3;
    const bool grande = s > can.SCoeffIz;
    if (cuivre) {
        can.INAdm1 = float(R(grande ? c.A25Cu : c.A16Cu));
        can.CoefExp = float(R(grande ? c.n25Cu : c.n16Cu));
    } else {
        can.INAdm1 = float(R(grande ? c.A25Alu : c.A16Alu));
        can.CoefExp = float(R(grande ? c.n25Alu : c.n16Alu));
    }
}

float CalculSectionTheoIz(TProjectDocument& doc, const TSectionTheoInput& in)
{
    TRecCan& can = doc.FRecCan;
    const double kexP = in.kexP == 0 ? 1.0 : in.kexP;
    double k = in.k;
    if (!in.fireSafety)
        k *= kexP;
    std::bitset<256> reported;
    reported.set(23); // an unknown method is told by the sizing itself
    can.NumCol = ChercheModePose(doc, in.pose, reported, in.repere, in.contenu);
    if (can.NumCol < 1)
        return 0;
    if (in.isNeCharge)
        k *= can.DefVar.KNeutre != 0 ? can.DefVar.KNeutre : 0.86f;
    ChercheCoefPose(doc, in.ameCable, 1.5);
    if (!(in.i > 0) || !(double(can.INAdm1) * k * in.nbCables * can.CoefExp > 0))
        return 0;
    const double d = k * 1.45 * in.nbCables * in.tolerance;
    const double div = in.fireSafety ? kexP : 1.0;
    double s = SectionPourCourant(in.i, can.INAdm1, d, can.CoefExp) / div;
    if (s > can.SCoeffIz) {
        ChercheCoefPose(doc, in.ameCable, s);
        if (!(double(can.INAdm1) * can.CoefExp > 0))
            return 0;
        s = SectionPourCourant(in.i, can.INAdm1, d, can.CoefExp) / div;
    }
    return std::isfinite(s) ? float(s) : 0.0f;
}

double ToleranceIth(const TProjectDocument& doc) { return 1.0 + doc.FOptCalc.OptCalcCab.TolInSurch / 100.0; }

TSectionTheoInput SectionTheoInputCir(const TProjectDocument& doc, const TRecCir& rec, int n, double k, double i)
{
    TSectionTheoInput in;
    in.nbCables = n;
    in.ameCable = rec.DataSais.AmeCable;
    in.tolerance = ToleranceIth(doc);
    in.i = i;
    in.k = k;
    in.isNeCharge = rec.DataSais.IsNeCharge;
    in.pose = rec.DataSais.Pose.text();
    in.contenu = rec.DataSais.CabContenu;
    in.repere = rec.DataSais.RepCir.text();
    in.kexP = rec.DataSais.KexP;
    in.fireSafety = rec.FireSafety;
    return in;
}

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

double GetCoefParalleles(const TProjectDocument& doc, int nbCables, int avecCoefDes, const QString& critere)
{
    if (avecCoefDes == 1)
        return 0.8;
    static constexpr int kNormes[] = {1, 13, 81, 85, 102, 103, 118, 122, 123};
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    const bool norme = std::find(std::begin(kNormes), std::end(kNormes), code) != std::end(kNormes);
    const bool type2 = doc.FerCables && doc.FerCables->DataDB().TypeConduct == 2;
    if (nbCables >= 2 && nbCables % 2 == 1 && critere.contains(QStringLiteral("#2")) && norme && !type2 &&
        doc.FRecCan.CabPol == UNIPOL)
        return 0.8;
    return 1.0;
}

} // namespace fer
