/*
 * Keeps a fixed array of figures with a parallel array of kinds, and a slot counts as empty when
 * its kind is kNoFigureKind, even though its figure object exists. Create makes the objects, the
 * load methods fill slots, and the finders search the recorded kinds of the first m_count slots.
 */
#include "ui/CCharacterManager.h"

CCharacterManager::~CCharacterManager() { Release(); }

int CCharacterManager::Create(int n)
{
    Release();
    if (n > kFigureKindCount - 1)
        n = kFigureKindCount;
    if (n < 0)
        n = 0;
    for (int i = 0; i < n; ++i) {
        m_figures[i] = std::make_unique<CCharacter>();
        // The array starts zero-filled and 0 is a real kind, so the slot must be marked empty
        // here.
        m_kinds[i] = kNoFigureKind;
    }
    m_count = n;
    return n;
}

void CCharacterManager::Release()
{
    for (int i = 0; i < m_count; ++i) {
        if (m_figures[i])
            m_figures[i]->Unload();
        m_figures[i].reset();
        m_kinds[i] = kNoFigureKind;
    }
    m_count = 0;
}

CCharacter* CCharacterManager::LoadKind(int kind, uint32_t layer)
{
    // "No figure" is what an empty slot holds: nothing to load.
    if (kind == kNoFigureKind)
        return nullptr;
    // Reusing the slot that has the kind comes first, so LoadKind adds no second copy of it.
    for (int i = 0; i < m_count; ++i)
        if (m_kinds[i] == kind)
            return LoadInSlot(i, kind, layer);
    for (int i = 0; i < m_count; ++i)
        if (m_kinds[i] == kNoFigureKind)
            return LoadInSlot(i, kind, layer);
    return nullptr;
}

CCharacter* CCharacterManager::LoadInSlot(int slot, int kind, uint32_t layer)
{
    if (slot < 0 || slot >= m_count)
        return nullptr;
    CCharacter* figure = m_figures[slot].get();
    // Unloading first drops the old kind's picture and layer entry before the object is reused.
    figure->Unload();
    figure->Load(kind, layer);
    m_kinds[slot] = kind;
    return figure;
}

CCharacter* CCharacterManager::FindByPerson(int person)
{
    return FindByKind(PersonToFigureKind(person, CCharacter::GetProtagonist()));
}

CCharacter* CCharacterManager::FindByKind(int kind)
{
    if (kind == kNoFigureKind)
        return nullptr;
    for (int i = 0; i < m_count; ++i)
        if (m_kinds[i] == kind)
            return m_figures[i].get();
    return nullptr;
}

CCharacter* CCharacterManager::GetCharacter(int slot)
{
    if (slot < 0 || slot >= m_count || m_kinds[slot] == kNoFigureKind)
        return nullptr;
    return m_figures[slot].get();
}
