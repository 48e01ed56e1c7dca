#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The first item of each value, by a table over the values' range where that is small, else a map.
// Used once per ticket of a universe and once per draw: a universe has millions of tickets, and
// an item list drawn from the history can have hundreds of values.
class ValueSlots {
public:
    ValueSlots(const std::vector<uint32_t>& values, size_t items) {
        const size_t n = std::min(values.size(), items);
        if (n == 0)
            return;
        const auto [lo, hi] = std::minmax_element(values.begin(), values.begin() + std::ptrdiff_t(n),
                                                  [](uint32_t a, uint32_t b) { return int(a) < int(b); });
        m_low = int(*lo);
        const int64_t span = int64_t(int(*hi)) - m_low + 1;
        m_table = span <= (1 << 16);
        if (m_table)
            m_slot.assign(size_t(span), -1);
        for (size_t i = n; i-- > 0;) {
            const int v = int(values[i]);
            if (m_table)
                m_slot[size_t(v - m_low)] = int(i);
            else
                m_map[v] = int(i);
        }
    }
    int Find(int v) const {
        if (m_table) {
            const int64_t at = int64_t(v) - m_low;
            return at >= 0 && at < int64_t(m_slot.size()) ? m_slot[size_t(at)] : -1;
        }
        const auto it = m_map.find(v);
        return it == m_map.end() ? -1 : it->second;
    }

private:
    bool m_table = true;
    int m_low = 0;
    std::vector<int> m_slot;
    std::unordered_map<int, int> m_map;
};
