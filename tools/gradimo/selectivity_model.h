#pragma once
// The rules of Gradimo's main form without its widgets: the manufacturer,
// type, standard, rating and reference lists of the upstream and downstream
// devices, the table of the chosen function and voltage, and the result text.
// The form shows this state and hands every change of a list to it.
#include "device_catalogue.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QSet>
#include <QStringList>

#include <limits>
#include <vector>

namespace gradimo {

enum TFunction { kAssociation = 0, kCoordination = 1, kSelectivity = 2, kReinforced = 3 };

struct TMakerEntry {
    QString text;
    QString file;
};

struct TRefEntry {
    QString text;
    int recordNo = 0;       // 1-based position in the catalogue
    QByteArray refInterne;  // the record's 26 bytes, compared byte for byte
    QString refCoupure;
};

// One side's lists and choices (a position of -1: nothing chosen).
struct TSideState {
    QList<TMakerEntry> makers;
    int maker = -1;
    bool makersEnabled = true;
    QStringList types;
    int type = 0;
    bool typesEnabled = true;
    int norme = 0;
    bool normeEnabled = false;
    QStringList ratings;
    QList<double> ratingValues; // beside the texts
    int rating = -1;
    QList<TRefEntry> refs;
    int ref = -1;
    QString refExterne;

    QString MakerFile() const { return maker >= 0 && maker < makers.size() ? makers[maker].file : QString(); }
};

// A loaded table of one function.
struct TFunctionTable {
    QString name;
    bool found = false;
    int count = 0;
    QByteArray stream;
};

// The values kept between runs (read before the first show, written at close).
struct TStoredChoices {
    int typeAmont = 0, typeAval = 0, normeAmont = 0, normeAval = 0;
    QString constructeur, constructeurAval;
    double cal1 = 0, cal2 = 0;
    int refAmontIndex = -1, refAvalIndex = -1;
    QString refAmontValue, refAvalValue;
    int selectedFunction = 0;
    bool ficheModale = true;
};

class TSelectivityModel {
public:
    TSelectivityModel();

    // The locale of the rating lists and of the result's numbers.
    void SetLocale(const QLocale& locale) { m_locale = locale; }
    const QLocale& Locale() const { return m_locale; }
    void SetRatingLimit(double limit) { m_ratingLimit = limit; }
    double RatingLimit() const { return m_ratingLimit; }

    // The base folder (a trailing "/" added), then the manufacturer lists.
    void SetBaseFolder(const QString& folder);
    const QString& BaseFolder() const { return m_repConstr; }
    // Whether a folder holds one of the marker files of a catalogue folder.
    static bool IsValidBaseFolder(const QString& folder);

    // The stored choices applied at the first show, then every list filled
    // and the result computed.
    void ApplyStored(const TStoredChoices& stored);
    TStoredChoices Stored() const;
    void SetFicheModale(bool on) { m_ficheModale = on; }
    bool Initialized() const { return m_initialized; }

    // --- events of the form ---
    void FunctionClicked(int function);
    void VoltageClicked(int position);
    void MakerChanged(int index);
    void TypeChanged(bool upstream, int index);
    void NormeChanged(bool upstream, int index);
    void RatingChanged(bool upstream, int index);
    void RefChanged(bool upstream, int index);
    void MakerAvalChanged(int index);
    void IInstClicked(bool on);

    // --- the operations ---
    void Init();
    void RestoreSelections();
    void ReadSideKinds(bool upstream);
    void EnableStandardChoice(bool upstream);
    double FillSideLists(bool upstream);
    void FillDownstreamMakers();
    void UpdateDownstreamTypes();
    int CurrentFunctionCode();
    void LoadFunctionTable();
    void ComputeResult();

    // --- what the form shows ---
    const TSideState& Side(bool upstream) const { return upstream ? m_up : m_down; }
    int Function() const { return m_function; }
    int Voltage() const { return m_voltage[m_function]; }
    int VoltageOf(int function) const { return m_voltage[function]; }
    static QStringList VoltageTexts(int function);
    bool IInst() const { return m_iinst; }
    bool IInstVisible() const { return m_iinstVisible; }
    const QString& Result() const { return m_result; }
    int CurSel() const { return m_curSel; }
    const TFunctionTable& Table(int function) const { return m_tables[function]; }

    // The records and headers the device sheets show.
    const fer::TTypDIS& InfoDis(bool upstream) const { return upstream ? m_infoAmontDis : m_infoAvalDis; }
    const fer::TTypInter& InfoInter() const { return m_infoAvalInter; }
    const QByteArray& Header(bool upstream) const { return upstream ? m_enteteAmont : m_enteteAval; }
    QString UpstreamMakerFile() const { return m_up.MakerFile(); }

    // The memo's numbers: locale, 15 significant digits.
    QString Number(double value) const;

    // The messages of the catalogues and tables that stood under their name
    // but could not be read (a special file, a file this user may not read,
    // one too large), each file told once: they count as empty. Those since
    // the last call.
    QStringList TakeUnreadFiles();

private:
    struct TSlot {
        QString file;
        std::vector<fer::TTypDIS> breakers;
        std::vector<fer::TTypInter> switches;
    };
    enum SlotId { kDIS1, kDIS1Ab, kDJD, kDJM, kDMA, kITR, kSlotCount };
    static int slotOf(int kind, bool subscriber);
    void loadSlot(int slot, int kind, const QString& file, QByteArray& header);
    void chooseStoredMaker();
    // The side's maker entry whose catalogue holds the kind's file: the
    // chosen one when it does, else another catalogue of the same maker; -1
    // when none does.
    int makerOfKind(const TSideState& s, int kind) const;
    void chooseReference(bool upstream, int storedIndex, const QString& storedValue);
    void takeRef(bool upstream);
    void takeSideNumbers(bool upstream);
    QString indicativeLimit() const;
    QString ratingText(double value) const;
    TSideState& side(bool upstream) { return upstream ? m_up : m_down; }

    // Keeps the message of `file`, which could not be read for `why` (none when `why` is empty).
    void noteUnread(const QString& file, const QString& why) const;
    mutable QSet<QString> m_unreadTold;
    mutable QStringList m_unread;

    QLocale m_locale;
    double m_ratingLimit = std::numeric_limits<int>::max();
    QString m_repConstr;
    bool m_initialized = false;

    TSideState m_up, m_down;
    QList<TMakerEntry> m_motorCatalogues; // the hidden list
    int m_function = kAssociation;
    int m_voltage[4] = {0, 0, 0, 0};
    bool m_iinst = false;
    bool m_iinstVisible = true;

    QString m_ref1, m_ref2;
    double m_cal1 = 0, m_cal2 = 0;
    int m_refAmontIndex = -1, m_refAvalIndex = -1;
    QString m_refAmontValue, m_refAvalValue;
    QString m_ficConstAmont, m_ficConstAval;
    QString m_curConstr, m_curConstrAval;
    int m_curSel = 1;
    int m_curCodeConst = 0;
    bool m_saveSelAval = false;
    int m_sTypeAval = 0, m_sRefAval = -1;
    bool m_ficheModale = true;

    TSlot m_slots[kSlotCount];
    QByteArray m_enteteAmont, m_enteteAval;
    int m_typeProt = 0, m_normeProt = 0;
    fer::TTypDIS m_infoAmontDis{}, m_infoAvalDis{};
    fer::TTypInter m_infoAvalInter{};
    TFunctionTable m_tables[4];
    int m_numAssAmont = 0, m_numAssAval = 0, m_numSelAmont = 0, m_numSelAval = 0;
    int m_numCoorSelAmont = 0, m_numCoorSelAval = 0, m_numCoordCDI = 0;
    QString m_result;
};

// A catalogue's name as compared with the stored one: without the standard
// the main program writes after a "/", without the file name a list entry
// may carry, blanks reduced, lower case.
QString MakerNameKey(const QString& text);
// The pole text of a breaker's reference: the pole variants it offers.
QString BreakerPoleText(const fer::TTypDIS& record);
// The pole text of a switch: "1P" to "4P" for the codes 7 to 10.
QString SwitchPoleText(int nbPole);
// A breaker record adjusted as the tables expect it.
void NormaliseBreakerRecord(fer::TTypDIS& record, int kind);

} // namespace gradimo
