#pragma once
// The parts the marks tools' dialogs share: the "Etendue" box (the current
// distribution, id 0, or every distribution of the project, id 1) and the
// button row at the bottom.
#include <QString>

class QButtonGroup;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace fer {

QButtonGroup* AddScopeBox(QWidget& dialog, QVBoxLayout& layout);
// The default button `okCaption` and "Fermer", right-aligned.
void AddButtonRow(QWidget& dialog, QVBoxLayout& layout, const QString& okCaption, QPushButton*& ok,
                  QPushButton*& close);

} // namespace fer
