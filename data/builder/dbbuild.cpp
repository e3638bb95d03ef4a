// ferlan_dbbuild OUTPUT SCRIPT...
// Builds a SQLite database from SQL scripts, run in order in one transaction,
// into a temporary file beside OUTPUT that replaces it only when every
// statement succeeded. A failing statement names its script and stops.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool ReadFile(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool Exec(sqlite3* db, const std::string& sql, const char* what)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "ferlan_dbbuild: %s: %s\n", what, err ? err : "error");
    sqlite3_free(err);
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: ferlan_dbbuild OUTPUT SCRIPT...\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string tmp = out + ".tmp";
    std::remove(tmp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "ferlan_dbbuild: cannot create %s\n", tmp.c_str());
        return 1;
    }
    // Jet-style "text" literals must fail instead of naming a column.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    bool ok = Exec(db, "PRAGMA journal_mode=DELETE; BEGIN;", "start");
    for (int i = 2; ok && i < argc; ++i) {
        std::string sql;
        if (!ReadFile(argv[i], sql)) {
            std::fprintf(stderr, "ferlan_dbbuild: cannot read %s\n", argv[i]);
            ok = false;
            break;
        }
        ok = Exec(db, sql, argv[i]);
    }
    ok = ok && Exec(db, "COMMIT;", "commit");
    sqlite3_close(db);
    if (!ok || std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::remove(tmp.c_str());
        std::fprintf(stderr, "ferlan_dbbuild: %s not built\n", out.c_str());
        return 1;
    }
    return 0;
}
