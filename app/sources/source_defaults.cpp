// The defaults of a new supply, its catalogue file names and its HV currents.
#include "sources/source.h"

#include "calcrules/install_tables.h"
#include "calcrules/standards_file.h"
#include "calculation/earth_network.h"
#include "calculation/supply_contents.h"
#include "document/project_document.h"
#include "helpers/misc_helpers.h"
#include "services/main_window_services.h"
#include "platform/paths/stored_path.h"
#include "catalogues/puis_std_window.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace fer {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// The calculation options' name, else the program-wide one, else the shipped one.
QString NameCons(const TProjectDocument* doc, WideText<26> TNameCons::*field, const char* shipped)
{
    // An empty name at one level falls through to the next; the member pointer lets the
    // transformer and generator file names share this search.
    QString name = doc ? (doc->FOptCalc.NameCons.*field).text() : QString();
    if (name.isEmpty())
        if (TMainWindowServices* main = MainWindowServices()) {
            TOptCalcul options{};
            if (main->GetGblOptCalc(options))
                name = (options.NameCons.*field).text();
        }
    return name.isEmpty() ? QString::fromLatin1(shipped) : name;
}

bool Pure(const QString& name)
{
    // Refuses what could lead out of a folder once joined to it. Dots inside a longer name pass:
    // without a separator "a..ztr" is a plain file name.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') &&
           name != QLatin1String("..") && name != QLatin1String(".");
}

} // namespace

QString TSource::FichiersParDefaut(uint8_t typSrce) const
{
    if (typSrce == 1)
        return NameCons(FAffaire, &TNameCons::TrFichier, kShippedTransformerFile);
    if (typSrce == 2)
        return NameCons(FAffaire, &TNameCons::GeFichier, kShippedGeneratorFile);
    return {};
}

QString TSource::CatalogueParDefaut(uint8_t typSrce) const
{
    if (typSrce != 1)
        return {};
    QString name = FAffaire ? FAffaire->FOptCalc.NameCons.CatalogueTransfo.text() : QString();
    if (name.isEmpty())
        if (TMainWindowServices* main = MainWindowServices()) {
            TOptCalcul options{};
            if (main->GetGblOptCalc(options))
                name = options.NameCons.CatalogueTransfo.text();
        }
    return name.isEmpty() ? QString::fromLatin1(kShippedTransformerCatalogue) : name;
}

// Always writes rec's file name, and returns true when it changed other than in case. Natures 1
// and 2 keep a name only if it is bare, has their extension and is found in the base folder; other
// natures lose theirs. The default put in is not itself looked up on disk.
bool TSource::CtrlFicSource(uint8_t natSource, TRecSource& rec) const
{
    const QString before = rec.FichierSource.text();
    QString name = before;
    if (natSource == 1 || natSource == 2) {
        const QString ext = natSource == 1 ? QStringLiteral(".ztr") : QStringLiteral(".zge");
        const QString base = MainWindowServices() ? MainWindowServices()->GetRepBase() : QString();
        // A name with a folder part, a drive or ".." is no catalogue name: the default replaces it.
        const bool ok = Pure(name) && name.endsWith(ext, Qt::CaseInsensitive) && !base.isEmpty() &&
                        !platform::findPathIgnoringCase(QDir(base).filePath(name)).isEmpty();
        if (!ok)
            name = FichiersParDefaut(natSource).left(25);
    } else {
        name.clear();
    }
    rec.FichierSource.setText(name);
    return before.compare(name, Qt::CaseInsensitive) != 0;
}

void TSource::InitCoefs()
{
    FData.KNGForce = false;
    FData.KNG = 1.0f;
    FData.KTGForce = false;
    FData.KTG = 1.0f;
    FData.KCompl = 1.0f;
}

// Clears the force flags along with the values, so none of these starting values counts as forced.
// Sections start at the minimum given by SMinNormeReel, or 1.5 without a document.
void TSource::InitCable()
{
    FData.CoefDes = 1;
    FData.NbPHGForce = FData.SPHGForce = FData.NbNEGforce = FData.SNEGForce = FData.STGForce = FData.SpoForce = false;
    FData.NbPHG = FData.NbNEG = FData.NBTG = FData.Npo = 1;
    const float smin = FAffaire ? SMinNormeReel(*FAffaire) : 1.5f;
    FData.SPHG = FData.SNEG = FData.STG = FData.Spo = smin;
}

// Codes 96 and 110 zero both powers. Otherwise natures 5 to 7 get 500 in both, even over an
// existing value, while other natures keep a positive value and only have gaps filled: a maximum
// of 300 with a minimum of 0 becomes 300 and 125.
void TSource::InitPccHT(TRecSource& rec) const
{
    const uint8_t code = FAffaire ? FAffaire->FRecCan.DefVar.CODE_NORME : 0;
    if (code == 96 || code == 110) {
        rec.PccHTMax = 0;
        rec.PccHTMin = 0;
        return;
    }
    const bool bt = rec.NatSource >= 5 && rec.NatSource <= 7;
    if (!(rec.PccHTMax > 0) || bt)
        rec.PccHTMax = bt ? 500 : 433;
    if (!(rec.PccHTMin > 0) || bt)
        rec.PccHTMin = bt ? 500 : 125;
}

void TSource::InitReseauTerre(TRecSource& rec) const
{
    if (!FAffaire)
        return;
    const TOptCalcCab& cab = FAffaire->FOptCalc.OptCalcCab;
    TResTerre res = rec.ReseauTerre;
    // When the options impose a different type, scheme and conductors follow it, unless that type
    // is 0; otherwise only the defaults of the present type are set again.
    if (cab.PresenceReseauTerre && cab.TypeResTerre != res.TypeResTerre) {
        res.TypeResTerre = cab.TypeResTerre;
        rec.ReseauTerre = res;
        if (static_cast<uint8_t>(res.TypeResTerre) == 0)
            return;
        InitResTerreDefaut(*FAffaire, rec.ReseauTerre);
        rec.Schema = 3;
        TContenu contenu = rec.NatureAlim;
        if (!AdapteContenuResTerre(res.TypeResTerre, contenu))
            contenu = ContenuAvecPE(rec.NatureAlim);
        rec.NatureAlim = contenu;
        return;
    }
    InitResTerreDefaut(*FAffaire, rec.ReseauTerre);
}

// Works on FData throughout and copies it to rec at the end. The order matters: the standard gives
// the frequency, which can choose the nature, which chooses the catalogue file, whose tables must
// be loaded before the transformer catalogue is checked. Some fields, such as Repere and the HV
// operating times, keep a usable earlier value.
void TSource::DefaultSource(uint8_t typeGen, uint8_t natureSource, TRecSource& rec, const QString& nameNorme)
{
    TProjectDocument* doc = FAffaire;
    // 1.
    FData.TypeGen = typeGen;
    FData.UccOuXd = 0.1f;
    FData.Xo = 0.1f;
    FData.Pkrt = 0.1f;
    FData.Rt = 0;
    FData.Xt = 0;
    InitCoefs();
    InitCable();
    FData.ARecalculer = true;
    // 2.
    const TSourceData* normale = doc ? doc->SourceNormale() : nullptr;
    const QString defaultMdp = doc ? doc->FOptGen.OptDefValues.DefaultMdp.text() : QString();
    // A backup supply takes the normal supply's standard and ignores nameNorme; only an empty
    // installation method falls back to the default.
    if (typeGen == 2) {
        FData.NameNorme.setText(normale ? normale->FData.NameNorme.text() : QString());
        const QString pose = normale ? normale->FData.PoseG.text() : QString();
        FData.PoseG.setText(pose.isEmpty() ? defaultMdp : pose);
    } else {
        QString norme = nameNorme;
        if (norme.isEmpty() && MainWindowServices())
            norme = MainWindowServices()->GetDefaultNorme();
        norme = norme.left(12);
        FData.PoseG.setText(defaultMdp);
        // Loading the standard's installation-method tables may correct its name.
        if (doc)
            ChargeTablesModesPose(*doc, norme, DossierConfiguration());
        FData.NameNorme.setText(norme.left(12));
    }
    // 3.
    // The backup's is the normal supply's: the standard is read only for the
    // first calculation, and a project just opened would give it 0 Hz (a DC
    // battery on the AC network).
    const int32_t frequency = !doc ? 50
                              : typeGen == 2 && normale ? FrequenceSourceNormale(doc)
                                                        : doc->FRecCan.DefVar.NrmFrequence;
    FData.Frequence = FreqToCode(frequency);
    // 4.
    FData.UTransfo = 400;
    FData.UVideTransfo = 0;
    SetPCCHTMax(433);
    InitPccHT(FData);
    FData.INTransfo = 400;
    // 5.
    if (natureSource == 0)
        natureSource = frequency == 0 ? 8 : (typeGen == 2 ? 2 : 1);
    // A nature of 0 on entry has by now become 8 at 0 Hz, else 2 for a backup and 1 for any other
    // supply.
    FData.NatSource = natureSource;
    FData.Schema = 3;
    FData.NatureAlim = TContenu::tc3PPEN;
    FData.TypeInstallation = 2;
    // A usable earlier time is kept. With a maximum of 0 and a minimum of 300 on entry, the
    // maximum becomes 200 and the minimum is brought down to 200 too.
    if (FData.TFoncHTMax < 20)
        FData.TFoncHTMax = 200;
    if (FData.TFoncHTMin > FData.TFoncHTMax)
        FData.TFoncHTMin = FData.TFoncHTMax;
    // 6.
    if (typeGen == 2) {
        if (FData.Repere.isEmpty())
            FData.Repere.setText(QStringLiteral("SECOURS"));
        if (normale) {
            FData.Schema = normale->FData.Schema;
            FData.UTransfo = normale->FData.UTransfo;
            // It feeds the normal supply's main board: with its conductors,
            // else the board is refused as fed by two different polarities.
            FData.NatureAlim = normale->FData.NatureAlim;
        }
    } else if (FData.Repere.isEmpty()) {
        FData.Repere.setText(QStringLiteral("SOURCE"));
    }
    // 7.
    FData.CaractSource = 1;
    FData.FichierSource.setText(FichiersParDefaut(FData.NatSource).left(25));
    FData.CatalogueTransfo.setText(CatalogueParDefaut(FData.NatSource).left(60));
    FData.NomTransfo.clear();
    CtrlFicSource(FData.NatSource, FData);
    if (doc)
        doc->DonAppGen(FData.NatSource, FData.FichierSource.text());
    // 8.
    if (FData.NatSource == 1 || FData.NatSource == 6) {
        // The type is set first because the check searches for name and type together, and may
        // itself change the type; `false` skips the test of the name alone.
        FData.TechnoTransfo = 1;
        CtrlCatalogueTransfo(false);
    }
    // 9.
    FData.NbSourceMax = FData.NbSourceMin = FData.NbSources = 1;
    FData.LTRTGBT = 10;
    FData.LiaisonTrTGBT = TLiaison::tlCable;
    FData.CabMode = TModePol::MULTI;
    FData.AmeLiaison = 1;
    FData.MetalSPo = 1;
    // 10.
    if (doc) {
        const TOptDefValues& d = doc->FOptGen.OptDefValues;
        FData.CableCodeConstTKR.setText(d.DefaultConstructeurCable.text());
        if (d.DefaultConstructeurCable.text() == QLatin1String("NOR1")) {
            FData.AmeLiaison = 2;
            FData.CabMode = TModePol::MULTI;
        }
        FData.TypKanTr.setText(d.DefaultCable.text());
        FData.CodeCPRCable = d.DefaultCodeCPRCable;
        FData.CodeCPRCableForce = d.CodeCPRCableForce;
    }
    // 11.
    FData.PSource = 50;
    FData.TypeHarmoniq = 1;
    FData.IsCalcSI = FData.IsCalcCC = FData.IsCalcDU = FData.NatSource != 6;
    FData.RatioIn = 100;
    FData.ContribMot = 0;
    FData.InConso = FData.INTransfo;
    rec = FData;
}

// Takes PSource in kVA and UnQ in volts: 630 at 20000 gives 630 / 34641 × 1000, about 18.2 A. Zero
// or negative input gives 0 instead of a division by zero.
float TSource::CalculIbTrHT(const TRecSource& rec)
{
    if (rec.PSource <= 0 || rec.UnQ <= 0)
        return 0;
    return float(double(rec.PSource) / (kSqrt3 * double(rec.UnQ)) * 1000.0);
}

// With PccHTMax in MVA and UnQ in volts the result is in kA: 433 at 20000 gives 12.5. Written as
// !(x > 0), the test also refuses NaN.
float TSource::CalculIkTrHT(const TRecSource& rec)
{
    if (rec.UnQ <= 0 || !(rec.PccHTMax > 0))
        return 0;
    return float(rec.PccHTMax / (kSqrt3 * double(rec.UnQ)) * 1000.0);
}

// Recomputes IkHT at once, since it is derived from this power.
void TSource::SetPCCHTMax(double value)
{
    FData.PccHTMax = value;
    FRecSelectiviteHT.IkHT = CalculIkTrHT(FData);
}

void TSource::SetUnQ(int32_t value)
{
    FData.UnQ = value;
    FRecSelectiviteHT.IbTrHT = CalculIbTrHT(FData);
}

// Codes 8 and 9 keep ICCMaxG whole; the rest take √3/2 of it, the usual ratio of a two-phase to a
// three-phase short-circuit current: 10 gives 8.66.
float TSource::CalculIk2MaxG(const TRecSource& rec)
{
    const auto c = static_cast<uint8_t>(rec.NatureAlim);
    return c == 8 || c == 9 ? rec.ICCMaxG : float(kSqrt3) * rec.ICCMaxG / 2.0f;
}

// Returns the section of the first step whose bound reaches the power, bounds included. Metal 1 at
// 400 V with 630 kVA passes 507 and stops at 1033, so 95; metal 2 gives 120. Above 400 V, or for
// another metal, the result is 0.
float SectionPoParDefaut(uint8_t metal, int voltage, int puissanceKVA)
{
    struct Step {
        int bound;
        float section;
    };
    static const Step cu219[] = {{139, 35},   {199, 50},   {279, 70},   {378, 95},   {717, 120}, {897, 150},
                                 {1106, 185}, {1435, 240}, {1794, 300}, {2392, 400}, {-1, 500}};
    static const Step al219[] = {{107, 50},  {150, 70},  {204, 95},   {258, 120},  {484, 150},  {597, 185},
                                 {774, 240}, {968, 300}, {1291, 400}, {1614, 500}, {2033, 630}, {-1, 800}};
    static const Step cu400[] = {{181, 25},   {253, 35},   {362, 50},   {507, 70},   {1033, 95}, {1304, 120},
                                 {1631, 150}, {2011, 185}, {2609, 240}, {3262, 300}, {-1, 400}};
    static const Step al400[] = {{136, 35},   {195, 50},   {273, 70},   {371, 95},   {704, 120},
                                 {880, 150},  {1085, 185}, {1408, 240}, {1760, 300}, {2347, 400},
                                 {2934, 500}, {3697, 630}, {-1, 800}};
    if (voltage > 400 || (metal != 1 && metal != 2))
        return 0;
    const bool low = voltage <= 219;
    const Step* table = metal == 1 ? (low ? cu219 : cu400) : (low ? al219 : al400);
    // The bound of -1 closes each table and ends the loop whatever the power; a table edited
    // without it would be read past its end.
    for (const Step* s = table;; ++s)
        if (s->bound < 0 || puissanceKVA <= s->bound)
            return s->section;
}

// Resets the working values, then the stored data. The local rec only serves DefaultSource's
// signature and is dropped, since FData already holds the same defaults; TypeGen is passed back in
// and so survives.
void TSource::InitGen(uint8_t natureSource, const QString& nameNorme)
{
    KNGX = KTGX = 1;
    FreqX = 1;
    FFFamilleCEP.clear();
    NBPHGX = NBNEGX = NBTGX = NpoX = 1;
    SPHGX = SNEGX = STGX = SpoX = 0;
    FR0PhPhCum = FR1PhPhCum = FXPhPhCum = FXPhCum = 0;
    FR0PhNCum = FR1PhNCum = FXPhNCum = FXPhNMinCum = 0;
    TRecSource rec{};
    DefaultSource(FData.TypeGen, natureSource, rec, nameNorme);
    InitCourantsParDefaut();
    FData.IsHTEnParallele = false;
}

} // namespace fer
