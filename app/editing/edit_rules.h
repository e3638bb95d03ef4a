#pragma once
// What the editing logic uses of the circuit rules, which themselves use the
// editing folder: set once by the project window (projectwindow/edit_install.cpp);
// an unset rule leaves the record as it is.
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;
union TTRec;
enum class TTypeCalcul : std::uint8_t;

struct TEditRules {
    // Phase kind and conductors of a contents code (TSchemaLiaison's fields).
    std::function<void(uint8_t typRecepteur, TContenu contenu, const QString& repPhIn, TPhase& phase, bool& neutre,
                       bool& pe, bool& pen, QString& repPh)>
        DecodeSchemaLiaison;
    // The voltages of the distribution fed by `rec` under the upstream record.
    std::function<void(TProjectDocument& doc, const TRecCir& rec, TContenu contenuAval, const TTRec& amont,
                       int16_t& uTransfoVide, int16_t& u0, int16_t& us)>
        GetTensionsCir;
    // No-load voltage of a nominal voltage (factor 0: 1.05).
    std::function<int16_t(int16_t u, float factor)> CalculTensionVide;
    // Brings the voltages of the distributions fed from `reference` up to date.
    std::function<void(TProjectDocument& doc, const QString& reference)> ParcourtAval;
    // The option that turns off the short-circuit and indirect-contact checks.
    std::function<void(TProjectDocument& doc, TRecCir& rec)> AppliqueOptionSansCalcCC;
    // The circuit's calculation kind made consistent with its check flags.
    std::function<void(const TProjectDocument& doc, TRecCir& rec)> CoherenceCirCalcule;
    // The five check flags of a calculation kind chosen; true when one changed.
    std::function<bool(const TProjectDocument& doc, TTypeCalcul kind, TRecCir& rec)> SetCirCalculeType;
    // After a distribution's check flags changed in its form: the offer to
    // give them to the circuits it feeds; true when a circuit changed.
    std::function<bool(TProjectDocument& doc, const TTRec& distrib, bool paramChanged)> ApplyOptCalcCir;
};

TEditRules& EditRules();

} // namespace fer
