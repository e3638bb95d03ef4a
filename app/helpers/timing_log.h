#pragma once
// The timing log: long operations write when they start and end, with the
// elapsed time. Calling sites use it only when TimingLog is set.
#include "platform/rtl/date_time.h"

#include <QString>
#include <memory>

namespace fer {

class TDM_LOG {
public:
    TDM_LOG() { DataModuleCreate(); }
    ~TDM_LOG() { DataModuleDestroy(); }

    bool Creer_fichier_log(const QString& fileName);
    void Ajouter_ligne(const QString& comments);
    void Ajouter_ligne(const QString& comments, const QString& strErr);
    void TempsDebut(const QString& commentaire);
    void TempsFin(const QString& commentaire);
    void TempsDebutProcedure(const QString& commentaire);
    void TempsFinProcedure(const QString& commentaire);
    // Ends the log; with Open, shows the file in the desktop's text editor.
    void Fermer_fichier(bool open);

    void DataModuleCreate() { i = 0; }
    void DataModuleDestroy() {}

    QString FileNameInt;
    platform::TDateTime DateDebut = 0;
    platform::TDateTime DateFin = 0;
    platform::TDateTime DateDebutGlobal = 0;
    platform::TDateTime DateDebutProcedure = 0;
    platform::TDateTime DateFinProcedure = 0;
    int i = 0;
    QString FCheminFichier;
    bool AfficheTempsGlobal = false;

private:
    void line(const QString& text);
    void endLine(const QString& commentaire, platform::TDateTime start, platform::TDateTime& end);
};

// The timing-log data module of the program (created by the program entry).
extern std::unique_ptr<TDM_LOG> DM_LOG;
// The log that calling sites write to; null while timing is off.
extern TDM_LOG* TimingLog;

// The elapsed-time format "hh:nn:ss.zzz" (hours wrap at 24).
QString FormatElapsed(platform::TDateTime elapsed);

} // namespace fer
