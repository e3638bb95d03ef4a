#pragma once
// The symbol library and protection tables the build ships (stage tree), as
// the line builder reads them.
#include "platform/sql/sql_connection.h"
#include "symbols/base_dao.h"
#include "symbols/symbols.h"

#include <memory>

namespace fer::test {

inline const QString kShippedConfig = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");

// Opens the shipped Pravelo.bib once (table BIBLIOT, or BIBLIOTSYS).
inline TSymboles& ShippedLibrary(bool system = false)
{
    struct TOpened {
        std::unique_ptr<platform::SqlConnection> db;
        std::unique_ptr<TSymboles> lib;
    };
    static TOpened opened[2];
    TOpened& o = opened[system ? 1 : 0];
    if (!o.lib) {
        o.db = std::make_unique<platform::SqlConnection>(kShippedConfig + "Pravelo.bib", platform::TConnectMode::cmRead);
        o.lib = std::make_unique<TSymboles>(system);
        o.lib->FDataBaseName = kShippedConfig + "Pravelo.bib";
        if (system)
            o.lib->FTableName = QStringLiteral("BIBLIOTSYS");
        o.lib->SetDataBase(o.db.get());
        o.lib->Open();
    }
    return *o.lib;
}

// A builder on the shipped library and tables, without a project.
inline TBaseDAO ShippedBuilder()
{
    TBaseDAO dao(nullptr, &ShippedLibrary());
    dao.FRepCfg = kShippedConfig;
    return dao;
}

// The id of the shipped symbol of that meaning (function, kind, complement, continuity).
inline uint8_t Id(int f, int k, int c, int t) { return ShippedLibrary().SearchID16(f, k, c, t); }

} // namespace fer::test
