#pragma once
// 32-bit references to any world record: bits 24-31 the class number
// (ObjectClassId), bits 0-23 the index; -1 is invalid. Lists and pickers keep
// records by handle so that a list can outlive the screen that built it.
#include <cstdint>

class CObject;

using ObjectHandle = int32_t;

constexpr ObjectHandle kNoHandle = -1;

// -1 when the class is unknown or the index is negative or beyond the class's
// table (the one-record classes 0, 2, 6, 11 and 16 take any index).
ObjectHandle MakeObjectHandle(int classId, int index);
inline int GetHandleClass(ObjectHandle handle) { return int(uint32_t(handle) >> 24); }
inline int GetHandleIndex(ObjectHandle handle) { return int(uint32_t(handle) & 0xFFFFFF); }
// The record named; null for -1, an unknown class or an index outside its
// table. Class 16, the event system, is the world host's to answer.
CObject* GetObjectByHandle(ObjectHandle handle);
