#pragma once
// The rules of the document-models and dossiers windows, without widgets:
// the lists of the program database, new models and dossiers with their names
// in every language, their order, their composition, their deletion. A model
// or dossier supplied locked (VerouOrvo) is never renamed, retyped, deleted
// or recomposed, whichever key or command asks. Every value goes into the SQL
// as a bound value.
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace platform {
class SqlConnection;
}

namespace fer {

// A row of the model list or of a dossier's composition.
struct TModelRow {
    int IDDocument = 0;
    QString Name;
    int Position = 0;
    int ModelType = 0;
    int Orientation = 0;
    int ACDCDoc = 0;
    bool VerouOrvo = false;
    QString FolioName, CodeTabAssoc;
};

struct TDossierRow {
    int ID = 0;
    QString Name;
    int Position = 0;
    int ACDCDoc = 0;
    bool VerouOrvo = false;
};

// The longest name a model or dossier keeps.
inline constexpr int kMaxEntityName = 50;

class TModelEditorBase {
public:
    // `file` the program database; `language` the list language; `hiddenTypes`
    // the stored model types the lists hide; `acdc` the AC/DC types listed.
    TModelEditorBase(const QString& file, const QString& language, const QString& hiddenTypes, const QString& acdc);
    virtual ~TModelEditorBase();
    // Asks the user; Yes answers true. None: every question answered No.
    std::function<bool(const QString& question)> Confirm;
    // Shows a database error.
    std::function<void(const QString& message)> ShowError;
    bool ReadOnly() const { return m_readOnly; }
    // Closes the connection (so that another may pack the file) and opens it again.
    void CloseDatabase();
    void ReopenDatabase();

protected:
    platform::SqlConnection& db() { return *m_db; }
    // A new entity's name in every language of the names table, in one transaction.
    bool insertNames(int id, int typeEntity, const QString& name);
    void error(const QString& message) const;
    QString m_language, m_hidden, m_acdc;
    std::unique_ptr<platform::SqlConnection> m_db;
    bool m_readOnly = false;
};

class TDocumentModelsEditor : public TModelEditorBase {
public:
    using TModelEditorBase::TModelEditorBase;
    // Renumbers the positions 1..n and reads the list.
    void Open();
    const QVector<TModelRow>& Rows() const { return m_rows; }
    void Refresh();
    // A new model named `name` with the settings of the model at `like`
    // (-1: none), placed last; its id, 0 when the name is empty or it failed.
    int NewModel(const QString& name, int like);
    bool Rename(int index, const QString& name);
    // The stored model type changed: table code, portrait, the old kind's
    // settings removed and the new kind's default settings written.
    bool ChangeModelType(int index, int modelType);
    // The orientation (0 portrait, 1 landscape) of a model that is not locked.
    bool ChangeOrientation(int index, int orientation);
    // The folio template a model is laid out on and the AC/DC type the
    // template imposes (0 when it imposes none); a name that still carries
    // the list's " (title)" keeps only the part before it.
    bool ChooseFolioTemplate(int index, const QString& folioName, int acdc);
    bool MoveUp(int index, int places = 1);
    bool MoveDown(int index, int places = 1);
    // The delete command, its key included: a locked model is refused.
    bool CanDelete(int index) const;
    bool DeleteModel(int index);
    // The default settings of a model's kind when it has none.
    void EnsureDefaultParams(int idDocument, int modelType);

private:
    void renumber(const QString& table, const QString& key);
    QVector<TModelRow> m_rows;
};

class TDossiersEditor : public TModelEditorBase {
public:
    using TModelEditorBase::TModelEditorBase;
    void Open();
    void Refresh();
    const QVector<TDossierRow>& Dossiers() const { return m_dossiers; }
    // The composition of dossier `index`, in order.
    QVector<TModelRow> Composition(int index);
    int NewDossier(const QString& name);
    bool CanChange(int index) const;
    bool DeleteDossier(int index);
    bool MoveUp(int index, int places = 1);
    bool MoveDown(int index, int places = 1);
    // Adds models at element index `at` (-1: appended); those of another AC/DC
    // type or already there are refused. The number added.
    int AddModels(int index, const QVector<int>& models, int at = -1);
    bool RemoveModels(int index, const QVector<int>& models);
    // Moves element `element` (0-based) up or down by `places`.
    bool MoveElementUp(int index, int element, int places = 1);
    bool MoveElementDown(int index, int element, int places = 2);

private:
    QVector<TDossierRow> m_dossiers;
};

} // namespace fer
