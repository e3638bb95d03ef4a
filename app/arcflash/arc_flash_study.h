#pragma once
// The arc-flash study of a project's boards on the calculation engine: the
// study rows and their study cases in the project's tables ArcFlash and
// ArcFlashDetail, the translation of a row into the engine's sizing data and
// back, the clearing times the engine asks of the program's device curves,
// and the error lines. The engine's callback gets the study, its element and
// the row being calculated through the query's caller data (TArcFlashRun):
// each study keeps its own element and each run its own copies, so two
// projects' studies, or a run inside another, share nothing.
#include "records/arc_flash.h"
#include "records/device_records.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct AFSEngineInstance;
struct AFSDeviceQuery;

namespace platform {
class SqlConnection;
}

namespace fer {

class TProjectDocument;

enum TTypeDetailAF : std::uint8_t { tdaf_Tous = 0, tdaf_HT = 1, tdaf_Gen = 2, tdaf_Amont = 3, tdaf_Tab = 4, tdaf_ASI = 5 };

// What the callback needs of the row being calculated: the curve source (0
// the device's catalogue curve, 1 the protection's arc clearing time), the
// board, the circuit whose device is studied, the device's catalogue record.
// A study owns one (TArcFlashStudy::Element), which the driver fills for each
// row before the run.
struct TArcFlashStudyElement {
    std::int16_t CurveSource = 0;
    TRecTab Tab{};
    TRecCir Cir{};
    TTypDIS Dis{};
};

// What the study asks of the sizing and of the project's editing, installed
// by the project window (none installed: no time, which fails the row).
struct TArcFlashServices {
    // The clearing time (s) of a circuit's device at a current (A).
    std::function<bool(TProjectDocument&, const TRecCir&, double current, double& seconds)> GetTempsCoupureArc;
    // The element and the row refilled for a row's protection location.
    std::function<void(TProjectDocument&, TRecArcFlash&, TArcFlashStudyElement&)> PrepareStudyElement;
};
TArcFlashServices& ArcFlashServices();

class TArcFlashStudy {
public:
    explicit TArcFlashStudy(TProjectDocument& doc);
    ~TArcFlashStudy();
    TArcFlashStudy(const TArcFlashStudy&) = delete;
    TArcFlashStudy& operator=(const TArcFlashStudy&) = delete;

    TProjectDocument& Doc() const { return FDoc; }
    // The element of the row to be calculated next: filled by the driver or
    // the window, copied into each run.
    TArcFlashStudyElement& Element() { return FElement; }

    // The engine of a calculation standard (3001, 3002) and a safety standard (4001, 4002).
    void InitEngine(int calcStd, int safetyStd);
    bool HasEngine() const { return hAFSEngine != nullptr; }
    // Completes a row made by the driver and calculates it.
    void InitParam(TRecArcFlash& rec, bool prevExist);
    // Runs the engine for a row; false (an error line added) when it failed.
    bool RunSizing(TRecArcFlash& rec);
    void ReadApproachBoundaries(TRecArcFlash& rec);

    static int ConvDistanceUnit(int distanceUnit) { return distanceUnit == 1 ? 11 : 1; }
    // The PPE category of an engine's code: 10 gives 1 under NFPA 70E 2015
    // (safety standard 0) and 0 under 2012; 11 to 14 give 1 to 4; 19 gives 5.
    static int PPEOf(int code, int safetyStandard);
    static QString ArcFlashErrorText(std::int32_t code);
    // The contexts' typical working distance and gap (mm); 0 for the others.
    static double TypicalWorkingDistance(int context);
    static double TypicalGap(int context);

    // ---- the tables
    void SetRec(const TRecArcFlash& rec);
    void SetRecDetail(const TRecArcFlashDetail& rec);
    bool GetPrevRecAndDelete(const QString& tabGuid, int modeAlim, TRecArcFlash* prev, int protectionAFS);
    bool TabExist(const QString& tabGuid, TRecArcFlash* rec);
    bool TabModified(const QString& tabGuid, bool defaultChanged, bool deleteRecord, int etatDistribution,
                     double tabModif);
    bool FirstRec(TRecArcFlash& rec);
    void PurgeTabArcFlash();
    void DelTabData(const QString& tabGuid);
    void DeleteRecDetail(const QString& tabGuid, int typeDetail, int modeAlim);
    // The rows (of one board, ignoring case; all when empty) ordered by Num.
    std::vector<TRecArcFlash> Rows(const QString& tabGuid = QString()) const;
    std::vector<TRecArcFlashDetail> Details(const QString& tabGuid, int protectionAFS, int modeAlim) const;
    // Every study case of every row, ordered by Num.
    std::vector<TRecArcFlashDetail> AllDetails() const;
    // Writes a study case's figures over the stored one of the same Num.
    void UpdateRecDetail(const TRecArcFlashDetail& rec);
    // Writes a row over the stored one of the same Num.
    void UpdateRow(const TRecArcFlash& rec);
    int RowCount() const;

    // The error lines shown together, through Warn (none: they are kept).
    void ShowArcFlashErrors();
    // How the study tells its error lines; the window shows them in a box.
    std::function<void(const QString& text)> Warn;
    QStringList LogArcFlashErrors;
    // Adds the line "text (board/circuit)" of a row to the error lines.
    void AddError(const QString& text, const TRecArcFlash& rec);
    bool FModified = false;
    bool Q_AFSInitalementVide = false;

private:
    platform::SqlConnection& Db() const;

    TProjectDocument& FDoc;
    AFSEngineInstance* hAFSEngine = nullptr;
    TArcFlashStudyElement FElement{};
};

// What a sizing run hands the engine's callback as its caller data: all of
// it belongs to that run.
struct TArcFlashRun {
    TArcFlashStudy* study = nullptr;
    TArcFlashStudyElement* element = nullptr;
    TRecArcFlash row{}; // a copy of the row being calculated
    // Set by the callback when it had no clearing time for this run.
    bool missingClearingTime = false;
};

// The study's callback to the engine (the clearing time of the studied device
// at a current); its query's caller data is a TArcFlashRun.
std::int32_t ArcFlashDeviceTimeCallback(AFSDeviceQuery* query);

} // namespace fer
