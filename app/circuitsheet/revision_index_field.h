#pragma once
// The circuit's revision index on the circuit sheet: the project's indices
// offered, the hint naming the subject of the index shown, an index typed
// that the project lacks created through the project's revision-index dialog
// or refused. The project window installs its list and dialog. No widget.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace fer {

class TCirFormModel;
class TProjectDocument;

struct TIndiceRevision {
    QString Nom;
    QString Objet;
};

struct TSheetRevisionIndices {
    // The project's revision indices in their order.
    std::function<QList<TIndiceRevision>(TProjectDocument& doc)> Liste;
    // Opens the project's revision-index dialog with a new row for `indice`;
    // true when it was closed with OK.
    std::function<bool(TProjectDocument& doc, const QString& indice, QWidget* owner)> Creer;
};

TSheetRevisionIndices& SheetRevisionIndices();

// The names of the project's indices (none without the project window's list).
QStringList IndicesOfferts(TProjectDocument& doc);

// The hint of the index editor showing `texte`: the subject of that index of
// the project in double quotes and a line break, when it has one, before
// "Pour créer un nouvel indice saisissez un indice qui ne figure pas dans la liste".
QString IndiceHint(TProjectDocument& doc, const QString& texte);

// An index typed or chosen. One the project lacks is asked about ("L'indice
// de révision %s n'existe pas" / "Créer l'indice de révision ?", `confirmer`)
// and created with the project's dialog: refused or not created, the circuit
// keeps its index. The circuit's index afterwards (at most 4 characters).
QString ValideIndice(TCirFormModel& model, const QString& texte, const std::function<bool(const QString&)>& confirmer,
                     QWidget* owner = nullptr);

} // namespace fer
