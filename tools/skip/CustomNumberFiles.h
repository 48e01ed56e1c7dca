#pragma once
#include "toolkit/bigbase/BigBaseFile.h"
#include "tools/skip/SkipTypes.h"
#include <string>
#include <vector>

// The texts and files of the custom number lists.
namespace skip {

// The numbers of a text: its decimal digits in order, closed after every third digit (a short
// last group is dropped); "123 456,7 8 9" gives 123, 456, 789.
std::vector<uint32_t> ReadNumberText(const char* text);

// The custom number list file: per list the name, a blank, "1" direct or "0" group, CR LF, then
// every number "%03d" run together and CR LF.
std::string WriteListFile(const std::vector<CustomNumberList>& lists);
// False on any format fault (nothing is then added to out). Names are reduced to plain file names.
bool ReadListFile(const std::string& text, std::vector<CustomNumberList>* out);

// One list as a number text file: "%03d " each, ten to a line, CR LF between lines.
std::string ListNumbersText(const CustomNumberList& list);

// A big-base record of a list (kind 1, the name cut to 259 bytes, the flags of its numbers and
// their count), and a list of a record's flagged values in ascending order.
ProjectRecord ToProjectRecord(const CustomNumberList& list);
CustomNumberList FromProjectRecord(const ProjectRecord& record, uint8_t direct);

// A name as a plain file name: the part after the last path separator, without reserved or
// control characters (GBK characters kept whole); "" when nothing usable is left.
std::string PlainFileName(const std::string& name);

} // namespace skip
