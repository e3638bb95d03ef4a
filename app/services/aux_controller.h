#pragma once
// The auxiliaries of a circuit's protection, control gear and relay kept as
// short coded texts: items ended by ";", each an optional count and a blank,
// the code, and an optional "-" and symbol code. The controller edits these
// texts and translates them into labels in the interface language or in
// another one. One controller for the program, made by the main window at
// its first showing, which also gives it the reader of its labels.
//
// Codes: "300" the motor control (never counted), "200" to "213" the coils,
// "100" to "117" the auxiliary contacts, "1" to "7" the contact symbols;
// their labels are the lines 0, 1-14, 15-32 and 33-39 of the label list.
// Positions are 1-based, 0 for none, as in the stored texts' conventions.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace fer {

class TControleurAuxiliaires {
public:
    // The 40 label lines in a language (the dictionary's fields "CommandeMoteur", "Bobines",
    // "Auxiliaires", "SymbAuxiliaires", one after the other); empty when there are none.
    using TLabelReader = std::function<QStringList(const QString& language)>;

    TControleurAuxiliaires(TLabelReader reader, std::function<QString()> interfaceLanguage);

    QString TraduitAuxiliaires(const QString& ChaineAuxiliaires, const QString& Langue);
    int PositionAuxiliaire(const QString& ChaineAuxiliaires, const QString& CodeAuxiliaire) const;
    QString SymbAuxOfPositionAux(const QString& ChaineAuxiliaires, int PositionAux) const;
    bool NbAuxiliairesVisible(const QString& CodeAuxiliaire) const;
    void PosNbAuxiliaires(const QString& ChaineAuxiliaires, std::uint8_t& Debut, std::uint8_t& Long) const;
    int NbAuxiliairesChange(QString& ChaineAuxiliaires, const QString& CodeAuxiliaire, const QString& NbAuxiliaires) const;
    int AuxiliaireChange(QString& ChaineAuxiliaires, const QString& OldCodeAuxiliaire, const QString& CodeAuxiliaire,
                         const QString& NbAuxiliaires) const;
    int SupprimerAuxiliaire(QString& ChaineAuxiliaires, const QString& CodeAuxiliaire) const;
    QString GetHint(std::uint8_t Index, const QString& Langue);
    QString GetHint(const QString& CodeAux, const QString& Langue);
    // The labels are read again at their next use (after a print in another language).
    void ReInitialize();

    // The labels in a language: the interface language's when it is empty or the same;
    // none when nothing could be read.
    const QStringList* Labels(const QString& Langue);

private:
    TLabelReader m_reader;
    std::function<QString()> m_interfaceLanguage;
    std::unique_ptr<QStringList> ListAuxCurrent;
    std::unique_ptr<QStringList> ListAuxLocalized;
    QString LocalizedLanguage;
};

// The program's controller; none before the main window's first showing.
TControleurAuxiliaires* ControleurAuxiliaires();
void SetControleurAuxiliaires(TControleurAuxiliaires* controller);

} // namespace fer
