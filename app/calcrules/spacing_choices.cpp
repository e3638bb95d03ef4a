/*
 * Builds the label lists from which a spacing is chosen. Since the stored value is the 1-based
 * position, the order of the labels is part of the data: inserting or moving one changes the
 * meaning of saved values. "Jointifs" is second in every list, which is why CalculCoefProximite
 * can use 2 for touching circuits whatever the method.
 */
#include "calcrules/spacing_choices.h"

#include "calcrules/mode_pose_table.h"

#include <algorithm>
#include <initializer_list>

namespace fer {

namespace {

bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

} // namespace

bool IsNormeReference(int codeNorme) { return In(codeNorme, {122, 123, 234, 235}); }

QStringList IntitulesConJoints(const TModePose& table)
{
    // Conduits get the distance list for buried type 2, whereas circuits get theirs for types 1
    // and 3.
    if (table.TypePoseEnterre() == 2)
        return {QStringLiteral("Non Jointifs"), QStringLiteral("Jointifs"), QStringLiteral("0.25m"),
                QStringLiteral("0.5m"), QStringLiteral("1m")};
    return {QStringLiteral("2 Diamètres"), QStringLiteral("Jointifs")};
}

QStringList IntitulesCabJoints(const TModePose& table, const QString& codePose, int codeNorme)
{
    const int enterre = table.TypePoseEnterre();
    if (enterre == 1 || enterre == 3) {
        // This list inserts 0.125m in fourth place, so a stored 4 means 0.125m here and 0.25m in
        // the list below.
        const bool fins = (codePose == QLatin1String("72") || codePose == QLatin1String("73")) &&
                          (IsNormeReference(codeNorme) ||
                           In(codeNorme, {23,  26,  29,  33,  40,  41,  42,  43,  45,  46,  47,  82,  83,
                                          86,  88,  89,  90,  97,  98,  101, 104, 105, 106, 108, 111, 112,
                                          113, 114, 115, 116, 117, 119, 124, 125, 126, 127, 128}));
        if (fins)
            return {QStringLiteral("Non Jointifs"), QStringLiteral("Jointifs"), QStringLiteral("1 diamètre"),
                    QStringLiteral("0.125m"),       QStringLiteral("0.25m"),    QStringLiteral("0.5m")};
        return {QStringLiteral("Non Jointifs"), QStringLiteral("Jointifs"), QStringLiteral("1 diamètre"),
                QStringLiteral("0.25m"),        QStringLiteral("0.5m"),     QStringLiteral("1m")};
    }
    const bool tablettes = codePose == QLatin1String("31") || codePose == QLatin1String("32") ||
                           codePose == QLatin1String("34");
    // The third entry is the value CalculCoefProximite sets for trefoil groups on trays.
    if (tablettes && IsNormeReference(codeNorme))
        return {QStringLiteral("2 diamètres"), QStringLiteral("Jointifs"), QStringLiteral("Non Jointifs")};
    return {QStringLiteral("2 Diamètres"), QStringLiteral("Jointifs")};
}

} // namespace fer
