#pragma once
#include "interfaces/IComponent.h"
#include "interfaces/IDrawData.h"
#include "platform/Types.h"
#include <cstdint>

class IZovMain;

inline ComponentKey DataManKey() {
    return ComponentKey::Make("ZovOdbc.dll", "IDataMan");
}

// OpenLottery status.
enum {
    OPEN_LOTTERY_OK = 0,
    OPEN_LOTTERY_UNKNOWN = 1,  // unknown id, nothing changed
    OPEN_LOTTERY_NO_STORE = 2, // the draw store could not be read, an empty history is open
};

// value2 of a three-digit test-number draw entered without a test number: this flag plus
// machine x 10000 + ball set x 1000 (with a test number it is "%1d%1d%s" of the three).
constexpr int DRAW_VALUE2_NO_TEST = 100000;

// The data manager (host service 10): the lotteries served, the open lottery and draw editing.
class IDataMan : public IComponent {
public:
    // Reads the lottery descriptions and opens the draw store; 0 aborts the host's start-up.
    virtual int Initialize(IZovMain* host) = 0;
    virtual int GetLotteryCount() = 0;
    virtual int GetLotteryIdAt(int index) = 0;
    // The description's display name; "" for an unknown id.
    virtual const char* GetLotteryName(int lotteryId) = 0;
    virtual int OpenLottery(int lotteryId, int* status) = 0;
    // The one draw-data object of the run.
    virtual IDrawData* GetDrawData() = 0;
    virtual int BeginDrawEdit(int lotteryId) = 0;
    // packedTime is YYMMDDhhmm; 64 bits so that years from 2043 on fit. Nonzero when stored
    // as the newest draw. value1/value2 carry the numbers as the draw entry packs them.
    virtual int AddDraw(uint64_t packedTime, int issue, int value1, int value2, int lotteryId) = 0;
    // index in the lottery's own draws (the draw count for the test-only draw); dateValue
    // and issue must be that draw's own. Nonzero when stored.
    virtual int ModifyDraw(int index, int dateValue, int issue, int value1, int value2, int lotteryId) = 0;
    // Only the newest draw or the test-only draw. Nonzero when deleted.
    virtual int DeleteDraw(int index, int dateValue, int issue, int lotteryId) = 0;
    virtual int EndDrawEdit(int lotteryId, BOOL changed) = 0;
    // ".zov" draw-data file (GBK path, '\' or '/'). Draws whose issues are not stored go in
    // in issue order (their dates between their neighbours'); a line equal to a stored draw is
    // skipped. added: draws stored; refused: lines not stored (bad lines, issues of another
    // form, draws contradicting a stored one or out of date order). 1 when the file was read.
    virtual int ImportDraws(const char* path, int* added, int* refused) = 0;
    virtual int ExportDraws(int lotteryId, const char* path) = 0;
    // Report of the last ImportDraws (GBK): the names of the lotteries the file holds, joined
    // by "、", then one line per refused line ("第%d行：" and the reason) for the first refusals,
    // lines separated by "\n". After a failed import, why it failed ("" when the file could not
    // be read). Valid until the next import. A data manager without reports answers "".
    virtual const char* GetImportReport() { return ""; }
    // Draw lines of the last ImportDraws that equal a stored draw (skipped, neither added nor
    // refused).
    virtual int GetImportKnown() { return 0; }
};
