#pragma once
// The choice of a protection's auxiliaries ("Choix des auxiliaires requis")
// without its window: up to three coils and six auxiliary contacts, each with
// a count, contacts with a symbol, and the motor control, composed into the
// coded text that the auxiliaries controller reads and edits.
#include <QString>
#include <QStringList>
#include <array>

namespace fer {

class TControleurAuxiliaires;

inline constexpr int kMaxBobines = 3;
inline constexpr int kMaxAuxiliaires = 6;
// Characters a coded text of the circuit record holds.
inline constexpr int kAuxiliairesMaxLength = 50;

struct TAuxRow {
    QString Code;          // "" when the row holds nothing
    QString Symbol;        // contacts: "1" to "7"
    QString Count = QStringLiteral("1");
    bool CountEnabled = true;
};

class TChoixAuxiliairesModel {
public:
    TChoixAuxiliairesModel(TControleurAuxiliaires& controller, const QString& codes);

    const QString& CodeChaineAuxiliaires() const { return m_text; }
    QString Translated() const;
    bool MotorControl() const;
    int BobineActive() const { return m_coils; }
    int AuxiliaireActif() const { return m_contacts; }
    const TAuxRow& Bobine(int row) const { return m_coilRows.at(size_t(row)); }
    const TAuxRow& Auxiliaire(int row) const { return m_contactRows.at(size_t(row)); }

    // The codes a row offers: those not in the text, and its own.
    QStringList BobinesOffertes(int row) const;
    QStringList AuxiliairesOfferts(int row) const;
    static QStringList SymbolCodes();

    // ---- Edits (each keeps the coded text) ----
    void SetMotorControl(bool on);
    void BobineChange(int row, const QString& code);
    void NbBobineChange(int row, const QString& count);
    void AuxiliaireChange(int row, const QString& code);
    void SymbAuxiliaireChange(int row, const QString& symbol);
    void NbAuxiliaireChange(int row, const QString& count);
    // A row more (when the last one holds a value and there is room).
    bool CanAddBobine() const;
    bool AddBobine();
    bool CanAddAuxiliaire() const;
    bool AddAuxiliaire();
    void SupprimeBobine(int row);
    void SupprimeAuxiliaire(int row);

    // Whether OK may close: the text fits the record; otherwise the reason to show.
    bool CanAccept(QString& why) const;

private:
    static QString ItemOf(const TAuxRow& r);
    void load();

    TControleurAuxiliaires& m_ctrl;
    QString m_text;
    std::array<TAuxRow, kMaxBobines> m_coilRows{};
    std::array<TAuxRow, kMaxAuxiliaires> m_contactRows{};
    int m_coils = 0;    // rows shown
    int m_contacts = 0;
};

} // namespace fer
