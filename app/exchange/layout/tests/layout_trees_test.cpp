// The distributions a layout import leaves out: those of the normal network
// left unticked, less those the backup network takes. A distribution is one
// whatever its spelling in the file, for the choice as for the removal.
#include "exchange/layout/layout_trees.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TLayoutTreeNode Distribution(const char* ref, bool selected, std::vector<TLayoutTreeNode> children = {})
{
    TLayoutTreeNode n;
    n.Ref = QString::fromUtf8(ref);
    n.Kind = QStringLiteral("Distribution");
    n.DistribKind = 0;
    n.Selected = selected;
    n.Children = std::move(children);
    return n;
}

} // namespace

TEST(LayoutTrees, ADistributionTheBackupNetworkTakesIsNotLeftOutWhateverItsSpelling)
{
    const struct {
        const char* what;
        const char* inNormal; // the distribution as the normal network spells it
        const char* belowNormal;
        const char* inBackup; // as the backup network spells it
        const char* belowBackup;
        QStringList leftOut;
    } cases[] = {
        {"spelt alike", "TD2", "TD3", "TD2", "TD3", {"TGBT"}},
        {"in another letter case", "td2", "td3", "TD2", "TD3", {"TGBT"}},
        {"with spaces around it", "TD2 ", " TD3", " td2", "td3 ", {"TGBT"}},
        {"upper-cased as the project does", "straße", "TD3", "STRASSE", "TD3", {"TGBT"}},
        {"another distribution", "TD2", "TD3", "TD4", "TD5", {"TGBT", "TD3", "TD2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TLayoutTreeNode> normal = {
            Distribution("TGBT", false, {Distribution(c.inNormal, false, {Distribution(c.belowNormal, false)})})};
        const std::vector<TLayoutTreeNode> backup = {
            Distribution(c.inBackup, true, {Distribution(c.belowBackup, false)})};
        EXPECT_EQ(LeftOutDistributions(normal, backup, true), c.leftOut);
        // Without a backup supply, the normal network alone decides.
        EXPECT_EQ(LeftOutDistributions(normal, backup, false).size(), 3);
    }
}
