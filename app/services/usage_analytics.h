#pragma once
// Usage reports (which views and tools are opened, and for how long) to an
// outside analytics library. The library is a Windows one and is never
// present here: the global object never exists, so every caller skips its
// report, nothing is sent and start-up does not pause.
#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace fer {

class EGooGleAnalytics : public std::runtime_error {
public:
    EGooGleAnalytics() : std::runtime_error("Pas de session Google Analytics ouverte.") {}
};

class TGoogleAnalytics {
public:
    bool isSessionEncours() const { return !FGuid.isEmpty() && FSessionEncours; }
    void StartSession();
    void EndSession();
    void EnvoyerAppelPageView(const QString& sNomPage, const QString& sTitrePage);
    void EnvoyerAppelEvent(const QString& sCategorie, const QString& sAction, const QString& sCode,
                           const QString& sLabel);
    void EnvoyerAppelAlerte(const QString& sCategorie, const QString& sTitre, const QString& sCode);
    void EnvoyerAppelException(const QString& sDescription);
    void EnvoyerAppelUserTiming(const QString& sDns, const QString& sDownload, const QString& sReponse,
                                const QString& sConnect, const QString& sRedirect);
    void EnvoyerAppelTransaction(const QString& sIdTransaction, const QString& sHT, const QString& sTax,
                                 const QString& sLivraison);
    void AddModuleTimer(const QString& sCategorie);
    void EnvoyerAppelTimeEvent(const QString& sCategorie, const QString& sAction = QString());
    int32_t ResultMsg() const { return iResultMsg; }

private:
    void RequireSession() const;
    QString FGuid;
    bool FSessionEncours = false;
    int32_t iResultMsg = 0;
};

// Whether the analytics library is bound (never on this system).
bool UsageAnalyticsLibraryBound();
// The global object; null while analytics are off (always here).
TGoogleAnalytics* GoogleAnalytics();
// Start-up: binds the library and opens a session; with no library the
// analytics stay off for the run and nothing waits.
void StartUsageAnalytics(const QString& edition, const QString& version, const QString& language, bool logging);
// End of the run: the program's usage time sent, the session closed.
void EndUsageAnalytics();

// A view or tool entered: a page view and its usage timer, when analytics are on.
void ReportUsagePage(const QString& module);
// A view or tool left: its usage time, when analytics are on.
void ReportUsageTime(const QString& module);

} // namespace fer
