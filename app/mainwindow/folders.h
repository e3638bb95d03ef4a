#pragma once
// The program's folders, usable without a window: the program folder, the
// configuration folder (CFG), the catalogue and database folder (BASE) and
// the folio-template folder (FOLIOS). By default they lie in the
// installation's data folder (<root>/share/ferlan/Config, Base, Folios);
// an entry can be set to another folder.
#include <QMap>
#include <QString>

namespace fer {

class TFolders {
public:
    TFolders();

    // The entry's folder with its trailing separator; empty for an unknown entry.
    QString Folder(const QString& key) const;
    void SetFolder(const QString& key, const QString& folder);
    QStringList Keys() const { return m_folders.keys(); }

    QString GetRepCFG() const { return Folder(QStringLiteral("CFG")); }
    QString GetRepBase() const { return Folder(QStringLiteral("BASE")); }
    void GetRepFolios(QString& folder) const { folder = Folder(QStringLiteral("FOLIOS")); }
    // The program's folder with its trailing separator.
    QString ProgramFolder() const;
    // The model configuration database: <program folder>ModelAfr.cfg
    void GetModelAfrFileName(QString& path) const;

private:
    QMap<QString, QString> m_folders;
};

// The program's folders (one for the whole run).
TFolders& Folders();

} // namespace fer
