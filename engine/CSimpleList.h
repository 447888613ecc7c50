#pragma once
// The intrusive doubly linked list under views, sprites, layers, surfaces and
// dirty rectangles. A list never owns or deletes its nodes.

class CSimpleList;

class CSimpleLink {
public:
    CSimpleLink() = default;
    virtual ~CSimpleLink() = default; // does not unlink: the owner removes first
    CSimpleLink(const CSimpleLink&) = delete;
    CSimpleLink& operator=(const CSimpleLink&) = delete;

    CSimpleLink* GetPrev() const { return m_prev; }
    CSimpleLink* GetNext() const { return m_next; }

private:
    friend class CSimpleList;
    CSimpleLink* m_prev = nullptr;
    CSimpleLink* m_next = nullptr;
};

class CSimpleList {
public:
    CSimpleList() = default;
    virtual ~CSimpleList() = default;
    CSimpleList(const CSimpleList&) = delete;
    CSimpleList& operator=(const CSimpleList&) = delete;

    int AddHead(CSimpleLink* link);
    int AddTail(CSimpleLink* link);
    // Puts `link` right after `position`, a node of this list.
    int InsertAfter(CSimpleLink* link, CSimpleLink* position);
    int Remove(CSimpleLink* link);
    int Contains(const CSimpleLink* link) const;

    CSimpleLink* GetFirst() const { return m_first; }
    CSimpleLink* GetLast() const { return m_last; }
    bool IsEmpty() const { return m_first == nullptr; }

private:
    CSimpleLink* m_first = nullptr;
    CSimpleLink* m_last = nullptr;
};
