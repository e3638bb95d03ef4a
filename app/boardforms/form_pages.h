#pragma once
// The pages and vertical grids the distribution forms are laid out with.
#include <QString>

class QTabWidget;
class QWidget;

namespace platform {
class TDataSource;
class TcxDBVerticalGrid;
} // namespace platform

namespace fer {

// A page named `name` added to `tabs` under `caption`, laid out top to bottom without margins.
QWidget* AddFormPage(QTabWidget* tabs, const QString& name, const QString& caption);

// A vertical grid named `name` filling `page`, bound to `source`.
platform::TcxDBVerticalGrid* AddFormGrid(QWidget* page, const QString& name, platform::TDataSource* source);

} // namespace fer
