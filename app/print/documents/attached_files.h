#pragma once
// The attached file of a file document model: a file fixed once, or a file
// whose name is built for each project and distribution from a pattern
// ("[Proj]" the project's name, "[Dist]" the distribution, "[Mdl]" the
// model's title), or a file an outside program writes under such a name.
#include "print/documents/document_model.h"

#include <QString>
#include <cstdint>

namespace fer {

// The pattern with its tokens replaced (letter case ignored) and the extension
// appended; a relative result is put in the project's folder when it has one.
QString ExpandFileNamePattern(const QString& pattern, const QString& extension, const QString& projectFile,
                              const QString& modelTitle, const QString& distName);
// The reverse: the project's name, the distribution and the title replaced by their tokens.
QString CollapseFileNamePattern(const QString& text, const QString& extension, const QString& projectFile,
                                const QString& modelTitle, const QString& distName);
// 0 nothing to print, 1 the fixed file (or the page always printed), 2 always
// printed without a file name, 3 a name built from the pattern, 4 the outside
// program's file. Model.Fichier holds the file found (as it was on 0).
int ResolveAttachedFile(const QString& projectFile, TModeleDoc& model, const QString& distName, uint8_t& kind);
int ResolveGenericFileName(const QString& projectFile, TModeleDoc& model, const QString& distName, uint8_t& kind);
int ResolveExternalAppFileName(const QString& projectFile, TModeleDoc& model, const QString& distName,
                               uint8_t& kind);

} // namespace fer
