#pragma once
#include <vector>
#include "platform/Types.h"

// Growable arrays under the names the suite's interfaces pass (CUIntArray, CDWordArray,
// CPtrArray, ...). Indexes outside the array are the caller's error, as they always were;
// GetAt and SetAt check them and answer a zero value or do nothing instead of running past.
template <class T>
class CTypedArray {
public:
    int GetSize() const { return int(m_v.size()); }
    int GetCount() const { return int(m_v.size()); }
    int GetUpperBound() const { return int(m_v.size()) - 1; }
    bool IsEmpty() const { return m_v.empty(); }
    void SetSize(int size) { m_v.resize(size > 0 ? size_t(size) : 0); }
    T GetAt(int i) const { return i >= 0 && i < GetSize() ? m_v[size_t(i)] : T(); }
    void SetAt(int i, T v) {
        if (i >= 0 && i < GetSize())
            m_v[size_t(i)] = v;
    }
    T& ElementAt(int i) { return m_v.at(size_t(i)); }
    T& operator[](int i) { return m_v.at(size_t(i)); }
    T operator[](int i) const { return GetAt(i); }
    int Add(T v) {
        m_v.push_back(v);
        return GetSize() - 1;
    }
    void InsertAt(int i, T v) {
        if (i < 0)
            i = 0;
        if (i > GetSize())
            i = GetSize();
        m_v.insert(m_v.begin() + i, v);
    }
    void RemoveAt(int i, int count = 1) {
        if (i < 0 || count <= 0 || i >= GetSize())
            return;
        size_t n = size_t(count) < m_v.size() - size_t(i) ? size_t(count) : m_v.size() - size_t(i);
        for (size_t k = size_t(i); k + n < m_v.size(); ++k)
            m_v[k] = m_v[k + n];
        m_v.resize(m_v.size() - n);
    }
    void RemoveAll() { m_v.clear(); }
    void Copy(const CTypedArray& other) { m_v = other.m_v; }
    int Append(const CTypedArray& other) {
        int first = GetSize();
        m_v.insert(m_v.end(), other.m_v.begin(), other.m_v.end());
        return first;
    }
    T* GetData() { return m_v.data(); }
    const T* GetData() const { return m_v.data(); }

private:
    std::vector<T> m_v;
};

class CByteArray : public CTypedArray<BYTE> {};
class CWordArray : public CTypedArray<WORD> {};
class CUIntArray : public CTypedArray<UINT> {};
class CDWordArray : public CTypedArray<DWORD> {};
class CPtrArray : public CTypedArray<void*> {};
