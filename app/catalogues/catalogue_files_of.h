#pragma once
// The manufacturers' catalogue files a project's forms and lists offer:
// its project's own when it has some, else the program's.
namespace fer {

class TFicConst;
class TProjectDocument;

const TFicConst* CatalogueFilesOf(const TProjectDocument& doc);

} // namespace fer
