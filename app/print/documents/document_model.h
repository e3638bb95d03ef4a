#pragma once
// The document models that the print run reads (the printed documents'
// kinds and settings) and the attached files of the file-based ones. The
// model database is not built yet: a model is never found and a model file
// never resolved, so a run holds no document of a model.
#include <QString>
#include <QVector>
#include <cstdint>

namespace fer {

class TProjectDocument;

struct TModeleDoc {
    QString NomDoc;
    int32_t IdxModel = -1;
    QString TitreDocument;
    uint8_t ModelType = 0;
    // The general diagram's settings.
    uint8_t TypUGen = 1;
    bool DistParPage = false;
    bool ArboComplete = false;
    // The distribution a general diagram starts from (one page per distribution).
    QString FirstDistrib;
    // The cable routes' kind.
    uint8_t TypeChemin = 0;
    // The attached file of a file-based document.
    QString Fichier, NomGenerique, Extension;
    bool AllwaysImpPg = false, DefiniAfr = false;
};

// Reads model `modelId` in a language into `model`; false, with IdxModel -1, when there is none.
bool LoadDocModelLang(int modelId, int languageId, TModeleDoc& model, int dossierId = 0, bool programOnly = false);
// Reads the program's first model of a special kind (1 the cover page, 2 the
// list of folios) in a language; false, with IdxModel -1, when there is none.
bool LoadSpecialDocModel(int kind, int languageId, TModeleDoc& model);
// The models of a dossier model, in their order.
QVector<int> DossierModelIds(int dossierId);
// The resolver of a model's attached file: 0 none, 1, 2 and 4 found, 3 to be checked on disk.
int ResolveModelFile(TProjectDocument* doc, TModeleDoc& model, const QString& distribution);

} // namespace fer
