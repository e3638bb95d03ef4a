#pragma once
// What the configuration-database helpers need of a project window: its
// configuration database and connection, the state of its opening, its
// warnings and the rebuilding of its receiver tables.
#include "helpers/doc_types.h"
#include "records/certify.h"
#include "records/opt_calcul.h"
#include "helpers/msg_dlg_type.h"
#include "platform/sql/sql_connection.h"

#include <QString>
#include <memory>

namespace fer {

class TCfgDocument {
public:
    virtual ~TCfgDocument() = default;

    // The connection to the project's configuration database (DB_CFG), none
    // before it is made; the document owns it.
    virtual platform::SqlConnection* CfgConnection() = 0;
    virtual void SetCfgConnection(std::unique_ptr<platform::SqlConnection> connection) = 0;
    // The path of the configuration database (afrcfg.cfg beside the working copy).
    virtual QString GetDBNameCFG() = 0;

    // The document was created new or from a damaged file.
    virtual bool GetIsNewFile() const = 0;
    // The file was converted while being opened, or a check changed its configuration database.
    virtual bool GetFileUpdated() const = 0;
    virtual void SetFileUpdated(bool value) = 0;
    // The main window runs the batch comparison mode.
    virtual bool GetIsModeCompare() const = 0;
    virtual TTypeDoc GetTypDoc() const = 0;
    // The header of the file the project was opened from.
    virtual TCertify GetOrigineVersion() const = 0;
    // The project's Joule-loss options.
    virtual TOptPertesJoule GetOptPertesJoule() const = 0;

    // A warning of a check: to the calculation log, or shown.
    virtual bool Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type) = 0;
    // Closes the query of the project's cable catalogue before a cable table is dropped.
    virtual void CloseCableQuery() {}
    // Complete the standard-receiver or consumption-class tables of the
    // configuration database, copying those it lacks from the program's
    // databases (`repriseFicStd`: after a reset, the user's translated names
    // again); false when a table had to be copied after a failed read.
    virtual bool CheckTablePuissanceStd(bool repriseFicStd) = 0;
    virtual bool CheckTableClasseConso(bool repriseFicStd) = 0;
};

} // namespace fer
