/*
 * Backs ConditionFileOps with a byte vector and one position, so block code can read, write and
 * seek without a real file; reads and writes both move that shared position.
 */
#pragma once
#include <cstring>
#include <vector>
#include "toolkit/condition/BlockFile.h"

// An in-memory file for condition blocks: the HANDLE is the MemFile's address.
struct MemFile {
    std::vector<BYTE> bytes;
    size_t pos = 0;
    HANDLE handle() { return this; }

    static const ConditionFileOps* Ops() {
        static const ConditionFileOps ops = {
            [](HANDLE f, void* buf, size_t n) {
                MemFile* m = static_cast<MemFile*>(f);
                // A read is whole or fails: with 10 bytes and pos 8, n = 3 exceeds the 2 left, so
                // nothing is copied and pos stays. The first test keeps the subtraction from
                // wrapping.
                if (m->pos > m->bytes.size() || n > m->bytes.size() - m->pos)
                    return false;
                std::memcpy(buf, m->bytes.data() + m->pos, n);
                m->pos += n;
                return true;
            },
            [](HANDLE f, const void* buf, size_t n) {
                MemFile* m = static_cast<MemFile*>(f);
                if (m->bytes.size() < m->pos + n)
                    m->bytes.resize(m->pos + n);
                std::memcpy(m->bytes.data() + m->pos, buf, n);
                m->pos += n;
                return true;
            },
            [](HANDLE f) { return int64_t(static_cast<MemFile*>(f)->pos); },
            [](HANDLE f, int64_t p) {
                MemFile* m = static_cast<MemFile*>(f);
                // The end itself is allowed, for appending.
                if (p < 0 || size_t(p) > m->bytes.size())
                    return false;
                m->pos = size_t(p);
                return true;
            },
            [](HANDLE f) { return int64_t(static_cast<MemFile*>(f)->bytes.size()); },
        };
        return &ops;
    }
};
