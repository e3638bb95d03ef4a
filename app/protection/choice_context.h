#pragma once
// What one protection choice reads of its project window, gathered once per
// choice: the device files, the standard, the options, the upstream data of
// both supply sides, the short-circuit values of the sides and the log.
#include "helpers/msg_dlg_type.h"
#include "protection/breaker_data.h"
#include "protection/device_files.h"
#include "protection/reject_report.h"
#include "records/def_var_si.h"
#include "records/ik_icu_icm.h"
#include "records/opt_calcul.h"

#include <QString>

namespace fer {

class TProjectDocument;
class TCAmont;

class TChoiceContext {
public:
    explicit TChoiceContext(TProjectDocument& doc);
    TChoiceContext(const TChoiceContext&) = delete;
    TChoiceContext& operator=(const TChoiceContext&) = delete;

    TProjectDocument& Doc;
    TProtFiles Files;
    TBreakerDataEnv Env;
    TCAmont* AmontN = nullptr; // upstream data of the normal side, none before a gathering
    TCAmont* AmontS = nullptr; // ... of the backup side, none without a backup upstream

    const TDefVarSi& Norme() const;
    const TOptCalcProt& Options() const;
    // Earthing system seen upstream (1 IT, 2 TT, 3 TN, 4 IT with neutral); 0 unknown.
    std::uint8_t SchemaA() const;
    bool Battery() const { return Env.NatSourceNormal == 8; }
    bool Marine() const { return Env.Marine; }
    bool TnStandard() const; // the standard's code is 118, 122 or 123
    bool HasBackupUpstream() const { return AmontS != nullptr; }

    // Logs under a mark.
    void Log(const QString& mark, const QString& text, TMsgDlgType type, int help = 0) const;
    TRejectLog RejectLog() const;

    // The breaker of a loaded file by 1-based number (0: by reference).
    TDonDisjCir Breaker(const QString& file, int number, int kind, int colNom, int colIT, int col1TN,
                        const TTabOptions& options, TContenu contenu, const QString& ref = QString(),
                        bool fitSteps = true) const;
    // Loads the file of a breaker kind; its record count, ≤ 0 none.
    int LoadBreakerFile(const QString& file, int kind);
};

} // namespace fer
