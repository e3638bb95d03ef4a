#pragma once
// The parameters of a document printed from an outside file ("Paramètres du
// fichier externe") without the dialog's widgets: one fixed file, or a name
// composed per board from a template ("[Proj]", "[Dist]", "[Mdl]") with its
// extension; what to print when the file is missing; the font of a text,
// the scale and centring of a picture. The row of ParamFichier is made in
// memory when missing and written only when a change is confirmed; a model
// of the program database passes its file, flags, scale and font on to the
// rows of every dossier holding it. In project mode the row and the titles
// per language are the project's, the revision index is edited too. Values
// go into the SQL bound.
#include "platform/metafile/gdi_types.h"

#include <QStringList>
#include <QVector>
#include <QVariantMap>
#include <functional>

namespace platform {
class SqlConnection;
}

namespace fer {

class TFileDocumentComposition {
public:
    TFileDocumentComposition(platform::SqlConnection& db, int idDocument, int idDossier = 0);

    // Reads the document's kind and parameters (the newer columns added to an
    // older table first); false, the error shown, when the database refused
    // or the document does not exist.
    bool Open();
    std::function<void(const QString& message)> ShowError;

    bool ReadOnly() const;

    // Project mode: `db` above is the project's configuration database (its
    // ParamFichier and NameDoc rows of the dossier); the document's kind, the
    // languages and the documents' names come from `global`, the program
    // database. A confirmed change marks the project modified. Set before Open.
    void SetProjectMode(platform::SqlConnection& global, std::function<void()> markModified);
    bool ModeFonctionAfr() const { return m_global && bool(m_markModified); }
    // The file a new row starts with: its name and its folder as stored.
    void SetFicExtRecord(const QString& nomFic, const QString& cheminFic);

    // The revision index of the file (one of the project's, 4 characters).
    QString RevisionIndex() const { return m_row.value(QStringLiteral("revisionindex")).toString(); }
    void SetRevisionIndex(const QString& index);

    // The document's title in each language (project mode): one row per
    // language of the program's field lists; a language without a stored
    // title takes the document's name in that language. Kept in memory
    // until a confirmed change writes them.
    struct TTitle {
        QString Langue;
        QString Title;
        bool Stored = false;
        bool Changed = false;
    };
    void LoadTitleTranslations(const QString& currentLanguage);
    const QVector<TTitle>& Titles() const { return m_titles; }
    // The row of the current language, -1 when none.
    int CurrentTitle() const { return m_currentTitle; }
    QString Title() const { return m_currentTitle >= 0 ? m_titles[m_currentTitle].Title : QString(); }
    void SetTitle(int row, const QString& title);
    // The kind code: 11 text, 12 picture, 26 front panel, 27 terminal blocks, 28, 29 diagrams.
    int TypeFichier() const { return m_kind; }
    bool FichierTexte() const { return m_kind == 11; }
    // The extensions the composed names offer.
    QStringList Extensions() const;

    // The fixed file, its full local name.
    QString Fichier() const { return m_fichier; }
    void SetFichier(const QString& file);
    // The name is composed from the templates instead (an empty template
    // becomes "[Proj][Dist]", an unset extension the first of the list).
    bool Composed() const { return m_composed; }
    void SetComposed(bool composed);
    QString Template(bool outside) const;
    void SetTemplate(bool outside, const QString& text);
    QString Extension(bool outside) const;
    void SetExtension(bool outside, const QString& extension);
    // "Imprimer une page lorsque le fichier est absent".
    bool PrintWhenMissing() const;
    void SetPrintWhenMissing(bool on);

    // A text: its font, colour and "Texte proportionnel".
    platform::TLogFont Font() const;
    quint32 FontColor() const;
    void SetFont(const platform::TLogFont& font, quint32 colour);
    bool Proportional() const { return flags() & 8; }
    void SetProportional(bool on);
    // A picture: the enlargement in percent and the centring.
    int Scale() const;
    void SetScale(int percent);
    bool Centred() const { return flags() > 0 && (flags() & 6) == 6; }
    void SetCentred(bool on);

    // A front panel (26): its kind (TypeFav); the program's extension follows
    // it, ".dxf" for kinds 0 to 3 and ".wmf" for the others.
    int FrontPanelKind() const { return m_row.value(QStringLiteral("typefav")).toInt(); }
    void SetFrontPanelKind(int kind);
    // Terminal blocks (27): the drawing template and the Boolean options
    // (PT_addautoTj, PT_multiple, PT_array, PT_addCircuitSeparator, PT_addCircuitOnApp).
    QString TerminalTemplate() const { return m_row.value(QStringLiteral("pt_template")).toString(); }
    void SetTerminalTemplate(const QString& code);
    bool TerminalOption(const QString& column) const { return m_row.value(column.toLower()).toInt() != 0; }
    void SetTerminalOption(const QString& column, bool on);
    bool Modified() const { return m_modified; }
    // "OK": nothing without a change; the row written (a scale below 1 as
    // 100, the fixed file in its stored form); false, the error shown, when
    // the database refused.
    bool Save();

private:
    int flags() const { return m_row.value(QStringLiteral("wfflags")).toInt(); }
    void set(const QString& column, const QVariant& value);
    void applyFrontPanelExtension();
    platform::SqlConnection& global() const { return m_global ? *m_global : m_db; }
    bool nameDocPerDossier();
    void saveTitles();

    platform::SqlConnection& m_db;
    int m_id, m_dossier;
    int m_kind = 0;
    bool m_exists = false;
    QVariantMap m_row; // lower-case columns
    QString m_fichier;
    bool m_composed = false;
    bool m_modified = false;
    platform::SqlConnection* m_global = nullptr;
    std::function<void()> m_markModified;
    QString m_nomFic, m_cheminFic;
    QVector<TTitle> m_titles;
    int m_currentTitle = -1;
};

} // namespace fer
