#pragma once
// The window of the boards left unbalanced by a balancing run: their lines
// in a list and an "Ok" button.
#include <QString>
#include <QStringList>

class QWidget;

namespace fer {

// Shows the lines modally over `parent`, the caption as its title.
void ShowRapportDesequilibres(QWidget* parent, const QString& caption, const QStringList& lignes);

} // namespace fer
