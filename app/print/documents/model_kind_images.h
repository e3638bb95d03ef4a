#pragma once
// The images of the document-model kinds that the trees and lists of models
// show beside each name: one per stored model type, then the dossiers'.
#include <QIcon>

namespace fer {

// The number of images: the model types, then the dossier image, the last.
int ModelKindImageCount();
// The index of the dossiers' image.
int DossierImageIndex();
// The image of a stored model type, or of a dossier (DossierImageIndex); a
// type outside the list gets the generic document's.
QIcon ModelKindImage(int index);

} // namespace fer
