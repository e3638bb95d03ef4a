/*
 * Keeps a document's posted actions and its handler in a child QObject that is found again by its
 * object name. Callers fill the vector PostedActions returns, then either PostEditAction hands it
 * to the document's handler, or failing that to the default one, or FreePostEditAction empties it.
 */
#include "document/posted_actions.h"

#include "document/project_document.h"

#include <QObject>

namespace fer {

namespace {

// Held by the document as a child object: made on first use, freed with it.
class TPostedActionsHolder : public QObject {
public:
    explicit TPostedActionsHolder(QObject* parent) : QObject(parent)
    {
        // Holder searches by this very name; if the two differed, each call would make a new,
        // empty holder.
        setObjectName(QStringLiteral("PostedActions"));
    }
    std::vector<TPostedAction> Actions;
    TPostEditHandler Handler;
};

TPostedActionsHolder& Holder(TProjectDocument& doc)
{
    auto* holder = dynamic_cast<TPostedActionsHolder*>(
        doc.findChild<QObject*>(QStringLiteral("PostedActions"), Qt::FindDirectChildrenOnly));
    if (!holder)
        holder = new TPostedActionsHolder(&doc);
    return *holder;
}

} // namespace

std::vector<TPostedAction>& PostedActions(TProjectDocument& doc)
{
    return Holder(doc).Actions;
}

void SetPostEditHandler(TProjectDocument& doc, TPostEditHandler handler)
{
    Holder(doc).Handler = std::move(handler);
}

TPostEditHandler& DefaultHandler()
{
    static TPostEditHandler handler;
    return handler;
}

void SetDefaultPostEditHandler(TPostEditHandler handler) { DefaultHandler() = std::move(handler); }

void PostEditAction(TProjectDocument& doc)
{
    TPostedActionsHolder& holder = Holder(doc);
    std::vector<TPostedAction> actions;
    // The list is emptied before the handler runs, so an exception leaves nothing posted, and
    // actions posted by the handler itself wait for the next call.
    actions.swap(holder.Actions);
    if (actions.empty())
        return;
    if (holder.Handler)
        holder.Handler(doc, actions);
    else if (const TPostEditHandler& handler = DefaultHandler())
        handler(doc, actions);
}

void FreePostEditAction(TProjectDocument& doc)
{
    Holder(doc).Actions.clear();
}

} // namespace fer
