// The two exports of FiveSift and its key table.
#include "conditions/five/CntP5012.h"
#include "conditions/five/CntP5Ac.h"
#include "conditions/five/CntP5Arrange.h"
#include "conditions/five/CntP5BigSmall.h"
#include "conditions/five/CntP5Bit.h"
#include "conditions/five/CntP5CodeGroup.h"
#include "conditions/five/CntP5Distance.h"
#include "conditions/five/CntP5Dzx.h"
#include "conditions/five/CntP5Editor.h"
#include "conditions/five/CntP5Especial.h"
#include "conditions/five/CntP5Gall.h"
#include "conditions/five/CntP5GroSkip.h"
#include "conditions/five/CntP5Media.h"
#include "conditions/five/CntP5Nexus.h"
#include "conditions/five/CntP5Number.h"
#include "conditions/five/CntP5OddEven.h"
#include "conditions/five/CntP5PlaceDiff.h"
#include "conditions/five/CntP5PlaceSum.h"
#include "conditions/five/CntP5PrimeHe.h"
#include "conditions/five/CntP5Remainder.h"
#include "conditions/five/CntP5Shape.h"
#include "conditions/five/CntP5SinSkip.h"
#include "conditions/five/CntP5Span.h"
#include "conditions/five/CntP5Sum.h"
#include "conditions/five/CntP5ThreeState.h"
#include "conditions/five/FiveSiftApp.h"
#include "toolkit/ComponentFactory.h"

namespace {

using toolkit::MakeFactoryEntry;

// The served keys, in type-id order: every key of the catalogue.
const toolkit::FactoryEntry kEntries[] = {
    MakeFactoryEntry<CCntP5Shape, ICondition>("ICntP5Shape"),
    MakeFactoryEntry<CCntP5Gall, ICondition>("ICntP5Gall"),
    MakeFactoryEntry<CCntP5CodeGroup, ICondition>("ICntP5CodeGroup"),
    MakeFactoryEntry<CCntP5Bit, ICondition>("ICntP5Bit"),
    MakeFactoryEntry<CCntP5OddEven, ICondition>("ICntP5OddEven"),
    MakeFactoryEntry<CCntP5BigSmall, ICondition>("ICntP5BigSmall"),
    MakeFactoryEntry<CCntP5Dzx, ICondition>("ICntP5Dzx"),
    MakeFactoryEntry<CCntP5PrimeHe, ICondition>("ICntP5PrimeHe"),
    MakeFactoryEntry<CCntP5Spj, ICondition>("ICntP5Spj"),
    MakeFactoryEntry<CCntP5Distance, ICondition>("ICntP5Distance"),
    MakeFactoryEntry<CCntP5Sum, ICondition>("ICntP5Sum"),
    MakeFactoryEntry<CCntP5Span, ICondition>("ICntP5Span"),
    MakeFactoryEntry<CCntP5012, ICondition>("ICntP5012"),
    MakeFactoryEntry<CCntP5Lgc, ICondition>("ICntP5Lgc"),
    MakeFactoryEntry<CCntP5Fgz, ICondition>("ICntP5Fgz"),
    MakeFactoryEntry<CCntP5Cxt, ICondition>("ICntP5Cxt"),
    MakeFactoryEntry<CCntP5Rwl, ICondition>("ICntP5Rwl"),
    MakeFactoryEntry<CCntP5SinSkip, ICondition>("ICntP5SinSkip"),
    MakeFactoryEntry<CCntP5GroSkip, ICondition>("ICntP5GroSkip"),
    MakeFactoryEntry<CCntP5PlaceSum, ICondition>("ICntP5PlaceSum"),
    MakeFactoryEntry<CCntP5PlaceDiff, ICondition>("ICntP5PlaceDiff"),
    MakeFactoryEntry<CCntP5Remainder, ICondition>("ICntP5Remainder"),
    MakeFactoryEntry<CCntP5Especial, ICondition>("ICntP5Especial"),
    MakeFactoryEntry<CCntP5Arrange, ICondition>("ICntP5Arrange"),
    MakeFactoryEntry<CCntP5Media, ICondition>("ICntP5Media"),
    MakeFactoryEntry<CCntP5Ac, ICondition>("ICntP5Ac"),
    MakeFactoryEntry<CCntP5Editor, ICondition>("ICntP5Editor"),
    MakeFactoryEntry<CCntP5Nexus, ICondition>("ICntP5Nexus"),
    MakeFactoryEntry<CCntP5Number, ICondition>("ICntP5Number"),
};
// The entry count comes from the array's size, so a row added to kEntries is counted without a
// second edit. Both exports below pass this same table, which keeps creating and releasing on one
// set of entries. A row ties a class to its interface and key, as CCntP5Ac to ICondition and
// "ICntP5Ac".
const toolkit::FactoryTable kTable = {"FiveSift.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};

// The module's application object serves the framework from load time on.
const bool kRegistered = (RegisterConditionLibrary(&five::App()), true);

} // namespace

// kRegistered matters for its initializer, not its value: the comma expression calls
// RegisterConditionLibrary with the application object and then yields true, whatever the call
// did. Naming the constant here, cast to void, counts as a use and has no effect at run time.
// Dropping the constant would drop the registration with it.
SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    (void)kRegistered;
    // The key is not checked here: the lookup, what is written to out and the return code are all
    // CreateFromTable's and reach the caller unchanged.
    return toolkit::CreateFromTable(kTable, key, out);
}

// Takes the address of the caller's object pointer, not the object itself. The three unnamed
// parameters belong to the export's signature and are ignored.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    // The table must be the one DllCreateInstance used, so that an object is released by the
    // entries that made it.
    return toolkit::ReleaseFromTable(kTable, object);
}
