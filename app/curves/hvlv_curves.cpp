/*
 * Builds the log-log chart of current against time that compares the HV protection, transformer
 * inrush, cables and LV protection of one supply, and answers trip-time questions about the HV
 * relay or fuse. Currents are all expressed on the LV side, so HV values are multiplied by
 * RapportTranfo, which Derived() must have set first. The constructor that takes a size makes the
 * graph and fills it through BuildCurves(); the one without has no graph and serves the
 * TraitementAFS calculations. FCurves owns the curves while the graph points at them. The free
 * functions at the end keep the chart's layout in table SelectiviteHT, one row per TypeGen.
 */
#include "curves/hvlv_curves.h"

#include "calculation/c_amont.h"
#include "catalogues/print_module.h"
#include "curves/circuit_curve_charts.h"
#include "document/project_document.h"
#include "protection/device_curves.h"
#include "services/folders.h"
#include "services/main_window_services.h"

#include "platform/files/open_file.h"
#include "platform/rtl/float_text.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace fer {

namespace {

// The values pack blue in the high byte and red in the low one: kRed is 255 and kBlue is 255 *
// 65536. A colour written in the usual RRGGBB order would come out with red and blue swapped.
constexpr std::uint32_t kBlue = 16711680, kMaroon = 128, kGreen = 32768, kPurple = 8388736, kTeal = 8421376,
                        kRed = 255;

QString Fixed(double v, int decimals)
{
    return platform::FloatToStrFixed(v, decimals, QLatin1Char(','));
}

// A label that is missing or only spaces gives the fallback, so a tag keeps a readable first line.
QString DicLabel(const QString& key, const QString& fallback)
{
    const QString label = LabelOfDicField(key);
    return label.trimmed().isEmpty() ? fallback : label;
}

// An index outside the list gives an empty string. Callers rely on this when they pass a stored
// code minus 1: a code of 0 becomes -1 and leaves that part of the label blank.
QString PickText(const QString& table, const QString& field, int index)
{
    const QStringList list = OrvoPickList(table, field);
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

// The rating is stored as text and may use a decimal comma: "31,5" gives 31.5. Text that is not a
// number gives 0, which cannot satisfy a positive target in FindFuse().
double RatingOf(const TDataCourbe& c)
{
    bool ok = false;
    const double v = c.Nom.text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0;
}

} // namespace

// One folder shared by all instances, returned by reference so that a caller can set it. While it
// is empty, FindFuse() uses the Crb folder under the main window's base folder. Changing it does
// not reload a fuse file that an instance already holds under the same name.
QString& TInterfaceFerlanBT::FuseFolder()
{
    static QString folder;
    return folder;
}

TInterfaceFerlanBT::TInterfaceFerlanBT(TProjectDocument* doc, const TRecSource& source, const TRecSelectiviteHT& sht,
                                       const TRecTab& tab, QSize size, QByteArray* stream, const THVLVInputs& inputs)
    : FDoc(doc), FRecSource(source), FRecSelectiviteHT(sht), FRecTab(tab), FInputs(inputs)
{
    // The graph must exist before BuildCurves(), which sets its scale and adds tags and curves to
    // it.
    FGraph = std::make_unique<TGraphHT>(size, stream, true);
    BuildCurves();
}

TInterfaceFerlanBT::TInterfaceFerlanBT(const TRecSource& source, const TRecSelectiviteHT& sht)
    : FRecSource(source), FRecSelectiviteHT(sht)
{
    Derived();
}

TInterfaceFerlanBT::~TInterfaceFerlanBT()
{
    // The graph refers to the curves: it goes first.
    FGraph.reset();
}

// Turns the source data into the ratio and currents used everywhere else. With UnQ = 20000 V and
// UTransfo = 400 V the ratio is 50, and a PccHTMax of 500 gives 500 / (1.732 * 20000) * 1000000 =
// 14434 A; the factor of a million takes MVA to VA. Ik2MinHT and Ik3MaxHT stay on the HV side, so
// users multiply them by the ratio, whereas IbHTsousTensionBT already includes it. A zero voltage
// gives 0 rather than a division by zero, and later tests for > 0 then drop what depends on it.
void TInterfaceFerlanBT::Derived()
{
    const double unq = FRecSource.UnQ, ut = FRecSource.UTransfo;
    RapportTranfo = ut > 0 ? unq / ut : 0;
    IbHTsousTensionBT = FRecSelectiviteHT.IbTrHT * RapportTranfo;
    Ik2MinHT = unq > 0 ? FRecSource.PccHTMin / (2 * unq) * 1000000 : 0;
    Ik3MaxHT = unq > 0 ? FRecSource.PccHTMax / (std::sqrt(3.0) * unq) * 1000000 : 0;
}

void TInterfaceFerlanBT::SetCoefficients(int type)
{
    struct Row {
        double k, a, b;
    };
    // Each beta is close to k / (10^alpha - 1), which makes the time setting the trip time at ten
    // times the threshold. For type 1, 0.14 / (10^0.02 - 1) = 2.97; for type 2, 13.5 / 9 = 1.5.
    // Changing k or alpha without beta would break that.
    static constexpr Row rows[] = {{0.14, 0.02, 2.97}, {13.5, 1, 1.5}, {80, 2, 0.808}, {120, 1, 13.33}, {315, 2.5, 1}};
    // Types run from 1 to 5 and rows from 0. Another type leaves the coefficients as they were.
    if (type >= 1 && type <= 5) {
        Coef_k = rows[type - 1].k;
        Coef_alpha = rows[type - 1].a;
        Coef_beta = rows[type - 1].b;
    }
}

// Trip time in seconds for x amperes on the LV side, using the coefficients last set by
// SetCoefficients(). Up to and including I> the relay does not trip and the top of the scale
// stands for that; up to I>> the inverse law applies; beyond it the time is T>>. An input of -1 is
// handed back unchanged.
double TInterfaceFerlanBT::InverseTimeTripTime(double x) const
{
    const TRecProtHT& p = FRecSelectiviteHT.ProtHT;
    const double r = RapportTranfo;
    if (x == -1)
        return -1;
    if (x <= r * p.SeuilIHTMin)
        return Scale().MaxY;
    if (x <= r * p.SeuilIHTMax) {
        // m tends to 0 just above the threshold, so the time grows without limit there; an exact 0
        // is replaced by the top of the scale. With type 2, T> = 0.3 s and x at four times the
        // threshold, m = 4 - 1 = 3 and the time is 13.5 / 3 * 0.3 / 1.5 = 0.9 s.
        const double m = std::pow(x / (r * p.SeuilIHTMin), Coef_alpha) - 1;
        return m != 0 && Coef_beta != 0 ? Coef_k / m * (p.SeuilTHTMin / Coef_beta) : Scale().MaxY;
    }
    return p.SeuilTHTMax;
}

// The graph refuses, by an exception, a point curve of fewer than 2 points, and that must not stop
// the rest of the chart. The refused curve stays in FCurves, without effect on the drawing.
void TInterfaceFerlanBT::AddCurve(TCurve* c, const char* name, const QString& text, double x, double y, bool left,
                                  int arrow)
{
    try {
        FGraph->AddCurve(c, QString::fromLatin1(name), text, x, y, left, TAlignV::taVerticalCenter, arrow);
    } catch (const std::exception&) {
        // The chart goes on without that curve.
    }
}

void TInterfaceFerlanBT::BuildCurves()
{
    Derived();
    if (Ik3MaxHT > 0) {
        // The right edge is a power of ten, at least a decade beyond the highest HV fault current
        // seen from the LV side. For 14434 A and a ratio of 50 that current is 721700 A, its
        // logarithm truncates to 5, and the axis ends at 10^7.
        const int k = int(std::trunc(std::log10(Ik3MaxHT * RapportTranfo)));
        Scale().MaxX = std::pow(10.0, k + 2);
        scaleMaxXBase = Ik3MaxHT * RapportTranfo;
    }
    if (IbHTsousTensionBT > 0)
        Scale().MinX = std::pow(10.0, int(std::trunc(std::log10(IbHTsousTensionBT))));
    // The order matters: LoadScale() comes after the computed bounds so that a recorded scale
    // replaces them, and before SetScaleX and SetScaleY, which pass on the result. The curves come
    // later still, since several of them read Scale() for their end points.
    FGraph->LoadScale();
    FGraph->SetScaleX(Scale().MinX, Scale().MaxX, QStringLiteral("I(A)"));
    FGraph->SetScaleY(Scale().MinY, Scale().MaxY, QStringLiteral("t(s)"));
    // The axis tags.
    const bool normal = FRecSelectiviteHT.TypeGen != 2;
    const TTabNSData& ns = FRecTab.NSData;
    const QString poste = FRecSelectiviteHT.ReperePosteHT.text();
    const QString tab = FRecTab.TabData.RepTab.text();
    struct Tag {
        const char* name;
        double value;
        int arrow;
        TAlignH align;
        QString place;
    };
    const Tag tags[] = {
        {"Ik2MinHT", Ik2MinHT * RapportTranfo, 50, TAlignH::taLeftJustify, poste},
        {"Ik3MaxHT", Ik3MaxHT * RapportTranfo, 50, TAlignH::taRightJustify, poste},
        {"Ik1MaxBT", normal ? ns.ICCMaxTabMonoN : ns.ICCMaxTabMonoS, normal ? 100 : 50, TAlignH::taCenter, tab},
        {"Ik2MinBT", normal ? FRecTab.Ik2MinN : FRecTab.Ik2MinS, 50, TAlignH::taLeftJustify, tab},
        {"Ik3MaxBT", normal ? ns.ICCMaxTabTriN : ns.ICCMaxTabTriS, 50, TAlignH::taRightJustify, tab},
    };
    // A current of 0 means there is nothing to show, and it would have no place on a logarithmic
    // axis.
    for (const Tag& t : tags)
        if (t.value > 0) {
            const QString name = QString::fromLatin1(t.name);
            const QString text = DicLabel(name, name) + QLatin1Char(' ') + t.place + QStringLiteral("\r\n") +
                                 Fixed(t.value, 1) + QStringLiteral(" A");
            FGraph->AddTag(name, text, kRed, t.value, t.align, t.arrow);
        }
    const TRecTransfoHT& tr = FRecSelectiviteHT.TransfoHT;
    // Both values must be positive: the inrush curve divides by TeHT, and a zero NeHT would give
    // no current at all.
    if (tr.NeHT > 0 && tr.TeHT > 0)
        AddInrushCurve();
    const TRecProtHT& p = FRecSelectiviteHT.ProtHT;
    if (p.NatProtHT == TNatProtHT::pht_Disj)
        AddRelayCurve();
    else if (p.NatProtHT == TNatProtHT::pht_Fus)
        AddFuseCurve();
    const TRecCableHT& c = FRecSelectiviteHT.CableHT;
    if (c.Coeff_K > 0 && c.SCableHT > 0)
        AddHVCableCurve();
    // Code 0 and codes 11 to 15 give no LV protection curve.
    const int protLV = normal ? FRecTab.TabData.ProtTabN : FRecTab.TabData.ProtTabS;
    if (protLV != 0 && !(protLV >= 11 && protLV <= 15))
        AddLVProtectionCurves();
    const TLiaison l = FRecSource.LiaisonTrTGBT;
    if ((l == TLiaison::tlCable || l == TLiaison::tlCableMulti) && FRecSource.LTRTGBT != 0)
        AddLVCableCurves();
}

void TInterfaceFerlanBT::AddInrushCurve()
{
    auto c = std::make_unique<TCurveFunction>();
    c->TypeParcours = TTypeParcours::psXfY;
    const double ib = IbHTsousTensionBT, ne = FRecSelectiviteHT.TransfoHT.NeHT, te = FRecSelectiviteHT.TransfoHT.TeHT;
    // The inrush starts at ib * ne and decays exponentially with time constant te. With ib = 1000
    // A, ne = 10 and te = 0.3 s, it is 10000 A at the start and 10000 / e = 3679 A after 0.3 s.
    // Time is the input here, hence psXfY. The values are captured by copy, so the curve does not
    // depend on later changes to the records.
    c->OnCalculate = [ib, ne, te](double t) { return ib * ne * std::exp(-t / te); };
    c->MinX = ib;
    c->MaxY = 5;
    c->Color = kMaroon;
    const QString label = QStringLiteral("%1 %2\r\n%3 V / %4 V\r\n%5 x %6 kVA")
                              .arg(DicLabel(QStringLiteral("TransfoHTBT"), QStringLiteral("Transformateur")),
                                   FRecSelectiviteHT.ReperePosteHT.text())
                              .arg(FRecSource.UnQ)
                              .arg(FRecSource.UTransfo)
                              .arg(int(FRecSource.NbSources))
                              .arg(FRecSource.PSource);
    // The plain pointer is taken before the move empties c. FCurves becomes the owner and the
    // graph keeps just the pointer, so the curve must stay in FCurves as long as the graph lives.
    // The other curve builders follow the same pattern.
    TCurve* raw = c.get();
    FCurves.push_back(std::move(c));
    AddCurve(raw, "Transfo", label, 4 * ib, 0.15, true, 100);
}

void TInterfaceFerlanBT::AddRelayCurve()
{
    const TRecProtHT& p = FRecSelectiviteHT.ProtHT;
    // All four settings are needed: a zero current or time cannot be placed on a logarithmic grid,
    // and a zero I> would also be a divisor in the inverse law.
    if (!(p.SeuilIHTMin > 0 && p.SeuilTHTMin > 0 && p.SeuilIHTMax > 0 && p.SeuilTHTMax > 0))
        return;
    const double r = RapportTranfo;
    QString label = QStringLiteral("%1 %2\r\n%3\r\n")
                        .arg(PickText(QStringLiteral("SHT"), QStringLiteral("NatProtHT"), int(p.NatProtHT)),
                             p.RepereProtHT.text(), p.FabProtHT.text());
    if (!p.ModelProtHT.text().isEmpty())
        label += p.ModelProtHT.text() + QStringLiteral("\r\n");
    label += PickText(QStringLiteral("SHT"), QStringLiteral("TypeCourbeProtHT"), p.TypeCourbeProtHT) +
             QStringLiteral("\r\n");
    label += QStringLiteral("I>: %1 T>: %2\r\nI>>: %3 T>>: %4")
                 .arg(Fixed(p.SeuilIHTMin, 1), Fixed(p.SeuilTHTMin, 2), Fixed(p.SeuilIHTMax, 1),
                      Fixed(p.SeuilTHTMax, 2));
    // Type 0 is a staircase with fixed times. With a ratio of 50, I> = 40 A, T> = 0.5 s, I>> = 400
    // A and T>> = 0.1 s, it drops from the top of the scale to 0.5 s at 2000 A, runs level to
    // 20000 A, drops to 0.1 s, then runs level to the maximum HV fault current.
    if (p.TypeCourbeProtHT == 0) {
        auto c = std::make_unique<TCurvePoints>();
        c->Add(r * p.SeuilIHTMin, Scale().MaxY);
        c->Add(r * p.SeuilIHTMin, p.SeuilTHTMin);
        c->Add(r * p.SeuilIHTMax, p.SeuilTHTMin);
        c->Add(r * p.SeuilIHTMax, p.SeuilTHTMax);
        c->Add(r * Ik3MaxHT, p.SeuilTHTMax);
        c->Color = kBlue;
        TCurve* raw = c.get();
        FCurves.push_back(std::move(c));
        AddCurve(raw, "ProtHT1", label, 0.1, 100, false, 50);
    } else {
        SetCoefficients(p.TypeCourbeProtHT);
        auto c = std::make_unique<TCurveFunction>();
        c->TypeParcours = TTypeParcours::psYfX;
        // Unlike the other function curves, this one captures `this` and reads the thresholds,
        // ratio and coefficients each time it is evaluated. The object must therefore stay at the
        // same address while the curve is in use, and the coefficients must remain those of this
        // relay.
        c->OnCalculate = [this](double x) { return InverseTimeTripTime(x); };
        // The range begins 100 A before the threshold, where the function still gives the top of
        // the scale, so the drop at I> is part of the curve.
        c->MinX = r * p.SeuilIHTMin - 100;
        c->MaxX = r * Ik3MaxHT;
        c->MaxY = 10000;
        c->Color = kBlue;
        TCurve* raw = c.get();
        FCurves.push_back(std::move(c));
        AddCurve(raw, "ProtHT2", label, 11, 26, false, 50);
    }
}

// Finds the fuse record to use and copies it to `out`; false when no file is named, the file
// cannot be opened or no rating is large enough. It may also fill in the rating in the HV
// settings.
bool TInterfaceFerlanBT::FindFuse(TDataCourbe& out)
{
    TRecProtHT& p = FRecSelectiviteHT.ProtHT;
    const QString file = QFileInfo(p.FicFusHT.text()).completeBaseName() + QStringLiteral(".fsh");
    if (p.FicFusHT.text().trimmed().isEmpty())
        return false;
    // The curve file is read once and kept, and the name is recorded only after the read. If
    // another file cannot be opened, the table and name already held still match each other.
    if (file.compare(FNomFichierCrbes, Qt::CaseInsensitive) != 0) {
        QString folder = FuseFolder();
        if (folder.isEmpty())
            if (const TMainWindowServices* s = MainWindowServices())
                folder = QDir(s->GetRepBase()).filePath(QStringLiteral("Crb"));
        QFile f(QDir(folder).filePath(file));
        if (!platform::OpenFile(f, QIODevice::ReadOnly))
            return false;
        FTabCourbes = f.readAll();
        FNomFichierCrbes = file;
    }
    // The integer division ignores an incomplete record at the end of the file.
    const int count = int(FTabCourbes.size() / kCurveRecordSize);
    // A rating that is not set, or is below the transformer's HV current, is replaced by one
    // chosen from that current. With 28.9 A and records of 16, 25, 31.5 and 40, the choice is
    // 31.5, which is then stored. The first sufficient record wins, so it is the smallest only if
    // the file lists ratings in ascending order.
    const bool fromIb = p.CalibreFusHT <= 0 || p.CalibreFusHT < FRecSelectiviteHT.IbTrHT;
    const double target = fromIb ? FRecSelectiviteHT.IbTrHT : p.CalibreFusHT;
    for (int n = 0; n < count; ++n) {
        TDataCourbe c{};
        // The record is taken as raw bytes, so the layout of TDataCourbe must stay that of the
        // file. Copying avoids any need for the record to be aligned within the byte array.
        std::memcpy(static_cast<void*>(&c), FTabCourbes.constData() + qsizetype(n) * kCurveRecordSize, sizeof c);
        const double rating = RatingOf(c);
        if (rating >= target) {
            if (fromIb)
                p.CalibreFusHT = float(rating);
            out = c;
            return true;
        }
    }
    return false;
}

void TInterfaceFerlanBT::AddFuseCurve()
{
    TDataCourbe rec{};
    if (!FindFuse(rec))
        return;
    auto c = std::make_unique<TCurvePoints>();
    for (int k = 1; k <= 12; ++k) {
        const TPointCourbe pt = rec.PtData.at(k);
        // A record may use fewer than its 12 points; the first zero current marks the end.
        if (pt.x == 0)
            break;
        c->Add(pt.x * RapportTranfo, pt.y);
    }
    const TRecProtHT& p = FRecSelectiviteHT.ProtHT;
    QString label = QStringLiteral("%1 %2\r\n").arg(PickText(QStringLiteral("SHT"), QStringLiteral("NatProtHT"),
                                                             int(p.NatProtHT)),
                                                    p.RepereProtHT.text());
    // Without a manufacturer, the file name alone identifies the fuse. Its first hyphen becomes a
    // line break, so "AB-12" takes two lines; with no hyphen, nothing is removed and the break
    // goes in front of the name.
    if (!p.FabProtHT.text().isEmpty())
        label += p.FabProtHT.text() + QStringLiteral("\r\n") + p.FicFusHT.text() + QStringLiteral("\r\n");
    else
        label += QString(p.FicFusHT.text()).replace(p.FicFusHT.text().indexOf(QLatin1Char('-')) >= 0
                                                         ? p.FicFusHT.text().indexOf(QLatin1Char('-'))
                                                         : 0,
                                                     p.FicFusHT.text().contains(QLatin1Char('-')) ? 1 : 0,
                                                     QStringLiteral("\r\n")) +
                 QStringLiteral("\r\n");
    if (!p.ModelProtHT.text().isEmpty())
        label += p.ModelProtHT.text() + QStringLiteral("\r\n");
    // The rating is read after FindFuse(), so the label shows the one it may have chosen.
    label += QStringLiteral("Calibre: %1 A").arg(Fixed(p.CalibreFusHT, 1));
    c->Color = kBlue;
    TCurve* raw = c.get();
    FCurves.push_back(std::move(c));
    AddCurve(raw, "FusibleHT", label, 0.1, 100, false, 50);
}

void TInterfaceFerlanBT::AddHVCableCurve()
{
    const TRecCableHT& cb = FRecSelectiviteHT.CableHT;
    auto c = std::make_unique<TCurveFunction>();
    c->TypeParcours = TTypeParcours::psXfY;
    // A conductor count of 0 or less is taken as 1, so the cable still has a curve.
    const double n = cb.NbrCondHT > 0 ? cb.NbrCondHT : 1, k = cb.Coeff_K, s = cb.SCableHT, r = RapportTranfo;
    // Thermal limit of the cable: I²t is constant, so the current falls with the square root of
    // time. One conductor with k = 94 and 95 mm² stands 8930 A for 1 s on the HV side, or 446500 A
    // on the LV side with a ratio of 50. The test on t avoids dividing by zero.
    c->OnCalculate = [n, k, s, r](double t) { return t > 0 ? n * k * s / std::sqrt(t) * r : 0; };
    c->MinY = Scale().MinY;
    c->MaxY = 5;
    c->Color = kGreen;
    const QString label = QStringLiteral("%1 %2\r\n%3 V\r\n%4 %5\r\n%6 * %7 mm²\r\n%8")
                              .arg(DicLabel(QStringLiteral("CableHT"), QStringLiteral("Câble HT")),
                                   cb.RepereCblHT.text())
                              .arg(FRecSource.UnQ)
                              .arg(cb.FamilleCableHT.text(),
                                   PickText(QStringLiteral("SHT"), QStringLiteral("AmeCableHT"), cb.AmeCableHT - 1))
                              .arg(int(n))
                              .arg(Fixed(s, 1), PickText(QStringLiteral("SHT"), QStringLiteral("DisposiCableHT"),
                                                         cb.DisposiCableHT - 1));
    TCurve* raw = c.get();
    FCurves.push_back(std::move(c));
    AddCurve(raw, "CThCableHT", label, 0, 1, false, 100);
}

// Gets the upstream LV protection by having the circuit chart computed without drawing, then
// converting its window points back to current and time. It needs a project document and an LV
// circuit, and any standard exception merely leaves these curves out.
void TInterfaceFerlanBT::AddLVProtectionCurves()
{
    if (!FDoc || !FInputs.HasLVCircuit)
        return;
    const THVLVCurvesScope hvlv;
    const TCourbesChartScope chartScope;
    // The calls below take the circuit by pointer or reference, so they work on a copy and FInputs
    // keeps its own.
    TRecCir cir = FInputs.LVCircuit;
    try {
        FDoc->MajAmont(&cir, true);
        TProtGraphData up;
        QString message;
        GetProtGraphDataAmont(*FDoc, cir, up, message);
        DrawCourbesCir(*FDoc, TChartTarget{}, platform::TRect{}, false, false, false, false, 0, 0, 0, false, cir);
        const auto& chart = GCourbesChart();
        const TCAmont* amont = FDoc->Amont();
        if (!chart || chart->Count() == 0 || !amont)
            return;
        const bool normal = FRecSelectiviteHT.TypeGen != 2;
        const QString head = QStringLiteral("%1 - %2").arg(
            FRecTab.TabData.RepTab.text(),
            normal ? FRecTab.RepereAppN.RepereProt.text() : FRecTab.RepereAppS.RepereProt.text());
        // Copies one curve of the circuit chart; `kind` chooses its label: 0 none, 1 the plain
        // heading, 2 with Min, 3 with Max. It returns false when fewer than 2 points are usable,
        // and then adds nothing.
        const auto build = [&](int item, int kind, const char* name, double x) -> bool {
            const TCourbes& curve = chart->Items(item);
            auto c = std::make_unique<TCurvePoints>();
            for (int k = 1; k <= 12; ++k) {
                const TWinPoint w = curve.Win(k);
                if (w.X == 0 || w.Y == 0)
                    break;
                // The circuit chart's currents are multiplied by 1000 to get the amperes of this
                // chart's axis; times need no factor.
                c->Add(chart->Grid().GetWinXToX(w.X) * 1000, chart->Grid().GetWinYToY(w.Y));
            }
            if (c->Count() < 2)
                return false;
            c->Color = kPurple;
            QString label;
            if (kind != 0)
                label = head + (kind == 2 ? QStringLiteral(" Min") : kind == 3 ? QStringLiteral(" Max") : QString()) +
                        QStringLiteral("\r\n") + up.Familles;
            TCurve* raw = c.get();
            FCurves.push_back(std::move(c));
            AddCurve(raw, name, label, x, 200, false, 50);
            return true;
        };
        const bool hasMax = amont->DonCrbeTCMaxA.Num > 0;
        bool minBuilt = false;
        // The build without drawing holds the maximum curve (role 1) before the minimum (role 0).
        const int minItem = chart->GetNumCrbe(0), maxItem = chart->GetNumCrbe(1);
        // The minimum curve goes first because its result decides the label of the maximum. When
        // both exist, the minimum carries a single plain heading and the maximum has an empty
        // text, hence no tag. If the minimum could not be built, the maximum gets its own label
        // ending in Max.
        if (amont->DonCrbeTCMinA.Num > 0 && minItem >= 0)
            minBuilt = build(minItem, hasMax ? 1 : 2, "ProtBT_Min", 10);
        if (hasMax && maxItem >= 0)
            build(maxItem, minBuilt ? 0 : 3, "ProtBT_Max", 20);
    } catch (const std::exception&) {
        // The chart goes on without the LV protection.
    }
}

void TInterfaceFerlanBT::AddLVCableCurves()
{
    const struct {
        int kind;
        double n, s, k;
        const char* name;
        QString norme;
    } cables[] = {
        {1, double(FRecSource.NbPHG), double(FRecSource.SPHG), FInputs.KPhase, "CThCableBT_Phase",
         FRecSource.SPhNorme.text()},
        {2, double(FRecSource.NbNEG), double(FRecSource.SNEG), FInputs.KNeutre, "CThCableBT_Neutre",
         FRecSource.SNeNorme.text()},
    };
    for (const auto& cb : cables) {
        // A conductor that is absent, or has no section or k factor, has no curve, and its pointer
        // is not set here.
        if (!(cb.n > 0 && cb.s > 0 && cb.k > 0))
            continue;
        // Two points are enough, since I = n * k * S / sqrt(t) is a straight line on a log-log
        // grid. For n = 1, k = 143 and S = 240, the current is 34320 / 2.236 = 15348 A at 5 s and
        // 1085000 A at 0.001 s. These are LV currents already, so no ratio is applied.
        const double i5 = cb.n * cb.k * cb.s / std::sqrt(5.0);
        auto c = std::make_unique<TCurvePoints>();
        c->Add(i5, 5);
        c->Add(cb.n * cb.k * cb.s / std::sqrt(Scale().MinY), Scale().MinY);
        c->Color = cb.kind == 1 ? kPurple : kTeal;
        const QString label =
            QStringLiteral("%1-%2\r\n%3 V\r\n%4 %5\r\n%6 * %7\r\n%8")
                .arg(DicLabel(QStringLiteral("CableBT"), QStringLiteral("Câble BT")),
                     cb.kind == 1 ? DicLabel(QStringLiteral("CthPhase"), QStringLiteral("Phase"))
                                  : DicLabel(QStringLiteral("CthNeutre"), QStringLiteral("Neutre")))
                .arg(FRecSource.UTransfo)
                .arg(FRecSource.TypKanTr.text(),
                     PickText(QStringLiteral("GEN"), QStringLiteral("AmeLiaison"), FRecSource.AmeLiaison - 1))
                .arg(int(cb.n))
                .arg(cb.norme, PickText(QStringLiteral("GEN"), QStringLiteral("CabMode"),
                                         int(FRecSource.CabMode) - 1));
        // These pointers do not own the curves; they let AddNewPointContraintesThCableBT() find
        // them again.
        TCurvePoints* raw = c.get();
        (cb.kind == 1 ? FCableBTPhase : FCableBTNeutre) = raw;
        FCurves.push_back(std::move(c));
        AddCurve(raw, cb.name, label, i5 + (cb.kind == 1 ? 20000 : 40000), cb.kind == 1 ? 0.1 : 0.01, false, 100);
    }
}

// Adds to each cable curve the point for the present lower bound of the time axis, so the line can
// follow a scale changed after BuildCurves(). If MinY goes from 0.001 to 0.0001, the new end lies
// sqrt(10) = 3.16 times further along the current axis. A cable that was never built has a null
// pointer and is skipped.
void TInterfaceFerlanBT::AddNewPointContraintesThCableBT()
{
    if (FCableBTPhase && FRecSource.NbPHG > 0)
        FCableBTPhase->Add(FRecSource.NbPHG * FInputs.KPhase * FRecSource.SPHG / std::sqrt(Scale().MinY), Scale().MinY);
    if (FCableBTNeutre && FRecSource.NbNEG > 0)
        FCableBTNeutre->Add(FRecSource.NbNEG * FInputs.KNeutre * FRecSource.SNEG / std::sqrt(Scale().MinY), Scale().MinY);
}

// Trip time of the HV relay for an LV-side current, without needing a chart; 0 means the settings
// are incomplete. The ratio and coefficients are set again first, so it does not depend on an
// earlier call.
double TInterfaceFerlanBT::TraitementAFSDisjHT(double ia)
{
    Derived();
    const TRecProtHT& p = FRecSelectiviteHT.ProtHT;
    const double r = RapportTranfo;
    if (p.SeuilIHTMin <= 0 || p.SeuilTHTMin <= 0 || p.SeuilIHTMax <= 0 || p.SeuilTHTMax <= 0)
        return 0;
    if (p.TypeCourbeProtHT >= 1 && p.TypeCourbeProtHT <= 5) {
        SetCoefficients(p.TypeCourbeProtHT);
        return InverseTimeTripTime(ia);
    }
    // In this fixed-time case a current exactly at I> trips after T>, whereas
    // InverseTimeTripTime() still counts it as not tripping. At exactly I>> the time is still T>.
    if (ia < r * p.SeuilIHTMin)
        return Scale().MaxY;
    if (ia <= r * p.SeuilIHTMax)
        return p.SeuilTHTMin;
    return p.SeuilTHTMax;
}

// Melting time of the HV fuse for an LV-side current. The fuse points are HV currents, so `ia` is
// divided by the ratio: 20000 A with a ratio of 50 is read at 400 A. The result is 0 when there is
// no fuse record, no ratio or no positive time.
double TInterfaceFerlanBT::TraitementAFSFusHT(double ia)
{
    Derived();
    TDataCourbe rec{};
    if (!FindFuse(rec) || !(RapportTranfo > 0))
        return 0;
    const float t = InterpolePoints12(1, 12, rec, ia / RapportTranfo);
    return t > 0 ? t : 0;
}

// ---------------------------------------------------------------- table SelectiviteHT

bool IsGraphValideHT(platform::SqlConnection* db, int typeGen)
{
    if (!db)
        return false;
    // A standard exception from the database counts as "no valid layout", so the caller falls back
    // to the graph's own.
    try {
        db->open();
        platform::SqlRecordset r =
            db->select(QStringLiteral("SELECT GraphValide FROM SelectiviteHT WHERE TypeGen = ?"), {typeGen});
        return !r.isEmpty() && r.value(0).toBool();
    } catch (const std::exception&) {
        // A project file whose table keeps no layout: the graph's own.
        return false;
    }
}

bool ChargeSelParamHT(platform::SqlConnection* db, int typeGen, QByteArray* stream)
{
    // The validity check comes first and also opens the connection that the query below uses. When
    // the result is false, the caller's stream is left untouched.
    if (!stream || !IsGraphValideHT(db, typeGen))
        return false;
    platform::SqlRecordset r =
        db->select(QStringLiteral("SELECT SelParam FROM SelectiviteHT WHERE TypeGen = ?"), {typeGen});
    if (r.isEmpty())
        return false;
    *stream = r.value(0).toByteArray();
    return true;
}

// This only updates: if the TypeGen has no row yet, nothing is stored. SaveSelParamHT() is what
// creates the row.
void SetGraphValideHT(platform::SqlConnection* db, int typeGen, bool value)
{
    if (!db)
        return;
    db->open();
    db->execute(QStringLiteral("UPDATE SelectiviteHT SET GraphValide = ? WHERE TypeGen = ?"), {value, typeGen});
}

void SaveSelParamHT(platform::SqlConnection* db, int typeGen, const QByteArray* stream)
{
    if (!db)
        return;
    db->open();
    const QByteArray content = stream ? *stream : QByteArray();
    const int changed = db->execute(
        QStringLiteral("UPDATE SelectiviteHT SET GraphValide = ?, SelParam = ? WHERE TypeGen = ?"),
        {true, content, typeGen});
    // No row changed means this TypeGen has none yet, so one is inserted.
    if (changed == 0)
        db->execute(QStringLiteral("INSERT INTO SelectiviteHT (TypeGen, GraphValide, SelParam) VALUES (?, ?, ?)"),
                    {typeGen, true, content});
    // The writes above mark the layout valid whatever it holds; this sets the final flag, so that
    // an empty or absent document is not read back as a layout.
    SetGraphValideHT(db, typeGen, stream && !stream->isEmpty());
}

} // namespace fer
