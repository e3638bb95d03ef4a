/*
 * Calculates the arc-flash figures of a project's boards on the calculation engine and keeps them
 * in two SQL tables. InitEngine must have made an engine before a row can be calculated. InitParam
 * then turns the row's device, grounding and unit codes into the engine's own and hands it to
 * RunSizing, which fills the engine's data block, runs it and copies the results back. During that
 * run the engine calls ArcFlashDeviceTimeCallback for the device's clearing time. RunSizing
 * replaces the row's study cases in the detail table itself, but the row stays in the caller's
 * record until SetRec or UpdateRow stores it. Failures gather in LogArcFlashErrors until
 * ShowArcFlashErrors tells them.
 */
#include "arcflash/arc_flash_study.h"

#include "boards/board_list.h"
#include "curves/clearing_time.h"
#include "curves/hvlv_curves.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/magnetic_tolerances.h"

#include "platform/rtl/date_time.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <kelvrawrap/afs_functions.h>
#include <kelvrawrap/unit_conversion_functions.h>

#include <cstring>

namespace fer {

namespace {

// The value lies above the int32 maximum, so it is written unsigned and cast to its negative
// counterpart. The callback answers it both when it has no run to work on and when it finds no
// clearing time.
constexpr std::int32_t kUnknownInterface = std::int32_t(0x80020001u);

// Stamps DateModif on each insert and update; TabModified compares that stamp with the board's own
// date, so both must use the same date scale.
double Now() { return platform::Now(); }

// The columns of a row, in the order of the bound values.
const QStringList& Columns()
{
    // These 49 names must match Values one for one, since the SQL binds by position. Num is left
    // out: SetRec puts it first and UpdateRow uses it in the WHERE clause. A new column has to be
    // added here, at the same place in Values, and in ReadRow.
    static const QStringList c = {
        "TabGuid", "TabRep", "CirRep", "Selection", "ProtectionAFS", "FacteurForme", "Context", "Voltage",
        "GroundingCan", "GroundingAFSstd", "Device", "TypeProtCan", "TypeDeclCan", "ProtTypeAFSstd", "CBtypeAFSstd",
        "CBTripUnitTypeAFSstd", "FuseClassAFSstd", "ProtRating", "SCC", "TripCur", "ArcingTime", "EnergyUnit",
        "DistanceUnit", "ArcEnergyLimit", "ckCalc", "Ia", "Ei", "WdLimit", "Wd", "CondGap", "PPE", "DateModif",
        "CirColor", "RazResult", "GapValueSpecification", "WorkDistValueSpecification", "EnvValueSpecification",
        "SafetyStandard", "CalcStandard", "CondCfg2002", "CondCfg2018", "PhysicalDim_H", "PhysicalDim_W",
        "PhysicalDim_P", "LimitedApproachBndry", "RestrictedApproachBndry", "ProhibitedApproachBndry",
        "ProhibitedApproachBndry2", "ModeAlimAFS"};
    return c;
}

QVariantList Values(const TRecArcFlash& r)
{
    // The narrow integers are widened to int for binding. The unsigned colour goes through qint64
    // because a value above the int maximum would otherwise turn negative.
    return {r.TabGUID.text(), r.TabRep.text(), r.CirRep.text(), bool(r.Selection), int(r.ProtectionAFS),
            int(r.FacteurForme), int(r.Context), r.Voltage, int(r.GroundingCan), int(r.GroundingAFSstd),
            r.Device.text(), int(r.TypeProtCan), int(r.TypeDeclCan), int(r.ProtTypeAFSstd), int(r.CBtypeAFSstd),
            int(r.CBTripUnitTypeAFSstd), int(r.FuseClassAFSstd), r.ProtRating, r.SCC, r.TripCur, r.ArcingTime,
            int(r.EnergyUnit), int(r.DistanceUnit), r.ArcEnergyLimit, bool(r.ckCalc), r.Ia, r.Ei, r.WdLimit, r.Wd,
            r.CondGap, int(r.PPE), double(r.DateModif), qint64(r.CirColor), bool(r.RazResult),
            int(r.GapValueSpecification), int(r.WorkDistValueSpecification), int(r.EnvValueSpecification),
            int(r.SafetyStandard), int(r.CalcStandard), int(r.CondCfg2002), int(r.CondCfg2018), r.PhysicalDim_H,
            r.PhysicalDim_W, r.PhysicalDim_P, r.LimitedApproachBndry, r.RestrictedApproachBndry,
            r.ProhibitedApproachBndry, r.ProhibitedApproachBndry2, int(r.ModeAlimAFS)};
}

TRecArcFlash ReadRow(const platform::SqlRecordset& q)
{
    // Columns are read by name, so their order in the table does not matter. ContenuTab is not
    // among the stored columns and keeps its initial value here: a row read back needs it set
    // again before InitParam, which tests it to decide whether to calculate.
    TRecArcFlash r{};
    const auto d = [&q](const char* n) { return q.value(QString::fromLatin1(n)).toDouble(); };
    const auto i = [&q](const char* n) { return q.value(QString::fromLatin1(n)).toInt(); };
    const auto b = [&q](const char* n) { return q.value(QString::fromLatin1(n)).toBool(); };
    const auto s = [&q](const char* n) { return q.value(QString::fromLatin1(n)).toString(); };
    r.Num = i("Num");
    r.TabGUID.setText(s("TabGuid"));
    r.TabRep.setText(s("TabRep"));
    r.CirRep.setText(s("CirRep"));
    r.Selection = b("Selection");
    r.ProtectionAFS = std::uint8_t(i("ProtectionAFS"));
    r.FacteurForme = std::uint8_t(i("FacteurForme"));
    r.Context = std::int16_t(i("Context"));
    r.Voltage = d("Voltage");
    r.GroundingCan = std::int16_t(i("GroundingCan"));
    r.GroundingAFSstd = std::int16_t(i("GroundingAFSstd"));
    r.Device.setText(s("Device"));
    r.TypeProtCan = std::int16_t(i("TypeProtCan"));
    r.TypeDeclCan = std::int16_t(i("TypeDeclCan"));
    r.ProtTypeAFSstd = std::int16_t(i("ProtTypeAFSstd"));
    r.CBtypeAFSstd = std::int16_t(i("CBtypeAFSstd"));
    r.CBTripUnitTypeAFSstd = std::int16_t(i("CBTripUnitTypeAFSstd"));
    r.FuseClassAFSstd = std::int16_t(i("FuseClassAFSstd"));
    r.ProtRating = d("ProtRating");
    r.SCC = d("SCC");
    r.TripCur = d("TripCur");
    r.ArcingTime = d("ArcingTime");
    r.EnergyUnit = std::int16_t(i("EnergyUnit"));
    r.DistanceUnit = std::int16_t(i("DistanceUnit"));
    r.ArcEnergyLimit = d("ArcEnergyLimit");
    r.ckCalc = b("ckCalc");
    r.Ia = d("Ia");
    r.Ei = d("Ei");
    r.WdLimit = d("WdLimit");
    r.Wd = d("Wd");
    r.CondGap = d("CondGap");
    r.PPE = std::int16_t(i("PPE"));
    r.DateModif = d("DateModif");
    // Read as a 64-bit number to match the way Values binds it, so the full unsigned range comes
    // back unchanged.
    r.CirColor = std::uint32_t(q.value(QStringLiteral("CirColor")).toLongLong());
    r.RazResult = b("RazResult");
    r.GapValueSpecification = std::int16_t(i("GapValueSpecification"));
    r.WorkDistValueSpecification = std::int16_t(i("WorkDistValueSpecification"));
    r.EnvValueSpecification = std::int16_t(i("EnvValueSpecification"));
    r.SafetyStandard = std::int16_t(i("SafetyStandard"));
    r.CalcStandard = std::int16_t(i("CalcStandard"));
    r.CondCfg2002 = std::int16_t(i("CondCfg2002"));
    r.CondCfg2018 = std::int16_t(i("CondCfg2018"));
    r.PhysicalDim_H = d("PhysicalDim_H");
    r.PhysicalDim_W = d("PhysicalDim_W");
    r.PhysicalDim_P = d("PhysicalDim_P");
    r.LimitedApproachBndry = d("LimitedApproachBndry");
    r.RestrictedApproachBndry = d("RestrictedApproachBndry");
    r.ProhibitedApproachBndry = d("ProhibitedApproachBndry");
    r.ProhibitedApproachBndry2 = d("ProhibitedApproachBndry2");
    r.ModeAlimAFS = std::uint8_t(i("ModeAlimAFS"));
    return r;
}

std::vector<TRecArcFlashDetail> ReadDetails(platform::SqlRecordset q)
{
    // The rows keep the order of the query, and an empty result gives an empty vector.
    std::vector<TRecArcFlashDetail> rows;
    for (q.first(); !q.eof(); q.next()) {
        TRecArcFlashDetail d{};
        d.Num = q.value(QStringLiteral("Num")).toInt();
        d.TabGUID.setText(q.value(QStringLiteral("TabGUID")).toString());
        d.ProtectionAFS = std::uint8_t(q.value(QStringLiteral("ProtectionAFS")).toInt());
        d.StudyCase = std::int16_t(q.value(QStringLiteral("StudyCase")).toInt());
        d.Ia = q.value(QStringLiteral("Ia")).toDouble();
        d.ArcingTime = q.value(QStringLiteral("ArcingTime")).toDouble();
        d.Ei = q.value(QStringLiteral("Ei")).toDouble();
        d.WdLimit = q.value(QStringLiteral("WdLimit")).toDouble();
        d.PPE = std::int16_t(q.value(QStringLiteral("PPE")).toInt());
        d.ModeAlimAFS = std::uint8_t(q.value(QStringLiteral("ModeAlimAFS")).toInt());
        rows.push_back(d);
    }
    return rows;
}

// InitParam calculates a row for these supplies and clears its figures for the others.
bool ThreePhase(TContenu c)
{
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tc3P || c == TContenu::tc3PN ||
           c == TContenu::tc3PPEN;
}

// The HV clearing time at the arc current, from the supply of the board's main board.
double HVClearingTime(TProjectDocument& doc, const TRecArcFlash& rec, double ia)
{
    // The time comes from the HV protection of the source that feeds the main board. A board that
    // is neither of the two main boards, or one whose source is absent, gives 0, which the
    // callback reports as a missing time.
    const QString board = rec.TabRep.text();
    const TSourceData* s = nullptr;
    if (doc.TabIsTGBTN(board))
        s = doc.SourceNormale();
    else if (doc.TabIsTGBTS(board))
        s = doc.SourceSecours();
    if (!s)
        return 0;
    TInterfaceFerlanBT ht(s->FData, s->FRecSelectiviteHT);
    const TNatProtHT kind = s->FRecSelectiviteHT.ProtHT.NatProtHT;
    if (kind == TNatProtHT::pht_Disj)
        return ht.TraitementAFSDisjHT(ia);
    // Any defined kind other than the breaker is read on the fuse curves; an undefined one gives
    // 0.
    if (kind != TNatProtHT::pht_NonDefini)
        return ht.TraitementAFSFusHT(ia);
    return 0;
}

} // namespace

TArcFlashServices& ArcFlashServices()
{
    // One set of services serves the whole process, made at the first call. Its functions are
    // empty until they are assigned, so the callback tests GetTempsCoupureArc before calling it.
    static TArcFlashServices services;
    return services;
}

TArcFlashStudy::TArcFlashStudy(TProjectDocument& doc) : FDoc(doc) {}

TArcFlashStudy::~TArcFlashStudy()
{
    // The study owns its engine. Copying a study is deleted in the class, so two studies cannot
    // release the same handle.
    DestroyAFSEngineInstance(hAFSEngine);
}

platform::SqlConnection& TArcFlashStudy::Db() const
{
    // Throws instead of handing back a null connection, so the table methods can use the result
    // directly. DeleteRecDetail makes its own test first because it has to do nothing in that
    // case.
    if (!FDoc.DB_CFG)
        throw platform::ESqlError(QStringLiteral("Le projet n'a pas de base de configuration"), 21);
    FDoc.DB_CFG->open();
    return *FDoc.DB_CFG;
}

void TArcFlashStudy::InitEngine(int calcStd, int safetyStd)
{
    // The standards are given when the engine is created, so changing them means a new instance;
    // the old one is released first. Whatever was set on the old instance is gone, which is why
    // RunSizing installs its callback on each run.
    DestroyAFSEngineInstance(hAFSEngine);
    hAFSEngine = CreateAFSEngineInstance(calcStd, safetyStd);
}

// Given in millimetres whatever the row's unit; InitParam converts the distance afterwards.
double TArcFlashStudy::TypicalWorkingDistance(int context) { return context == 2 ? 610 : context == 4 ? 455 : 0; }

double TArcFlashStudy::TypicalGap(int context) { return context == 2 ? 32 : context == 4 ? 25 : 0; }

void TArcFlashStudy::InitParam(TRecArcFlash& rec, bool prevExist)
{
    // On entry Wd is in millimetres and DistanceUnit still holds the row's own code, not the
    // engine's. With prevExist true, the row's distance, gap and conductor configurations are kept
    // instead of being given defaults.
    const int kind = rec.TypeProtCan;
    // These kinds have no device the engine can study. The method returns a little further on,
    // with no run and with the rest of the row as it came.
    if (kind == 0 || kind == 11 || (kind >= 13 && kind <= 15) || kind > 22) {
        rec.ProtTypeAFSstd = 0;
    } else if (kind == 1 || kind == 5 || kind == 6 || kind == 10 || kind == 21) {
        // Kind 21 is classed as a breaker here, but the callback recognises it and reads its time
        // on the HV breaker curves.
        rec.ProtTypeAFSstd = 1, rec.CBtypeAFSstd = 2, rec.CBTripUnitTypeAFSstd = 11;
    } else if (kind >= 2 && kind <= 4) {
        rec.ProtTypeAFSstd = 1, rec.CBtypeAFSstd = 3, rec.CBTripUnitTypeAFSstd = 1;
    } else if (kind == 17) {
        rec.ProtTypeAFSstd = 1, rec.CBtypeAFSstd = 1;
        const int d = rec.TypeDeclCan;
        // The release code is sorted by hundreds: 40 gives 0, 150 gives 1, 250 gives 2, and 300 or
        // more gives 11.
        rec.CBTripUnitTypeAFSstd = std::int16_t(d >= 300 ? 11 : d >= 200 ? 2 : d >= 100 ? 1 : 0);
    } else {
        rec.ProtTypeAFSstd = 2;
        // Kinds without a class of their own, such as 8, 12, 16 and 22, get 9999. For 22 the
        // callback takes the time from the HV fuse curves.
        rec.FuseClassAFSstd = std::int16_t(kind == 9 ? 101 : kind == 18 ? 102 : kind == 7 ? 201 : kind == 19 ? 203
                                           : kind == 20                 ? 204
                                                                        : 9999);
    }
    if (rec.ProtTypeAFSstd == 0)
        return;
    // Other contexts have no typical values, so their rows keep the distance and gap they came
    // with rather than being set to 0.
    if (!prevExist && (rec.Context == 2 || rec.Context == 4)) {
        rec.Wd = TypicalWorkingDistance(rec.Context);
        rec.CondGap = TypicalGap(rec.Context);
    }
    // Code 1 becomes 11 and any other becomes 1. Passing an already converted 11 would therefore
    // give 1, so a row must reach this point with its own unit code.
    rec.DistanceUnit = std::int16_t(ConvDistanceUnit(rec.DistanceUnit));
    // Unit 11 keeps the distance in inches: 610 mm becomes about 24.02. RunSizing turns it back
    // into millimetres for the engine. The gap is not converted and stays in millimetres in both
    // units.
    if (rec.DistanceUnit == 11)
        rec.Wd = ConvertMillimeter2Inch(rec.Wd);
    // Four grounding codes fold into two engine codes; for any other code GroundingAFSstd keeps
    // the value it had.
    switch (rec.GroundingCan) {
    case 1:
    case 4: rec.GroundingAFSstd = 1; break;
    case 2:
    case 3: rec.GroundingAFSstd = 2; break;
    default: break;
    }
    if (!prevExist) {
        rec.GapValueSpecification = 0;
        rec.WorkDistValueSpecification = 0;
        // Zero stands for a configuration not chosen yet. Both are completed because RunSizing
        // picks one of them according to CalcStandard.
        if (rec.CondCfg2002 == 0)
            rec.CondCfg2002 = 1;
        if (rec.CondCfg2018 == 0)
            rec.CondCfg2018 = 53;
    }
    // Other supplies are not calculated: the row is cleared, marked with PPE 999 and ckCalc false,
    // and the engine is not called.
    if (!ThreePhase(rec.ContenuTab)) {
        rec.ckCalc = false;
        rec.Wd = rec.CondGap = rec.TripCur = rec.ArcingTime = 0;
        rec.PPE = 999;
        return;
    }
    // Set before the run and not changed by its outcome: a failed run shows in the error lines,
    // not in ckCalc.
    rec.ckCalc = true;
    RunSizing(rec);
}

int TArcFlashStudy::PPEOf(int code, int safetyStandard)
{
    if (code == 10)
        return safetyStandard == 0 ? 1 : 0;
    if (code >= 11 && code <= 14)
        return code - 10;
    if (code == 19)
        return 5;
    // Unlisted codes share category 0 with code 10 under a safety standard other than 0.
    return 0;
}

QString TArcFlashStudy::ArcFlashErrorText(std::int32_t code)
{
    // The codes arrive as negative int32 values; seen as unsigned they match the hexadecimal
    // labels. An unlisted code is shown both ways: 0x80020001 prints as <-2147352575> =
    // <0x80020001>, the hexadecimal padded to eight digits.
    switch (std::uint32_t(code)) {
    case 0x800A0005u: return QStringLiteral("Valeur de paramètre invalide ou non fournie");
    case 0x800A01FEu: return QStringLiteral("Tension du systeme invalide ou non fournie");
    case 0x800A01FFu: return QStringLiteral("Courant de court-circuit invalide ou non fourni");
    case 0x800A0200u: return QStringLiteral("Contexte de l'étude invalide ou non fourni");
    case 0x800A0201u: return QStringLiteral("Distance de travail invalide ou non fournie");
    case 0x800A0202u: return QStringLiteral("Valeur d'énergie incidente limite invalide ou non fournie");
    case 0x800A0203u: return QStringLiteral("Information de mise à la terre invalide ou non fournie");
    case 0x800A0208u: return QStringLiteral("Ecart entre conducteurs invalide ou non fourni");
    case 0x800A0209u: return QStringLiteral("Facteur de distance invalide");
    case 0x800A020Au: return QStringLiteral("La configuration des conducteurs est invalide");
    case 0x800A020Bu: return QStringLiteral("La taille de l'enveloppe est invalide (Hauteur)");
    case 0x800A020Cu: return QStringLiteral("La taille de l'enveloppe est invalide (Largeur)");
    case 0x800A020Du: return QStringLiteral("La taille de l'enveloppe est invalide (Profondeur)");
    case 0x800A020Eu: return QStringLiteral("Le ratio sur le courant de court-circuit est invalide");
    default:
        return QStringLiteral("Erreur (code = <%1> = <0x%2>)")
            .arg(code)
            .arg(QString::number(std::uint32_t(code), 16).toUpper().rightJustified(8, QLatin1Char('0')));
    }
}

void TArcFlashStudy::AddError(const QString& text, const TRecArcFlash& rec)
{
    // The three texts are put in by a single arg call, so a percent sign inside an error text or a
    // mark is not taken for a placeholder.
    const QString line = QStringLiteral("%1 (%2/%3)").arg(text, rec.TabRep.text(), rec.CirRep.text());
    LogArcFlashErrors << line;
}

bool TArcFlashStudy::RunSizing(TRecArcFlash& rec)
{
    // Without an engine the row is left as it is and no error line is added; callers can test
    // HasEngine to tell this case from a failed calculation.
    if (!hAFSEngine)
        return false;
    AFSDataBlock block;
    // Fields not filled below must read as zero, such as the gap when the row does not specify
    // one, or the device fields when there is no device type.
    std::memset(&block, 0, sizeof block);
    block.version = AFS_DATABLOCK_VERSION;
    block.layout = AFS_LAYOUT_SIZING;
    AFSSizingData& d = block.data.sizing;
    const bool inch = rec.DistanceUnit == 11;
    // The engine works in millimetres, while the row keeps its working distance and enclosure
    // sizes in its own unit.
    const auto mm = [inch](double v) { return inch ? ConvertInch2Millimeter(v) : v; };
    d.equipmentClass = std::uint16_t(rec.Context);
    d.voltage = rec.Voltage;
    // The row holds kiloamperes and the engine amperes: 25 becomes 25000. The arcing current is
    // divided by 1000 on the way back.
    d.boltedFaultCurrent = rec.SCC * 1000;
    d.grounding = std::uint16_t(rec.GroundingAFSstd);
    d.electrodeConfig = std::uint16_t(rec.CalcStandard == 0 ? rec.CondCfg2018 : rec.CondCfg2002);
    d.gapSource = std::uint16_t(rec.GapValueSpecification);
    // The row's gap is passed when specified as 1; otherwise it stays 0 and the gap the engine
    // reports is read back after the run.
    if (rec.GapValueSpecification == 1)
        d.gap = rec.CondGap;
    d.workingDistance = mm(rec.Wd);
    // The limit goes in as joules; EnergyUnit 0 means that the row's energies are in calories, and
    // the results are converted back by the same test.
    d.boundaryEnergy = rec.EnergyUnit == 0 ? ConvertEnergyCal2Joule(rec.ArcEnergyLimit) : rec.ArcEnergyLimit;
    d.enclosureHeight = mm(rec.PhysicalDim_H);
    d.enclosureWidth = mm(rec.PhysicalDim_W);
    d.enclosureDepth = mm(rec.PhysicalDim_P);
    d.clearingTimeSource = 1;
    AFS_InstallCallbackFunc(hAFSEngine, &ArcFlashDeviceTimeCallback, nullptr);
    if (rec.ProtTypeAFSstd == 1) {
        d.deviceKind = 1;
        d.deviceType = std::uint16_t(rec.CBtypeAFSstd);
        d.tripUnitType = std::uint16_t(rec.CBTripUnitTypeAFSstd);
        d.deviceVoltage = rec.Voltage;
        d.deviceRating = rec.ProtRating;
    } else if (rec.ProtTypeAFSstd == 2) {
        d.deviceKind = 2;
        d.deviceType = std::uint16_t(rec.FuseClassAFSstd);
        d.deviceVoltage = rec.Voltage;
        d.deviceRating = rec.ProtRating;
    }
    // What the callback reads travels with the engine's query: this study,
    // copies of its element and of the row, for this run only. A run nested
    // in a callback (this study's or another project's) gets its own.
    TArcFlashStudyElement element = FElement;
    // The row is copied before any result is written, so the callback sees the input values
    // throughout the run.
    TArcFlashRun run{this, &element, rec};
    AFS_SetCallbackCallerData(hAFSEngine, &run);
    // Starts as a failure, so data refused by the engine is reported without the sizing being run.
    std::int32_t result = AFS_E_INVALIDARG;
    try {
        if (AFS_SetSizingDataValues(hAFSEngine, &block) == AFS_OK)
            result = AFS_DoArcFlashSizing(hAFSEngine);
    } catch (const std::exception& e) {
        // An exception leaves two error lines: its own text here and the general one of the
        // failure branch below.
        AddError(QString::fromUtf8(e.what()), rec);
        result = AFS_E_INVALIDARG;
    }
    // The run and its element are locals of this method, so the engine must let go of their
    // address before it returns. The catch above falls through to this line, so it is reached
    // after an exception too.
    AFS_SetCallbackCallerData(hAFSEngine, nullptr);
    const bool cal = rec.EnergyUnit == 0;
    if (result != AFS_OK) {
        // A missing clearing time is named first, because the engine's own code would not tell the
        // user that the device's curve was the cause.
        const QString text =
            run.missingClearingTime
                ? QStringLiteral("Informations du fichier constructeur incomplètes/indisponibles (Temps de "
                                 "coupure/fusion sur Ik non déterminé)")
                : ArcFlashErrorText(result);
        AddError(text, rec);
        // The stored study cases belong to an earlier run and would no longer match the row. The
        // results already in the row are not overwritten.
        DeleteRecDetail(rec.TabGUID.text(), rec.ProtectionAFS, rec.ModeAlimAFS);
        return false;
    }
    AFSDataBlock out;
    std::memset(&out, 0, sizeof out);
    out.version = AFS_DATABLOCK_VERSION;
    out.layout = AFS_LAYOUT_SIZING;
    AFS_GetSizingDataValues(hAFSEngine, &out);
    const AFSSizingData& o = out.data.sizing;
    // Back to the row's units: amperes to kiloamperes and seconds to milliseconds, so a duration
    // of 0.05 is stored as 50.
    rec.Ia = o.arcingCurrent / 1000;
    rec.ArcingTime = o.arcDurationResult * 1000;
    rec.Ei = cal ? ConvertEnergyJoule2Cal(o.incidentEnergy) : o.incidentEnergy;
    double gap = 0;
    // The gap the engine used replaces the row's; if it cannot be read, the row keeps its own.
    if (AFS_GetSizingDataValue_double(hAFSEngine, 7, &gap) == AFS_OK)
        rec.CondGap = gap;
    rec.WdLimit = inch ? ConvertMillimeter2Inch(o.boundary) : o.boundary;
    rec.PPE = std::int16_t(PPEOf(o.ppeCategory, rec.SafetyStandard));
    // Cleared before the new cases are inserted, since SetRecDetail adds rows without looking for
    // existing ones; a second run would otherwise double them.
    DeleteRecDetail(rec.TabGUID.text(), rec.ProtectionAFS, rec.ModeAlimAFS);
    const int cases = AFS_GetArcFlashStudyCaseResultCount(hAFSEngine);
    for (int i = 0; i < cases; ++i) {
        AFSStudyCaseResult c;
        // A case that cannot be read is skipped and the others are still stored.
        if (AFS_GetArcFlashStudyCaseResultFromIndex(hAFSEngine, i, &c) != AFS_OK)
            continue;
        TRecArcFlashDetail det{};
        // Num is left at 0 because SetRecDetail chooses it. The board, protection and supply mode
        // tie the case to its row, and Details searches on these three.
        det.TabGUID.setText(rec.TabGUID.text());
        det.StudyCase = std::int16_t(c.caseCode);
        det.Ia = c.arcingCurrent / 1000;
        det.ArcingTime = c.arcDuration * 1000;
        det.Ei = cal ? ConvertEnergyJoule2Cal(c.incidentEnergy) : c.incidentEnergy;
        det.WdLimit = inch ? ConvertMillimeter2Inch(c.boundary) : c.boundary;
        det.PPE = std::int16_t(PPEOf(c.ppeCategory, rec.SafetyStandard));
        det.ProtectionAFS = rec.ProtectionAFS;
        det.ModeAlimAFS = rec.ModeAlimAFS;
        SetRecDetail(det);
    }
    // A failure here adds an error line but does not change the answer: the energy results are
    // already complete.
    ReadApproachBoundaries(rec);
    return true;
}

void TArcFlashStudy::ReadApproachBoundaries(TRecArcFlash& rec)
{
    AFSApproachBoundary b[4];
    std::memset(b, 0, sizeof b);
    // The distances are asked for in the row's unit and stored without conversion, so DistanceUnit
    // must already be the engine's code. On failure the row keeps its former boundaries.
    const std::int32_t r =
        AFS_GetShockProtectionApproachBoundaries(hAFSEngine, rec.Voltage, std::uint16_t(rec.DistanceUnit), b, 4);
    if (r != AFS_OK) {
        AddError(ArcFlashErrorText(r), rec);
        return;
    }
    double fields[4] = {0, 0, 0, 0};
    int n = 0;
    // Entries of kind 0 are passed over and the others packed in the order received: with entries
    // 0, 2 and 3 filled, their distances go to the first three fields and the fourth becomes 0.
    for (const AFSApproachBoundary& a : b)
        if (a.kind != 0 && n < 4)
            fields[n++] = a.distance;
    rec.LimitedApproachBndry = fields[0];
    rec.RestrictedApproachBndry = fields[1];
    rec.ProhibitedApproachBndry = fields[2];
    rec.ProhibitedApproachBndry2 = fields[3];
}

std::int32_t ArcFlashDeviceTimeCallback(AFSDeviceQuery* query)
{
    auto* run = query ? static_cast<TArcFlashRun*>(query->callerData) : nullptr;
    // RunSizing clears the caller data once its run ends, so a query outside a run is refused here
    // before anything is touched.
    if (!run || !run->study || !run->element)
        return kUnknownInterface;
    TProjectDocument& doc = run->study->Doc();
    const TRecArcFlash& current = run->row;
    TRecCan& can = doc.FRecCan;
    // The error number belongs to the document and may hold an earlier error. Cleared here, it
    // tells at the end whether this query met one.
    can.IErrDon = 0;
    // Reset at each query, so after the run the flag describes the last one asked.
    run->missingClearingTime = false;
    can.CalculArcFlashActif = true;
    TArcFlashStudyElement& el = *run->element;
    // Written on the run's copy of the element, so the study's own element is unchanged for the
    // next run.
    el.Cir.DataForc.ProtecForce = true;
    if (query->code == AFS_QUERY_FUSE)
        can.ProtFictiveCir = el.Cir.DataSais.ProtBase;
    can.ToRedefineCrbeTC = true;
    double time = 0;
    double* out = nullptr;
    const TArcFlashServices& services = ArcFlashServices();
    // Folds the failures (no service installed, a refusal, a time not above 0) into a plain 0, so
    // the code below has one value to test. The parameter hides the row of the same name.
    const auto arcTime = [&](double current) {
        double t = 0;
        if (services.GetTempsCoupureArc && services.GetTempsCoupureArc(doc, el.Cir, current, t) && t > 0)
            return t;
        return 0.0;
    };
    const int side = el.Cir.DataSais.ModeCir == 1 ? 1 : 3;
    // The code tells which structure the device pointer leads to, so it is tested before the cast.
    // The address of the time field is kept and the result written once, at the end.
    if (query->code == AFS_QUERY_BREAKER && query->device) {
        auto* b = static_cast<AFSBreakerQuery*>(query->device);
        out = &b->clearingTime;
        if (b->current > 0) {
            if (current.TypeProtCan == 21) {
                time = HVClearingTime(doc, current, b->current);
            } else if (el.CurveSource == 0) {
                // The tolerance coefficient shifts the current at which the curve is read: with
                // 0.8, 10000 A would be read at 8 kA. The curve's time is divided by 1000 to give
                // the seconds that arcTime also returns.
                const double k = GetCoefTolMagEx(can.DefVar, el.Dis.Tolerance_CC, el.Dis.Technologie);
                time = GetTempsCoupureCourbe(doc, el.Cir, el.Tab, b->current * k / 1000, true, side) / 1000.0;
                // A breaker whose curve gives no time falls back on the arc clearing time. The
                // fuse branch has no such second try and applies no tolerance.
                if (time == 0)
                    time = arcTime(b->current);
            } else {
                time = arcTime(b->current);
            }
        }
    } else if (query->code == AFS_QUERY_FUSE && query->device) {
        auto* f = static_cast<AFSFuseQuery*>(query->device);
        out = &f->clearingTime;
        if (f->current > 0) {
            if (current.TypeProtCan == 22)
                time = HVClearingTime(doc, current, f->current);
            else if (el.CurveSource == 0)
                time = GetTempsCoupureCourbe(doc, el.Cir, el.Tab, f->current / 1000, true, side) / 1000.0;
            else
                time = arcTime(f->current);
        }
    }
    std::int32_t result = 2;
    // An error number discards even a time that was found. A zero current, a missing device or an
    // unknown query code also ends here, since the time is still 0.
    if (time == 0 || can.IErrDon != 0) {
        time = 0;
        run->missingClearingTime = true;
        result = kUnknownInterface;
    }
    // The engine's field is written on failure too, so it holds 0 rather than an older time.
    if (out)
        *out = time;
    // The query is over: the clearing-time functions go back to the sizing's rules.
    can.CalculArcFlashActif = false;
    return result;
}

// ---------------------------------------------------------------- tables

void TArcFlashStudy::SetRec(const TRecArcFlash& rec)
{
    platform::SqlConnection& c = Db();
    platform::SqlRecordset m = c.select(QStringLiteral("SELECT MAX(Num) FROM ArcFlash"));
    // MAX over an empty table answers one row holding null, so the numbering starts at 1; with 1,
    // 2 and 5 stored the next is 6. The number in the caller's record is ignored and not updated.
    const int num = m.isEmpty() || m.value(0).isNull() ? 1 : m.value(0).toInt() + 1;
    TRecArcFlash r = rec;
    r.Num = num;
    r.DateModif = Now();
    // One mark more than the columns, for the Num that is prepended to the values: 50 marks for 50
    // values.
    QStringList marks(Columns().size() + 1, QStringLiteral("?"));
    QVariantList values = Values(r);
    values.prepend(num);
    c.execute(QStringLiteral("INSERT INTO ArcFlash (Num, %1) VALUES (%2)")
                  .arg(Columns().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values);
    FModified = true;
}

void TArcFlashStudy::UpdateRow(const TRecArcFlash& rec)
{
    QStringList sets;
    for (const QString& col : Columns())
        sets << col + QStringLiteral(" = ?");
    TRecArcFlash r = rec;
    r.DateModif = Now();
    QVariantList values = Values(r);
    // Num goes last because its mark is in the WHERE clause, after those of the SET list. A number
    // that is not stored changes no row.
    values << r.Num;
    Db().execute(QStringLiteral("UPDATE ArcFlash SET %1 WHERE Num = ?").arg(sets.join(QStringLiteral(", "))), values);
    FModified = true;
}

void TArcFlashStudy::SetRecDetail(const TRecArcFlashDetail& rec)
{
    platform::SqlConnection& c = Db();
    platform::SqlRecordset m = c.select(QStringLiteral("SELECT MAX(Num) FROM ArcFlashDetail"));
    const int num = m.isEmpty() || m.value(0).isNull() ? 1 : m.value(0).toInt() + 1;
    // The values follow this column list, where ArcingTime comes before StudyCase, and not the
    // order in which RunSizing fills the record.
    c.execute(QStringLiteral("INSERT INTO ArcFlashDetail (Num, TabGUID, ProtectionAFS, ArcingTime, StudyCase, Ia, Ei, "
                             "WdLimit, PPE, ModeAlimAFS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {num, rec.TabGUID.text(), int(rec.ProtectionAFS), rec.ArcingTime, int(rec.StudyCase), rec.Ia, rec.Ei,
               rec.WdLimit, int(rec.PPE), int(rec.ModeAlimAFS)});
}

std::vector<TRecArcFlash> TArcFlashStudy::Rows(const QString& tabGuid) const
{
    // Both sides are upper-cased because the same GUID may be written in either case. The order by
    // Num matters: TabExist, TabModified and FirstRec take the first row as the board's or
    // project's lowest-numbered one.
    platform::SqlRecordset q =
        tabGuid.isEmpty()
            ? Db().select(QStringLiteral("SELECT * FROM ArcFlash ORDER BY Num"))
            : Db().select(QStringLiteral("SELECT * FROM ArcFlash WHERE UPPER(TabGuid) = UPPER(?) ORDER BY Num"),
                          {tabGuid});
    std::vector<TRecArcFlash> rows;
    for (q.first(); !q.eof(); q.next())
        rows.push_back(ReadRow(q));
    return rows;
}

int TArcFlashStudy::RowCount() const
{
    platform::SqlRecordset q = Db().select(QStringLiteral("SELECT COUNT(*) FROM ArcFlash"));
    return q.isEmpty() ? 0 : q.value(0).toInt();
}

std::vector<TRecArcFlashDetail> TArcFlashStudy::Details(const QString& tabGuid, int protectionAFS, int modeAlim) const
{
    // Protection and mode must match exactly; a protection of 0 does not mean all here, as it does
    // in DeleteRecDetail.
    return ReadDetails(Db().select(
        QStringLiteral("SELECT * FROM ArcFlashDetail WHERE UPPER(TabGUID) = UPPER(?) AND ProtectionAFS = ? AND "
                       "ModeAlimAFS = ? ORDER BY Num"),
        {tabGuid, protectionAFS, modeAlim}));
}

std::vector<TRecArcFlashDetail> TArcFlashStudy::AllDetails() const
{
    return ReadDetails(Db().select(QStringLiteral("SELECT * FROM ArcFlashDetail ORDER BY Num")));
}

void TArcFlashStudy::UpdateRecDetail(const TRecArcFlashDetail& rec)
{
    // The board, protection and mode are not rewritten, so a study case stays attached to the same
    // row.
    Db().execute(QStringLiteral("UPDATE ArcFlashDetail SET ArcingTime = ?, StudyCase = ?, Ia = ?, Ei = ?, WdLimit = ?, "
                                "PPE = ? WHERE Num = ?"),
                 {rec.ArcingTime, int(rec.StudyCase), rec.Ia, rec.Ei, rec.WdLimit, int(rec.PPE), rec.Num});
    FModified = true;
}

bool TArcFlashStudy::GetPrevRecAndDelete(const QString& tabGuid, int modeAlim, TRecArcFlash* prev, int protectionAFS)
{
    platform::SqlConnection& c = Db();
    platform::SqlRecordset q = c.select(
        QStringLiteral("SELECT * FROM ArcFlash WHERE UPPER(TabGuid) = UPPER(?) AND ModeAlimAFS = ? AND ProtectionAFS = ?"),
        {tabGuid, modeAlim, protectionAFS});
    if (q.isEmpty())
        return false;
    // Deletes the row it has just read, by its number, so other rows matching the same keys
    // remain. With a null prev this is a plain test of existence and nothing is deleted. The study
    // cases are left alone either way.
    if (prev) {
        *prev = ReadRow(q);
        c.execute(QStringLiteral("DELETE FROM ArcFlash WHERE Num = ?"), {prev->Num});
    }
    return true;
}

bool TArcFlashStudy::TabExist(const QString& tabGuid, TRecArcFlash* rec)
{
    const std::vector<TRecArcFlash> rows = Rows(tabGuid);
    if (rows.empty()) {
        // A board with no row yet counts as a change to the study, so this query has a side
        // effect; rec is left untouched.
        FModified = true;
        return false;
    }
    if (rec)
        *rec = rows.front();
    return true;
}

bool TArcFlashStudy::TabModified(const QString& tabGuid, bool defaultChanged, bool deleteRecord, int etatDistribution,
                                 double tabModif)
{
    const std::vector<TRecArcFlash> rows = Rows(tabGuid);
    if (rows.empty())
        return false;
    // The results are stale when the distribution state is not 0, a default changed, or the board
    // is newer than its first row: 45000.25 against a board date of 45000.5 is stale, equal dates
    // are not. A board without rows has already answered false.
    if (!(etatDistribution != 0 || defaultChanged || rows.front().DateModif < tabModif))
        return false;
    if (deleteRecord)
        DelTabData(tabGuid);
    // The study cases of a stale board go even when its rows are kept; with tdaf_Tous the mode
    // argument is not used.
    DeleteRecDetail(tabGuid, tdaf_Tous, 0);
    FModified = true;
    return true;
}

bool TArcFlashStudy::FirstRec(TRecArcFlash& rec)
{
    const std::vector<TRecArcFlash> rows = Rows();
    if (rows.empty())
        return false;
    rec = rows.front();
    return true;
}

void TArcFlashStudy::PurgeTabArcFlash()
{
    platform::SqlConnection& c = Db();
    platform::SqlRecordset q = c.select(QStringLiteral("SELECT DISTINCT TabGuid FROM ArcFlash"));
    // The GUIDs are gathered first and deleted after the loop, so the table is not changed while
    // its recordset is being read.
    QStringList gone;
    for (q.first(); !q.eof(); q.next()) {
        const QString guid = q.value(0).toString();
        bool found = false;
        // Boards are numbered from 1. One that LitTab cannot read matches nothing, and the search
        // stops at the first match.
        for (int i = 1; i <= FDoc.Tableaux().Count() && !found; ++i) {
            TRecTab t{};
            if (FDoc.LitTab(i, t) && t.TabEx.GUID.text().compare(guid, Qt::CaseInsensitive) == 0)
                found = true;
        }
        if (!found)
            gone << guid;
    }
    for (const QString& guid : gone) {
        DelTabData(guid);
        DeleteRecDetail(guid, tdaf_Tous, 0);
    }
}

void TArcFlashStudy::DelTabData(const QString& tabGuid)
{
    // Removes the rows but not their study cases, so TabModified and PurgeTabArcFlash call
    // DeleteRecDetail as well.
    Db().execute(QStringLiteral("DELETE FROM ArcFlash WHERE UPPER(TabGuid) = UPPER(?)"), {tabGuid});
}

void TArcFlashStudy::DeleteRecDetail(const QString& tabGuid, int typeDetail, int modeAlim)
{
    // Tested here because Db would throw: a failed run in a project without a database then ends
    // with its error line instead of an exception.
    if (!FDoc.DB_CFG)
        return;
    // tdaf_Tous is 0, so a row whose ProtectionAFS is 0 clears the study cases of its whole board,
    // not just its own.
    if (typeDetail == tdaf_Tous)
        Db().execute(QStringLiteral("DELETE FROM ArcFlashDetail WHERE UPPER(TabGUID) = UPPER(?)"), {tabGuid});
    else
        Db().execute(QStringLiteral("DELETE FROM ArcFlashDetail WHERE UPPER(TabGUID) = UPPER(?) AND ProtectionAFS = ? "
                                    "AND ModeAlimAFS = ?"),
                     {tabGuid, typeDetail, modeAlim});
}

void TArcFlashStudy::ShowArcFlashErrors()
{
    if (LogArcFlashErrors.isEmpty())
        return;
    // Without a window to tell, the lines stay for the caller to read.
    if (!Warn)
        return;
    // The heading is added once it is certain that the lines will be shown, so lines kept for the
    // caller do not carry it. Clearing them afterwards keeps the next call from repeating old
    // errors.
    LogArcFlashErrors.prepend(QStringLiteral("Erreurs calcul arc-flash:"));
    Warn(LogArcFlashErrors.join(QLatin1Char('\n')));
    LogArcFlashErrors.clear();
}

} // namespace fer
