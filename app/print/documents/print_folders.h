#pragma once
// The dossiers and document models a project can print, as the page-setup
// dialog's documents tree lists them (the dossiers first, then the models,
// each by position, named in the program's language), the number of models
// of a dossier, and the hint that lists them.
#include <QString>
#include <QVector>

namespace fer {

struct TOptPrintAfr;

// One node of the documents tree: a dossier (Folder) or a model, with its
// identifier (the node's data) and its model type (a model's image).
struct TPrintFolderNode {
    QString text;
    int id = 0;
    int modelType = 0;
    bool folder = false;
};

struct TPrintFolderTree {
    QVector<TPrintFolderNode> nodes;
    // The node the print parameters name (-1: none).
    int selected = -1;
};

// What the lists are read for: the program's language code, the AC/DC codes
// the project accepts ("0,1" ...) and the model types the lists hide ("13" ...).
struct TPrintFolderQuery {
    QString language;
    QString acceptedCodes;
    QString excludedTypes;
};

// The dossiers and models of the program database (DocumentModelDatabase);
// the node chosen is the dossier (TypeDoc 2) or else the model (TypeDoc 1)
// of IDDoc, outside the folio mode. Dossiers are listed whatever they hold.
// Empty when the database is missing; database errors are raised.
TPrintFolderTree ReadPrintFolderTree(const TPrintFolderQuery& query, const TOptPrintAfr& params);
// The models alone, as the tree lists them; empty without the database.
QVector<TPrintFolderNode> ReadPrintModels(const TPrintFolderQuery& query);
// The models of a dossier in their order, named in the language.
QVector<TPrintFolderNode> FolderDocuments(int folderId, const QString& language, const QString& excludedTypes);
int CountFolderDocuments(int folderId, const QString& language, const QString& excludedTypes);

// The hint of a dossier's node: the node's text (without a leading "*"),
// then each model's name after three spaces (a "*" after them marks the
// project's current power-folio model when the node's text began with "*"),
// one a line, the last line break replaced by "|". `holdsCurrent` tells
// whether that current model is in the dossier.
QString FolderHintText(const QString& nodeText, const QVector<TPrintFolderNode>& models, int currentPowerModel,
                       bool* holdsCurrent = nullptr);

// A list of integers from a comma-separated text, anything else dropped:
// what goes into the queries' IN lists.
QVector<int> IntegerList(const QString& text);

} // namespace fer
