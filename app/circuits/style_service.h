#pragma once
// The style service: which style file is in force, its style list and name
// lists, the translation between style names, numbers and receiver kinds, the
// style record of any style number (built in or stored), the application of
// a style to circuits, boards and busbar trunkings, and the creation of a
// style from a circuit. One program-wide service works on the configuration
// folder's library "Pravelo.sty" without a project; each project window owns
// one over its own style file.
#include "records/def_var_si.h"
#include "helpers/receiver_coefficient.h"
#include "records/style_record.h"
#include "circuits/style_list.h"
#include "records/opt_calcul.h"
#include "records/preferences_afr.h"
#include "records/rec_cir.h"

#include <QString>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

namespace platform {
class SqlConnection;
}

namespace fer {

class TProjectDocument;
class TAutoName;
class TCirArray;
struct TRecTab;
struct TRecKan;

// Bits of a style-list kind mask.
enum TStyleListBits : int {
    slReceivers = 1,  // the ten built-in receiver styles
    slSupplies = 2,   // the three supply styles 13-15
    slAssociated = 4, // the two associated styles 11-12
    slReduced = 8,    // the reduced receiver list (replaces the ten receivers)
    slUser = 32,      // the user styles of the file
};

// A set of value numbers of a style (0..255).
using TStyleValueSet = std::bitset<256>;
inline TStyleValueSet AllStyleValues() { return TStyleValueSet().set(); }

// The standard and defaults a service works with: a project's, or without a
// project the default standard of the configuration folder.
struct TStyleStandard {
    TDefVarSi DefVar{};
    double KnParDef = 1.0;
    uint8_t ProtUCParDef = 1;
};

// Values of the standard record read by the styles.
bool StandardAFDDRequis(const TDefVarSi& d);
QString StandardRefCalculIz(const TDefVarSi& d);
QString StandardRefCalculIk(const TDefVarSi& d);
float StandardDULimit(const TDefVarSi& d, bool lighting, bool publicNetwork);

// The maximum voltage drop for a new style of `kind`: without a project or its
// normal supply the default given, else the project's limit.
float GetDUMaxOption(const TProjectDocument* doc, uint8_t kind, float defaultValue);

// The style file of a project: its working style file, else afrsty.sty
// beside its working copy.
QString ProjectStyleFile(const TProjectDocument& doc);

class TStyleDef {
public:
    // Owner: a project window or none. Without one, a missing library raises
    // EFerAbortLaunch (start-up code 1017).
    explicit TStyleDef(TProjectDocument* owner);
    ~TStyleDef();
    TStyleDef(const TStyleDef&) = delete;
    TStyleDef& operator=(const TStyleDef&) = delete;

    TProjectDocument* CurDoc() const { return FCurDoc; }
    void SetCurDoc(TProjectDocument* doc) { FCurDoc = doc; }
    const QString& FileStyle() const { return FFileStyle; }
    bool CreationStyleInterdite() const { return FCreationStyleInterdite; }

    void InitFileStyle();
    void ResetStyleLists();
    TStylesLst& StylesListe();

    // Appends a tab and the name of each accepted user style of the file;
    // true when the file was read. `creationInterdite` is set when the file
    // proves unreadable and then stops later reads.
    static bool ChargeStylesPerso(const QString& fileName, QString& lstStyles, bool& creationInterdite, bool fullName,
                                  int typStyle);
    int ListeStyles(QString& lstStyles, bool fullName, int typeList);
    int ListeStylesPrim(QString& lstStyles, bool fullName, bool avecStyBase, int typeList);
    uint8_t Style2TypRecepteur(const QString& styleName);
    QString TypRecepteur2StyleStd(uint8_t typRecepteur);
    static QString BuiltInStyleName(int noStyle, bool fullName);

    void InitDefaultValues();
    bool DefaultValuesInitialized = false;
    // The record of a style number; false when the number gives none.
    bool GetStylePrim(int noStyle, TStyle& aStyle, bool withSchem, bool isDistrib);
    void GetStyle(int noStyle, TStyle& aStyle, bool isDistrib);
    // The record GetStylePrim(noStyle, rec, false, false) gives (all zero
    // when the number gives none). Inside a calculation run
    // (platform::DiskLookupScope) a style's record is built once and kept
    // while the document, its calculation options, its standard and its
    // normal supply stay those it was built with; outside a run it is built
    // at every call.
    std::shared_ptr<const TStyle> CircuitStyle(int noStyle);
    // By name; all zero when unknown.
    bool GetStyle(const QString& styleName, TStyle& aStyle);
    QString GetStyleName(int noStyle);
    QString GetStyleInfos(int noStyle);

    QString MkLstCable(const QString& ficCable = QString());
    QString MkLstPose(const QString& nameNorme);
    QString MkLstDesiPose(const QString& nameNorme);
    // The active project's installation methods stand for the standard's
    // when its normal supply is under that standard and its table is loaded.
    bool ProjectPoses(const QString& nameNorme) const;

    const QString& StylesFerlan();
    const QString& AllStyles();
    const QString& AllStylesFull();
    const QString& StylesPerso();
    QString StylesAffaire() const;
    // The favourite styles: style 11, the ten receiver styles, then the
    // favourites that the style file holds, each followed by a tab.
    const QString& StylesFavoris();
    void SetStylesFavoris();
    void ResetStylesFavoris();
    // The program's database of the favourites table (none: the data module's field-label database).
    static std::function<platform::SqlConnection*()> FavouritesDatabase;
    std::set<uint8_t> GetStyleMasque(bool editingStyle) const;

    double GetKnParDef(double defaultValue) const;
    uint8_t GetProtUCParDef(uint8_t defaultValue) const;
    float GetDUMaxParDef(uint8_t kind, float current) const;

    // ---- built-in styles (builtin_styles.cpp)
    void InitMotStd(TStyle& s, bool all);
    void InitPCStd(TStyle& s, bool all);
    void InitEclStd(TStyle& s, bool all);
    void InitChfStd(TStyle& s, bool all);
    void InitDivStd(TStyle& s, bool all);
    void InitTabStd(TStyle& s, bool all);
    void InitCanStd(TStyle& s, bool all);
    void InitCondStd(TStyle& s, bool all);
    void InitTrStd(TStyle& s, bool all);
    void InitSJdBStd(TStyle& s, bool all);
    void InitAssStd(TStyle& s, bool all);
    void InitAssJdbStd(TStyle& s, bool all);
    void InitArrTr(TStyle& s);
    void InitArrGr(TStyle& s);
    void InitArrBT(TStyle& s);
    void InitDistTab(TStyle& s);
    void InitDistKan(TStyle& s);
    void InitDistTransfo(TStyle& s);
    void CreateSymbDef(uint8_t (&line)[10], const TStyle& aStyle);
    static void Style2DataExt(TStyle& aStyle);
    void InitAFDD(uint8_t baseStd, uint8_t typProt, TInitial& initAFD, Bool8& afdRequis, uint8_t cabContenu) const;
    static uint8_t GetPoleMulti_Mixte() { return 3; }
    static bool IsAFDVisible(uint8_t baseStd, uint8_t typProt, uint8_t cabContenu);

    // ---- boards, trunkings and associated circuits (distrib_styles.cpp)
    void InitTabWithStylePrim(const TStyle& leStyle, const TStyleValueSet& setB, uint8_t modeCir, bool predExiste,
                              bool newCir, TRecTab& rec);
    void InitJdbWithStylePrim(const TStyle& leStyle, const TStyleValueSet& setB, uint8_t modeCir, bool predExiste,
                              bool newCir, TRecTab& rec);
    void InitKanWithStylePrim(const TStyle& leStyle, const TStyleValueSet& setB, bool predExiste, bool newCir,
                              TRecKan& rec);
    void Style2CirAss(const TStyle& leStyle, int no, TRecCir& result, bool forPos);
    static void AfterInitCirAss(TRecCir& dCir, const QString& tabAmont, uint8_t modeCir, const QString& repAval,
                                const QString& jdbAmont);
    static void CirAss2Style(TStyle& leStyle, int no, const TRecCir& dCir);
    static void InitCirAssocPrim(TRecCir& cirAss);
    void MajUniqueNames(TAutoName& styleSet);
    // The register of the style names used in the project, filled on first use.
    TAutoName& StyleSet();

    // ---- applying a style to circuits (style_apply.cpp)
    void InitCirWithStylePrim(const TStyle& leStyle, const TStyleValueSet& setB, TRecCir& rec, bool newCir,
                              bool predExiste, bool alerts);
    void InitCirWithStyle(const TStyleValueSet& setB, int noStyle, TCirArray& cirArray, int& kPosCir, bool newCir,
                          bool predExiste);
    void InitCirWithStyle(const TStyleValueSet& setB, const TStyle& leStyle, TCirArray& cirArray, int& kPosCir,
                          bool newCir, bool predExiste);
    bool InitCirAssoWithNoStyle(int noStyle, TCirArray* cirArray, int& kPosCir);
    bool InitCirAssoWithStyle(const TStyle& leStyle, TCirArray* cirArray, int& kPosCir);
    void CreateCirEx(TRecCir& recCir, const TStyle& aStyle);

    // ---- creating a style from a circuit (style_create.cpp)
    // aTab: the record of the distribution the circuit feeds (board for
    // kinds 6 and 9, busbar trunking for 7), none otherwise.
    bool CreateStyle(const TRecCir& cir, const void* aTab, bool chkDefaultOpts);
    // The naming dialog, shown when a style's names are taken in the library;
    // true when the user confirmed. Replaceable (tests answer it).
    static std::function<bool(TStyle& style, const QString& fileName, int styleNumber)> NamingDialog;
    static bool DlgNommerStyle(TStyle& style, const QString& fileName, int styleNumber);
    // Appends the record to the library of `library` when its names are free
    // there or after the user renamed it; false when nothing was appended.
    static bool AjouteStyleBiblio(TStyle& style, TStyleDef& library);

    // The program-wide service, used for the library and without a project.
    static TStyleDef* Global();
    static void SetGlobal(TStyleDef* def);

    // Values prepared by InitDefaultValues.
    QString LstCab, LstPos, DefaultCab, DefaultMdP;
    uint8_t DefaultCodeCPR = 0;
    bool DefaultCodeCPRForce = false;
    TPreferencesAfr RecWPar{};
    TOptCalcul RecOptCalc{};
    QString laNorme;
    TStyleStandard LRecFer{};

private:
    bool IsDCSupply() const;
    bool HasNormalSupply() const;
    bool IsMarine() const;
    const TStyleStandard& Defaults() const;
    void InitReceiverFamily(TStyle& s, bool all, uint8_t kind);
    void IncomingSideBlock(TStyle& s, uint8_t kind);
    void DeratingBlock(TStyle& s);
    // The circuit's conductors `contenu`, supply, voltage and designation that
    // the receiver families and the sub-busbar share.
    void CircuitBlock(TStyle& s, uint8_t contenu);
    // The cable values that the receiver families and the sub-busbar share;
    // the values of KN and of the least section, and the terminals, are the
    // caller's.
    void CableBlock(TStyle& s, const TOptCalcul& opt);
    void NameStyle(TStyle& s, int number);
    bool DefaultCableManufacturerIsDefault(const QString& fab) const;
    QString ProjectDefaultCableManufacturer() const;

    QString FFileStyle;
    QString FStylesFerlan, FAllStylesFull, FAllStyles, FStylesPerso;
    bool FHaveStylesPerso = false;
    QString FStylesFavoris;
    bool FHaveStylesFavoris = false;
    std::unique_ptr<TStylesLst> FStylesListe;
    bool FCreationStyleInterdite = false;
    TProjectDocument* FCurDoc = nullptr;
    std::unique_ptr<TAutoName> FStyleSet;
    bool StylesInited = false;
    // Counts the times InitDefaultValues read the defaults again.
    std::uint64_t FDefaultsRead = 0;
    // The circuit styles kept for a run (CircuitStyle).
    struct TRunStyles;
    std::unique_ptr<TRunStyles> FRunStyles;
};

// The standard's record of `name` in the configuration folder's "Normes.nrm";
// false when it is not found (d unchanged).
bool LoadStandardRecord(const QString& cfgFolder, const QString& name, TDefVarSi& d);
// The standard of the program-wide service (the main window's default standard).
QString ProgramDefaultStandard();
void SetProgramDefaultStandard(const QString& name);
// The main window's default picture scale (X, Y) for circuit pictures without one.
void DefaultPictureScale(float& x, float& y);

} // namespace fer
