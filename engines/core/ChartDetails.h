#pragma once
#include <string>
#include <vector>

class IConfig;
class IParse;

namespace chartcore {

// Publishes a chart's explanation lines: value 100 the count (a plain value), 101 + k line k with
// its NUL. No lines store 0. Returns whether any line was stored.
bool PublishDetails(IConfig* config, const std::vector<std::string>& lines);

// The class lists of numbers lo..hi for a category 1-5 (odd/even, big/small, big/middle/small,
// residues of 3, prime/composite), each "label（01, 03）" with its closing bracket.
std::vector<std::string> ClassLists(IParse* parse, int category, int lo, int hi);
// The lines of the numbers 1 to hi by their remainder modulo m; the lists grow with what they hold.
std::vector<std::string> RemainderLines(int hi, int m);

} // namespace chartcore
