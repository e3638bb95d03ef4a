#pragma once
// Circuits created from the general diagram: how many a command makes (its
// own count, the columns of the selected block, or the count asked), and the
// circuits of a style inserted one after another into the selected
// distribution or sub-busbar in one undo step.
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace fer {

class TProjectDocument;

// The count of a creation: the high word of `wParam` when above 65535, else
// 1; with a selected block its columns (with label columns its cell columns:
// the width less the label column it starts on, plus the label column it
// ends before, halved).
int CreationCount(uint32_t wParam, const std::optional<QRect>& block, bool labels);

// Where new circuits go: a distribution, and under a sub-busbar that busbar's name.
struct TCreationTarget {
    QString Tab, Jdb;
};

// Creates `count` circuits of style `style` on the target, each after the one
// made before it (the first after circuit number `position`, 0: after the
// distribution's last), in one undo step "Création circuit" ("Remplacer
// circuit" when the project is replacing circuits); the distribution's
// circuits are then ordered as the diagram shows them. The marks created.
QStringList CreateCircuits(TProjectDocument& doc, const TCreationTarget& target, const QString& style, int count,
                           int position = 0);

} // namespace fer
