#pragma once
// The program's catalogue databases as the data module opens them (cables,
// standard receivers, consumption classes), its label language, and the
// program-wide cable settings.
#include "catalogues/catalogue_connection.h"
#include "records/preferences_afr.h"

#include <QString>
#include <QStringList>

namespace fer {

// The three databases of a configuration folder: Pravelo.cdb, Pravelo.pui, Pravelo.clc.
void SetCatalogueDatabasesFolder(const QString& configFolder);
// Each connection opens on first use; without a folder set it raises ECatalogueDbError.
TCatalogueConnection& CableDatabase();
TCatalogueConnection& PuisStdDataBase();
TCatalogueConnection& ClasseConsoDataBase();
// Closes the three connections and forgets the folder.
void CloseCatalogueDatabases();
// The folder of the three databases; empty while none is set.
QString CatalogueDatabasesFolder();

// The label language ("FRA" until changed).
QString CurrentLangue();
void SetCurrentLangue(const QString& langue);
// The label of a user field in the users' list, in the current language (the
// data module's once it exists); the field's name while no label database is
// open or the list has no label for it.
QString LabelOfFieldUSER(const QString& table, const QString& field);

// The program-wide default cable manufacturer code, "DIZI" at start.
QString CodeFabricantCableDefaut();
void SetCodeFabricantCableDefaut(const QString& code);
// The default values of the settings file's preferences, used by the cable
// catalogue of the program (no project window).
TOptDefValues ProgramOptDefValues();
void SetProgramOptDefValues(const TOptDefValues& values);
// The main window's option that shows the program's cables in the section
// choice ("AffChoixCables"), and the start-up stage code of a failed start.
bool AffChoixCables();
void SetAffChoixCables(bool value);
int StartupStageCode();
void SetStartupStageCode(int code);

} // namespace fer
