#pragma once
// The program's data folders, usable without a window: one list of lines
// "key=folder" (keys looked up without regard to case, every folder stored
// with a trailing separator), each folder offered as a property, and the path
// macros with which stored file names are kept relative to these folders
// ("$[CFG]\Folios\a.emf"). Until the settings fill the list, the
// configuration, catalogue and folio folders are those of the installation's
// data folder (<root>/share/ferlan/Config, Base, Folios).
//
// Linux forms: the expanded ("UNC") form of a folder is its absolute, cleaned
// path with a trailing "/"; folder names compare exactly, since folders that
// differ by letter case are different folders here.
#include "platform/rtl/string_list.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace fer {

class TFolders {
public:
    TFolders();

    // The list of lines "key=folder"; writing it replaces all its lines at once.
    const platform::TStringList& Directories() const { return m_dirs; }
    void SetDirectories(const QStringList& lines);

    // The entry's folder as stored (trailing separator); empty for an unknown entry.
    QString Folder(const QString& key) const;
    // Stores the folder with a trailing separator (adds the key when absent).
    void SetFolder(const QString& key, const QString& folder);
    QStringList Keys() const;

    QString RepAFR() const { return Folder(QStringLiteral("AFR")); }
    QString RepBase() const { return Folder(QStringLiteral("BASE")); }
    QString RepCFG() const { return Folder(QStringLiteral("CFG")); }
    QString RepFolios() const { return Folder(QStringLiteral("FOLIOS")); }
    QString RepTampons() const { return Folder(QStringLiteral("LABELS")); }
    QString RepUserDocs() const { return Folder(QStringLiteral("USERDOCS")); }
    QString RepSchFer() const { return Folder(QStringLiteral("ORVOSCHEMA")); }
    QString RepSchUser() const { return Folder(QStringLiteral("USERSCHEMA")); }
    QString RepUserBO() const { return Folder(QStringLiteral("BASEOUVRAGE")); }
    QString RepNormes() const { return Folder(QStringLiteral("Normes")); }
    QString RepCommon() const { return Folder(QStringLiteral("Common")); }
    QString RepDoc() const { return Folder(QStringLiteral("DOC")); }
    QString RepEditeur() const { return Folder(QStringLiteral("SYMBEDITOR")); }
    QString RepFerDess() const { return Folder(QStringLiteral("FERDESS")); }
    // The shapes of the maker's diagrams: its "Formes" sub-folder (empty without one).
    QString RepForms() const;

    // Setters: a changed folder is stored with a trailing separator. Setting
    // the configuration folder also sets "Common" to it and, when it changed,
    // records whether it holds the distributor page.
    void SetRepAFR(const QString& f) { set(QStringLiteral("AFR"), f); }
    void SetRepBase(const QString& f) { set(QStringLiteral("BASE"), f); }
    void SetRepCFG(const QString& f);
    void SetRepFolios(const QString& f) { set(QStringLiteral("FOLIOS"), f); }
    void SetRepTampons(const QString& f) { set(QStringLiteral("LABELS"), f); }
    void SetRepUserDocs(const QString& f) { set(QStringLiteral("USERDOCS"), f); }
    void SetRepSchFer(const QString& f) { set(QStringLiteral("ORVOSCHEMA"), f); }
    void SetRepSchUser(const QString& f) { set(QStringLiteral("USERSCHEMA"), f); }
    void SetRepUserBO(const QString& f) { set(QStringLiteral("BASEOUVRAGE"), f); }
    void SetRepNormes(const QString& f) { set(QStringLiteral("Normes"), f); }
    void SetRepCommon(const QString& f) { set(QStringLiteral("Common"), f); }
    void SetRepDoc(const QString& f) { set(QStringLiteral("DOC"), f); }
    void SetRepEditeur(const QString& f) { set(QStringLiteral("SYMBEDITOR"), f); }
    void SetRepFerDess(const QString& f) { set(QStringLiteral("FERDESS"), f); }

    // Expanded forms (absolute, cleaned, trailing "/"); empty when the folder is.
    QString UNCRepAFR() const { return unc(QStringLiteral("AFR")); }
    QString UNCRepBase() const { return unc(QStringLiteral("BASE")); }
    QString UNCRepCFG() const { return unc(QStringLiteral("CFG")); }
    QString UNCRepFolios() const { return unc(QStringLiteral("FOLIOS")); }
    QString UNCRepSchFer() const { return unc(QStringLiteral("ORVOSCHEMA")); }
    QString UNCRepTampons() const { return unc(QStringLiteral("LABELS")); }
    QString UNCRepUserDocs() const { return unc(QStringLiteral("USERDOCS")); }
    QString UNCRepSchUser() const { return unc(QStringLiteral("USERSCHEMA")); }

    // Compatibility names of the main window's getters.
    QString GetRepCFG() const { return RepCFG(); }
    QString GetRepBase() const { return RepBase(); }
    void GetRepFolios(QString& folder) const { folder = RepFolios(); }
    // The program's folder with its trailing separator.
    QString ProgramFolder() const;
    // The model configuration database: <program folder>ModelAfr.cfg, unless
    // a tool that creates projects outside the program's folder names the
    // program's own (SetModelAfrFileName; empty: the program folder's again).
    void GetModelAfrFileName(QString& path) const;
    void SetModelAfrFileName(const QString& path) { m_modelAfr = path; }
    const QString& ModelAfrFileNameSet() const { return m_modelAfr; }

    // The stored form of a file name: the first folder that holds it replaced
    // by its macro ($[CURAFR] for `projectFolder` when given, then $[AFR],
    // $[BASE], $[CFG], $[FOLIOS], $[SCHFER], $[LOGOS], $[USERDOCS], $[SCHUSER],
    // $[FERLAN]) and the rest written with "\"; a name under none of them comes
    // back absolute. Empty names and names holding "$[" come back unchanged.
    QString RelativePath(const QString& fileName, const QString& projectFolder = QString()) const;
    // The local form of a stored name: its first macro (written exactly as
    // above) replaced by the folder, "\" and "/" both taken as separators,
    // doubled separators reduced, and the file found whatever its letter case.
    // A name without "$[" comes back unchanged.
    QString AbsolutePath(const QString& fileName, const QString& projectFolder = QString()) const;

    // The installation's distributor page: <name>_<LANGUAGE>.HTM in the
    // configuration folder, found whatever its letter case.
    QString DistributorPage = QStringLiteral("Distributeur");
    // The page's file in the configuration folder now (empty when absent).
    QString DistributorPageFile() const;
    // Whether the configuration folder held the page when it was last changed.
    bool PageDistributeurExiste() const { return m_pageDistributeurExiste; }

private:
    void set(const QString& key, const QString& folder);
    QString unc(const QString& key) const;

    platform::TStringList m_dirs;
    // The folders found so far by key in upper case (the calculation asks for
    // the catalogue folder device after device); any change of m_dirs forgets them.
    mutable QHash<QString, QString> m_found;
    bool m_pageDistributeurExiste = false;
    QString m_modelAfr;
};

// The files a configuration folder must hold, with the start-up code that a
// missing one shows, in the order they are tested.
struct TRequiredFile {
    int code;
    const char* name;
};
const TRequiredFile* RequiredConfigFiles(int& count);
// 0 when every required file exists in the folder (found whatever its letter
// case) and opens for reading; else the code of the first that does not.
int FirstMissingRequiredFile(const QString& folder);
// The names of every required file that is missing from the folder or cannot be read.
QStringList MissingRequiredFiles(const QString& folder);
// The names of the required files nothing stands for in the folder.
QStringList AbsentRequiredFiles(const QString& folder);
// Each required file that stands in the folder but cannot be read, by its
// path, with what stands there: "/…/Config/Pravelo.fbt (fichier spécial (tube
// nommé))".
QStringList UnreadableRequiredFiles(const QString& folder);

// Names a file of the program's own folders (the installation's, the data
// folders of the settings: bases, configuration, folios, labels, standards
// ...) that stood there but could not be read, as a data file refused
// (ReportDataFileFault: a run without a user ends with status 7 on it):
// "Le fichier de données <path> ne peut pas être lu (<why>)". Other files
// (a project's, the user's) are left to their readers. The program installs
// it as the handler of platform/files' refused reads.
void ReportRefusedProgramFile(const QString& path, const QString& why);

// The expanded form of a folder: absolute, cleaned, with a trailing "/".
QString ExpandedFolder(const QString& folder);

// The program's folders (one for the whole run).
TFolders& Folders();

} // namespace fer
