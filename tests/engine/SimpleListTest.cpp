/*
 * Checks a doubly linked list whose links are part of the elements themselves. After changes it is
 * walked from both ends, so a wrong next or previous link shows up as a difference.
 */
#include "engine/CSimpleList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Node : CSimpleLink {
    explicit Node(int v) : value(v) {}
    int value;
};

std::vector<int> Forward(const CSimpleList& l)
{
    std::vector<int> v;
    // The cast holds because only Node objects are put into these lists.
    for (CSimpleLink* p = l.GetFirst(); p; p = p->GetNext())
        v.push_back(static_cast<Node*>(p)->value);
    return v;
}

std::vector<int> Backward(const CSimpleList& l)
{
    std::vector<int> v;
    // Inserting at the front undoes the reversed walk, so the result can be compared with Forward
    // directly.
    for (CSimpleLink* p = l.GetLast(); p; p = p->GetPrev())
        v.insert(v.begin(), static_cast<Node*>(p)->value);
    return v;
}

} // namespace

TEST(CSimpleList, InsertAndRemoveKeepBothDirectionsConsistent)
{
    CSimpleList l;
    Node a(1), b(2), c(3), d(4);
    EXPECT_EQ(l.AddHead(&b), 1);
    EXPECT_EQ(l.GetFirst(), &b);
    EXPECT_EQ(l.GetLast(), &b);
    l.AddHead(&a);
    l.AddTail(&d);
    l.InsertAfter(&c, &b);
    EXPECT_EQ(Forward(l), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Backward(l), Forward(l));

    Node e(5);
    l.InsertAfter(&e, &d); // after the last: becomes the last
    EXPECT_EQ(l.GetLast(), &e);
    // The first, a middle and the last element go, which covers both ends and the joining of two
    // neighbours.
    l.Remove(&a);
    l.Remove(&c);
    l.Remove(&e);
    EXPECT_EQ(Forward(l), (std::vector<int>{2, 4}));
    EXPECT_EQ(Backward(l), Forward(l));
    EXPECT_EQ(a.GetNext(), nullptr);
    EXPECT_EQ(l.Contains(&b), 1);
    EXPECT_EQ(l.Contains(&c), 0);
    l.Remove(&b);
    l.Remove(&d);
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_EQ(l.GetLast(), nullptr);
    EXPECT_EQ(l.AddHead(nullptr), 0);
    EXPECT_EQ(l.AddTail(nullptr), 0);
    EXPECT_EQ(l.InsertAfter(nullptr, &a), 0);
    EXPECT_EQ(l.Remove(nullptr), 0);
}
