#pragma once
// Standard receivers and the design current of a circuit: the consumption text
// of a circuit (16A, 2.5kW, 10 kVA ...) or its standard receiver turned into
// the consumption of one receiver, its unit, the receiver content and voltage,
// the circuit's design current IB, the current of one receiver and the
// per-phase share of a three-phase circuit feeding single-phase receivers.
#include "catalogues/catalogue_connection.h"
#include "records/shared_enums.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Consumption unit kinds.
enum : uint8_t { tcoNone = 0, tcoA = 1, tcokW = 2, tcoW = 3, tcokVA = 4, tcoVA = 5, tcokVAR = 6 };

// What working out a circuit's consumption leaves outside its record: the
// calculation's data error code it set last, and the messages it gave, in
// their order (a reference, a text, a help topic, a message type).
struct TEffetsPuisStd {
    bool codeDonne = false;
    int32_t code = 0;
    struct TMessage {
        QString rep, texte;
        int topic = 0;
        int type = 0;
    };
    QList<TMessage> messages;
};

struct TPStdValues {
    int16_t IDPuisStd = 0;
    QString Consommation;
    QString NomRecepteur;
    TContenu Poles = TContenu::tcNeant;
};

class TPuisStd {
public:
    // Frequency codes of the normal and backup supplies: 2 60 Hz, 3 direct current, other 50 Hz.
    TPuisStd(TProjectDocument* curDoc, uint8_t frequenceN, uint8_t frequenceS);

    // ---- class operations
    static uint8_t GetPoles(TContenu contenu);
    static uint8_t GetPolesAutor(TContenu contenuAlim);
    static TContenu GetDefaultContenuWithPoles(TContenu contenuAlim, uint8_t polRec);
    // The default receiver content of a supply content, with the poles it allows (kept in NbPoles).
    TContenu GetDefaultContenu(TContenu contenuAlim);
    static TContenu ElimineTerre(TContenu contenu);
    static TContenu ConvertContenu(uint8_t typRecepteur, TContenu contenu, const QString& consommation);
    // The number part of a consumption text ("10,50" gives "10.5", "12.0" "12").
    static QString GetConso(const QString& conso);
    // A consumption text without blanks, its number normalised and its unit in
    // upper case ("10,50 kw" gives "10.5KW"); a text with "+N" only loses its blanks.
    static QString ElimineZeroAndEspaces(const QString& conso);
    static uint8_t TypeConsoFromUnite(const QString& unite);

    // Consumption of a distribution for the power balance, in the power-balance
    // unit `unite` of the project active in the main window (`doc`; none: kW,
    // alternating supply, standard code 0): `tension` V, `ib` A, cos φ `cosPhiM`.
    static double GetConsoElecBilanDistrib(const TProjectDocument* doc, uint8_t unite, uint8_t recept, double tension,
                                           double ib, TContenu contenuCir, TContenu contenu, double cosPhiM,
                                           double rapportTransfo);

    // ---- state
    // The upstream distribution without a project window (with one, it is read
    // from the project before each lookup): phase-to-phase and phase-to-neutral
    // voltages in V and content.
    void SetUpstream(int16_t unCir, int16_t uoCir, TContenu contenu);
    // The project's default consumption unit kind and power-balance unit kind
    // (kW for both without a project window).
    void SetUnits(uint8_t defaultTypeConso, uint8_t uniteElecBilan);
    // The standard code of the project's calculation (transformers fed between phases).
    void SetCodeNorme(int32_t codeNorme) { FCodeNorme = codeNorme; }

    // While `effets` is given, what the object leaves outside the record is
    // also written there (nullptr: no longer).
    void EnregistreEffets(TEffetsPuisStd* effets) { FEffets = effets; }
    // Leaves again what a working out left, as it left it.
    void RejoueEffets(const TEffetsPuisStd& effets);

    double ConsoElec() const { return FConsoElec; }
    uint8_t TypeConso() const { return FTypeConso; }
    void SetTypeConso(uint8_t v) { FTypeConso = v; }
    int16_t IDPuisStd() const { return FIDPuisStd; }
    void SetIDPuisStd(int16_t id) { FIDPuisStd = id; }
    uint8_t NbPoles() const { return FNbPoles; }
    int16_t UnCir() const { return FUnCir; }
    double IbParPhase() const { return FIbParPhase; }
    const QString& Consommation() const { return FConsommation; }
    double InRecepteur() const { return FInRecepteur; }
    int16_t URecepteur() const { return FURecepteur; }
    const QString& FileName() const { return FFileName; }
    bool ConsoLimited() const { return FLimited; }
    // Without a project window, the messages that would have gone to its log.
    const QStringList& Messages() const { return FMessages; }

    // ---- operations on circuits
    void TestTable();
    void SetConso(TRecCir& rec);
    void UpdateConso(TRecCir& rec, bool toUpdateFromTable);
    void SetIB(TRecCir& rec, bool toUpdateFromTable);
    double GetIB(TRecCir& rec, double kSimult);
    double GetConsoElec(const TRecCir& rec, double ib);
    QString GetConsoText(const TRecCir& rec, double ib);
    TContenu UpdateContenuRec(uint8_t typeRecepteur, TContenu contenuAlim, int traitErr, TContenu contenuRec);
    // The standard receiver of an electric power (`consoElec` W, receiver kind,
    // pole code): its id, label, and the efficiency and utilisation factor it sets.
    int16_t FindIDPuisStd(double consoElec, uint8_t typeRecepteur, uint8_t nbPoles, QString& label, float& rendement,
                          float& kUtil);
    QString FindNomRecepteur();
    // The standard receivers of a kind for a supply content, one line each:
    // id, consumption, name ("???" when blank), poles ("2P" ...), "Umin V à Umax V",
    // tab-separated; `idx` (the current receiver's id on entry) becomes its
    // 1-based line when listed.
    QString GetListeRecepts(uint8_t recepteur, TContenu contenuAlim, uint8_t mode, int& idx);
    // The consumption labels of the standard transformers of a kind, one per line.
    QString GetListeTransfos(uint8_t recepteur, TContenu contenuAlim, uint8_t mode);
    // A picked list line applied to a circuit, or kept until applied.
    static void ListeToValues(const QStringList& fields, TRecCir& rec);
    void ListeToValues(const QStringList& fields, TContenu cabContenu);
    void ClearPStdValues() { PStdValues = TPStdValues{}; }
    // The standard power a list opens on (a circuit's own, before one is picked).
    void SetPickedID(int16_t id) { PStdValues.IDPuisStd = id; }
    const TPStdValues& PickedValues() const { return PStdValues; }
    // Gives a transformer circuit its standard receiver.
    void SetTransfoEquiv(TRecCir& rec, uint8_t typeTransfo);
    // Applies a consumption text the user entered: the picked list row, or the
    // standard receiver the text names, then the consumption and design current.
    void UpdatePStd(TRecCir& rec, const QString& consommation);
    // A unit the receiver kind does not take (kVAR other than on a capacitor
    // bank, apparent power on a motor ...): error 27, reported; true then.
    bool DiscordanceConso();
    // The unit of the project's power balance (tcoA, tcokW ...): the project's
    // option when the object has a project, else the one set.
    uint8_t UniteElecBilan() const;

private:
    TCatalogueConnection& Connection() const;
    void LitDistribAmont(uint8_t mode);
    void AnalyseConso(uint8_t uniteElecBilan);
    uint8_t AdapteTypeConsoDC(uint8_t kind) const;
    uint8_t GetTypeConsoUnite(const QString& unite) const;
    QString GetUniteConso() const;
    int16_t ChercheIDPuisStd();
    void LitPuisStd();
    // The voltage (V) a receiver of contents `contenu` takes on the conductors
    // `alim` of its circuit, from the upstream distribution read last.
    int16_t TensionRecepteur(TContenu contenu, TContenu alim) const;
    void CalculIbParPhase(const TRecCir& rec, double ib);
    void Report(const QString& msg, int topic);
    void SetIErrDon(int32_t code);
    // A message of the project, kept where effects are recorded.
    void Avertit(const QString& rep, const QString& msg, int topic, int type);
    bool IsDC() const { return FFrequenceN == 3; }
    // Statement and its twin on UserPuisStandard joined by UNION.
    TCatalogueRows SelectWithUser(const QString& where, QVariantList values);

    TProjectDocument* CurDoc;
    TCatalogueRows FDAOQuery;
    int16_t FUnCir = 0, FUoCir = 0, FURecepteur = 0;
    uint8_t FMode = 1;
    uint8_t FTypeConso = 0;
    double FConsoElec = 0;
    int16_t FIDPuisStd = 0;
    QString FConsommation;
    uint8_t FTypeRecepteur = 0;
    QString FRepCir, FTabAmont;
    uint8_t FNbPoles = 0;
    TContenu FContenu = TContenu::tcNeant;
    uint8_t FFrequenceN, FFrequenceS;
    QString FFileName;
    QString FStrFreq = QStringLiteral("Is50Hz<>0");
    double FIbParPhase = 0;
    double FInRecepteur = 0;
    TContenu FAmontContenu = TContenu::tcNeant;
    uint8_t FDefaultTypeConso = tcokW;
    uint8_t FUniteElecBilan = tcokW;
    int32_t FCodeNorme = 0;
    int32_t FIErrDon = 0;
    bool FLimited = false;
    QStringList FMessages;
    TPStdValues PStdValues;
    mutable const TCatalogueConnection* FCheckedCfg = nullptr; // the project database last looked at
    mutable bool FCfgHasTables = false;                        // it holds the standard-power tables
    TEffetsPuisStd* FEffets = nullptr;
};

} // namespace fer
