#pragma once
// File dialog filters written as "Caption (*.x)|*.x|..." pairs, and their
// form for Qt's file dialogs ("Caption (*.x);;...").
#include <QString>

namespace fer {

inline const QString kOpenProjectFilter =
    QStringLiteral("Fichiers Pravelo (*.afr)|*.afr|Modèles Pravelo (*.mdl)|*.mdl|Archive Pravelo (*.afrbk)|*.afrbk");
inline const QString kSaveProjectFilter =
    QStringLiteral("Fichiers Pravelo (*.afr)|*.afr|Modèles Pravelo (*.mdl)|*.mdl|");

// The captions of the pairs joined by ";;"; a caption without its own
// pattern list gets the pair's patterns ("*.a;*.b" become "*.a *.b").
QString QtDialogFilter(const QString& pairs);

} // namespace fer
