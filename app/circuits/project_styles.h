#pragma once
// Which style service works for a project: the project's own, over its style
// file, else (a document without a style file of its own) the program's.
#include <memory>

namespace fer {

class TProjectDocument;
class TStyleDef;

// The project's own style service, over its style file, made on first use;
// its lists are read again whenever that file changed (a style created,
// renamed or removed by any window). None while the project has no style
// file.
TStyleDef* ProjectStyleDef(TProjectDocument& doc);

// The style service working for `doc` while this object lives: the project's
// own, else the program's (or one made for the document when the program has
// none) pointed at the document.
class TEditStyles {
public:
    explicit TEditStyles(TProjectDocument& doc);
    ~TEditStyles();
    TEditStyles(const TEditStyles&) = delete;
    TEditStyles& operator=(const TEditStyles&) = delete;
    TStyleDef& Def() { return *FDef; }

private:
    TStyleDef* FDef;
    std::unique_ptr<TStyleDef> FOwn;
    TProjectDocument* FPrevious = nullptr;
};

} // namespace fer
