#pragma once
// Opens the project database a document dialog edits: for writing when it can,
// else read-only; when neither opens, the error is shown and nothing returned.
#include "platform/sql/sql_connection.h"

#include <QString>

#include <memory>

class QWidget;

namespace fer {

std::unique_ptr<platform::SqlConnection> OpenDocumentDatabase(const QString& database, QWidget* parent,
                                                             bool readOnly = false);

} // namespace fer
