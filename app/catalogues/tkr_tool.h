#pragma once
// One working session with the costing tool: the choice criteria and their
// constraints (lines "name=value"), the exchange record built from them, the
// tool run, and the chosen device read back into the criteria. The tool is
// absent on this system (see tkr_link.h): no session ever opens, so every
// operation takes its "no session" path, but what would be sent and how an
// answer is read are kept whole.
#include "catalogues/tkr_exchange_record.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace fer {

// A constraint value split into its operator and operand; false for an empty one.
bool ParseTkrConstraint(const QString& text, QString& op, QString& operand);

// The status a product version gives: 0 for 1.3 and later, -4 otherwise.
int32_t TkrStatusOfVersion(const QString& productVersion);

// The codes exchanged with the tool, program side to tool side and back;
// a value without a row gives 0.
int TkrPoleToTool(int family, int programCode);
int TkrPoleFromTool(int family, int toolValue);
int TkrCurveToTool(int family, int programCode);
int TkrCurveFromTool(int family, int toolValue);
int TkrClassMap(int code);
// The characteristics layout of a device family (0 for an unknown family).
int TkrLayoutVersion(int family);

// A field of a list text ("CO,2,IN,(1|4);PA,1001,1,2"): kind "CO" gives the
// operator and operand of `code`; "PA" and "PR" the value of `family` and
// `index`; "CS" the value of `code`. False when no entry matches.
bool FindTkrListEntry(const QString& text, const QString& kind, int code, int family, int index, QString& first,
                      QString& second);

class TTKRtool {
public:
    TTKRtool();
    virtual ~TTKRtool();
    TTKRtool(const TTKRtool&) = delete;
    TTKRtool& operator=(const TTKRtool&) = delete;

    int32_t Status() const { return Fstatus; }
    const QString& AppName() const { return FAppName; }
    void SetAppName(const QString& v) { FAppName = v; }
    const QString& ProjectName() const { return FProjectName; }
    void SetProjectName(const QString& v) { FProjectName = v; }
    const QString& CodeFabricant() const { return FCodeFabricant; }
    void SetCodeFabricant(const QString& v);
    const QString& NomFabricant() const { return FNomFabricant; }
    int32_t CodeFamilleMateriel() const { return FCodeFamilleMateriel; }
    void SetCodeFamilleMateriel(int32_t v) { FCodeFamilleMateriel = v; }
    int32_t ModeLancement() const { return FModeLancement; }
    void SetModeLancement(int32_t v) { FModeLancement = v; }
    bool AvecChoixAccessoires() const { return FAvecChoixAccessoires; }
    void SetAvecChoixAccessoires(bool v) { FAvecChoixAccessoires = v; }
    bool AvecVerrouillageQuantite() const { return FAvecVerrouillageQuantite; }
    void SetAvecVerrouillageQuantite(bool v) { FAvecVerrouillageQuantite = v; }
    bool Connected() const { return FConnected; }
    void SetConnected(bool v);
    const TDataDWIEchange& DatasInitTKR() const { return FDatasInitTKR; }
    const TDataDWIEchange& DatasSelectionTKR() const { return FDatasSelectionTKR; }
    const QString& NumVersionProgTKR() const { return FNumVersionProgTKR; }

    void Connect();
    void Disconnect();
    void ClearInitDatas();
    void SetInitDatas(const TDataDWIEchange& buffer);
    void ResetCriteresChoix() { FCriteres.clear(); }
    void ResetContraintesCriteresChoix() { FContraintesCriteres.clear(); }
    QString GetCritere(const QString& name) const;
    QString GetContrainteCritere(const QString& name) const;
    void SetCritere(const QString& name, const QString& value);
    void SetContrainteCritere(const QString& name, const QString& value);

    bool Execute();
    bool Appel_TKR(TDataDWIEchange& Echange);

    // The exchange record built from the criteria and constraints (run by
    // Execute when the record is not built yet).
    void PrepareInitDatas();
    // The device the tool returned, read into the criteria (a record of
    // another version is not read).
    void LitSelection(const TDataDWIEchange& record);

    // Manufacturer and family questions; each answers its "no session" value
    // (false, 0 or -1) when no session can be opened.
    bool GetFamillesMaterielFabricant(const QString& ACodeFabricant, std::vector<std::pair<QString, int>>* families);
    bool isFamilleMaterielDispo(const QString& ACodeFabricant, int32_t ACodeFamilleMateriel);
    int DonneInfosFab_Famille(int Famille, QString& Code_Lib);
    virtual int DonneInfosFabricant(const QString& CodeFab, int Famille, QString& Code_Lib);

    // A record to send again as it stands, instead of building one.
    const TDataDWIEchange* OldDataDWIEchange = nullptr;
    // Determine the device without showing the tool.
    bool TKRMasque = false;
    intptr_t hFenetre = 0;
    intptr_t hAppli = 0;
    int32_t TKROptions = 9;

protected:
    int32_t Fstatus = -2;

private:
    int32_t LitVersionTKR();
    static QString ValueOf(const QStringList& list, const QString& name);
    static void SetValueOf(QStringList& list, const QString& name, const QString& value);
    QString ConstraintText(int family) const;

    QString FNumVersionProgTKR = QStringLiteral("0.0");
    QString FIDsessionTKR;
    QString FCodeLangueTKR;
    QString FAppName = QStringLiteral("TKR");
    QString FProjectName;
    int32_t FTKRHandle = 0;
    uint32_t FTKR_WUM = 0;
    int32_t FNiveauAutorisationTKR = 2;
    bool FConnected = false;
    QString FCodeFabricant;
    QString FNomFabricant;
    int32_t FCodeFamilleMateriel = 0;
    int32_t FModeLancement = 0;
    bool FAvecChoixAccessoires = true;
    bool FAvecVerrouillageQuantite = false;
    TDataDWIEchange FDatasInitTKR{};
    TDataDWIEchange FDatasSelectionTKR{};
    QStringList FContraintesCriteres;
    QStringList FCriteres;
};

} // namespace fer
