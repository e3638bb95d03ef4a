#pragma once
// The consumption class of the circuit on the circuit sheet and the
// simultaneity factor it gives: the circuits of a board sharing a class take
// the class's coefficient of their rank; a factor typed by hand detaches the
// circuit from its class. No widget.
#include <QList>
#include <QStringList>

#include <cstdint>

namespace fer {

class TCirFormModel;

// What the window "Circuits de la classe de consommation" lists: the class
// (name, long name, its three coefficients; empty without a class) and the
// circuits of the class list by decreasing design current (mark,
// designation, receivers, consumption, design current, standard receiver,
// simultaneity factor).
struct TCirsClConsoData {
    QStringList Classe;
    QList<QStringList> Circuits;
};

class TConsumptionClass {
public:
    explicit TConsumptionClass(TCirFormModel& model);

    // The class management for the sheet's circuit (`classeChanged`: its
    // class changed); true when a factor changed.
    bool MajClasseConso(bool classeChanged);
    // A class chosen (0: none). Whether the factor's class button shows.
    bool SetClasseConso(int16_t classe);
    // A factor typed: another factor than the class's detaches the circuit.
    void SetKSimult(float value);

    // The window's contents for the sheet's circuit (the class list is sorted).
    TCirsClConsoData DonneesCirsClConso();

private:
    TCirFormModel& FModel;
};

} // namespace fer
