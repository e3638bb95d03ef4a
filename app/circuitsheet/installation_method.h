#pragma once
// The installation method, conductor metal and proximity factor of the cable
// on the circuit sheet: the methods the circuit's cable allows, a method
// chosen with its factors and the proximity rules of the standards, the
// method checked against the cable, a metal chosen with its cable family,
// and a proximity factor typed. No widget.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace fer {

class TCirFormModel;

// The methods the circuit's cable allows, in list order.
QStringList ListePose(TCirFormModel& model);

// Their designations, in the same order ("Conducteurs isolés dans des
// conduits ..."); shorter when the list has none.
QStringList DesignationsPose(TCirFormModel& model);

// Method `code` chosen (3 characters at most): its factors and K52G loaded;
// the proximity factor set to 1 under the VDE groups (told by `warn`) and
// for 36A/36B under the standards 122, 123, 234, 235; otherwise a factor
// that changed with overloads checked is told.
void SetPose(TCirFormModel& model, const QString& code, const std::function<void(const QString&)>& warn);

// The circuit's method checked against the methods of its cable: a method
// the cable does not allow is reported for the circuit when `avertir`, and
// replaced by the default one.
void VerifModePose(TCirFormModel& model, bool avertir);

// Metal `ame` chosen: a multi-core cable of metal 4 gets its protective
// conductor in the cable; the family becomes that metal's.
void SetAmeCable(TCirFormModel& model, uint8_t ame);

// A proximity factor typed: the grouping layout behind the factor is gone.
void SetKN(TCirFormModel& model, float kn);

} // namespace fer
