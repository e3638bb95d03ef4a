#pragma once
// The standard receivers and consumption classes panels of the "Base de
// données" window without their widgets: the maker's and the user's
// receivers, the classes, their names per language, new, duplicated and
// deleted rows with the identifiers each table gives them.
#include "catalogues/database_panels.h"

#include <functional>

namespace fer {

// The names of an entity in a table of names ("PuisStandardTrad",
// "ClasseConsoTrad"). Each raises the connection's error.
// Gives the entity a row for every language that has none; true when one was added.
bool InsertLanguages(TCatalogueConnection& db, const QStringList& langues, qint64 id, const QString& table);
// Copies every name row of `source` to `target`; true when there was one.
bool CopyTranslations(TCatalogueConnection& db, qint64 source, const QString& table, qint64 target);
void DeleteTranslations(TCatalogueConnection& db, qint64 id, const QString& table);
// The languages of the program's labels (the distinct languages of its users' fields list).
QStringList LabelLanguages(TCatalogueConnection& labels);

// One standard receiver carried to an insertion.
struct TTypStd {
    qint64 IDRec = 0; // 0: none prepared
    QString Fichier, Consom, NomRecepteur;
    QVariant TypeConso, TypRecept, PElectrique, Polarite, Rendmnt, INominal, Is50Hz, Is60Hz, IsDC, KUtilisation,
        KFoison, CosPhi, CosPhiDem, IdSurIn, UnMin, UnMax;
};

// "Puissances Standards": PuisStandard (the maker's, table 0) and
// UserPuisStandard (the user's, table 1).
class TStdPowersPanel : public TDbPanel {
public:
    explicit TStdPowersPanel(const QString& langue = QStringLiteral("FRA"));
    TDbPanelTable& Maker() { return Table(0); }
    TDbPanelTable& User() { return Table(1); }
    // The grid the commands act on (the user's when none had the focus).
    bool UserFocused() const { return FUserFocused; }
    void SetUserFocused(bool user) { FUserFocused = user; }
    // The smallest user id or the largest maker's id; 0 for an empty table.
    qint64 NextStdPowerId(bool user);
    // A copy of a maker's receiver among the user's, with its names; its row.
    int DuplicateMakerReceiver(int makerRow);
    // A new user receiver of a kind, with an empty name in every language; its row.
    int NewUserReceiver(int kind, const QStringList& langues);
    // Deletes the user's rows given, with their names.
    void DeleteUserReceivers(const std::vector<int>& rows);
    // Writes a prepared receiver into `table` (cos φ at least 0.1, a current
    // of 0 empty).
    static void InsertStdPower(TCatalogueConnection& db, const QString& table, const TTypStd& rec);

private:
    bool FUserFocused = true;
};

// The built-in style name of a receiver kind (the main window gives the
// styles'); none set: the kinds' own names.
std::function<QString(int)>& ReceiverKindName();

// "Classes de consommation": ClasseConso.
class TClassesPanel : public TDbPanel {
public:
    explicit TClassesPanel(const QString& langue = QStringLiteral("FRA"));
    TDbPanelTable& Classes() { return Table(0); }
    qint64 NextClassId();
    // A new class of the set `setName` (up to 60 characters) with the receiver
    // kinds and the names of the row `current` (none: −1); its row.
    int NewClass(int current, const QString& setName);
    void DeleteClasses(const std::vector<int>& rows);
    // The set names of the classes, once each, in their order.
    QStringList SetNames();
    // The receiver kinds of a class, one name a line; kinds 1 to 12 only.
    static QString ReceiverKindsText(const QVariant& kinds);
    // The kinds offered in the check list: (kind, name).
    static const std::vector<std::pair<int, QString>>& OfferedKinds();
};

} // namespace fer
