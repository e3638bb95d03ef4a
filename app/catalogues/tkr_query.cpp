#include "catalogues/tkr_query.h"

#include "catalogues/arrondi_reglage.h"
#include "platform/rtl/cp1252.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fer {

namespace {

const int kPolarites[] = {21, 22, 33, 44, 43, 43050, 10, 20, 30, 40, 11};

// Texts handed to the tool go through its code page: characters outside it are replaced.
QString ansi(const QString& s)
{
    return platform::fromCp1252(platform::toCp1252(s));
}

QString twoDecimals(double v)
{
    return QString::asprintf("%.2f", v);
}

bool number(const QString& text, double& v)
{
    bool ok = false;
    v = text.trimmed().toDouble(&ok);
    return ok;
}

double numberOr0(const QString& text)
{
    double v = 0;
    return number(text, v) ? v : 0;
}

bool kindOfCurves(int typeDisj)
{
    return typeDisj >= 2 && typeDisj <= 4;
}

template <typename T>
T within(T value, T lo, T hi)
{
    if (lo > hi)
        std::swap(lo, hi);
    return value < lo ? lo : value > hi ? hi : value;
}

} // namespace

int TkrFamilyOfProtection(int typeDisj)
{
    switch (typeDisj) {
    case 1:
    case 6:
    case 10: return 1002;
    case 2:
    case 3:
    case 4: return 1001;
    case 5: return 1009;
    case 17: return 1008;
    default: return 0;
    }
}

int TkrPolariteOfArrangement(int arrangement)
{
    return arrangement >= 1 && arrangement <= 11 ? kPolarites[arrangement - 1] : 0;
}

int TkrArrangementOfPolarite(const QString& polarite)
{
    bool ok = false;
    const int code = polarite.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    for (int i = 0; i < 11; ++i)
        if (kPolarites[i] == code)
            return i + 1;
    return 0;
}

TTKRQuery::TTKRQuery(void* activeDoc, TTkrCatalogueAccess catalogue) : FCurDoc(activeDoc), FCatalogue(std::move(catalogue))
{
    if (Status() == 0) {
        SetAvecChoixAccessoires(false);
        FStatusMess = QStringLiteral("TKR installé, OK");
    }
}

bool TTKRQuery::IsFamilleMaterielTKRDispo(const QString& ACode, int ATypeProt)
{
    SetCodeFamilleMateriel(TkrFamilyOfProtection(ATypeProt));
    return isFamilleMaterielDispo(ansi(ACode), CodeFamilleMateriel());
}

void TTKRQuery::SetData(TTkrProtectionInputs& in)
{
    FData = TDataTKR{};
    FData.Tension = int32_t(std::lround(in.Un));
    if (in.KSurC == 0)
        in.KSurC = 1;
    FData.IB = ArrondiReglage(in.ProtBase, false, double(in.IBC * in.KSurC), 0.0001);
    FData.CodeConstr = FCatalogue.manufacturerCode ? FCatalogue.manufacturerCode(in.ProtBase) : QString();
    const bool etatDefaut = in.Etat == 2 || in.Etat == 16;
    FData.Calibre = in.ProtCalibre != 0 && double(in.InSur) >= FData.IB && !etatDefaut &&
                            in.ModeChoix == in.ModeChoixProtec
                        ? in.ProtCalibre
                        : FData.IB;
    FData.CalibreCoupure = in.CalBlocCoupure != 0 ? double(in.CalBlocCoupure) : FData.Calibre;
    FData.CalibreMin = in.MinProt;
    FData.TypeDisj = in.ProtBase;
    FData.Poles = in.ProtNeutre;
    FData.PolesAutorises = in.LstPolesPossible;
    FData.IsCCRetarde = in.IsCCRetarde;
    FData.TypeDDR = in.ProtUC >= 2 && in.ProtUC <= 5 ? in.ProtUC : 1;
    FData.SensibDDR = std::round(in.IrDiff);
    FData.IsDDRRetarde = in.IsDDRRetarde;
    FData.DDRSepare = in.DDRSepare;
    if (etatDefaut) {
        FData.Icu = in.Ik;
    } else {
        FData.Icu = in.PCProtection;
        FData.FamCoupure = in.ProtFamille1;
        FData.FamDeclen = in.ProtFamille2;
        FData.FamDDR = in.ProtFamille3;
    }
    FData.CodeNormeMod = in.FicConst.endsWith(QLatin1String(".dmd"), Qt::CaseInsensitive) ? QStringLiteral("2")
                                                                                            : QStringLiteral("1");
}

bool TTKRQuery::BuildCriteria()
{
    for (const char* name : {"TENSION", "INASSIGNE", "CALIBRE", "POLARITE", "PDC", "DIFFERENTIEL", "SEUIL_DIFF",
                             "CLASSE_DIFF", "DIFF_RELAIS_TORES"})
        SetCritere(QLatin1String(name), QStringLiteral("0"));
    for (const char* name : {"MODELE_DISJ", "MODELE_DECL", "MODELE_DIFF"})
        SetCritere(QLatin1String(name), QString());
    const bool curves = kindOfCurves(FData.TypeDisj);
    if (curves) {
        SetCritere(QStringLiteral("NORME_APP"), QString());
        SetCritere(QStringLiteral("COURBE_MOD"), QStringLiteral("0"));
    }
    ResetContraintesCriteresChoix();
    SetCritere(QStringLiteral("NORME_APP"), ansi(FData.CodeNormeMod));
    SetCritere(QStringLiteral("MODELE_DISJ"), ansi(FData.FamCoupure));
    SetCritere(QStringLiteral("MODELE_DECL"), ansi(FData.FamDeclen));
    SetCritere(QStringLiteral("MODELE_DIFF"), ansi(FData.FamDDR));
    if (!curves)
        SetCritere(QStringLiteral("INASSIGNE"), twoDecimals(FData.CalibreCoupure));
    if (FData.Calibre > 0 && FData.CalibreMin > FData.IB) {
        SetContrainteCritere(QStringLiteral("CALIBRE"), QStringLiteral(">=") + twoDecimals(FData.Calibre));
        SetCritere(QStringLiteral("CALIBRE"), twoDecimals(FData.CalibreMin));
    } else {
        SetContrainteCritere(QStringLiteral("CALIBRE"), QStringLiteral(">=") + twoDecimals(FData.IB));
        SetCritere(QStringLiteral("CALIBRE"), twoDecimals(FData.Calibre));
    }
    if (FData.IsCCRetarde)
        SetContrainteCritere(QStringLiteral("CR_RETARDE"), QStringLiteral("=1"));
    if (FData.Poles > 0)
        SetCritere(QStringLiteral("POLARITE"), QString::number(TkrPolariteOfArrangement(FData.Poles)));
    QStringList allowed;
    for (int i = 1; i <= 7 && FData.PolesAutorises.at(i) != 0; ++i)
        allowed << QString::number(TkrPolariteOfArrangement(FData.PolesAutorises.at(i)));
    if (!allowed.isEmpty())
        SetContrainteCritere(QStringLiteral("POLARITE"), QStringLiteral("in (%1)").arg(allowed.join(QLatin1Char(','))));
    bool result = false;
    if (FData.Icu > 0) {
        SetCritere(QStringLiteral("PDC"), twoDecimals(FData.Icu));
        result = true;
    }
    if (curves) {
        SetCritere(QStringLiteral("COURBE_MOD"),
                   QString::number(FData.TypeDisj == 2 ? 2 : FData.TypeDisj == 3 ? 1 : 3));
        result = true;
    }
    QString threshold;
    if (FData.TypeDDR == 5)
        threshold = QStringLiteral("-1");
    else if (FData.SensibDDR > 0)
        threshold = QString::number(std::lround(FData.SensibDDR));
    if (FData.DDRSepare)
        SetCritere(QStringLiteral("DIFF_RELAIS_TORES"), QStringLiteral("1"));
    if (!threshold.isEmpty()) {
        SetCritere(QStringLiteral("DIFFERENTIEL"), QStringLiteral("1"));
        SetCritere(QStringLiteral("SEUIL_DIFF"), threshold);
    } else {
        SetCritere(QStringLiteral("DIFFERENTIEL"), QStringLiteral("0"));
    }
    if (FData.IsDDRRetarde)
        SetCritere(QStringLiteral("DIFF_RETARDE"), QStringLiteral("1"));
    return result;
}

int16_t TTKRQuery::ReadBack()
{
    int16_t result = 7;
    const bool curves = kindOfCurves(FData.TypeDisj);
    if (!curves ||
        GetCritere(QStringLiteral("NORME_APP")).compare(FData.CodeNormeMod, Qt::CaseInsensitive) == 0) {
        result = 1;
        FData.FamCoupure = GetCritere(QStringLiteral("MODELE_DISJ"));
        FData.FamDeclen = GetCritere(QStringLiteral("MODELE_DECL"));
        FData.FamDDR = GetCritere(QStringLiteral("MODELE_DIFF"));
        FData.Calibre = numberOr0(GetCritere(QStringLiteral("CALIBRE")));
        FData.CalibreCoupure = curves ? FData.Calibre : numberOr0(GetCritere(QStringLiteral("INASSIGNE")));
        FData.Poles = TkrArrangementOfPolarite(GetCritere(QStringLiteral("POLARITE")));
        double icu = 0;
        if (!number(GetCritere(QStringLiteral("PDC")), icu))
            throw std::runtime_error("PDC");
        FData.Icu = icu;
        if (CodeFamilleMateriel() == 1001) {
            const QString curve = GetCritere(QStringLiteral("COURBE_MOD")).trimmed();
            const int c = curve.toInt();
            FData.TypeDisj = curve == QLatin1String("1") ? 3 : curve == QLatin1String("2") ? 2 : (c >= 3 && c <= 6) ? 4 : 0;
        }
    }
    if (FData.TypeDDR >= 1 && FData.TypeDDR <= 5) {
        const QString seuil = GetCritere(QStringLiteral("SEUIL_DIFF"));
        const int dash = seuil.indexOf(QLatin1Char('-'));
        double low = 0, high = 0;
        if (dash >= 0) {
            low = numberOr0(seuil.left(dash));
            high = numberOr0(seuil.mid(dash + 1));
        }
        if (low >= high) {
            const QString whole = seuil.trimmed();
            if (whole == QLatin1String("300") || whole == QLatin1String("30") || whole == QLatin1String("10")) {
                FData.TypeDDR = whole == QLatin1String("300") ? 2 : whole == QLatin1String("30") ? 3 : 4;
                FData.SensibDDR = whole.toDouble();
            } else {
                if (FData.TypeDDR >= 2 && FData.TypeDDR <= 5)
                    FData.TypeDDR = 1;
                FData.SensibDDR = 0;
            }
        } else {
            FData.TypeDDR = 5;
            FData.SensibDDR = within(FData.SensibDDR, std::round(low), std::round(high));
        }
        if (GetCritere(QStringLiteral("DIFF_RELAIS_TORES")) == QLatin1String("1")) {
            FData.DDRSepare = true;
            FData.FamDDR.clear();
        }
    }
    return result;
}

int16_t TTKRQuery::TKRFerQuery(const QString& AAppName, const QString& AName)
{
    if (Status() != 0) {
        FStatusMess = QStringLiteral("TKR: Erreur interne");
        return 7;
    }
    try {
        ClearInitDatas();
        SetAppName(ansi(AAppName));
        SetProjectName(ansi(AName));
        SetCodeFabricant(ansi(FData.CodeConstr));
        SetCodeFamilleMateriel(TkrFamilyOfProtection(FData.TypeDisj));
        if (!CodeFabricant().isEmpty()) {
            const int family = CodeFamilleMateriel();
            if (family == 0) {
                SetModeLancement(2);
            } else if (family == 1001 || family == 1002 || family == 1008 || family == 1009) {
                if (BuildCriteria()) {
                    SetModeLancement(7);
                } else {
                    FStatusMess = QStringLiteral("TKR: Erreur de paramétrage");
                    SetModeLancement(2);
                }
            } else {
                FStatusMess = QStringLiteral("TKR: Matériel inconnu");
                SetModeLancement(2);
            }
        }
        return Execute() ? ReadBack() : int16_t(2);
    } catch (...) {
        return 7;
    }
}

void TTKRQuery::GetData(float KSurC, float IBC, const QString& ficConst, TTkrProtectionOutputs& out)
{
    out.CalBlocCoupure = float(FData.CalibreCoupure);
    out.ProtCalibre = FData.Calibre;
    out.ProtBase = uint8_t(FData.TypeDisj);
    out.ProtNeutre = uint8_t(FData.Poles);
    out.PCProtection = FData.Icu;
    out.ProtUC = uint8_t(FData.TypeDDR);
    out.IrDiff = FData.SensibDDR;
    out.DDRSepare = FData.DDRSepare;
    out.ProtFamille1 = FData.FamCoupure.left(25);
    out.ProtFamille2 = FData.FamDeclen.left(25);
    out.ProtFamille3 = FData.FamDDR.left(25);
    TTkrDeviceBounds device;
    if (FCatalogue.findDevice && FCatalogue.findDevice(FData, ficConst, device)) {
        out.RefInterne = device.RefInterne.left(25);
        out.CalBlocCoupure = device.CalBlocCoupure;
        out.InSur = within(IBC * KSurC, device.InSurMin, device.Calibre);
        out.InCC = within(out.InCC, device.InCCMin, device.InCCMax);
        out.Tempo = int16_t(within(int(out.Tempo), device.TempoMin, device.TempoMax));
        out.TempoDiff = int16_t(within(int(out.TempoDiff), device.TempoDiffMin, device.TempoDiffMax));
        out.IrDiff = within(out.IrDiff, device.IrDiffMin, device.IrDiffMax);
    }
    out.IsCCRetarde = out.Tempo != 0 && FData.IsCCRetarde;
    out.IsDDRRetarde = out.TempoDiff != 0 && FData.IsDDRRetarde;
}

} // namespace fer
