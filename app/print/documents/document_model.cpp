#include "print/documents/document_model.h"

namespace fer {

bool LoadDocModelLang(int, int, TModeleDoc& model, int, bool)
{
    model = TModeleDoc{};
    model.IdxModel = -1;
    return false;
}

bool LoadSpecialDocModel(int, int languageId, TModeleDoc& model) { return LoadDocModelLang(0, languageId, model); }

QVector<int> DossierModelIds(int) { return {}; }

int ResolveModelFile(TProjectDocument*, TModeleDoc&, const QString&) { return 0; }

} // namespace fer
