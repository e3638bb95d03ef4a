/*
 * Tries the mode asked for, then falls back once to reading; only the second failure is shown. A
 * returned connection may therefore be read-only even when writing was asked for.
 */
#include "print/documents/document_database.h"

#include "helpers/message_dialogs.h"

#include <exception>

namespace fer {

std::unique_ptr<platform::SqlConnection> OpenDocumentDatabase(const QString& database, QWidget* parent,
                                                             bool readOnly)
{
    std::unique_ptr<platform::SqlConnection> db;
    try {
        db = std::make_unique<platform::SqlConnection>(
            database, readOnly ? platform::TConnectMode::cmRead : platform::TConnectMode::cmReadWrite);
        db->open();
    } catch (const std::exception&) {
        // The failed connection is replaced, not reused; with readOnly set, this repeats the same
        // mode.
        db = std::make_unique<platform::SqlConnection>(database, platform::TConnectMode::cmRead);
        try {
            db->open();
        } catch (const std::exception& e) {
            ShowMessageEx(QString::fromUtf8(e.what()), parent);
            return nullptr;
        }
    }
    return db;
}

} // namespace fer
