/*
 * Checks the two pooled allocators behind the data model: one hands out fixed-size records, the
 * other variable-size properties chained to a record. Both carve items from blocks, add a block
 * when the current one is full and reuse freed items, so the tests compare addresses and
 * capacities. Destroy ends each manager and comes last, because the tests still read items after
 * freeing them.
 */
#include <gtest/gtest.h>

#include "kelvra/qve_data.h"

using namespace qv::elec;

TEST(DataMgr, FreedRecordComesBackFirst)
{
    IQVDataMgr* mgr = IQVDataMgr::Create(nullptr, 1000);
    ASSERT_NE(mgr, nullptr);
    QVData* a = mgr->AllocData(3, nullptr);
    QVData* b = mgr->AllocData(4, nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(mgr->GetCapacity(), 1000u);
    // Dirties the record so that the checks after reuse show the id was reset.
    a->id = 17;
    EXPECT_TRUE(a->IsValid());
    mgr->FreeData(a);
    QVData* c = mgr->AllocData(5, nullptr);
    EXPECT_EQ(c, a);
    EXPECT_EQ(c->id, 0);
    EXPECT_EQ(c->flags, QVData::FLAG_IN_USE);
    EXPECT_EQ(c->entityType, 5);
    c->id = -1;
    EXPECT_FALSE(c->IsValid());
    mgr->Destroy();
}

TEST(DataMgr, NewBlockWhenTheHeadIsFull)
{
    auto* mgr = new QVDataMgr(nullptr, 2);
    mgr->AllocData(1, nullptr);
    QVData* second = mgr->AllocData(1, nullptr);
    QVData* third = mgr->AllocData(1, nullptr);
    // Two records fill the first block, so the third adds another block of 2.
    EXPECT_EQ(mgr->GetCapacity(), 4u);
    EXPECT_NE(mgr->FindBlock(second), mgr->FindBlock(third));
    // An address inside a record is not accepted, only the start of one.
    EXPECT_EQ(mgr->FindBlock(reinterpret_cast<char*>(third) + 1), nullptr);
    mgr->Destroy();
}

TEST(PropertyMgr, ExactSizeReuseAndBlockEdges)
{
    QVData record{};
    // This record does not come from a data manager, so the in-use flag is set by hand.
    record.flags = QVData::FLAG_IN_USE;
    IQVPropertyMgr* mgr = IQVPropertyMgr::Create(nullptr, 64);
    // The size includes the header, so anything smaller is refused.
    EXPECT_EQ(mgr->AddProperty(&record, 1, kPropertyHeaderSize - 1), nullptr);
    QVPropertyBase* p1 = mgr->AddProperty(&record, 1, 16);
    QVPropertyBase* p2 = mgr->AddProperty(&record, 2, 16);
    QVPropertyBase* p3 = mgr->AddProperty(&record, 3, 16);
    EXPECT_EQ(mgr->GetCapacity(), 64u);
    QVPropertyBase* p4 = mgr->AddProperty(&record, 4, 16); // 48 + 16 is not below 64
    EXPECT_EQ(mgr->GetCapacity(), 128u);
    ASSERT_TRUE(p1 && p2 && p3 && p4);
    EXPECT_EQ(record.PropertyCount(), 4u);
    QVPropertyBase* big = mgr->AddProperty(&record, 5, 24);
    ASSERT_NE(big, nullptr);
    mgr->RemoveProperty(&record, big);
    EXPECT_EQ(big->propertyId, 0u);
    EXPECT_EQ(record.PropertyCount(), 4u);
    // A freed 24-byte item serves only a 24-byte request.
    QVPropertyBase* small = mgr->AddProperty(&record, 6, 16);
    EXPECT_NE(small, big);
    QVPropertyBase* again = mgr->AddProperty(&record, 7, 24);
    EXPECT_EQ(again, big);
    // The property added last wins among equal ids.
    QVPropertyBase* dup = mgr->AddProperty(&record, 1, 16);
    EXPECT_EQ(record.GetProperty(1), dup);
    EXPECT_EQ(record.GetProperty(99), nullptr);
    mgr->ReleaseProperties(&record);
    EXPECT_EQ(record.firstProperty, nullptr);
    // The released item stays in the manager's block, so it can still be read here.
    EXPECT_EQ(p1->propertyId, 0u);
    EXPECT_EQ(mgr->AddProperty(&record, 8, 64), nullptr); // never larger than a block
    mgr->Destroy();
}
