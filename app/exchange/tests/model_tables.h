/*
 * Hands a test the whole schema as one string of three CREATE TABLE statements, meant for a
 * database without these tables, since none of them says IF NOT EXISTS.
 */
#pragma once
// The model tables of a configuration file, as the tests create them: the
// models with their kinds and options, their names and their fields.
#include <QString>

namespace fer::test {

inline QString ModelTablesSql()
{
    // The adjacent literals join into one script, so each statement keeps its own closing
    // semicolon. The defaults let a test insert a model with few columns: an omitted ExpListes
    // reads 2, tTypFic and ExpTitre read 1. Only the models' ID is a key; the other two tables
    // accept the same number in several rows.
    return QStringLiteral(
        "CREATE TABLE ModeleImportExport (ID INTEGER PRIMARY KEY, Position INTEGER, tTypFic SMALLINT DEFAULT 1, "
        "tExport INTEGER DEFAULT 0, Info BOOLEAN DEFAULT 0, NameInfo TEXT, Source BOOLEAN DEFAULT 0, NameSource TEXT, "
        "Tableau BOOLEAN DEFAULT 0, NameTableau TEXT, ASI BOOLEAN DEFAULT 0, NameASI TEXT, Kana BOOLEAN DEFAULT 0, "
        "NameKana TEXT, Circuit BOOLEAN DEFAULT 0, NameCircuit TEXT, Chemin BOOLEAN DEFAULT 0, NameChemin TEXT, "
        "Param BOOLEAN DEFAULT 0, NameParam TEXT, Efficacite BOOLEAN DEFAULT 0, NameEfficacite TEXT, "
        "Recepteur BOOLEAN DEFAULT 0, NameRecepteur TEXT, CircAsso BOOLEAN DEFAULT 0, Creation BOOLEAN DEFAULT 0, "
        "Suppression BOOLEAN DEFAULT 0, ExpFichier INTEGER DEFAULT 0, ExpListes INTEGER DEFAULT 2, "
        "ExpLangue INTEGER DEFAULT 0, ExpTitre BOOLEAN DEFAULT 1, Guillemets BOOLEAN DEFAULT 0, "
        "Separateur INTEGER DEFAULT 0, SChar TEXT DEFAULT '', VerouOrvo BOOLEAN DEFAULT 0, ParDefaut BOOLEAN DEFAULT 0, "
        "P99 BOOLEAN DEFAULT 0);"
        "CREATE TABLE NameEntity (IDEntity INTEGER, DisplayLabel TEXT, Langue TEXT COLLATE NOCASE, TypeEntity SMALLINT);"
        "CREATE TABLE ElemImportExport (ID INTEGER, GlobalFieldName TEXT, Position INTEGER, TableName TEXT);");
}

} // namespace fer::test
