#pragma once
// What a value typed or chosen in a row of the circuit sheet's complementary
// grid ("Données complémentaires") does to the circuit: the row named, its
// text read (with its unit, either decimal separator, a value chosen by its
// name or typed as its code), checked against the field's range and handed
// to the row's rule. A text that is no value of the row changes nothing. No
// widget: the sheet hands the edit over and answers what the rules ask.
#include "helpers/msg_dlg_type.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace fer {

class TCirFormModel;

// One edit of a row.
struct TComplementaryEdit {
    QString Row;          // the row's name ("dxI2tAdm", "dxTailleFus" ...)
    QString Text;         // the text typed or chosen
    bool Checked = false; // the state of a check row
    QStringList Choices;  // the row's pick list (a value may be chosen by its name)
    QString Value;        // the row's value before the edit (catalogue rows)
};

// What the rules ask of the sheet while an edit is applied.
struct TComplementaryHost {
    // A message box (its kind, an OK button) and an information message.
    std::function<void(TMsgDlgType, const QString&)> Message;
    std::function<void(const QString&)> Information;
    // A question answered Yes (true) or No.
    std::function<bool(const QString&)> Question;
    // The notice of the checks a calculation no longer makes (mode 32).
    std::function<void()> CriteresHorsAvis;
    // Runs an edit that changes the distribution the circuit feeds, its
    // docked form following; false when it was not run.
    std::function<bool(const std::function<void()>&)> EditeAval;
    // A setting of the setting editors typed (its field, its value), and the
    // I²t switch chosen by its code.
    std::function<void(const QString&, double)> Reglage;
    std::function<void(int)> I2TOnOff;
    // The name of a terminal block checked as the project's terminal blocks
    // require (`noms` the row's names, `initial` the block the circuit had,
    // `courant` its block now); 0 when refused.
    std::function<int(QStringList& noms, const QString& nom, const QString& initial, const QString& courant)>
        ValideNumBornier;
};

// Applies the edit; false when the row is none of the grid's editable rows
// (nothing was done). The caller refills the grid after a true.
bool ApplyComplementaryEdit(TCirFormModel& model, const TComplementaryEdit& edit, const TComplementaryHost& host);

// ---- the texts of the rows, read as the rows read them

// A number typed with or without one of its `units` ("1 500 A²s", "0,8"):
// the units dropped, a comma read as the decimal point, `blanksInside`
// dropped too ("1 500"); an empty text gives `empty`, none when not given.
// None for a text that is no number.
std::optional<double> NombreSaisi(const QString& text, const QStringList& units, std::optional<double> empty,
                                  bool blanksInside = false);
// A whole number typed with or without `unit` ("40 ms"); none otherwise.
std::optional<int> EntierSaisi(const QString& text, const QString& unit = QString());
// A code of 0 to 255 chosen by its name in `choices` (its position) or
// typed as a number; none for anything else.
std::optional<int> CodeChoisi(const QString& text, const QStringList& choices);
// The fuse derating typed: a factor of 0.00001 to 1.2 ("0,8", "0.8 (forcé)");
// `nonForce` is set for an empty text (the default factor again); none for
// anything else.
std::optional<float> DeclassementSaisi(const QString& text, bool& nonForce);

} // namespace fer
